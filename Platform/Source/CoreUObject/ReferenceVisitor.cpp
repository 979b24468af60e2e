/*
 * Walks the reflected properties of a struct or a single value and hands each object reference it
 * reaches to a visitor. VisitStruct and VisitValue call each other to descend through nested
 * structs and array elements, linking path steps from child to parent on the way. GetPathName
 * turns that chain into text.
 */
#include "UObject/ReferenceVisitor.h"

namespace
{
	void VisitValue(const FProperty* Property, void* Value, const FReferencePathStep* Path, FReferenceVisitor& Visitor);

	void VisitStruct(const UStruct* Struct, void* Container, const FReferencePathStep* Parent, FReferenceVisitor& Visitor)
	{
		for (const FProperty* Property : Struct->GetReferenceProperties())
		{
			// Steps live on the stack of the walk, so a visitor that needs the path after Visit
			// returns has to take its text, not the pointer.
			const FReferencePathStep Step{Property, INDEX_NONE, Parent};
			VisitValue(Property, Property->ContainerPtrToValuePtr(Container), &Step, Visitor);
		}
	}

	void VisitValue(const FProperty* Property, void* Value, const FReferencePathStep* Path, FReferenceVisitor& Visitor)
	{
		if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			Visitor.Visit(FObjectReference{ObjectProperty, Value, Path});
		}
		else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(ArrayProperty, Value);
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				// The element step takes the place of the array's own step by linking to that
				// step's parent; otherwise element 2 of Items would read Items.Items[2] instead of
				// Items[2].
				const FReferencePathStep Step{ArrayProperty, Index, Path ? Path->Parent : nullptr};
				VisitValue(ArrayProperty->Inner, Helper.GetRawPtr(Index), &Step, Visitor);
			}
		}
		else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			if (StructProperty->Struct)
			{
				VisitStruct(StructProperty->Struct, Value, Path, Visitor);
			}
		}
	}

	void AppendPath(FString& Out, const FReferencePathStep* Step)
	{
		if (!Step)
		{
			return;
		}
		// Parents first, so the outermost name ends up leftmost.
		AppendPath(Out, Step->Parent);
		if (!Out.IsEmpty())
		{
			Out += TEXT(".");
		}
		Out += Step->Property->GetName();
		if (Step->ArrayIndex != INDEX_NONE)
		{
			Out += FString::Printf(TEXT("[%d]"), Step->ArrayIndex);
		}
	}
}

FString FObjectReference::GetPathName() const
{
	FString Out;
	AppendPath(Out, Path);
	return Out;
}

void ForEachReference(const UStruct* Struct, void* Container, FReferenceVisitor& Visitor)
{
	if (Struct && Container)
	{
		VisitStruct(Struct, Container, nullptr, Visitor);
	}
}

void ForEachReferenceInValue(const FProperty* Property, void* Value, FReferenceVisitor& Visitor)
{
	if (Property && Value)
	{
		const FReferencePathStep Step{Property, INDEX_NONE, nullptr};
		VisitValue(Property, Value, &Step, Visitor);
	}
}
