/*
 * Exercises a character's combat behaviour: montage playback, hit directions, warp targets,
 * collision switches and damage. The fixture starts a test world, spawns a probe character and
 * keeps its anim instance. Tests then call the character, step the world's time where playback
 * matters, and read the outcome from the anim instance, the character's state or the world's event
 * records. Montages are assembled in code, so their section lengths fix the times that the tests
 * rely on. The probe's accessors return references, which lets a test assign a state, target or
 * montage directly.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/AttributeComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "CorePrinters.h"
#include "ProbeCharacter.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	class BaseCharacterTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Play begins before the spawn, so the character enters a world that is already
			// running.
			TestWorld.BeginPlay();
			Character = TestWorld.Spawn<AProbeCharacter>();
			ASSERT_NE(Character, nullptr);
			AnimInstance = Character->GetMesh()->GetAnimInstance();
			// A fatal failure during SetUp makes GoogleTest skip the test body, so the tests can
			// use both pointers without checking them.
			ASSERT_NE(AnimInstance, nullptr);
		}

		// Builds a montage whose sections follow one another, each SectionLength seconds long.
		// With the default of 1, the third section starts at 2 seconds.
		UAnimMontage* MakeMontage(const TCHAR* Name, std::initializer_list<const TCHAR*> Sections, float SectionLength = 1.f)
		{
			UAnimMontage* Montage = NewObject<UAnimMontage>(TestWorld.Get(), UAnimMontage::StaticClass(), FName(Name));
			for (const TCHAR* Section : Sections)
			{
				FCompositeSection Composite;
				Composite.SectionName = FName(Section);
				Composite.Length = SectionLength;
				Montage->CompositeSections.Add(Composite);
			}
			return Montage;
		}

		// Returns the texts of the montage events recorded so far in this world. They are not
		// cleared between calls, so a test looking for new events has to compare counts.
		TArray<FString> MontageRecords() const
		{
			TArray<FString> Texts;
			for (const FGameEventRecord& Record : TestWorld.GetEvents().GetRecordsOfCategory(FName(TEXT("Montage"))))
			{
				Texts.Add(Record.Text);
			}
			return Texts;
		}

		FTestWorld TestWorld;
		AProbeCharacter* Character = nullptr;
		UAnimInstance* AnimInstance = nullptr;
	};
}

TEST_F(BaseCharacterTest, ConstructedWithItsDefaults)
{
	EXPECT_EQ(Character->AttackDamage, 25.f);
	EXPECT_EQ(Character->State(), EActionState::EAS_Unoccupied);
	EXPECT_TRUE(Character->CanAttack());
	EXPECT_EQ(Character->EquippedWeapon, nullptr);
	EXPECT_EQ(Character->Target(), nullptr);
	// Checked first because the next two lines read through the pointer.
	ASSERT_NE(Character->AttributesSlot(), nullptr);
	EXPECT_EQ(Character->AttributesSlot()->GetFName(), FName(TEXT("Attributes")));
	EXPECT_EQ(Character->AttributesSlot()->GetOuter(), Character);
	EXPECT_TRUE(Character->PrimaryActorTick.bCanEverTick);
	// The camera channel is ignored, so the capsule does not block camera traces.
	EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore);

	UClass* Class = ABaseCharacter::StaticClass();
	EXPECT_EQ(Class->GetConfigName(), FString(TEXT("Game")));
	FProperty* Distance = Class->FindPropertyByName(FName(TEXT("WarpTargetDistance")));
	ASSERT_NE(Distance, nullptr);
	// Read from the class default object, the template for new characters, and typed double to
	// match the property.
	EXPECT_EQ(*Distance->ContainerPtrToValuePtr<double>(Class->GetDefaultObject()), 75.0);
	// AttackDamage is usable from C++ above but has no property, so content cannot see or set it.
	EXPECT_EQ(Class->FindPropertyByName(FName(TEXT("AttackDamage"))), nullptr);
	FProperty* Weapons = Class->FindPropertyByName(FName(TEXT("WeaponClass")));
	ASSERT_NE(Weapons, nullptr);
	EXPECT_EQ(Weapons->GetCPPType(), FString(TEXT("TArray<TSubclassOf<AWeapon>>")));
	EXPECT_TRUE(Class->FindPropertyByName(FName(TEXT("AttackMontage")))->HasAllPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance));
	EXPECT_TRUE(Class->FindPropertyByName(FName(TEXT("ActionState")))->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_NativeAccessSpecifierProtected));
	UFunction* SetCollision = Class->FindFunctionByName(FName(TEXT("SetWeaponCollisionEnabled")));
	ASSERT_NE(SetCollision, nullptr);
	// Without the final flag, a subclass can override the function.
	EXPECT_FALSE(SetCollision->HasAnyFunctionFlags(FUNC_Final));
	EXPECT_TRUE(Class->FindFunctionByName(FName(TEXT("TurnOnCollision")))->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_Protected | FUNC_Final));
}

TEST_F(BaseCharacterTest, HitDirectionChoosesTheSection)
{
	struct FCase
	{
		const char* Label;
		FVector Impact;
		const TCHAR* Section;
	};
	// The character stands at the origin facing +X; +Y is its right.
	const FCase Cases[] = {
		{"straight ahead", FVector(100, 0, 0), TEXT("FromFront")},
		{"behind", FVector(-100, 0, 0), TEXT("FromBack")},
		{"right", FVector(0, 100, 0), TEXT("FromRight")},
		{"left", FVector(0, -100, 0), TEXT("FromLeft")},
		{"45 to the right", FVector(100, 100, 0), TEXT("FromRight")},
		{"45 to the left", FVector(100, -100, 0), TEXT("FromFront")},
		{"135 to the right", FVector(-100, 100, 0), TEXT("FromBack")},
		{"135 to the left", FVector(-100, -100, 0), TEXT("FromLeft")},
		{"directly above", FVector(0, 0, 300), TEXT("FromRight")},
		{"directly below", FVector(0, 0, -300), TEXT("FromRight")},
		{"ahead and high", FVector(100, 10, 500), TEXT("FromFront")},
		{"ahead and low", FVector(100, 10, -500), TEXT("FromFront")},
	};
	// The boundary cases show which side owns each edge: front runs from -45 up to but not
	// including 45 degrees, right from 45 up to 135, back takes 135, and left takes -135.
	for (const FCase& Case : Cases)
	{
		// Height is left out of the angle. For (100, 10, 500) the flat angle is about 6 degrees,
		// hence front; with height it would be about 79 and read as right. Directly above or below
		// there is no flat direction, and the result is fixed as right.
		EXPECT_EQ(Character->DirectionalHitReact(Case.Impact), FName(Case.Section)) << Case.Label;
	}
	// The angle is taken from the actor's own facing.
	Character->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	// After a yaw of 90 the character faces +Y, so a hit from +Y is now in front and one from +X
	// is on its left.
	EXPECT_EQ(Character->DirectionalHitReact(FVector(0, 100, 0)), FName(TEXT("FromFront")));
	EXPECT_EQ(Character->DirectionalHitReact(FVector(100, 0, 0)), FName(TEXT("FromLeft")));
}

TEST_F(BaseCharacterTest, RandomSectionDrawsFromTheList)
{
	EXPECT_EQ(Character->SelectRandomSection({}), NAME_None);
	// Repeated because the choice is random: with a single entry, every draw has to land on it and
	// not past the end.
	for (int32 Draw = 0; Draw < 20; ++Draw)
	{
		EXPECT_EQ(Character->SelectRandomSection({FName(TEXT("Attack1"))}), FName(TEXT("Attack1")));
	}
	// The gap between Attack3 and Attack5 shows that names come from the list and are not built
	// from a number.
	const TArray<FName> Sections{FName(TEXT("Attack1")), FName(TEXT("Attack2")), FName(TEXT("Attack3")), FName(TEXT("Attack5"))};
	TSet<FName> Drawn;
	// With even chances, the odds of missing one of four sections in 400 draws are about 4 in
	// 10^50, so the check below does not fail by bad luck.
	for (int32 Draw = 0; Draw < 400; ++Draw)
	{
		const FName Section = Character->SelectRandomSection(Sections);
		ASSERT_TRUE(Sections.Contains(Section));
		Drawn.Add(Section);
	}
	EXPECT_EQ(Drawn.Num(), Sections.Num());
}

TEST_F(BaseCharacterTest, PlayMontageSectionPlaysAtRateOneFromTheSection)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AttackMontage"), {TEXT("Attack1"), TEXT("Attack2"), TEXT("Attack3")});
	Character->PlayMontageSection(Montage, FName(TEXT("Attack2")));
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), Montage);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(Montage), FName(TEXT("Attack2")));
	// Sections last one second each, so Attack2 begins at 1.
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Montage), 1.f);
	TestWorld.StepSeconds(0.5);
	// Half a second at rate one moves the position from 1 to 1.5. The tolerance absorbs rounding
	// from adding up many small steps.
	EXPECT_NEAR(AnimInstance->Montage_GetPosition(Montage), 1.5f, 1e-3f);

	// Another montage replaces it.
	UAnimMontage* Other = MakeMontage(TEXT("DodgeMontage"), {TEXT("Dodge")});
	Character->PlayMontageSection(Other, FName(TEXT("Dodge")));
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(Montage));
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Other));

	// No montage: nothing happens.
	Character->PlayMontageSection(nullptr, FName(TEXT("Attack1")));
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Other));
}

TEST_F(BaseCharacterTest, HitReactWithNoneLeavesThePlayingMontage)
{
	UAnimMontage* Attack = MakeMontage(TEXT("AttackMontage"), {TEXT("Attack1")});
	UAnimMontage* HitReact = MakeMontage(TEXT("HitReactMontage"), {TEXT("FromFront"), TEXT("FromBack"), TEXT("FromLeft"), TEXT("FromRight")});
	Character->HitReactMontageSlot() = HitReact;
	Character->PlayMontageSection(Attack, FName(TEXT("Attack1")));
	// Taken after the attack has started, so any later increase can come only from the hit
	// reaction.
	const int32 RecordsBefore = MontageRecords().Num();

	Character->PlayHitReactMontage(NAME_None);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Attack));
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(HitReact));
	// An unchanged count shows that nothing was started or stopped, even briefly.
	EXPECT_EQ(MontageRecords().Num(), RecordsBefore);

	Character->PlayHitReactMontage(FName(TEXT("FromLeft")));
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(HitReact));
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(HitReact), FName(TEXT("FromLeft")));

	// With no montage in the slot the call must do nothing, so the section playing stays FromLeft
	// and does not become FromBack.
	Character->HitReactMontageSlot() = nullptr;
	Character->PlayHitReactMontage(FName(TEXT("FromBack")));
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(HitReact), FName(TEXT("FromLeft")));
}

TEST_F(BaseCharacterTest, StopAttackMontageWithoutOneStopsEveryMontage)
{
	// Three seconds long, so it cannot run out by itself within the 0.3 seconds stepped below and
	// pass for stopped.
	UAnimMontage* Dodge = MakeMontage(TEXT("DodgeMontage"), {TEXT("Dodge")}, 3.f);
	Character->PlayMontageSection(Dodge, FName(TEXT("Dodge")));
	ASSERT_TRUE(AnimInstance->IsAnyMontagePlaying());

	// The attack slot is still empty here, which turns the call into a stop for whatever is
	// playing.
	Character->StopAttackMontage();
	// Steps past the 0.25 seconds that the recorded stop mentions, so the montage has had time to
	// finish.
	TestWorld.StepSeconds(0.3);
	EXPECT_FALSE(AnimInstance->IsAnyMontagePlaying());
	const TArray<FString> Records = MontageRecords();
	EXPECT_TRUE(Records.ContainsByPredicate([](const FString& Text) { return Text.Contains(TEXT("0.25")); })) << Records.Num();

	// With an attack montage set, only that one is stopped.
	UAnimMontage* Attack = MakeMontage(TEXT("AttackMontage"), {TEXT("Attack1")}, 3.f);
	Character->AttackMontageSlot() = Attack;
	Character->PlayMontageSection(Dodge, FName(TEXT("Dodge")));
	// The slot now holds Attack, which is not playing, so the stop finds nothing to end and Dodge
	// goes on.
	Character->StopAttackMontage();
	TestWorld.StepSeconds(0.3);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Dodge));
}

TEST_F(BaseCharacterTest, WarpTargetsTowardTheCombatTarget)
{
	// Without a combat target both functions return the zero vector, so a caller cannot tell "no
	// target" from a target at the origin by the value alone.
	EXPECT_EQ(Character->GetRotationWarpTarget(), FVector::ZeroVector);
	EXPECT_EQ(Character->GetTranslationWarpTarget(), FVector::ZeroVector);

	AActor* Target = TestWorld.Spawn<AActor>(AActor::StaticClass());
	ASSERT_NE(Target, nullptr);
	Character->SetActorLocation(FVector(300, 0, 0));
	Character->Target() = Target;
	EXPECT_EQ(Character->GetRotationWarpTarget(), Target->GetActorLocation());
	// The point lies 75 units, the default warp distance, from the target toward the character:
	// from (0, 0, 0) toward (300, 0, 0) that is (75, 0, 0).
	EXPECT_TRUE(Character->GetTranslationWarpTarget().Equals(FVector(75, 0, 0)));

	// Standing on the target: no direction, so the target's own location.
	Character->SetActorLocation(Target->GetActorLocation());
	EXPECT_EQ(Character->GetTranslationWarpTarget(), Target->GetActorLocation());

	Character->ClearCombatTarget();
	EXPECT_EQ(Character->Target(), nullptr);
}

TEST_F(BaseCharacterTest, CollisionSwitchesAndAttackEnd)
{
	USkeletalMeshComponent* Mesh = Character->GetMesh();
	Character->TurnOffCollision();
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Ignore);
	// A state other than the resting one is set first, so the check below can show that switching
	// collision off leaves it alone.
	Character->State() = EActionState::EAS_Dodge;
	Character->TurnOffCollision();
	EXPECT_EQ(Character->State(), EActionState::EAS_Dodge);

	Character->TurnOnCollision();
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Overlap);
	// Switching collision on also resets the state, here from dodging to unoccupied, so the two
	// switches are not mirror images.
	EXPECT_EQ(Character->State(), EActionState::EAS_Unoccupied);

	Character->State() = EActionState::EAS_Attacking;
	EXPECT_FALSE(Character->CanAttack());
	Character->AttackEnd();
	EXPECT_EQ(Character->State(), EActionState::EAS_Unoccupied);
}

TEST_F(BaseCharacterTest, HandleDamageNeedsAttributes)
{
	UAttributeComponent* Attributes = Character->AttributesSlot();
	Character->HandleDamage(30.f);
	EXPECT_EQ(Attributes->GetHealth(), 70.f);

	// Empties only the character's slot. The local pointer still reaches the component, which lets
	// the test see that its health stays at 70.
	Character->AttributesSlot() = nullptr;
	Character->HandleDamage(30.f);
	EXPECT_EQ(Attributes->GetHealth(), 70.f);
}

TEST_F(BaseCharacterTest, MontageNotifyCallsAttackEndByName)
{
	UAnimMontage* Attack = MakeMontage(TEXT("AttackMontage"), {TEXT("Attack1")}, 1.f);
	FAnimNotifyEvent Notify;
	// The notify is tied to the character's function by this name alone, so renaming AttackEnd
	// would break the link without a compile error.
	Notify.NotifyName = FName(TEXT("AttackEnd"));
	Notify.TriggerTime = 0.5f;
	Attack->Notifies.Add(Notify);

	Character->State() = EActionState::EAS_Attacking;
	Character->PlayMontageSection(Attack, FName(TEXT("Attack1")));
	TestWorld.StepSeconds(0.4);
	// At 0.4 seconds the notify at 0.5 has not come yet; the next step reaches 0.6 and passes it.
	EXPECT_EQ(Character->State(), EActionState::EAS_Attacking);
	TestWorld.StepSeconds(0.2);
	EXPECT_EQ(Character->State(), EActionState::EAS_Unoccupied);

	// Stopped before its time, the notify never comes.
	Character->State() = EActionState::EAS_Attacking;
	Character->PlayMontageSection(Attack, FName(TEXT("Attack1")));
	TestWorld.StepSeconds(0.2);
	// A blend-out of 0 ends the montage at once, at 0.2 seconds. The further second would have
	// crossed 0.5 had it kept playing.
	AnimInstance->Montage_Stop(0.f, Attack);
	TestWorld.StepSeconds(1.0);
	// The character stays in the attacking state, so code that cuts an attack short has to reset
	// the state itself.
	EXPECT_EQ(Character->State(), EActionState::EAS_Attacking);
}
