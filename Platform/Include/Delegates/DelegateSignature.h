#pragma once

#include <type_traits>
#include <utility>

#include "CoreTypes.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Misc/AssertionMacros.h"

template <typename FuncType>
class TDelegate;

template <typename FuncType>
class TMulticastDelegate;

/**
 * Single-cast delegate. The binding lives in the delegate's inline storage: static functions, member
 * functions and small lambdas are bound, copied and executed without a heap allocation; only a lambda
 * that captures more than fits goes to the heap. Object bindings know their object (RemoveAll,
 * IsBoundToObject); a UObject binding holds it weakly and reads as unbound once it is destroyed.
 */
template <typename RetValType, typename... ParamTypes>
class TDelegate<RetValType(ParamTypes...)>
{
	using FuncType = RetValType(ParamTypes...);
	using IInstance = IBaseDelegateInstance<FuncType>;

	template <typename UserClass>
	using TMethodPtr = RetValType (std::type_identity_t<UserClass>::*)(ParamTypes...);

	template <typename UserClass>
	using TConstMethodPtr = RetValType (std::type_identity_t<UserClass>::*)(ParamTypes...) const;

public:
	// Room for a weakly held object, its address and a member function pointer, or a lambda of that size.
	static constexpr int32 InlineStorageSize = 48;

	// User-provided so that a const unbound delegate may be declared: the inline storage stays raw.
	TDelegate() {}
	~TDelegate() { Unbind(); }

	TDelegate(const TDelegate& Other)
	{
		if (Other.Instance)
		{
			Instance = Other.Instance->CopyInto(InlineStorage, InlineStorageSize);
		}
	}

	TDelegate(TDelegate&& Other) noexcept { TakeFrom(Other); }

	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			TDelegate Copy(Other);
			Unbind();
			TakeFrom(Copy);
		}
		return *this;
	}

	TDelegate& operator=(TDelegate&& Other) noexcept
	{
		if (this != &Other)
		{
			Unbind();
			TakeFrom(Other);
		}
		return *this;
	}

	static TDelegate CreateStatic(RetValType (*InFunc)(ParamTypes...))
	{
		TDelegate Result;
		if (InFunc)
		{
			Result.template Emplace<TBaseStaticDelegateInstance<FuncType>>(InFunc);
		}
		return Result;
	}

	template <typename FunctorType>
	static TDelegate CreateLambda(FunctorType&& InFunctor)
	{
		TDelegate Result;
		Result.template Emplace<TBaseFunctorDelegateInstance<FuncType, std::decay_t<FunctorType>>>(std::forward<FunctorType>(InFunctor));
		return Result;
	}

	template <typename UserClass>
		requires(!std::is_const_v<UserClass>)
	static TDelegate CreateRaw(UserClass* InUserObject, TMethodPtr<UserClass> InFunc)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		TDelegate Result;
		Result.template Emplace<TBaseRawMethodDelegateInstance<UserClass, FuncType, TMethodPtr<UserClass>>>(InUserObject, InFunc);
		return Result;
	}

	template <typename UserClass>
	static TDelegate CreateRaw(const UserClass* InUserObject, TConstMethodPtr<UserClass> InFunc)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		TDelegate Result;
		Result.template Emplace<TBaseRawMethodDelegateInstance<const UserClass, FuncType, TConstMethodPtr<UserClass>>>(InUserObject, InFunc);
		return Result;
	}

	// Bound to an engine-managed object: unbound once the object is marked as garbage or collected.
	template <typename UserClass>
		requires(!std::is_const_v<UserClass>)
	static TDelegate CreateUObject(UserClass* InUserObject, TMethodPtr<UserClass> InFunc)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		TDelegate Result;
		Result.template Emplace<TBaseUObjectMethodDelegateInstance<UserClass, FuncType, TMethodPtr<UserClass>>>(InUserObject, InFunc);
		return Result;
	}

	template <typename UserClass>
	static TDelegate CreateUObject(const UserClass* InUserObject, TConstMethodPtr<UserClass> InFunc)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		TDelegate Result;
		Result.template Emplace<TBaseUObjectMethodDelegateInstance<const UserClass, FuncType, TConstMethodPtr<UserClass>>>(
			InUserObject, InFunc);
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
		if (!Instance)
		{
			return;
		}
		if (IsInline())
		{
			Instance->~IInstance();
		}
		else
		{
			delete Instance;
		}
		Instance = nullptr;
	}

	bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }

	bool IsBoundToObject(const void* InUserObject) const
	{
		return InUserObject != nullptr && Instance && Instance->HasSameObject(InUserObject) && Instance->IsSafeToExecute();
	}

	/** The object of a UObject binding while it has not been collected, else null. */
	UObject* GetUObject() const { return Instance ? Instance->GetUObject() : nullptr; }
	// The object identity of the binding, null for none; what a timer manager files the delegate under.
	const void* GetObjectForTimerManager() const { return Instance ? Instance->GetObjectForTimerManager() : nullptr; }

	RetValType Execute(ParamTypes... Params) const
	{
		checkf(IsBound(), TEXT("Executing an unbound delegate"));
		return Instance->Execute(std::forward<ParamTypes>(Params)...);
	}

	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetValType>
	{
		if (!IsBound())
		{
			return false;
		}
		Instance->Execute(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	template <typename>
	friend class TMulticastDelegate;

	// Made for any binding, live or not, whose object is this address: what RemoveAll matches.
	bool HasSameObject(const void* InUserObject) const { return Instance && Instance->HasSameObject(InUserObject); }

	template <typename InstanceType, typename... ArgTypes>
	void Emplace(ArgTypes&&... Args)
	{
		Instance = UE::Delegates::Private::ConstructInstance<InstanceType>(InlineStorage, InlineStorageSize, std::forward<ArgTypes>(Args)...);
	}

	bool IsInline() const { return static_cast<const void*>(Instance) == static_cast<const void*>(InlineStorage); }

	// Leaves Other unbound.
	void TakeFrom(TDelegate& Other) noexcept
	{
		if (!Other.Instance)
		{
			return;
		}
		if (Other.IsInline())
		{
			Instance = Other.Instance->MoveInto(InlineStorage, InlineStorageSize);
			Other.Unbind();
		}
		else
		{
			Instance = Other.Instance;
			Other.Instance = nullptr;
		}
	}

	alignas(UE::Delegates::Private::InlineAlignment) uint8 InlineStorage[InlineStorageSize];
	IInstance* Instance = nullptr;
};
