// The signature functions of DelegateListener.h's dynamic delegates, in the shape the header tool writes
// them into a .gen.cpp. Hand-written until the header tool emits delegate signatures; delete this file then.
#include "UObject/GeneratedCppIncludes.h"
#include "DelegateListener.h"

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

UClass* Z_Construct_UClass_AActor_NoRegister();
UClass* Z_Construct_UClass_UPrimitiveComponent_NoRegister();

// Parameter block whose offsets, size and alignment describe the delegate's parameters to the
// builder below. A parameter that is added, retyped or moved in the delegate's declaration must
// change here and in the Param chain alike.
struct Z_Parms_FListenerOverlapSignature
{
	UPrimitiveComponent* OverlappedComponent{};
	AActor* OtherActor{};
	UPrimitiveComponent* OtherComp{};
	int32 OtherBodyIndex{};
	bool bFromSweep{};
	// Held by value although the delegate takes a const reference; the flags and the type text
	// given to Param carry that part.
	FHitResult SweepResult{};
};

// Builds the signature on the first call and returns the same UFunction from then on.
UFunction* Z_Construct_UDelegateFunction_FListenerOverlapSignature__DelegateSignature()
{
	using Parms = Z_Parms_FListenerOverlapSignature;
	// The registered name is the delegate type's name without its leading F, plus the
	// __DelegateSignature suffix.
	static UFunction* const Signature = UECodeGen::ConstructDelegateSignature({TEXT("/Script/ObjectModelTests"),
		TEXT("ListenerOverlapSignature__DelegateSignature"), FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate,
		static_cast<int32>(sizeof(Parms)), static_cast<int32>(alignof(Parms)), [](UECodeGen::FFunctionBuilder& B) {
			// Class getters are handed over by address, not called here.
			B.Param<UPrimitiveComponent*>(TEXT("OverlappedComponent"), STRUCT_OFFSET(Parms, OverlappedComponent), CPF_Parm,
				 TEXT("UPrimitiveComponent*"), &Z_Construct_UClass_UPrimitiveComponent_NoRegister)
				.Param<AActor*>(TEXT("OtherActor"), STRUCT_OFFSET(Parms, OtherActor), CPF_Parm, TEXT("AActor*"), &Z_Construct_UClass_AActor_NoRegister)
				.Param<UPrimitiveComponent*>(TEXT("OtherComp"), STRUCT_OFFSET(Parms, OtherComp), CPF_Parm, TEXT("UPrimitiveComponent*"),
					&Z_Construct_UClass_UPrimitiveComponent_NoRegister)
				.Param<int32>(TEXT("OtherBodyIndex"), STRUCT_OFFSET(Parms, OtherBodyIndex), CPF_Parm, TEXT("int32"))
				.Param<bool>(TEXT("bFromSweep"), STRUCT_OFFSET(Parms, bFromSweep), CPF_Parm, TEXT("bool"))
				.Param<FHitResult>(TEXT("SweepResult"), STRUCT_OFFSET(Parms, SweepResult),
					CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm, TEXT("const FHitResult&"));
		}});
	return Signature;
}

struct Z_Parms_FListenerScoreSignature
{
	int32 Points{};
	FString Verdict{};
};

UFunction* Z_Construct_UDelegateFunction_FListenerScoreSignature__DelegateSignature()
{
	using Parms = Z_Parms_FListenerScoreSignature;
	// FUNC_MulticastDelegate is absent because this delegate is declared as a single-binding one.
	static UFunction* const Signature = UECodeGen::ConstructDelegateSignature({TEXT("/Script/ObjectModelTests"),
		TEXT("ListenerScoreSignature__DelegateSignature"), FUNC_Public | FUNC_Delegate, static_cast<int32>(sizeof(Parms)),
		static_cast<int32>(alignof(Parms)), [](UECodeGen::FFunctionBuilder& B) {
			// Verdict has no CPF_ConstParm, unlike SweepResult above, because the bound function
			// writes its answer into it.
			B.Param<int32>(TEXT("Points"), STRUCT_OFFSET(Parms, Points), CPF_Parm, TEXT("int32"))
				.Param<FString>(TEXT("Verdict"), STRUCT_OFFSET(Parms, Verdict), CPF_Parm | CPF_OutParm | CPF_ReferenceParm, TEXT("FString&"));
		}});
	return Signature;
}
