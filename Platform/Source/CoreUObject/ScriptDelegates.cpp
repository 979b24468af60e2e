/*
 * Implements script delegates that call a reflected function by name, singly or as a multicast
 * list, plus the helpers that check a binding and pass native arguments. A single delegate looks
 * its function up again at each call and reports false when the object or function is gone. The
 * multicast list may change while it is broadcasting: BroadcastDepth sends additions to a second
 * list and turns removals into marks, and Compact merges both when the outermost broadcast ends.
 * CallWithParameterBlock lays arguments out as the signature's properties describe, runs the call
 * and copies results back.
 */
#include "UObject/ScriptDelegates.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include <cstring>
#include <new>

DEFINE_LOG_CATEGORY(LogDelegates);

void FScriptDelegate::BindUFunction(UObject* InObject, FName InFunctionName)
{
	Object = InObject;
	ObjectAddress = InObject;
	FunctionName = InObject ? InFunctionName : FName();
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	ObjectAddress = nullptr;
	FunctionName = FName();
}

bool FScriptDelegate::IsBound() const
{
	const UObject* Bound = Object.Get();
	return Bound && Bound->FindFunction(FunctionName) != nullptr;
}

bool FScriptDelegate::IsBoundToObject(const void* InObject) const
{
	// The raw address allows a comparison without casting InObject to UObject; the Object check
	// rejects the case where the bound object is gone and something else now sits at its address.
	return InObject && ObjectAddress == InObject && Object.Get() != nullptr;
}

bool FScriptDelegate::IsBoundToObjectFunction(const void* InObject, FName InFunctionName) const
{
	return FunctionName == InFunctionName && IsBoundToObject(InObject);
}

bool FScriptDelegate::ProcessDelegate(void* Parms) const
{
	UObject* Bound = Object.Get();
	UFunction* Function = Bound ? Bound->FindFunction(FunctionName) : nullptr;
	if (!Function)
	{
		return false;
	}
	Bound->ProcessEvent(Function, Parms);
	return true;
}

FString FScriptDelegate::ToString() const
{
	const UObject* Bound = Object.Get();
	return Bound ? Bound->GetPathName() + TEXT(".") + FunctionName.ToString() : FString(TEXT("None"));
}

FString FMulticastScriptDelegate::ToString() const
{
	FString Result(TEXT("("));
	for (const TArray<FEntry>* From : {&Entries, &AddedDuringBroadcast})
	{
		for (const FEntry& Entry : *From)
		{
			if (!Entry.bRemoved && Entry.Delegate.IsBound())
			{
				Result += (Result.Len() > 1 ? TEXT(", ") : TEXT("")) + Entry.Delegate.ToString();
			}
		}
	}
	return Result + TEXT(")");
}

FMulticastScriptDelegate::FMulticastScriptDelegate(const FMulticastScriptDelegate& Other)
{
	*this = Other;
}

FMulticastScriptDelegate& FMulticastScriptDelegate::operator=(const FMulticastScriptDelegate& Other)
{
	if (this == &Other)
	{
		return *this;
	}
	// Would empty the source as well if both were the same delegate, hence the test above. Copying
	// goes through AddUnique, so entries whose object or function is gone are left behind, and
	// copies made while this delegate is broadcasting first run in a later broadcast.
	Clear();
	for (const TArray<FEntry>* From : {&Other.Entries, &Other.AddedDuringBroadcast})
	{
		for (const FEntry& Entry : *From)
		{
			if (!Entry.bRemoved)
			{
				AddUnique(Entry.Delegate);
			}
		}
	}
	return *this;
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	if (!InDelegate.IsBound() || Contains(InDelegate.GetUObject(), InDelegate.GetFunctionName()))
	{
		return;
	}
	(BroadcastDepth == 0 ? Entries : AddedDuringBroadcast).Add(FEntry{InDelegate, false});
}

bool FMulticastScriptDelegate::Contains(const void* InObject, FName InFunctionName) const
{
	const auto Matches = [InObject, InFunctionName](const FEntry& Entry) {
		// Entries marked as removed do not count, so a binding removed and added again during one
		// broadcast is accepted; it waits in AddedDuringBroadcast until the broadcast ends.
		return !Entry.bRemoved && Entry.Delegate.IsBoundToObjectFunction(InObject, InFunctionName);
	};
	return Entries.ContainsByPredicate(Matches) || AddedDuringBroadcast.ContainsByPredicate(Matches);
}

template <typename PredicateType>
int32 FMulticastScriptDelegate::RemoveWhere(const PredicateType& Predicate)
{
	// Bindings added during this broadcast have not run yet: they can go at once.
	int32 NumRemoved = AddedDuringBroadcast.RemoveAll(Predicate);
	if (BroadcastDepth == 0)
	{
		return NumRemoved + Entries.RemoveAll(Predicate);
	}
	// Erasing here would shift the entries under the index of the running broadcast, so they are
	// only marked. Entries already marked are skipped, which keeps them from being counted twice.
	for (FEntry& Entry : Entries)
	{
		if (!Entry.bRemoved && Predicate(Entry))
		{
			Entry.bRemoved = true;
			bHasRemovedEntries = true;
			++NumRemoved;
		}
	}
	return NumRemoved;
}

void FMulticastScriptDelegate::Remove(const void* InObject, FName InFunctionName)
{
	RemoveWhere([InObject, InFunctionName](const FEntry& Entry) { return Entry.Delegate.IsBoundToObjectFunction(InObject, InFunctionName); });
}

int32 FMulticastScriptDelegate::RemoveAll(const void* InObject)
{
	return InObject ? RemoveWhere([InObject](const FEntry& Entry) { return Entry.Delegate.IsBoundToObject(InObject); }) : 0;
}

void FMulticastScriptDelegate::Clear()
{
	RemoveWhere([](const FEntry&) { return true; });
}

bool FMulticastScriptDelegate::IsBound() const
{
	const auto IsLive = [](const FEntry& Entry) { return !Entry.bRemoved && Entry.Delegate.IsBound(); };
	return Entries.ContainsByPredicate(IsLive) || AddedDuringBroadcast.ContainsByPredicate(IsLive);
}

int32 FMulticastScriptDelegate::Num() const
{
	int32 Count = 0;
	for (const TArray<FEntry>* From : {&Entries, &AddedDuringBroadcast})
	{
		for (const FEntry& Entry : *From)
		{
			// Counts what a broadcast could still call: with three entries, one marked as removed
			// and one whose object is gone, the result is 1.
			Count += !Entry.bRemoved && Entry.Delegate.IsBound() ? 1 : 0;
		}
	}
	return Count;
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parms) const
{
	// A counter, not a flag, because a bound function may broadcast the same delegate again: depth
	// goes 1, 2, 1, and only the return to 0 compacts.
	++BroadcastDepth;
	// Entries neither move nor shrink while broadcasting, so the index stays valid across the calls.
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		if (Entries[Index].bRemoved)
		{
			continue;
		}
		if (!Entries[Index].Delegate.ProcessDelegate(Parms))
		{
			// A failed call means the object or function is gone, so the binding is dropped at the
			// next Compact.
			Entries[Index].bRemoved = true;
			bHasRemovedEntries = true;
		}
	}
	if (--BroadcastDepth == 0)
	{
		Compact();
	}
}

void FMulticastScriptDelegate::Compact() const
{
	if (bHasRemovedEntries)
	{
		Entries.RemoveAll([](const FEntry& Entry) { return Entry.bRemoved; });
		bHasRemovedEntries = false;
	}
	// Appended after the marked entries are gone, so new bindings keep the order in which they
	// were added, behind the older ones.
	for (FEntry& Entry : AddedDuringBroadcast)
	{
		Entries.Add(MoveTemp(Entry));
	}
	AddedDuringBroadcast.Reset();
}

namespace UE::Delegates::Private
{
	FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
	{
		const FString Text(InMacroFunctionName);
		int32 Start = 0;
		// Finds the text after the last ::, so &AFoo::OnHit, where the pair starts at index 5,
		// gives Start 7 and the name OnHit. Text without :: is used whole, apart from surrounding
		// whitespace.
		for (int32 Index = 0; Index + 1 < Text.Len(); ++Index)
		{
			if (Text[Index] == TEXT(':') && Text[Index + 1] == TEXT(':'))
			{
				Start = Index + 2;
			}
		}
		return FName(*Text.Mid(Start).TrimStartAndEnd());
	}

	namespace
	{
		bool IsSameKind(const FProperty* Param, const FProperty* Expected)
		{
			if (FString(Param->GetKindName()) != FString(Expected->GetKindName()) || Param->GetSize() != Expected->GetSize())
			{
				return false;
			}
			const FStructProperty* StructParam = CastField<FStructProperty>(Param);
			return !StructParam || StructParam->Struct == CastField<FStructProperty>(Expected)->Struct;
		}
	}

	// Compares the named function with the delegate's signature by parameter count and then
	// position by position, since the parameter block is laid out by the signature but read by the
	// function. A mismatch is logged and returns false; a null Object or Signature fails the check
	// instead.
	bool CanBindFunction(const UObject* Object, FName FunctionName, const UFunction* Signature)
	{
		check(Object && Signature);
		const UFunction* Function = Object->FindFunction(FunctionName);
		const FString ClassName = Object->GetClass()->GetName();
		if (!Function)
		{
			UE_LOG(LogDelegates, Error, TEXT("Unable to bind delegate to '%s' (function might not be marked as a UFUNCTION or object may be pending kill): it is not a reflected function of class '%s'"),
				*FunctionName.ToString(), *ClassName);
			return false;
		}
		const TArray<FProperty*>& Params = Function->GetOwnProperties();
		const TArray<FProperty*>& Expected = Signature->GetOwnProperties();
		if (Params.Num() != Expected.Num())
		{
			UE_LOG(LogDelegates, Error, TEXT("Unable to bind delegate to '%s' of class '%s': it takes %d parameters, the delegate %s passes %d"),
				*FunctionName.ToString(), *ClassName, Params.Num(), *Signature->GetName(), Expected.Num());
			return false;
		}
		for (int32 Index = 0; Index < Params.Num(); ++Index)
		{
			if (!IsSameKind(Params[Index], Expected[Index]))
			{
				UE_LOG(LogDelegates, Error, TEXT("Unable to bind delegate to '%s' of class '%s': parameter %d '%s' is %s '%s', the delegate %s passes %s '%s'"),
					*FunctionName.ToString(), *ClassName, Index + 1, *Params[Index]->GetName(), Params[Index]->GetKindName(),
					*Params[Index]->GetCPPType(), *Signature->GetName(), Expected[Index]->GetKindName(), *Expected[Index]->GetCPPType());
				return false;
			}
		}
		return true;
	}

	void CallWithParameterBlock(const UFunction* Signature, const FDynamicDelegateArgument* Arguments, int32 NumArguments,
		void (*Call)(const void* Target, void* Parms), const void* Target)
	{
		checkf(Signature, TEXT("A dynamic delegate has no signature function"));
		const TArray<FProperty*>& Params = Signature->GetOwnProperties();
		checkf(Params.Num() == NumArguments, TEXT("Delegate signature %s has %d parameters, called with %d"), *Signature->GetName(),
			Params.Num(), NumArguments);

		// Blocks of the usual size live on the stack; a larger one goes to the heap.
		constexpr int32 StackBlockSize = 512;
		alignas(16) uint8 StackBlock[StackBlockSize];
		const int32 Size = Signature->GetParmsSize();
		const size_t Alignment = static_cast<size_t>(FMath::Max(Signature->GetMinAlignment(), 1));
		// A block of 512 bytes aligned to 16 still fits the stack; 513 bytes, or an alignment of
		// 32, goes to the heap.
		const bool bOnStack = Size <= StackBlockSize && Alignment <= 16;
		uint8* Parms = bOnStack ? StackBlock : static_cast<uint8*>(::operator new(static_cast<size_t>(Size), std::align_val_t(Alignment)));
		std::memset(Parms, 0, static_cast<size_t>(Size));

		for (int32 Index = 0; Index < NumArguments; ++Index)
		{
			checkf(Params[Index]->GetSize() == Arguments[Index].Size, TEXT("Delegate signature %s: parameter %s does not match its C++ type"),
				*Signature->GetName(), *Params[Index]->GetName());
			Arguments[Index].CopyConstruct(Params[Index]->ContainerPtrToValuePtr(Parms), Arguments[Index].Value);
		}
		Call(Target, Parms);
		for (int32 Index = 0; Index < NumArguments; ++Index)
		{
			void* Value = Params[Index]->ContainerPtrToValuePtr(Parms);
			// Results are copied out before Destroy ends the value's life in the block. An
			// argument without CopyBack is passed in only.
			if (Arguments[Index].CopyBack)
			{
				Arguments[Index].CopyBack(Arguments[Index].Value, Value);
			}
			Arguments[Index].Destroy(Value);
		}
		// Storage from the aligned operator new has to go back through the delete that takes the
		// same alignment.
		if (!bOnStack)
		{
			::operator delete(Parms, std::align_val_t(Alignment));
		}
	}
}
