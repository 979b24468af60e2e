/*
 * Checks a character's default components, its reflected movement settings, its jumping, and the
 * passing of blueprint defaults to a spawned instance. The first two tests read the class default
 * object and need no world. The others use the FCharacterWorldTest fixture, which begins play
 * before the test body, then spawn a character and work on its components directly. They set modes
 * and counters by hand, so steps within a test build on the state left by the earlier ones.
 */
#include "CharacterTestWorld.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NotifyCharacter.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

TEST(Character, DefaultSubobjectsCarryTheEngineNames)
{
	const ACharacter* Character = ACharacter::StaticClass()->GetDefaultObject<ACharacter>();
	// These stop the test on a missing component, because the checks below dereference all three.
	ASSERT_NE(Character->GetCapsuleComponent(), nullptr);
	ASSERT_NE(Character->GetMesh(), nullptr);
	ASSERT_NE(Character->GetCharacterMovement(), nullptr);
	EXPECT_EQ(Character->GetCapsuleComponent()->GetFName(), FName(TEXT("CollisionCylinder")));
	EXPECT_EQ(Character->GetMesh()->GetFName(), FName(TEXT("CharacterMesh0")));
	EXPECT_EQ(Character->GetCharacterMovement()->GetFName(), FName(TEXT("CharMoveComp")));
	EXPECT_EQ(Character->GetRootComponent(), Character->GetCapsuleComponent());
	EXPECT_EQ(Character->GetMesh()->GetAttachParent(), Character->GetCapsuleComponent());
	// The movement component must drive the root, or moving its component would leave the actor
	// behind.
	EXPECT_EQ(Character->GetCharacterMovement()->UpdatedComponent, Character->GetCapsuleComponent());
	EXPECT_EQ(Character->GetClass()->GetConfigName(), FString(TEXT("Game")));
}

TEST(Character, MovementValuesAreReflectedForContentWithTheEngineDefaults)
{
	struct FCase
	{
		const TCHAR* Name;
		double Default;
	};
	const FCase Cases[] = {
		{TEXT("MaxWalkSpeed"), 600.0},
		{TEXT("MinAnalogWalkSpeed"), 0.0},
		{TEXT("BrakingDecelerationWalking"), 2048.0},
		{TEXT("MaxAcceleration"), 2048.0},
		{TEXT("GravityScale"), 1.0},
		{TEXT("JumpZVelocity"), 420.0},
		{TEXT("AirControl"), 0.05},
	};
	const UCharacterMovementComponent* Movement = ACharacter::StaticClass()->GetDefaultObject<ACharacter>()->GetCharacterMovement();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		// CastField gives null both for a name that is not found and for a property that is not
		// numeric, so the one assertion below covers both.
		const FNumericProperty* Property = CastField<FNumericProperty>(UCharacterMovementComponent::StaticClass()->FindPropertyByName(Case.Name));
		ASSERT_NE(Property, nullptr);
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly | CPF_DisableEditOnInstance | CPF_EditConst));
		// The value is read through the property's place in the object, not through the C++
		// member. The tolerance allows for 0.05 held as a float, which is not equal to the double
		// 0.05.
		EXPECT_NEAR(Property->GetFloatingPointPropertyValue(Property->ContainerPtrToValuePtr(Movement)), Case.Default, 1e-6);
	}
	EXPECT_FALSE(Movement->bOrientRotationToMovement);
	EXPECT_EQ(Movement->RotationRate, FRotator(0.0, 360.0, 0.0));
	EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
	for (const TCHAR* Name : {TEXT("bOrientRotationToMovement"), TEXT("RotationRate"), TEXT("Velocity")})
	{
		const FProperty* Property = UCharacterMovementComponent::StaticClass()->FindPropertyByName(Name);
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Name);
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible)) << TCHAR_TO_UTF8(Name);
	}
}

using FCharacterPlayTest = FCharacterWorldTest;

TEST_F(FCharacterPlayTest, ASpawnedCharacterWalksAndItsMovementTicksWithoutMovingIt)
{
	ACharacter* Character = Spawn<ACharacter>(FVector(10.0, 20.0, 30.0));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_FALSE(Movement->IsFalling());
	EXPECT_EQ(Movement->GetCharacterOwner(), Character);
	EXPECT_EQ(Movement->GetPawnOwner(), Character);
	EXPECT_FLOAT_EQ(Movement->GetMaxSpeed(), 600.f);
	EXPECT_TRUE(Movement->PrimaryComponentTick.bCanEverTick);
	Movement->GravityScale = 2.f;
	// Default gravity of -980 times a scale of 2.
	EXPECT_FLOAT_EQ(Movement->GetGravityZ(), -1960.f);

	// No controller possesses it, so its movement does not run.
	Movement->Velocity = FVector(100.0, 0.0, 0.0);
	// Half a second at 100 units per second would carry it 50 units along X if the velocity were
	// applied.
	StepFrames(30);
	EXPECT_EQ(Character->GetActorLocation(), FVector(10.0, 20.0, 30.0));

	Movement->SetMovementMode(MOVE_Falling);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_FALSE(Movement->IsMovingOnGround());
}

TEST_F(FCharacterPlayTest, JumpPressesAndReleasesAndCanJumpCountsTheJumpsLeft)
{
	ACharacter* Character = Spawn<ACharacter>();
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	EXPECT_TRUE(Character->CanJump());
	Character->Jump();
	EXPECT_TRUE(Character->bPressedJump);
	Character->StopJumping();
	EXPECT_FALSE(Character->bPressedJump);

	// Falling without having jumped uses up the first jump.
	Movement->SetMovementMode(MOVE_Falling);
	// With JumpCurrentCount at 0 the fall counts as one jump, and 1 is not below a maximum of 1.
	// Raising JumpMaxCount to 2 leaves one, and a count of 2 uses that up.
	EXPECT_FALSE(Character->CanJump());
	Character->JumpMaxCount = 2;
	EXPECT_TRUE(Character->CanJump());
	Character->JumpCurrentCount = 2;
	EXPECT_FALSE(Character->CanJump());

	Movement->SetMovementMode(MOVE_None);
	// The count is cleared with JumpMaxCount still 2, so the refusal can come from the mode alone.
	Character->JumpCurrentCount = 0;
	EXPECT_FALSE(Character->CanJump());
}

TEST_F(FCharacterPlayTest, BlueprintMovementDefaultsReachTheSpawnedCharacter)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Characters/BP_Runner"));
	UBlueprintGeneratedClass* Class = UBlueprintGeneratedClass::Create(Package, TEXT("BP_Runner_C"), ANotifyCharacter::StaticClass());
	// This is the component of the class default object. It must be changed before the spawn,
	// which takes its values from there.
	UCharacterMovementComponent* TemplateMovement = Class->GetDefaultObject<ANotifyCharacter>()->GetCharacterMovement();
	TemplateMovement->MaxWalkSpeed = 500.f;
	TemplateMovement->bOrientRotationToMovement = true;
	Class->GetDefaultObject<ANotifyCharacter>()->GetCapsuleComponent()->InitCapsuleSize(42.f, 96.f);

	ANotifyCharacter* Character = World->SpawnActor<ANotifyCharacter>(Class, FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_NE(Character, nullptr);
	EXPECT_FLOAT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 500.f);
	EXPECT_TRUE(Character->GetCharacterMovement()->bOrientRotationToMovement);
	EXPECT_FLOAT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 42.f);
	// These pointers must lead to the instance's own capsule and actor; left pointing at the
	// template's, they would make it move the default object's capsule.
	EXPECT_EQ(Character->GetCharacterMovement()->UpdatedComponent, Character->GetCapsuleComponent());
	EXPECT_EQ(Character->GetCharacterMovement()->GetCharacterOwner(), Character);
}
