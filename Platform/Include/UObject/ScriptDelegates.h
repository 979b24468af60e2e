#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Logging/LogMacros.h"
#include "UObject/NameTypes.h"
#include "UObject/WeakObjectPtr.h"

class UObject;
class UFunction;

COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogDelegates, Log, All);

namespace UE::Delegates::Private
{
	/** One argument of a dynamic delegate call, as the parameter block needs it. */
	struct FDynamicDelegateArgument
	{
		void* Value = nullptr;
		int32 Size = 0;
		void (*CopyConstruct)(void* Dest, const void* Src) = nullptr;
		void (*Destroy)(void* Dest) = nullptr;
		// Set for a non-const reference: the block's value is copied back to the caller after the call.
		void (*CopyBack)(void* CallerValue, const void* BlockValue) = nullptr;
	};

	// "&UMyClass::OnHit" (the text of the member pointer passed to AddDynamic) to "OnHit".
	COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);

	// Whether the object's class has a reflected function of this name that takes exactly the signature's
	// parameters, in number and kind; logs an error naming the function and the class when not.
	COREUOBJECT_API bool CanBindFunction(const UObject* Object, FName FunctionName, const UFunction* Signature);
}

/**
 * A reflected function of an object, named: called through ProcessEvent, so a Blueprint class's own body
 * runs where it has one. The object is held weakly.
 */
class COREUOBJECT_API FScriptDelegate
{
public:
	void BindUFunction(UObject* InObject, FName InFunctionName);
	void Unbind();

	// Bound, the object not destroyed, and the function still found on its class.
	bool IsBound() const;
	bool IsBoundToObject(const void* InObject) const;
	bool IsBoundToObjectFunction(const void* InObject, FName InFunctionName) const;
	UObject* GetUObject() const { return Object.Get(); }
	FName GetFunctionName() const { return FunctionName; }

	// Calls the function with Parms, a block laid out as its parameters; false when not bound.
	bool ProcessDelegate(void* Parms) const;

	// "Path.To.Object.Function", or "None" when not bound.
	FString ToString() const;

	bool operator==(const FScriptDelegate& Other) const = default;

private:
	FWeakObjectPtr Object;
	// The object's address when bound: what RemoveAll matches, never dereferenced.
	const void* ObjectAddress = nullptr;
	FName FunctionName;
};

/**
 * Named reflected functions called in turn. A broadcast calls the bindings in the order they were added;
 * a binding removed during it is not called afterwards in it, one added is first called by the next
 * broadcast, and one whose object was destroyed is skipped and dropped.
 */
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	FMulticastScriptDelegate() = default;
	FMulticastScriptDelegate(const FMulticastScriptDelegate& Other);
	FMulticastScriptDelegate& operator=(const FMulticastScriptDelegate& Other);
	FMulticastScriptDelegate(FMulticastScriptDelegate&&) noexcept = default;
	FMulticastScriptDelegate& operator=(FMulticastScriptDelegate&&) noexcept = default;
	~FMulticastScriptDelegate() = default;

	// No second binding of the same object and function.
	void AddUnique(const FScriptDelegate& InDelegate);
	bool Contains(const void* InObject, FName InFunctionName) const;
	void Remove(const void* InObject, FName InFunctionName);
	// Returns how many bindings of the object were removed.
	int32 RemoveAll(const void* InObject);
	void Clear();
	bool IsBound() const;
	int32 Num() const;
	// "(Path.To.Object.Function, ...)" of the live bindings.
	FString ToString() const;

	// Calls every binding with the same parameter block.
	void ProcessMulticastDelegate(void* Parms) const;

private:
	struct FEntry
	{
		FScriptDelegate Delegate;
		bool bRemoved = false;
	};

	template <typename PredicateType>
	int32 RemoveWhere(const PredicateType& Predicate);
	void Compact() const;

	mutable TArray<FEntry> Entries;
	mutable TArray<FEntry> AddedDuringBroadcast;
	mutable int32 BroadcastDepth = 0;
	mutable bool bHasRemovedEntries = false;
};

namespace UE::Delegates::Private
{
	// Builds a parameter block as Signature lays it out, fills it from Arguments, runs Call on it, copies
	// non-const reference arguments back, and destroys it.
	COREUOBJECT_API void CallWithParameterBlock(const UFunction* Signature, const FDynamicDelegateArgument* Arguments,
		int32 NumArguments, void (*Call)(const void* Target, void* Parms), const void* Target);
}
