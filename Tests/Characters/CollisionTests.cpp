/*
 * Checks collision settings on single components, on the character's capsule and mesh, and in the
 * response container, together with the enum conversions behind them. The tests run without a
 * world: components are made in the transient package or read from a class default object.
 * ExpectResponses walks the whole channel range against a default response and a list of
 * exceptions, so a setter that disturbs a channel it was not given is caught too.
 */
#include "CorePrinters.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionTypes.h"
#include "GameFramework/Character.h"
#include "NotifyCharacter.h"
#include "UObject/UnrealType.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

namespace
{
	// The channels whose response differs from Default; every other channel must be Default.
	void ExpectResponses(const UPrimitiveComponent& Component, ECollisionResponse Default,
		std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Exceptions)
	{
		// ECC_MAX is the end marker and so is left out. The loop counts in int32 because a plain
		// enum has no ++.
		for (int32 Channel = ECC_WorldStatic; Channel < ECC_MAX; ++Channel)
		{
			ECollisionResponse Expected = Default;
			for (const auto& [ExceptionChannel, Response] : Exceptions)
			{
				// There is no break, so if a channel is listed twice the last entry wins.
				if (ExceptionChannel == Channel)
				{
					Expected = Response;
				}
			}
			EXPECT_EQ(Component.GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)), Expected)
				<< TCHAR_TO_UTF8(*Component.GetName()) << " channel " << Channel;
		}
	}

	// The transient package as outer puts the component in no world and no actor, so the tests see
	// the settings of the bare component.
	template <class T>
	T* MakeComponent()
	{
		return NewObject<T>(GetTransientPackage());
	}
}

TEST(Collision, NewPrimitiveComponentsTakeTheEngineDefaults)
{
	struct FCase
	{
		UPrimitiveComponent* Component;
		ECollisionChannel ObjectType;
		ECollisionEnabled::Type Enabled;
		ECollisionResponse Response;
	};
	// Shapes are "OverlapAllDynamic" triggers; meshes block.
	const FCase Cases[] = {
		{MakeComponent<UCapsuleComponent>(), ECC_WorldDynamic, ECollisionEnabled::QueryOnly, ECR_Overlap},
		{MakeComponent<UBoxComponent>(), ECC_WorldDynamic, ECollisionEnabled::QueryOnly, ECR_Overlap},
		{MakeComponent<USphereComponent>(), ECC_WorldDynamic, ECollisionEnabled::QueryOnly, ECR_Overlap},
		{MakeComponent<UStaticMeshComponent>(), ECC_WorldDynamic, ECollisionEnabled::QueryAndPhysics, ECR_Block},
		{MakeComponent<USkeletalMeshComponent>(), ECC_PhysicsBody, ECollisionEnabled::QueryAndPhysics, ECR_Block},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Component->GetClass()->GetName()));
		EXPECT_EQ(Case.Component->GetCollisionObjectType(), Case.ObjectType);
		EXPECT_EQ(Case.Component->GetCollisionEnabled(), Case.Enabled);
		EXPECT_TRUE(Case.Component->GetGenerateOverlapEvents());
		// The empty list demands the same response on each channel.
		ExpectResponses(*Case.Component, Case.Response, {});
	}
}

TEST(Collision, CharacterComponentsTakeThePawnAndCharacterMeshSettings)
{
	const ACharacter* Character = ACharacter::StaticClass()->GetDefaultObject<ACharacter>();
	const UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	EXPECT_EQ(Capsule->GetCollisionObjectType(), ECC_Pawn);
	EXPECT_EQ(Capsule->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	ExpectResponses(*Capsule, ECR_Block, {{ECC_Visibility, ECR_Ignore}});

	const USkeletalMeshComponent* Mesh = Character->GetMesh();
	EXPECT_EQ(Mesh->GetCollisionObjectType(), ECC_Pawn);
	EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	EXPECT_FALSE(Mesh->GetGenerateOverlapEvents());
	// Ignoring Pawn keeps the mesh out of contacts with capsules, which are themselves of type
	// ECC_Pawn.
	ExpectResponses(*Mesh, ECR_Block, {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}});
}

TEST(Collision, AllChannelsThenSingleChannelsLeaveOnlyTheNamedExceptions)
{
	// The player character's mesh set-up, on a mesh that starts with the character's settings.
	USkeletalMeshComponent* Mesh = NewObject<ACharacter>(GetTransientPackage())->GetMesh();
	Mesh->SetCollisionObjectType(ECC_WorldDynamic);
	// This must come before the single channels, since it overwrites each response set so far.
	Mesh->SetCollisionResponseToAllChannels(ECR_Ignore);
	Mesh->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	Mesh->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
	Mesh->SetGenerateOverlapEvents(true);

	EXPECT_EQ(Mesh->GetCollisionObjectType(), ECC_WorldDynamic);
	EXPECT_TRUE(Mesh->GetGenerateOverlapEvents());
	ExpectResponses(*Mesh, ECR_Ignore, {{ECC_Visibility, ECR_Block}, {ECC_WorldDynamic, ECR_Overlap}});

	// A later all-channel call overrides the single channels again.
	Mesh->SetCollisionResponseToAllChannels(ECR_Overlap);
	ExpectResponses(*Mesh, ECR_Overlap, {});
}

TEST(Collision, OutOfRangeChannelsAndResponsesChangeNothing)
{
	UBoxComponent* Box = MakeComponent<UBoxComponent>();
	// ECC_MAX and ECR_MAX are end markers, not settings. The box begins as a WorldDynamic that
	// overlaps all channels, so a call that took effect would show below.
	Box->SetCollisionResponseToChannel(ECC_MAX, ECR_Ignore);
	Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_MAX);
	Box->SetCollisionResponseToAllChannels(ECR_MAX);
	Box->SetCollisionObjectType(ECC_MAX);
	ExpectResponses(*Box, ECR_Overlap, {});
	EXPECT_EQ(Box->GetCollisionObjectType(), ECC_WorldDynamic);
	// Reading an out-of-range channel answers Ignore, although each valid channel of this box
	// overlaps.
	EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_MAX), ECR_Ignore);
}

TEST(Collision, EnabledStatesAnswerQueryAndPhysicsApart)
{
	struct FCase
	{
		ECollisionEnabled::Type Enabled;
		bool bAny;
		bool bQuery;
		bool bPhysics;
	};
	const FCase Cases[] = {
		{ECollisionEnabled::NoCollision, false, false, false},
		{ECollisionEnabled::QueryOnly, true, true, false},
		{ECollisionEnabled::PhysicsOnly, true, false, true},
		{ECollisionEnabled::QueryAndPhysics, true, true, true},
	};
	// One sphere goes through all the cases, so each state must also replace the one before it.
	USphereComponent* Sphere = MakeComponent<USphereComponent>();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int>(Case.Enabled));
		Sphere->SetCollisionEnabled(Case.Enabled);
		EXPECT_EQ(Sphere->GetCollisionEnabled(), Case.Enabled);
		EXPECT_EQ(Sphere->IsCollisionEnabled(), Case.bAny);
		EXPECT_EQ(Sphere->IsQueryCollisionEnabled(), Case.bQuery);
		EXPECT_EQ(Sphere->IsPhysicsCollisionEnabled(), Case.bPhysics);
	}
}

TEST(Collision, ResponseContainerReportsChangesAndCombinesToTheWeakerResponse)
{
	FCollisionResponseContainer Responses;
	// A new container blocks everything, so Block on Pawn changes nothing and gives false; Overlap
	// then differs and gives true.
	EXPECT_FALSE(Responses.SetResponse(ECC_Pawn, ECR_Block));
	EXPECT_TRUE(Responses.SetResponse(ECC_Pawn, ECR_Overlap));
	EXPECT_EQ(Responses.Pawn, ECR_Overlap);
	// Only channels now at Block turn to Ignore. Pawn was set to Overlap above and keeps it.
	EXPECT_TRUE(Responses.ReplaceChannels(ECR_Block, ECR_Ignore));
	EXPECT_EQ(Responses.GetResponse(ECC_GameTraceChannel18), ECR_Ignore);
	EXPECT_EQ(Responses.GetResponse(ECC_Pawn), ECR_Overlap);

	FCollisionResponseContainer Other(ECR_Overlap);
	Other.SetResponse(ECC_Camera, ECR_Block);
	// The weaker response wins per channel, in the order Ignore, Overlap, Block: Pawn has Overlap
	// in both and stays so, while Camera has Ignore against Block and gives Ignore.
	const FCollisionResponseContainer Min = FCollisionResponseContainer::CreateMinContainer(Responses, Other);
	EXPECT_EQ(Min.GetResponse(ECC_Pawn), ECR_Overlap);
	EXPECT_EQ(Min.GetResponse(ECC_Camera), ECR_Ignore);
	EXPECT_TRUE(FCollisionResponseContainer::GetDefaultResponseContainer() == FCollisionResponseContainer(ECR_Block));
}

TEST(Collision, CollisionEnabledIsAReflectedNamespacedEnumThatFunctionsTakeAsAByte)
{
	UEnum* Enum = StaticEnum<ECollisionEnabled::Type>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
	// For a namespaced enum the stored name carries the ECollisionEnabled:: prefix, while the
	// lookup by string below also takes the short name.
	EXPECT_EQ(Enum->GetNameByValue(ECollisionEnabled::QueryOnly), FName(TEXT("ECollisionEnabled::QueryOnly")));
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("QueryAndPhysics")), ECollisionEnabled::QueryAndPhysics);

	UFunction* Function = ANotifyCharacter::StaticClass()->FindFunctionByName(TEXT("SetWeaponCollisionEnabled"));
	ASSERT_NE(Function, nullptr);
	// A parameter of this enum type is reflected as a byte property with the enum attached. The
	// cast gives null if the parameter is missing or of another kind.
	const FByteProperty* Parameter = CastField<FByteProperty>(Function->FindPropertyByName(TEXT("CollisionType")));
	ASSERT_NE(Parameter, nullptr);
	EXPECT_EQ(Parameter->GetIntPropertyEnum(), Enum);
}

TEST(Collision, TraceTypesMapToTheirChannels)
{
	// The cases take in Visibility, Camera and both ends of the game channels: type 3 gives
	// channel 1 and type 20 gives channel 18, an offset of 2.
	const std::pair<ETraceTypeQuery, ECollisionChannel> Cases[] = {
		{TraceTypeQuery1, ECC_Visibility},
		{TraceTypeQuery2, ECC_Camera},
		{TraceTypeQuery3, ECC_GameTraceChannel1},
		{TraceTypeQuery20, ECC_GameTraceChannel18},
	};
	for (const auto& [TraceType, Channel] : Cases)
	{
		EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceType), Channel);
		EXPECT_EQ(UEngineTypes::ConvertToTraceType(Channel), TraceType);
	}
	// ECC_Pawn has no trace type, so the end marker stands for no match, and the same holds in the
	// other direction.
	EXPECT_EQ(UEngineTypes::ConvertToTraceType(ECC_Pawn), TraceTypeQuery_MAX);
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery_MAX), ECC_MAX);
}
