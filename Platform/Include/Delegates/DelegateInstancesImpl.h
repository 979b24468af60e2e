/*
 * Implements the bindings a delegate can hold: a plain function, a functor, a member function on a
 * raw object, and a member function on a weakly held engine object. TDelegate owns one instance at
 * a time and calls it through IBaseDelegateInstance, so the four share that interface and get copy
 * and move from one common base. ConstructInstance decides whether an instance lives in the
 * delegate's own buffer or on the heap, and the owner must destroy it to match. Execute checks
 * nothing itself, so IsSafeToExecute has to be asked first.
 */
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "Delegates/DelegateInstanceInterface.h"
#include "UObject/WeakObjectPtr.h"

namespace UE::Delegates::Private
{
	inline constexpr int32 InlineAlignment = 16;

	// A move that may throw rules out inline storage because TDelegate moves inline instances
	// inside noexcept functions. A heap instance changes owner by pointer and needs no move.
	template <typename InstanceType>
	inline constexpr bool TFitsInline = alignof(InstanceType) <= InlineAlignment && std::is_nothrow_move_constructible_v<InstanceType>;

	// Builds the instance in the inline storage when it fits there, else on the heap.
	template <typename InstanceType, typename... ArgTypes>
	InstanceType* ConstructInstance(void* InlineStorage, int32 InlineSize, ArgTypes&&... Args)
	{
		if constexpr (TFitsInline<InstanceType>)
		{
			// With TDelegate's 48 bytes, a 48-byte instance stays inline and a 56-byte one goes to
			// the heap. TDelegate later tells the cases apart by comparing the returned pointer
			// with its buffer address.
			if (static_cast<int32>(sizeof(InstanceType)) <= InlineSize)
			{
				return new (InlineStorage) InstanceType(std::forward<ArgTypes>(Args)...);
			}
		}
		return new InstanceType(std::forward<ArgTypes>(Args)...);
	}

	/** Gives an instance type its copy and move into delegate storage. */
	template <typename DerivedType, typename FuncType>
	class TCommonDelegateInstance : public IBaseDelegateInstance<FuncType>
	{
	public:
		// The target storage must hold no live instance, since the new one is constructed straight
		// over it.
		IBaseDelegateInstance<FuncType>* CopyInto(void* InlineStorage, int32 InlineSize) const override
		{
			return ConstructInstance<DerivedType>(InlineStorage, InlineSize, static_cast<const DerivedType&>(*this));
		}
		IBaseDelegateInstance<FuncType>* MoveInto(void* InlineStorage, int32 InlineSize) override
		{
			// The source stays alive in a moved-from state, so its owner still has to destroy it,
			// as TDelegate::TakeFrom does through Unbind.
			return ConstructInstance<DerivedType>(InlineStorage, InlineSize, std::move(static_cast<DerivedType&>(*this)));
		}
	};
}

template <typename FuncType>
class TBaseStaticDelegateInstance;

template <typename RetValType, typename... ParamTypes>
class TBaseStaticDelegateInstance<RetValType(ParamTypes...)> final
	: public UE::Delegates::Private::TCommonDelegateInstance<TBaseStaticDelegateInstance<RetValType(ParamTypes...)>, RetValType(ParamTypes...)>
{
public:
	using FFuncPtr = RetValType (*)(ParamTypes...);

	// Null is not checked here; CreateStatic leaves the delegate unbound instead of passing null
	// on.
	explicit TBaseStaticDelegateInstance(FFuncPtr InFunc) : Func(InFunc) {}

	RetValType Execute(ParamTypes... Params) const override { return Func(std::forward<ParamTypes>(Params)...); }
	bool IsSafeToExecute() const override { return true; }
	// No object belongs to this binding, so RemoveAll never matches it.
	bool HasSameObject(const void*) const override { return false; }

private:
	FFuncPtr Func;
};

template <typename FuncType, typename FunctorType>
class TBaseFunctorDelegateInstance;

template <typename RetValType, typename... ParamTypes, typename FunctorType>
class TBaseFunctorDelegateInstance<RetValType(ParamTypes...), FunctorType> final
	: public UE::Delegates::Private::TCommonDelegateInstance<TBaseFunctorDelegateInstance<RetValType(ParamTypes...), FunctorType>,
		  RetValType(ParamTypes...)>
{
public:
	// CopyInto and MoveInto pass a const lvalue and an rvalue of the instance itself, which pick
	// the implicit copy and move constructors. A non-const lvalue instance would pick this
	// template instead.
	template <typename ArgType>
	explicit TBaseFunctorDelegateInstance(ArgType&& InFunctor) : Functor(std::forward<ArgType>(InFunctor))
	{
	}

	// The engine calls a lambda binding through a mutable copy, so a mutable lambda may keep state.
	RetValType Execute(ParamTypes... Params) const override { return Functor(std::forward<ParamTypes>(Params)...); }
	// Captured pointers are not tracked; a lambda counts as bound whatever happens to what it
	// captured.
	bool IsSafeToExecute() const override { return true; }
	bool HasSameObject(const void*) const override { return false; }

private:
	mutable FunctorType Functor;
};

/** A member function on an object whose lifetime the caller manages. */
template <typename UserClass, typename FuncType, typename MethodPtrType>
class TBaseRawMethodDelegateInstance;

template <typename UserClass, typename RetValType, typename... ParamTypes, typename MethodPtrType>
class TBaseRawMethodDelegateInstance<UserClass, RetValType(ParamTypes...), MethodPtrType> final
	: public UE::Delegates::Private::TCommonDelegateInstance<TBaseRawMethodDelegateInstance<UserClass, RetValType(ParamTypes...), MethodPtrType>,
		  RetValType(ParamTypes...)>
{
public:
	TBaseRawMethodDelegateInstance(UserClass* InUserObject, MethodPtrType InMethod) : UserObject(InUserObject), Method(InMethod) {}

	RetValType Execute(ParamTypes... Params) const override { return (UserObject->*Method)(std::forward<ParamTypes>(Params)...); }
	// The object's lifetime is not observed, so the binding must be removed before the object goes
	// away.
	bool IsSafeToExecute() const override { return true; }
	bool HasSameObject(const void* InUserObject) const override { return UserObject == InUserObject; }
	const void* GetObjectForTimerManager() const override { return UserObject; }

private:
	UserClass* UserObject;
	MethodPtrType Method;
};

/** A member function on an engine-managed object, held weakly: safe to ask about once the object is collected. */
template <typename UserClass, typename FuncType, typename MethodPtrType>
class TBaseUObjectMethodDelegateInstance;

template <typename UserClass, typename RetValType, typename... ParamTypes, typename MethodPtrType>
class TBaseUObjectMethodDelegateInstance<UserClass, RetValType(ParamTypes...), MethodPtrType> final
	: public UE::Delegates::Private::TCommonDelegateInstance<
		  TBaseUObjectMethodDelegateInstance<UserClass, RetValType(ParamTypes...), MethodPtrType>, RetValType(ParamTypes...)>
{
public:
	TBaseUObjectMethodDelegateInstance(UserClass* InUserObject, MethodPtrType InMethod)
		: WeakUserObject(InUserObject)
		, UserObject(InUserObject)
		, Method(InMethod)
	{
	}

	// Only reached after IsSafeToExecute, so the raw pointer is known to be alive here.
	RetValType Execute(ParamTypes... Params) const override { return (UserObject->*Method)(std::forward<ParamTypes>(Params)...); }
	// Tested on each call, so a binding turns unbound by itself without anyone touching the
	// delegate.
	bool IsSafeToExecute() const override { return WeakUserObject.Get() != nullptr; }
	// Compares addresses only and ignores liveness, so RemoveAll can still match a dead binding;
	// IsBoundToObject adds the liveness test.
	bool HasSameObject(const void* InUserObject) const override { return UserObject == InUserObject; }
	const void* GetObjectForTimerManager() const override { return UserObject; }
	// Passing true also returns an object that is marked as garbage but not yet collected, unlike
	// IsSafeToExecute.
	UObject* GetUObject() const override { return WeakUserObject.Get(true); }

private:
	FWeakObjectPtr WeakUserObject;
	// Kept beside the weak pointer for the typed call and as an identity that outlasts the object.
	UserClass* UserObject;
	MethodPtrType Method;
};
