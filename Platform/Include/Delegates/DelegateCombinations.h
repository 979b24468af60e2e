/*
 * Turns one-line declarations into delegate types. The plain macros only create aliases, so two
 * names with the same signature are the same type and can be mixed freely. The dynamic macros
 * instead define a separate class for each name, along with a declaration of its signature
 * function. That class passes the signature function to its base on every bind and call, so the
 * generated definition must exist at link time.
 */
#pragma once

#include "Delegates/DelegateSignature.h"
#include "Delegates/DynamicDelegate.h"
#include "Delegates/MulticastDelegate.h"

#define DECLARE_DELEGATE(DelegateName) using DelegateName = TDelegate<void()>
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) using DelegateName = TDelegate<void(Param1Type)>
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) \
	using DelegateName = TDelegate<void(Param1Type, Param2Type)>
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) \
	using DelegateName = TDelegate<void(Param1Type, Param2Type, Param3Type)>

// In the RetVal forms the return type comes first, before the delegate name.
#define DECLARE_DELEGATE_RetVal(ReturnValueType, DelegateName) using DelegateName = TDelegate<ReturnValueType()>
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, Param1Type) \
	using DelegateName = TDelegate<ReturnValueType(Param1Type)>

#define DECLARE_MULTICAST_DELEGATE(DelegateName) using DelegateName = TMulticastDelegate<void()>
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type) \
	using DelegateName = TMulticastDelegate<void(Param1Type)>
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) \
	using DelegateName = TMulticastDelegate<void(Param1Type, Param2Type)>

// Dynamic delegates: the header tool defines each signature function in the declaring header's .gen.cpp.
#define MOSSGRAVE_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, ...) \
	UFunction* Z_Construct_UDelegateFunction_##DelegateName##__DelegateSignature(); \
	class DelegateName : public TDynamicMulticastDelegate<void(__VA_ARGS__)> \
	{ \
	public: \
		static UFunction* GetSignature() { return Z_Construct_UDelegateFunction_##DelegateName##__DelegateSignature(); } \
		template <typename UserClass> \
		void __Internal_AddDynamic(UserClass* InUserObject, TMethodPtr<UserClass> InFunc, FName InFunctionName) \
		{ \
			AddDynamicChecked(GetSignature(), InUserObject, InFunc, InFunctionName); \
		} \
		template <typename... ArgTypes> \
		void Broadcast(ArgTypes&&... Args) const \
		{ \
			BroadcastChecked(GetSignature(), std::forward<ArgTypes>(Args)...); \
		} \
	}

// DelegateName is pasted into the function name, so it must be a plain identifier: FOnHit yields
// Z_Construct_UDelegateFunction_FOnHit__DelegateSignature. The macro has to be used outside any
// class, because the static GetSignature calls that function without an object. Execute asserts
// that something is bound before calling, whereas ExecuteIfBound skips the assertion and hands
// back the bool from ExecuteChecked.
#define MOSSGRAVE_DYNAMIC_DELEGATE_CLASS(DelegateName, ...) \
	UFunction* Z_Construct_UDelegateFunction_##DelegateName##__DelegateSignature(); \
	class DelegateName : public TDynamicDelegate<void(__VA_ARGS__)> \
	{ \
	public: \
		static UFunction* GetSignature() { return Z_Construct_UDelegateFunction_##DelegateName##__DelegateSignature(); } \
		template <typename UserClass> \
		void __Internal_BindDynamic(UserClass* InUserObject, TMethodPtr<UserClass> InFunc, FName InFunctionName) \
		{ \
			BindDynamicChecked(GetSignature(), InUserObject, InFunc, InFunctionName); \
		} \
		template <typename... ArgTypes> \
		void Execute(ArgTypes&&... Args) const \
		{ \
			checkf(IsBound(), TEXT("Executing an unbound dynamic delegate")); \
			ExecuteChecked(GetSignature(), std::forward<ArgTypes>(Args)...); \
		} \
		template <typename... ArgTypes> \
		bool ExecuteIfBound(ArgTypes&&... Args) const \
		{ \
			return ExecuteChecked(GetSignature(), std::forward<ArgTypes>(Args)...); \
		} \
	}

// With no types to pass on, the variadic part is empty and the signature becomes void().
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) MOSSGRAVE_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName)
// Parameter names are accepted but dropped, and only the types reach the class: (FOnHit, int32,
// Damage) gives void(int32). The preprocessor splits arguments at commas outside parentheses, so a
// type such as TMap<int32, FString> needs an alias first.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1) MOSSGRAVE_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) \
	MOSSGRAVE_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1, T2)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
	MOSSGRAVE_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1, T2, T3)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	MOSSGRAVE_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1, T2, T3, T4)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	MOSSGRAVE_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1, T2, T3, T4, T5)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	MOSSGRAVE_DYNAMIC_MULTICAST_DELEGATE_CLASS(DelegateName, T1, T2, T3, T4, T5, T6)

// The single-binding forms follow the same scheme of alternating types and names. Types must be
// forwarded in their declared order, since that order becomes the signature.
#define DECLARE_DYNAMIC_DELEGATE(DelegateName) MOSSGRAVE_DYNAMIC_DELEGATE_CLASS(DelegateName)
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, T1, N1) MOSSGRAVE_DYNAMIC_DELEGATE_CLASS(DelegateName, T1)
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) MOSSGRAVE_DYNAMIC_DELEGATE_CLASS(DelegateName, T1, T2)
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
	MOSSGRAVE_DYNAMIC_DELEGATE_CLASS(DelegateName, T1, T2, T3)
#define DECLARE_DYNAMIC_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	MOSSGRAVE_DYNAMIC_DELEGATE_CLASS(DelegateName, T1, T2, T3, T4)
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	MOSSGRAVE_DYNAMIC_DELEGATE_CLASS(DelegateName, T1, T2, T3, T4, T5)
// The class macro is variadic, so the limit of six parameters comes from these wrappers and not
// from the class.
#define DECLARE_DYNAMIC_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	MOSSGRAVE_DYNAMIC_DELEGATE_CLASS(DelegateName, T1, T2, T3, T4, T5, T6)
