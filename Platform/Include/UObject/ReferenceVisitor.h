#pragma once

#include "UObject/UnrealType.h"
#include <utility>

// Where a reference sits below the value that was walked: a chain from the reference up to the top member.
struct FReferencePathStep
{
	const FProperty* Property;
	// The element of an array property, INDEX_NONE for a plain member.
	int32 ArrayIndex;
	const FReferencePathStep* Parent;
};

/**
 * One reflected object reference inside a value: the property that describes the pointer itself (for an
 * element of an array, the array's element property) and the pointer's address.
 */
struct COREUOBJECT_API FObjectReference
{
	const FObjectPropertyBase* Property;
	void* Value;
	const FReferencePathStep* Path;

	UObject* Get() const { return Property->GetObjectPropertyValue(Value); }
	// False, and nothing written, for an object that is not of the property's class.
	bool Set(UObject* Object) const { return Property->SetObjectPropertyValue(Value, Object); }
	bool IsWeak() const { return Property->IsWeak(); }
	// The member path from the walked value, for messages: "Parts[2]", "Pair.First", "Pairs[0].Second".
	FString GetPathName() const;
};

/**
 * Receives the reflected object references of a value: object and class properties, weak object properties,
 * inside arrays and structs at any depth. Objects that are referenced are not entered.
 */
class COREUOBJECT_API FReferenceVisitor
{
public:
	virtual ~FReferenceVisitor() = default;
	virtual void Visit(const FObjectReference& Reference) = 0;
};

// Calls the visitor for every reference in a value of Struct at Container (an object with its class, a struct).
COREUOBJECT_API void ForEachReference(const UStruct* Struct, void* Container, FReferenceVisitor& Visitor);

// As above, for the value of one property at Value.
COREUOBJECT_API void ForEachReferenceInValue(const FProperty* Property, void* Value, FReferenceVisitor& Visitor);

template <typename FuncType>
	requires std::is_invocable_v<FuncType&, const FObjectReference&>
void ForEachReference(const UStruct* Struct, void* Container, FuncType&& Func)
{
	struct FLambdaVisitor final : FReferenceVisitor
	{
		explicit FLambdaVisitor(FuncType& InFunc)
			: Func(InFunc)
		{
		}
		void Visit(const FObjectReference& Reference) override { Func(Reference); }
		FuncType& Func;
	};
	FLambdaVisitor Visitor(Func);
	ForEachReference(Struct, Container, static_cast<FReferenceVisitor&>(Visitor));
}

// Every reference held by the object's reflected properties.
template <typename FuncType>
	requires std::is_invocable_v<FuncType&, const FObjectReference&>
void ForEachReference(UObject* Object, FuncType&& Func)
{
	ForEachReference(Object->GetClass(), Object, std::forward<FuncType>(Func));
}
