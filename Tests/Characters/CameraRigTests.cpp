// The follow camera's rig: a spring arm whose end socket lies behind its origin along the view rotation,
// and a camera attached there.
#include "Camera/CameraComponent.h"
#include "CameraRigCharacter.h"
#include "CharacterTestWorld.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "MoveTestController.h"
#include "UObject/UnrealType.h"

namespace
{
	// T is deduced from both arguments, so they must be the same type, such as two FVector or two
	// FRotator values. Returning an AssertionResult lets EXPECT_TRUE print both values on failure.
	template <typename T>
	testing::AssertionResult Near(const T& Actual, const T& Expected)
	{
		// The tolerance absorbs rounding from the trigonometry behind the rotated positions.
		if (Actual.Equals(Expected, 1e-6))
		{
			return testing::AssertionSuccess();
		}
		return testing::AssertionFailure() << Actual << " vs " << Expected;
	}
}

// Reads class default objects, so no world or spawned actor is needed.
TEST(CameraRig, TheArmAndCameraCarryTheEngineDefaultsForContent)
{
	const USpringArmComponent* Arm = USpringArmComponent::StaticClass()->GetDefaultObject<USpringArmComponent>();
	EXPECT_FLOAT_EQ(Arm->TargetArmLength, 300.f);
	EXPECT_FALSE(Arm->bUsePawnControlRotation);
	EXPECT_EQ(USpringArmComponent::SocketName, FName(TEXT("SpringEndpoint")));
	EXPECT_TRUE(Arm->DoesSocketExist(FName(TEXT("SpringEndpoint"))));
	EXPECT_FALSE(Arm->DoesSocketExist(FName(TEXT("Primary_Weapon"))));
	EXPECT_FALSE(UCameraComponent::StaticClass()->GetDefaultObject<UCameraComponent>()->bUsePawnControlRotation);
	const struct
	{
		UClass* Class;
		const TCHAR* Name;
	} Properties[] = {
		{USpringArmComponent::StaticClass(), TEXT("TargetArmLength")},
		{USpringArmComponent::StaticClass(), TEXT("bUsePawnControlRotation")},
		{UCameraComponent::StaticClass(), TEXT("bUsePawnControlRotation")},
	};
	for (const auto& Entry : Properties)
	{
		const FProperty* Property = Entry.Class->FindPropertyByName(Entry.Name);
		// Stops the test before the next check would dereference a null pointer.
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Entry.Name);
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible)) << TCHAR_TO_UTF8(Entry.Name);
	}
}

using FCameraRigTest = FCharacterWorldTest;

TEST_F(FCameraRigTest, TheCameraSitsAtTheArmsEndBehindAlongTheControlRotation)
{
	const FVector Origin(100.0, 200.0, 300.0);
	ACameraRigCharacter* Character = Spawn<ACameraRigCharacter>(Origin);
	// There is no floor: it stays where it is put.
	Character->GetCharacterMovement()->DisableMovement();
	UCameraComponent* Camera = Character->FollowCamera;
	EXPECT_EQ(Camera->GetAttachParent(), Character->CameraBoom);
	EXPECT_EQ(Camera->GetAttachSocketName(), USpringArmComponent::SocketName);
	// At zero rotation the 400-long arm points back along X: (100, 200, 300) becomes (-300, 200,
	// 300).
	EXPECT_TRUE(Near(Camera->GetComponentLocation(), Origin - FVector(400.0, 0.0, 0.0))) << "without a controller, behind the character";

	AMoveTestController* Controller = TestWorld.Spawn<AMoveTestController>();
	Controller->Possess(Character);
	const FRotator View(-30.0, 90.0, 0.0);
	Controller->SetControlRotation(View);
	// The frame lets the arm pick up the new control rotation before the positions are read.
	StepFrames(1);
	// Pitch -30 and yaw 90 give the direction (0, 0.866, -0.5), so the end is about (100, -146.4,
	// 500): behind on Y, and above because the view looks down.
	const FVector End = Origin - View.Vector() * 400.0;
	EXPECT_TRUE(Near(Camera->GetComponentLocation(), End));
	EXPECT_TRUE(Near(Camera->GetComponentRotation(), View));
	EXPECT_TRUE(Near(Character->CameraBoom->GetSocketTransform(USpringArmComponent::SocketName).GetLocation(), End));
	// The fixture character turns off bUseControllerRotationYaw; with it on, the yaw of 90 would
	// reach the actor.
	EXPECT_TRUE(Near(Character->GetActorRotation(), FRotator::ZeroRotator)) << "the view turns the arm, not the character";

	// The end is held relative to the arm: it follows the character's moves at once.
	Character->SetActorLocation(Origin + FVector(0.0, 0.0, 50.0));
	EXPECT_TRUE(Near(Camera->GetComponentLocation(), End + FVector(0.0, 0.0, 50.0)));

	// Without the pawn's control rotation the arm points by its own, which the character's turn gives it.
	Character->CameraBoom->bUsePawnControlRotation = false;
	Character->SetActorRotation(FRotator(0.0, 180.0, 0.0));
	StepFrames(1);
	// Yaw 180 faces -X, so behind is now +X: (100 + 400, 200, 300 + 50) = (500, 200, 350).
	EXPECT_TRUE(Near(Camera->GetComponentLocation(), Origin + FVector(400.0, 0.0, 50.0)));
}

TEST_F(FCameraRigTest, ACameraTakesThePawnsViewOnlyWhenAskedAndOnlyForALocalPlayer)
{
	ACameraRigCharacter* Character = Spawn<ACameraRigCharacter>();
	UCameraComponent* Camera = Character->FollowCamera;
	Camera->bUsePawnControlRotation = true;
	AMoveTestController* AI = TestWorld.Spawn<AMoveTestController>();
	AI->Possess(Character);
	AI->SetControlRotation(FRotator(-10.0, 45.0, 0.0));
	// With the arm's own flag off, a turned view could come just from the camera's flag.
	Character->CameraBoom->bUsePawnControlRotation = false;
	StepFrames(1);
	FMinimalViewInfo View;
	Camera->GetCameraView(0.f, View);
	EXPECT_TRUE(Near(View.Rotation, FRotator::ZeroRotator)) << "a controller that is no local player's does not turn it";

	// The player gets the same rotation the other controller held, so the kind of controller is
	// what makes the difference.
	APlayerController* Player = TestWorld.Spawn<APlayerController>();
	Player->Possess(Character);
	Player->SetControlRotation(FRotator(-10.0, 45.0, 0.0));
	// No frame runs after SetControlRotation, so this call itself must turn the component as well
	// as fill View.
	Camera->GetCameraView(0.f, View);
	EXPECT_TRUE(Near(View.Rotation, FRotator(-10.0, 45.0, 0.0)));
	EXPECT_TRUE(Near(Camera->GetComponentRotation(), FRotator(-10.0, 45.0, 0.0)));
	// Compared with the component's present location, not a fixed point, because movement is not
	// disabled here.
	EXPECT_TRUE(Near(View.Location, Camera->GetComponentLocation()));
	EXPECT_FLOAT_EQ(View.FOV, 90.f);
}
