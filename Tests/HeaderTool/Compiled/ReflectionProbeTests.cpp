/*
 * Checks a probe class's generated reflection against the compiled class, through runtime lookups
 * rather than the generated text. Properties and functions are found by name, read or called
 * through their reflected layout, and the results compared with the probe's own fields. Two tests
 * also make a Blueprint class at run time, override one event on it and call the ordinary C++
 * wrapper to see which body runs. Each test creates its own probes, and the two Blueprint packages
 * have different names, so no probe state is shared.
 */
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "ReflectionProbe.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

namespace
{
	// Gives null for a name that is not reflected, which the tests use to prove a member absent as
	// well as present.
	FProperty* PropertyOf(const TCHAR* Name)
	{
		return UReflectionProbe::StaticClass()->FindPropertyByName(FName(Name));
	}
}

TEST(GeneratedReflection, MembersAreReflectedAsCompiled)
{
	// An editor-less build: the editor-only member does not exist, its #else twin does.
	EXPECT_EQ(PropertyOf(TEXT("EditorNote")), nullptr);
	ASSERT_NE(PropertyOf(TEXT("GameOnly")), nullptr);

	UReflectionProbe* Probe = NewObject<UReflectionProbe>();
	// Written through the compiled member and read back below through the reflected offset. With 7
	// here and Second left at its default 2, swapped or equal offsets would show.
	Probe->First = 7;
	ASSERT_NE(PropertyOf(TEXT("First")), nullptr);
	ASSERT_NE(PropertyOf(TEXT("Second")), nullptr);
	EXPECT_EQ(*PropertyOf(TEXT("First"))->ContainerPtrToValuePtr<int32>(Probe), 7);
	EXPECT_EQ(*PropertyOf(TEXT("Second"))->ContainerPtrToValuePtr<int32>(Probe), 2);
	EXPECT_EQ(PropertyOf(TEXT("Second"))->GetCPPType(), FString(TEXT("int32")));

	const FProperty* Speed = PropertyOf(TEXT("Speed"));
	ASSERT_NE(Speed, nullptr);
	ASSERT_NE(Speed->FindMetaData(FName(TEXT("ClampMin"))), nullptr);
	// The markup has a bare -1, sign included; metadata keeps it as text, not as a number.
	EXPECT_EQ(*Speed->FindMetaData(FName(TEXT("ClampMin"))), FString(TEXT("-1")));
	EXPECT_EQ(*Speed->FindMetaData(FName(TEXT("AllowedPath"))), FString(TEXT("/Game/Probes/Probe.Probe")));

	// TObjectPtr names its class: the property takes a probe and refuses another kind of object.
	const FObjectProperty* Next = static_cast<const FObjectProperty*>(PropertyOf(TEXT("Next")));
	ASSERT_NE(Next, nullptr);
	EXPECT_TRUE(Next->SetObjectPropertyValue(&Probe->Next, NewObject<UReflectionProbe>()));
	EXPECT_FALSE(Next->SetObjectPropertyValue(&Probe->Next, GetTransientPackage()));

	// The functions after the #pragma are reflected, a TObjectPtr parameter as an object reference of its class.
	EXPECT_NE(UReflectionProbe::StaticClass()->FindFunctionByName(FName(TEXT("Twice"))), nullptr);
	EXPECT_NE(UReflectionProbe::StaticClass()->FindFunctionByName(FName(TEXT("Echo"))), nullptr);
	UFunction* Link = UReflectionProbe::StaticClass()->FindFunctionByName(FName(TEXT("Link")));
	ASSERT_NE(Link, nullptr);
	const FObjectProperty* Other = static_cast<const FObjectProperty*>(Link->FindPropertyByName(FName(TEXT("Other"))));
	ASSERT_NE(Other, nullptr);
	EXPECT_EQ(Other->PropertyClass, UReflectionProbe::StaticClass());
	UReflectionProbe* Target = NewObject<UReflectionProbe>();
	// ProcessEvent takes the address of a parameter block. Link has a single object parameter, so
	// the address of one local pointer serves as the whole block.
	Probe->ProcessEvent(Link, &Target);
	EXPECT_EQ(Probe->Next, Target);
}

TEST(GeneratedReflection, DelegateSignatureExistsAfterStartUp)
{
	// The signature is registered without the F of FOnProbeChanged and with a suffix, inside the
	// module's script package. Finding it by name shows that it exists without a test having asked
	// for it.
	UFunction* Signature = FindObject<UFunction>(FindObject<UPackage>(nullptr, TEXT("/Script/HeaderToolCompiledTests")),
		TEXT("OnProbeChanged__DelegateSignature"));
	ASSERT_NE(Signature, nullptr);
	// Compared after the lookup, so the lookup cannot have succeeded because of this call. Both
	// routes must give the same object, not two equal ones.
	EXPECT_EQ(Signature, Z_Construct_UDelegateFunction_FOnProbeChanged__DelegateSignature());
	EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate));
	ASSERT_EQ(Signature->NumParms(), 2);
	const FProperty* Reason = Signature->FindPropertyByName(FName(TEXT("Reason")));
	ASSERT_NE(Reason, nullptr);
	EXPECT_EQ(Reason->GetCPPType(), FString(TEXT("const FString&")));
	EXPECT_TRUE(Reason->HasAllPropertyFlags(CPF_Parm | CPF_ConstParm | CPF_ReferenceParm));
	// Parameters are laid out in declared order: Value first, then Reason at a higher offset.
	EXPECT_GT(Reason->GetOffset_ForInternal(), Signature->FindPropertyByName(FName(TEXT("Value")))->GetOffset_ForInternal());
}

// One event wrapper raised on objects of alternating classes reaches each class's own implementation.
TEST(GeneratedReflection, EventWrapperFollowsTheClassOfEachObject)
{
	UPackage* Package = CreatePackage(TEXT("/Game/HeaderTool/BP_EchoProbe"));
	UBlueprintGeneratedClass* Blueprint = UBlueprintGeneratedClass::Create(Package, FName(TEXT("BP_EchoProbe_C")), UReflectionProbe::StaticClass());
	UFunction* EchoSignature = UReflectionProbe::StaticClass()->FindFunctionByName(FName(TEXT("Echo")));
	UReflectionProbe* Native = NewObject<UReflectionProbe>();
	// Resolved for the Blueprint class before it overrides the event: the override must still win.
	UReflectionProbe* Scripted = NewObject<UReflectionProbe>(GetTransientPackage(), Blueprint);
	// This call runs the native body once on Scripted, which is the 1 expected of its counter at
	// the end.
	EXPECT_EQ(Scripted->Echo(TEXT("early")), FString(TEXT("early!")));
	// The override works on the raw parameter block: it finds the argument and the return slot by
	// their reflected properties and writes the result in place, where the wrapper picks it up.
	Blueprint->OverrideEvent(FName(TEXT("Echo")), [EchoSignature](UObject*, void* Parms) {
		const FString& Text = *EchoSignature->FindPropertyByName(FName(TEXT("Text")))->ContainerPtrToValuePtr<FString>(Parms);
		*EchoSignature->GetReturnProperty()->ContainerPtrToValuePtr<FString>(Parms) = Text + TEXT("?");
	});
	// The second round goes back to Native after Scripted has been served, so a wrapper that kept
	// the function of the last class it saw would fail here.
	for (int32 Round = 0; Round < 2; ++Round)
	{
		EXPECT_EQ(Native->Echo(TEXT("a")), FString(TEXT("a!")));
		EXPECT_EQ(Scripted->Echo(TEXT("b")), FString(TEXT("b?")));
	}
	// Two rounds give Native two native calls. Scripted stays at the one early call, since its
	// override replaces the native body.
	EXPECT_EQ(Native->NativeEchoCalls, 2);
	EXPECT_EQ(Scripted->NativeEchoCalls, 1);
}

// A plain or a namespaced enum parameter is a byte of its enum in the parameter block, both ways: a call by
// reflection reaches the native function, and the event wrapper hands content's implementation the value.
TEST(GeneratedReflection, PlainAndNamespacedEnumParametersAreBytesOfTheirEnum)
{
	UFunction* SetCollision = UReflectionProbe::StaticClass()->FindFunctionByName(FName(TEXT("SetCollision")));
	ASSERT_NE(SetCollision, nullptr);
	const FByteProperty* NewType = CastField<FByteProperty>(SetCollision->FindPropertyByName(FName(TEXT("NewType"))));
	const FByteProperty* NewChannel = CastField<FByteProperty>(SetCollision->FindPropertyByName(FName(TEXT("NewChannel"))));
	ASSERT_NE(NewType, nullptr);
	ASSERT_NE(NewChannel, nullptr);
	EXPECT_EQ(NewType->Enum, StaticEnum<ECollisionEnabled::Type>());
	EXPECT_EQ(NewChannel->Enum, StaticEnum<ECollisionChannel>());
	EXPECT_EQ(NewType->GetCPPType(), FString(TEXT("ECollisionEnabled::Type")));
	// Two one-byte parameters without padding make 2, the size of the Parms array below.
	EXPECT_EQ(SetCollision->GetParmsSize(), 2);

	UReflectionProbe* Probe = NewObject<UReflectionProbe>();
	uint8 Parms[2] = {};
	FByteProperty::SetPropertyValue(NewType->ContainerPtrToValuePtr<uint8>(Parms), static_cast<uint8>(ECollisionEnabled::QueryOnly));
	FByteProperty::SetPropertyValue(NewChannel->ContainerPtrToValuePtr<uint8>(Parms), static_cast<uint8>(ECC_Pawn));
	Probe->ProcessEvent(SetCollision, Parms);
	EXPECT_EQ(Probe->Collision, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Probe->Channel, ECC_Pawn);

	Probe->Retune(ECollisionEnabled::PhysicsOnly);
	EXPECT_EQ(Probe->Collision, ECollisionEnabled::PhysicsOnly) << "the native body, called directly";
	UPackage* Package = CreatePackage(TEXT("/Game/HeaderTool/BP_RetuneProbe"));
	UBlueprintGeneratedClass* Blueprint = UBlueprintGeneratedClass::Create(Package, FName(TEXT("BP_RetuneProbe_C")), UReflectionProbe::StaticClass());
	// INDEX_NONE is -1, which no byte can hold, so an override that is never raised cannot pass
	// the comparison.
	int32 Seen = INDEX_NONE;
	// NewType is the only parameter, so the block's first byte is its value.
	Blueprint->OverrideEvent(FName(TEXT("Retune")), [&Seen](UObject*, void* EventParms) { Seen = *static_cast<const uint8*>(EventParms); });
	UReflectionProbe* Scripted = NewObject<UReflectionProbe>(GetTransientPackage(), Blueprint);
	Scripted->Retune(ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Seen, static_cast<int32>(ECollisionEnabled::QueryAndPhysics));
	// The override replaces the native body, so Collision keeps its initial value.
	EXPECT_EQ(Scripted->Collision, ECollisionEnabled::NoCollision);
}
