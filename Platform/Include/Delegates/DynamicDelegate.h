/*
 * Adds typed C++ signatures to script delegates, which find their functions by name and take
 * arguments as one untyped parameter block. Binding checks the member pointer at compile time and
 * the named function against the signature at run time, then stores only object and name. Calling
 * describes each argument with type-erased callbacks and passes them to CallWithParameterBlock,
 * which works with the block that ProcessDelegate or ProcessMulticastDelegate receives. The
 * protected functions need the signature's UFunction, which a derived type has to supply.
 */
#pragma once

#include <array>
#include <new>
#include <type_traits>
#include <utility>

#include "UObject/ScriptDelegates.h"

// Only the void(ParamTypes...) form is defined below, so a signature with a return value does not
// compile.
template <typename FuncType>
class TDynamicDelegate;

template <typename FuncType>
class TDynamicMulticastDelegate;

namespace UE::Delegates::Private
{
	// ArgType is given explicitly because deduction would lose whether the parameter was declared
	// as a reference. For int32, const FString& and int32&, only the last gets a CopyBack.
	template <typename ArgType>
	FDynamicDelegateArgument MakeDynamicDelegateArgument(ArgType& Value)
	{
		using FStorage = std::remove_cvref_t<ArgType>;
		FDynamicDelegateArgument Argument;
		// The const is dropped only to fit the untyped field; CopyBack, the one callback here that
		// writes to the caller's value, is not set for const references.
		Argument.Value = const_cast<FStorage*>(&Value);
		Argument.Size = static_cast<int32>(sizeof(FStorage));
		// Dest must be raw memory aligned for the type, and each value constructed there needs one
		// matching Destroy.
		Argument.CopyConstruct = [](void* Dest, const void* Src) { new (Dest) FStorage(*static_cast<const FStorage*>(Src)); };
		Argument.Destroy = [](void* Dest) { static_cast<FStorage*>(Dest)->~FStorage(); };
		if constexpr (std::is_lvalue_reference_v<ArgType> && !std::is_const_v<std::remove_reference_t<ArgType>>)
		{
			// Assigns rather than constructs, since the caller's variable is already a live
			// object.
			Argument.CopyBack = [](void* CallerValue, const void* BlockValue) {
				*static_cast<FStorage*>(CallerValue) = *static_cast<const FStorage*>(BlockValue);
			};
		}
		return Argument;
	}

	template <typename... ParamTypes>
	void CallDynamic(const UFunction* Signature, void (*Call)(const void* Target, void* Parms), const void* Target,
		ParamTypes&... Params)
	{
		// The entries point at the caller's parameters, so they are valid only during this call.
		const std::array<FDynamicDelegateArgument, sizeof...(ParamTypes)> Arguments{MakeDynamicDelegateArgument<ParamTypes>(Params)...};
		CallWithParameterBlock(Signature, Arguments.data(), static_cast<int32>(Arguments.size()), Call, Target);
	}

	// Null passes through as null, which the binding functions test for.
	template <typename UserClass>
	UObject* AsObject(UserClass* InUserObject)
	{
		static_assert(std::is_convertible_v<UserClass*, const UObject*>, "dynamic delegates bind reflected functions of objects");
		return const_cast<UObject*>(static_cast<const UObject*>(InUserObject));
	}
}

/**
 * A dynamic delegate bound to one reflected function by name (BindDynamic). The member pointer given
 * with the name only checks the signature at compile time; the function is found by name when called.
 */
template <typename... ParamTypes>
class TDynamicDelegate<void(ParamTypes...)> : public FScriptDelegate
{
public:
	// type_identity_t keeps UserClass from being deduced here, so the object alone decides it and
	// a member pointer of a base class converts.
	template <typename UserClass>
	using TMethodPtr = void (std::type_identity_t<UserClass>::*)(ParamTypes...);

protected:
	template <typename UserClass>
	void BindDynamicChecked(const UFunction* Signature, UserClass* InUserObject, TMethodPtr<UserClass>, FName InFunctionName)
	{
		// Comes before the checks, so a failed bind leaves the delegate unbound rather than on its
		// old function.
		Unbind();
		UObject* BoundObject = UE::Delegates::Private::AsObject(InUserObject);
		if (BoundObject && UE::Delegates::Private::CanBindFunction(BoundObject, InFunctionName, Signature))
		{
			BindUFunction(BoundObject, InFunctionName);
		}
	}

	bool ExecuteChecked(const UFunction* Signature, ParamTypes... Params) const
	{
		if (!IsBound())
		{
			return false;
		}
		// The lambda must capture nothing to convert to a plain function pointer, so this travels
		// as Target and is cast back inside.
		UE::Delegates::Private::CallDynamic<ParamTypes...>(
			Signature, [](const void* Target, void* Parms) { static_cast<const FScriptDelegate*>(Target)->ProcessDelegate(Parms); }, this,
			Params...);
		return true;
	}
};

/** A dynamic multicast delegate: reflected functions bound by name (AddDynamic), called in turn by Broadcast. */
template <typename... ParamTypes>
class TDynamicMulticastDelegate<void(ParamTypes...)> : public FMulticastScriptDelegate
{
public:
	template <typename UserClass>
	using TMethodPtr = void (std::type_identity_t<UserClass>::*)(ParamTypes...);

	template <typename UserClass>
	void __Internal_RemoveDynamic(UserClass* InUserObject, TMethodPtr<UserClass>, FName InFunctionName)
	{
		Remove(InUserObject, InFunctionName);
	}

	template <typename UserClass>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, TMethodPtr<UserClass>, FName InFunctionName) const
	{
		return Contains(InUserObject, InFunctionName);
	}

protected:
	template <typename UserClass>
	void AddDynamicChecked(const UFunction* Signature, UserClass* InUserObject, TMethodPtr<UserClass>, FName InFunctionName)
	{
		UObject* BoundObject = UE::Delegates::Private::AsObject(InUserObject);
		if (BoundObject && UE::Delegates::Private::CanBindFunction(BoundObject, InFunctionName, Signature))
		{
			FScriptDelegate Delegate;
			Delegate.BindUFunction(BoundObject, InFunctionName);
			// Adding the same object and function again leaves a single entry, and a failed check
			// above leaves the list as it was.
			AddUnique(Delegate);
		}
	}

	void BroadcastChecked(const UFunction* Signature, ParamTypes... Params) const
	{
		// With nothing bound, no arguments are described and no block is needed.
		if (!IsBound())
		{
			return;
		}
		UE::Delegates::Private::CallDynamic<ParamTypes...>(
			Signature,
			[](const void* Target, void* Parms) { static_cast<const FMulticastScriptDelegate*>(Target)->ProcessMulticastDelegate(Parms); },
			this, Params...);
	}
};

// The text after the last "::" of the member pointer names the function; the pointer checks its signature.
#define AddDynamic(UserObject, FuncName) \
	__Internal_AddDynamic(UserObject, FuncName, UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
// FuncName must be spelled out, as in &UFoo::OnHit, which yields OnHit. A variable holding the
// pointer would yield the variable's own name.
#define RemoveDynamic(UserObject, FuncName) \
	__Internal_RemoveDynamic(UserObject, FuncName, UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) \
	__Internal_IsAlreadyBound(UserObject, FuncName, UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define BindDynamic(UserObject, FuncName) \
	__Internal_BindDynamic(UserObject, FuncName, UE::Delegates::Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
