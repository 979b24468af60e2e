#pragma once

#include <type_traits>
#include <utility>

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Function.h"

template <typename FuncType>
class TDelegate;

template <typename FuncType>
class TMulticastDelegate;

/**
 * Single-cast delegate. A binding is a callable plus an optional object identity (what RemoveAll and
 * IsBoundToObject match) and an optional liveness test that makes the delegate unbound once its
 * object is gone; the object-aware factories are built on CreateObjectBinding.
 */
template <typename RetValType, typename... ParamTypes>
class TDelegate<RetValType(ParamTypes...)>
{
	template <typename UserClass>
	using TMethodPtr = RetValType (std::type_identity_t<UserClass>::*)(ParamTypes...);

	template <typename UserClass>
	using TConstMethodPtr = RetValType (std::type_identity_t<UserClass>::*)(ParamTypes...) const;

public:
	using FFunction = TFunction<RetValType(ParamTypes...)>;

	TDelegate() = default;

	static TDelegate CreateStatic(RetValType (*InFunc)(ParamTypes...))
	{
		TDelegate Result;
		if (InFunc)
		{
			Result.Callable = InFunc;
		}
		return Result;
	}

	template <typename FunctorType>
	static TDelegate CreateLambda(FunctorType&& InFunctor)
	{
		TDelegate Result;
		Result.Callable = FFunction(std::forward<FunctorType>(InFunctor));
		return Result;
	}

	template <typename UserClass>
		requires(!std::is_const_v<UserClass>)
	static TDelegate CreateRaw(UserClass* InUserObject, TMethodPtr<UserClass> InFunc)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		return CreateObjectBinding(InUserObject, [InUserObject, InFunc](ParamTypes... Params) -> RetValType {
			return (InUserObject->*InFunc)(std::forward<ParamTypes>(Params)...);
		});
	}

	template <typename UserClass>
	static TDelegate CreateRaw(const UserClass* InUserObject, TConstMethodPtr<UserClass> InFunc)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		return CreateObjectBinding(InUserObject, [InUserObject, InFunc](ParamTypes... Params) -> RetValType {
			return (InUserObject->*InFunc)(std::forward<ParamTypes>(Params)...);
		});
	}

	// Bound to an engine-managed object: unbound once the object is marked as garbage (destroyed).
	template <typename UserClass>
		requires(!std::is_const_v<UserClass>)
	static TDelegate CreateUObject(UserClass* InUserObject, TMethodPtr<UserClass> InFunc)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		return CreateObjectBinding(
			InUserObject,
			[InUserObject, InFunc](ParamTypes... Params) -> RetValType { return (InUserObject->*InFunc)(std::forward<ParamTypes>(Params)...); },
			[InUserObject] { return !InUserObject->IsPendingKillOrUnreachable(); });
	}

	template <typename UserClass>
	static TDelegate CreateUObject(const UserClass* InUserObject, TConstMethodPtr<UserClass> InFunc)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		return CreateObjectBinding(
			InUserObject,
			[InUserObject, InFunc](ParamTypes... Params) -> RetValType { return (InUserObject->*InFunc)(std::forward<ParamTypes>(Params)...); },
			[InUserObject] { return !InUserObject->IsPendingKillOrUnreachable(); });
	}

	template <typename FunctorType>
	static TDelegate CreateObjectBinding(const void* InUserObject, FunctorType&& InFunctor, TFunction<bool()> InIsObjectAlive = nullptr)
	{
		TDelegate Result;
		Result.Callable = FFunction(std::forward<FunctorType>(InFunctor));
		Result.UserObject = InUserObject;
		Result.IsObjectAlive = std::move(InIsObjectAlive);
		return Result;
	}

	void BindStatic(RetValType (*InFunc)(ParamTypes...)) { *this = CreateStatic(InFunc); }

	template <typename FunctorType>
	void BindLambda(FunctorType&& InFunctor)
	{
		*this = CreateLambda(std::forward<FunctorType>(InFunctor));
	}

	template <typename UserClass>
		requires(!std::is_const_v<UserClass>)
	void BindRaw(UserClass* InUserObject, TMethodPtr<UserClass> InFunc)
	{
		*this = CreateRaw(InUserObject, InFunc);
	}

	template <typename UserClass>
	void BindRaw(const UserClass* InUserObject, TConstMethodPtr<UserClass> InFunc)
	{
		*this = CreateRaw(InUserObject, InFunc);
	}

	template <typename UserClass>
		requires(!std::is_const_v<UserClass>)
	void BindUObject(UserClass* InUserObject, TMethodPtr<UserClass> InFunc)
	{
		*this = CreateUObject(InUserObject, InFunc);
	}

	template <typename UserClass>
	void BindUObject(const UserClass* InUserObject, TConstMethodPtr<UserClass> InFunc)
	{
		*this = CreateUObject(InUserObject, InFunc);
	}

	void Unbind()
	{
		Callable.Reset();
		UserObject = nullptr;
		IsObjectAlive.Reset();
	}

	bool IsBound() const { return Callable.IsSet() && (!IsObjectAlive.IsSet() || IsObjectAlive()); }

	bool IsBoundToObject(const void* InUserObject) const { return InUserObject != nullptr && UserObject == InUserObject && IsBound(); }
	// The object identity of the binding, null for none; what a timer manager files the delegate under.
	const void* GetObjectForTimerManager() const { return UserObject; }

	RetValType Execute(ParamTypes... Params) const
	{
		checkf(IsBound(), TEXT("Executing an unbound delegate"));
		return Callable(std::forward<ParamTypes>(Params)...);
	}

	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetValType>
	{
		if (!IsBound())
		{
			return false;
		}
		Callable(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	template <typename>
	friend class TMulticastDelegate;

	FFunction Callable;
	const void* UserObject = nullptr;
	TFunction<bool()> IsObjectAlive;
};
