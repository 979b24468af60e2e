/*
 * Wraps callables of one signature behind a single type, so code can store and call them without
 * knowing what they are. TFunction hands storage to std::function, which needs a copyable
 * callable; TUniqueFunction keeps its callable in a heap object behind a virtual Call. In both,
 * empty is a valid state that IsSet reports and the call operator checks for.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Misc/AssertionMacros.h"

template <typename FuncType>
class TFunction;

template <typename FuncType>
class TUniqueFunction;

/** Copyable type-erased callable. Calling an unset TFunction is a checked error. */
template <typename RetType, typename... ParamTypes>
class TFunction<RetType(ParamTypes...)>
{
public:
	TFunction() = default;
	TFunction(std::nullptr_t) {}

	/* The first condition leaves a TFunction argument to the copy and move constructors; otherwise
	   a non-const one would match here and be wrapped in another layer. */
	template <typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TFunction>
			&& std::is_invocable_r_v<RetType, std::decay_t<FunctorType>&, ParamTypes...>)
	TFunction(FunctorType&& InFunctor) : Callable(std::forward<FunctorType>(InFunctor))
	{
	}

	RetType operator()(ParamTypes... Params) const
	{
		checkf(IsSet(), TEXT("Attempting to call an unbound TFunction"));
		return Callable(std::forward<ParamTypes>(Params)...);
	}

	bool IsSet() const { return static_cast<bool>(Callable); }
	explicit operator bool() const { return IsSet(); }
	void Reset() { Callable = nullptr; }

private:
	std::function<RetType(ParamTypes...)> Callable;
};

/** Move-only type-erased callable: it can own callables that cannot be copied. */
template <typename RetType, typename... ParamTypes>
class TUniqueFunction<RetType(ParamTypes...)>
{
public:
	TUniqueFunction() = default;
	TUniqueFunction(std::nullptr_t) {}
	TUniqueFunction(TUniqueFunction&&) noexcept = default;
	TUniqueFunction& operator=(TUniqueFunction&&) noexcept = default;
	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;
	~TUniqueFunction() = default;

	template <typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TUniqueFunction>
			&& std::is_invocable_r_v<RetType, std::decay_t<FunctorType>&, ParamTypes...>)
	TUniqueFunction(FunctorType&& InFunctor)
	{
		using StoredType = std::decay_t<FunctorType>;
		/* A null function or member pointer leaves the wrapper unset; if it were stored, IsSet
		   would be true for something that cannot be called. */
		if constexpr (std::is_pointer_v<StoredType> || std::is_member_pointer_v<StoredType>)
		{
			if (InFunctor == nullptr)
			{
				return;
			}
		}
		Callable = std::make_unique<TStorage<StoredType>>(std::forward<FunctorType>(InFunctor));
	}

	RetType operator()(ParamTypes... Params) const
	{
		checkf(IsSet(), TEXT("Attempting to call an unbound TUniqueFunction"));
		/* The const covers only the pointer, so a functor with mutable state can still change it. */
		return Callable->Call(std::forward<ParamTypes>(Params)...);
	}

	bool IsSet() const { return Callable != nullptr; }
	explicit operator bool() const { return IsSet(); }
	void Reset() { Callable.reset(); }

private:
	struct IStorage
	{
		/* Callable deletes the storage through this base, so the functor's destructor depends on
		   this being virtual. */
		virtual ~IStorage() = default;
		virtual RetType Call(ParamTypes... Params) = 0;
	};

	template <typename FunctorType>
	struct TStorage final : IStorage
	{
		template <typename ArgType>
		explicit TStorage(ArgType&& InFunctor) : Functor(std::forward<ArgType>(InFunctor))
		{
		}

		RetType Call(ParamTypes... Params) override
		{
			/* A void signature also accepts a functor that returns a value; the result is dropped
			   here. */
			if constexpr (std::is_void_v<RetType>)
			{
				std::invoke(Functor, std::forward<ParamTypes>(Params)...);
			}
			else
			{
				return std::invoke(Functor, std::forward<ParamTypes>(Params)...);
			}
		}

		FunctorType Functor;
	};

	std::unique_ptr<IStorage> Callable;
};
