#pragma once

#include "CoreTypes.h"

class UObject;

template <typename FuncType>
class IBaseDelegateInstance;

/**
 * One binding of a delegate: what to call and, for object bindings, on what. A delegate keeps its
 * instance in its own inline storage when it fits, so copying and moving go through the instance.
 */
template <typename RetValType, typename... ParamTypes>
class IBaseDelegateInstance<RetValType(ParamTypes...)>
{
public:
	virtual ~IBaseDelegateInstance() = default;

	virtual RetValType Execute(ParamTypes... Params) const = 0;
	// False once the bound object is gone: the delegate then reads as unbound.
	virtual bool IsSafeToExecute() const = 0;
	// Compares addresses only, so it is safe after the object was freed.
	virtual bool HasSameObject(const void* InUserObject) const = 0;
	virtual UObject* GetUObject() const { return nullptr; }
	// The address the binding was made with, null for none; what a timer manager files the delegate under.
	virtual const void* GetObjectForTimerManager() const { return nullptr; }

	// Copy or move this instance into InlineStorage of InlineSize bytes, or onto the heap when it does
	// not fit; returns where it now lives.
	virtual IBaseDelegateInstance* CopyInto(void* InlineStorage, int32 InlineSize) const = 0;
	virtual IBaseDelegateInstance* MoveInto(void* InlineStorage, int32 InlineSize) = 0;
};
