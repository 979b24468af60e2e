/*
 * Checks how IHitInterface::Execute_GetHit finds a body to run: a native override, the interface's
 * empty native default, or a body that a Blueprint class supplies at run time. Native outcomes are
 * read from the counters of an AHitRecorder, scripted ones from FScriptedHits, whose Body is
 * handed to OverrideEvent and copies the arguments out of the raw parameter block. The tests also
 * hold apart two questions that are easily confused: whether a class implements the interface, and
 * whether an object can be cast to IHitInterface.
 */
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "HitTargets.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

namespace
{
	const FVector Impact(10.0, -20.0, 30.0);

	UPackage* ContentPackage(const TCHAR* Name)
	{
		return CreatePackage(*(FString(TEXT("/Game/Tests/")) + Name));
	}

	// A Blueprint body for GetHit that records what it received.
	struct FScriptedHits
	{
		int32 Calls = 0;
		FVector ImpactPoint;
		AActor* Hitter = nullptr;

		// The returned body captures this object by pointer, so the FScriptedHits has to outlive
		// the calls made through it. Parms is an untyped block; the signature's properties, looked
		// up by parameter name, give the place of each argument in it.
		FScriptFunctionBody Body(UFunction* Signature)
		{
			return [this, Signature](UObject*, void* Parms) {
				++Calls;
				ImpactPoint = *Signature->FindPropertyByName(FName(TEXT("ImpactPoint")))->ContainerPtrToValuePtr<FVector>(Parms);
				Hitter = *Signature->FindPropertyByName(FName(TEXT("Hitter")))->ContainerPtrToValuePtr<AActor*>(Parms);
			};
		}
	};

	UFunction* GetHitSignature()
	{
		return UHitInterface::StaticClass()->FindFunctionByName(FName(TEXT("GetHit")));
	}
}

TEST(ExecuteGetHit, ReachesTheNativeImplementation)
{
	AHitRecorder* Target = NewObject<AHitRecorder>();
	AActor* Hitter = NewObject<AActor>();
	IHitInterface* Native = Cast<IHitInterface>(Target);
	ASSERT_NE(Native, nullptr);
	EXPECT_EQ(Native->_getUObject(), Target);

	IHitInterface::Execute_GetHit(Target, Impact, Hitter);
	EXPECT_EQ(Target->NativeHits, 1);
	EXPECT_EQ(Target->LastImpactPoint, Impact);
	EXPECT_EQ(Target->LastHitter, Hitter);
}

TEST(ExecuteGetHit, NativeImplementerWithoutOverrideGetsNothing)
{
	AHitIgnorer* Ignorer = NewObject<AHitIgnorer>();
	AHitRecorder* Bystander = NewObject<AHitRecorder>();
	ASSERT_NE(Cast<IHitInterface>(Ignorer), nullptr);
	// The call reaches the interface's own function, whose native body is the empty default.
	UFunction* Found = Ignorer->FindFunction(FName(TEXT("GetHit")));
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Found->GetOwnerClass(), UHitInterface::StaticClass());
	IHitInterface::Execute_GetHit(Ignorer, Impact, Bystander);
	// The recorder is passed as the hitter here, so a count of zero shows that the call is not
	// sent to it instead.
	EXPECT_EQ(Bystander->NativeHits, 0);
}

TEST(ExecuteGetHit, BlueprintOverrideRunsInPlaceOfTheNativeBody)
{
	UBlueprintGeneratedClass* Blueprint =
		UBlueprintGeneratedClass::Create(ContentPackage(TEXT("BP_Recorder")), FName(TEXT("BP_Recorder_C")), AHitRecorder::StaticClass());
	FScriptedHits Scripted;
	ASSERT_NE(Blueprint->OverrideEvent(FName(TEXT("GetHit")), Scripted.Body(GetHitSignature())), nullptr);

	AHitRecorder* Target = NewObject<AHitRecorder>(GetTransientPackage(), Blueprint);
	AActor* Hitter = NewObject<AActor>();
	// Still the native class underneath: the native interface is there.
	ASSERT_NE(Cast<IHitInterface>(Target), nullptr);

	IHitInterface::Execute_GetHit(Target, Impact, Hitter);
	EXPECT_EQ(Scripted.Calls, 1);
	EXPECT_EQ(Scripted.ImpactPoint, Impact);
	EXPECT_EQ(Scripted.Hitter, Hitter);
	EXPECT_EQ(Target->NativeHits, 0);

	// Objects of the native class itself keep the native body.
	AHitRecorder* Plain = NewObject<AHitRecorder>();
	IHitInterface::Execute_GetHit(Plain, Impact, Hitter);
	EXPECT_EQ(Plain->NativeHits, 1);
	EXPECT_EQ(Scripted.Calls, 1);
}

TEST(ExecuteGetHit, InterfaceImplementedOnlyAtRunTimeIsNotNative)
{
	UBlueprintGeneratedClass* Blueprint =
		UBlueprintGeneratedClass::Create(ContentPackage(TEXT("BP_Crate")), FName(TEXT("BP_Crate_C")), AActor::StaticClass());
	Blueprint->AddBlueprintInterface(UHitInterface::StaticClass());
	AActor* Crate = NewObject<AActor>(GetTransientPackage(), Blueprint);

	EXPECT_TRUE(Crate->Implements<UHitInterface>());
	EXPECT_EQ(Cast<IHitInterface>(Crate), nullptr);
	// AddBlueprintInterface marks the class as implementing the interface but gives the object no
	// C++ IHitInterface part, so Implements succeeds where the cast and the address lookup return
	// null.
	EXPECT_EQ(Crate->GetNativeInterfaceAddress(UHitInterface::StaticClass()), nullptr);

	// Called anyway, it runs the Blueprint's own body when there is one, and nothing native.
	IHitInterface::Execute_GetHit(Crate, Impact, nullptr);
	FScriptedHits Scripted;
	// The override is added after Crate was created and still takes effect, so the body is looked
	// up at the call, not fixed when the object is made.
	Blueprint->OverrideEvent(FName(TEXT("GetHit")), Scripted.Body(GetHitSignature()));
	IHitInterface::Execute_GetHit(Crate, Impact, nullptr);
	EXPECT_EQ(Scripted.Calls, 1);
}

TEST(ExecuteGetHit, ActorWithoutTheInterfaceIsNotCast)
{
	AActor* Plain = NewObject<AActor>();
	EXPECT_EQ(Cast<IHitInterface>(Plain), nullptr);
	EXPECT_FALSE(Plain->Implements<UHitInterface>());
}
