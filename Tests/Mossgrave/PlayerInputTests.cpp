// The characters' input as a player gives it: the mapping context at begin play, the bindings, and keys and
// injected action values through the enhanced input to walking, looking and jumping with the real movement.
#include "Camera/CameraComponent.h"
#include "Characters/MossgraveCharacter.h"
#include "Characters/TestCharacter.h"
#include "CorePrinters.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "PlayerFixtures.h"
#include "PlayerPlay.h"
#include "UObject/Package.h"
#include "WeaponArena.h"
#include <gtest/gtest.h>

namespace
{
	const FName NAME_Sound(TEXT("Sound"));

	// The player's game mode and the starter's: what both characters do alike.
	const TCHAR* const BothGameModes[] = {TEXT("BP_PlayerGameMode"), TEXT("BP_StarterGameMode")};

	// Each axis is brought back into the range around zero, since a controller may hold a pitch of
	// -1 as 359. From 0 to 359 the plain difference is 359, the normalized one -1.
	FRotator RotationDelta(const FRotator& Before, const FRotator& After)
	{
		return FRotator(FRotator::NormalizeAxis(After.Pitch - Before.Pitch), FRotator::NormalizeAxis(After.Yaw - Before.Yaw),
			FRotator::NormalizeAxis(After.Roll - Before.Roll));
	}

	int32 SoundsOf(const FPlayerPlay& Play)
	{
		return Play.World.GetEvents().CountOfCategory(NAME_Sound);
	}

	// The flag is reached by its property name and returned by reference without a null check, so
	// renaming the member breaks every test that calls this.
	bool& JumpReady(ATestCharacter& Player)
	{
		return *PropertyOf<bool>(&Player, TEXT("bCanJump"));
	}
}

TEST(PlayerInput, BeginPlayGivesThePlayersLocalPlayerTheMappingContextAtPriorityZero)
{
	for (const TCHAR* GameMode : BothGameModes)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(GameMode));
		FPlayerPlay Play;
		Play.StartPlay(GameMode);
		const UInputMappingContext* Context = LoadObject<UInputMappingContext>(nullptr, TEXT("/Game/PlayerTests/IMC_Player"));
		ASSERT_NE(Context, nullptr);
		ASSERT_NE(Play.GetInputSubsystem(), nullptr);
		// Starting from -1 keeps the check below honest: a 0 can come only from the lookup, not
		// from an untouched variable.
		int32 Priority = -1;
		EXPECT_TRUE(Play.GetInputSubsystem()->HasMappingContext(Context, Priority));
		EXPECT_EQ(Priority, 0);
	}
}

// Two pawns miss the context for different reasons: one is possessed by a controller that is not a
// player's, the other by nobody. The second is then handed to the player, which binds its input
// but does not make up for what begin play left out.
TEST(PlayerInput, APawnWithoutAPlayerControllerAtBeginPlayAddsNoMappingContextNotEvenWhenPossessedLater)
{
	for (const TCHAR* Character : {TEXT("BP_Player"), TEXT("BP_Starter")})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Character));
		FPlayerPlay Play;
		APawn* Uncontrolled = nullptr;
		// The base game mode gives the player a plain default pawn. With one of the two content
		// game modes the player's own character would add the context and hide the result.
		Play.StartPlay(AGameModeBase::StaticClass(), [&](UWorld& World) {
			UClass* Class = FPlayerPlay::ContentClass(Character);
			World.SpawnActor<ABystanderController>()->Possess(World.SpawnActor<APawn>(Class, FVector(300.0, 0.0, 100.0), FRotator::ZeroRotator));
			Uncontrolled = World.SpawnActor<APawn>(Class, FVector(-300.0, 0.0, 100.0), FRotator::ZeroRotator);
		});
		ASSERT_NE(Uncontrolled, nullptr);
		const UInputMappingContext* Context = LoadObject<UInputMappingContext>(nullptr, TEXT("/Game/PlayerTests/IMC_Player"));
		ASSERT_NE(Play.GetInputSubsystem(), nullptr);
		EXPECT_FALSE(Play.GetInputSubsystem()->HasMappingContext(Context));

		Play.Controller->Possess(Uncontrolled);
		ASSERT_NE(Cast<UEnhancedInputComponent>(Uncontrolled->InputComponent), nullptr) << "possessed, it binds its input";
		// One tick gives a late addition of the context the time to happen, so its absence
		// afterwards means something.
		Play.World.Step();
		EXPECT_FALSE(Play.GetInputSubsystem()->HasMappingContext(Context));
	}
}

// The bindings made by the input component are compared row by row with the table, so a handler
// added, dropped or moved in the character needs the same change here.
TEST(PlayerInput, BindsEachActionToItsHandlerInTheOrderOfItsTable)
{
	struct FBinding
	{
		const TCHAR* Action;
		ETriggerEvent Event;
	};
	// Jump takes two rows: pressing it starts the jump, and its completion on release stops it.
	// All other actions act on Triggered alone.
	const TArray<FBinding> PlayerBindings = {
		{TEXT("JumpAction"), ETriggerEvent::Triggered},
		{TEXT("JumpAction"), ETriggerEvent::Completed},
		{TEXT("MoveAction"), ETriggerEvent::Triggered},
		{TEXT("LookAction"), ETriggerEvent::Triggered},
		{TEXT("LightAttackAction"), ETriggerEvent::Triggered},
		{TEXT("HeavyAttackAction"), ETriggerEvent::Triggered},
		{TEXT("DodgeAction"), ETriggerEvent::Triggered},
		{TEXT("ParryAction"), ETriggerEvent::Triggered},
		{TEXT("Pickup1Action"), ETriggerEvent::Triggered},
		{TEXT("Pickup2Action"), ETriggerEvent::Triggered},
		{TEXT("Pickup3Action"), ETriggerEvent::Triggered},
		{TEXT("Pickup4Action"), ETriggerEvent::Triggered},
	};
	// The starter makes the first four alone.
	TArray<FBinding> StarterBindings;
	// Four rows are three actions, both halves of the jump followed by move and look.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		StarterBindings.Add(PlayerBindings[Index]);
	}
	const struct
	{
		UClass* Class;
		const TArray<FBinding>& Bindings;
	} Cases[] = {{ATestCharacter::StaticClass(), PlayerBindings}, {AMossgraveCharacter::StaticClass(), StarterBindings}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Class->GetName()));
		FPlayerPlay Play;
		APawn* Character = nullptr;
		Play.StartPlay(AGameModeBase::StaticClass(), [&](UWorld& World) {
			Character = World.SpawnActor<APawn>(Case.Class, FVector(300.0, 0.0, 100.0), FRotator::ZeroRotator);
		});
		ASSERT_NE(Character, nullptr);
		// A fresh action per member, so that each binding shows which member it took.
		for (const FBinding& Binding : Case.Bindings)
		{
			UInputAction** Member = PropertyOf<UInputAction*>(Character, Binding.Action);
			ASSERT_NE(Member, nullptr) << TCHAR_TO_UTF8(Binding.Action);
			// The native classes are spawned here, not the content blueprints, so the action
			// members may be empty. They have to be filled before Possess, which is when the
			// bindings read them.
			if (!*Member)
			{
				*Member = NewObject<UInputAction>(GetTransientPackage(), UInputAction::StaticClass());
			}
		}
		Play.Controller->Possess(Character);
		const UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Character->InputComponent);
		ASSERT_NE(Input, nullptr);
		const auto& Made = Input->GetActionEventBindings();
		// An assert, since the loop below uses the same index for both arrays and would run past
		// the end of the shorter one.
		ASSERT_EQ(Made.Num(), Case.Bindings.Num());
		for (int32 Index = 0; Index < Made.Num(); ++Index)
		{
			SCOPED_TRACE(Index + 1);
			// The member is read again by name and compared by address. As each member has its own
			// action, two swapped bindings cannot pass for each other.
			EXPECT_EQ(Made[Index]->GetAction(), *PropertyOf<UInputAction*>(Character, Case.Bindings[Index].Action));
			EXPECT_EQ(Made[Index]->GetTriggerEvent(), Case.Bindings[Index].Event);
			EXPECT_TRUE(Made[Index]->IsBoundToObject(Character));
		}
	}
}

// The value's X goes along the heading's right and its Y along its forward. Heading +Y, forward is
// (0, 1, 0) and right is (-1, 0, 0), so a value of (1, 0) must come out as (-1, 0, 0).
TEST(PlayerInput, MoveWalksAlongTheControllersHeadingAloneWithXSidewaysAndYForward)
{
	struct FCase
	{
		const char* Label;
		FRotator Control;
		FVector2D Value;
		FVector Input;
	};
	const FCase Cases[] = {
		{"forward, looking down toward +Y: the pitch is ignored", FRotator(-30.0, 90.0, 0.0), FVector2D(0.0, 1.0), FVector(0.0, 1.0, 0.0)},
		{"sideways, heading +Y: right is -X", FRotator(-30.0, 90.0, 0.0), FVector2D(1.0, 0.0), FVector(-1.0, 0.0, 0.0)},
		{"sideways, heading +X: right is +Y", FRotator::ZeroRotator, FVector2D(1.0, 0.0), FVector(0.0, 1.0, 0.0)},
		{"half forward and half back-left, heading +X", FRotator::ZeroRotator, FVector2D(-0.5, 0.5), FVector(0.5, -0.5, 0.0)},
	};
	for (const TCHAR* GameMode : BothGameModes)
	{
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(GameMode));
			SCOPED_TRACE(Case.Label);
			FPlayerPlay Play;
			Play.StartPlay(GameMode);
			ASSERT_NE(Play.Pawn, nullptr);
			Play.Controller->SetControlRotation(Case.Control);
			const FVector Start = Play.Pawn->GetActorLocation();

			Play.HoldAction(TEXT("IA_Move"), Case.Value);
			// The raw input is checked before any walking, with its size: (0.5, -0.5) must arrive
			// as it is, not stretched to length one.
			EXPECT_TRUE(Play.Pawn->GetLastMovementInputVector().Equals(Case.Input, 1e-9)) << Play.Pawn->GetLastMovementInputVector();
			Play.HoldAction(TEXT("IA_Move"), Case.Value, 30);
			const FVector Walked = Play.Pawn->GetActorLocation() - Start;
			EXPECT_GT(Walked.Size2D(), 50.0);
			// Only the direction is compared, because the distance depends on how the movement
			// accelerates. The minimum of 50 above makes sure that there is a direction to speak
			// of.
			EXPECT_TRUE(Walked.GetSafeNormal2D().Equals(Case.Input.GetSafeNormal(), 1e-6)) << Walked;
			EXPECT_TRUE(Play.Pawn->GetCharacterMovement()->IsMovingOnGround());
		}
	}
}

TEST(PlayerInput, LookTurnsTheControllerByTheValueAsGivenAndTheCameraFollows)
{
	for (const TCHAR* GameMode : BothGameModes)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(GameMode));
		FPlayerPlay Play;
		Play.StartPlay(GameMode);
		ASSERT_NE(Play.Pawn, nullptr);
		const FRotator Before = Play.Controller->GetControlRotation();
		const FRotator Facing = Play.Pawn->GetActorRotation();

		// The mouse's X becomes yaw and its Y pitch, neither scaled nor flipped: (2.5, -1.0) turns
		// the controller by yaw 2.5 and pitch -1.0.
		ASSERT_TRUE(Play.World.GetDriver().SetAxisValue(EKeys::Mouse2D, FVector(2.5, -1.0, 0.0)));
		Play.World.Step();
		// A second tick with the axis at rest shows that the turn is over; a value still being fed
		// in would have doubled it to 5.0 and -2.0.
		ASSERT_TRUE(Play.World.GetDriver().SetAxisValue(EKeys::Mouse2D, FVector::ZeroVector));
		Play.World.Step();

		const FRotator After = Play.Controller->GetControlRotation();
		EXPECT_TRUE(RotationDelta(Before, After).Equals(FRotator(-1.0, 2.5, 0.0), 1e-4)) << RotationDelta(Before, After);
		UCameraComponent* const* Camera = PropertyOf<UCameraComponent*>(Play.Pawn, TEXT("FollowCamera"));
		ASSERT_TRUE(Camera && *Camera);
		EXPECT_TRUE((*Camera)->GetComponentRotation().Equals(After, 1e-4)) << (*Camera)->GetComponentRotation();
		EXPECT_TRUE(Play.Pawn->GetActorRotation().Equals(Facing, 1e-9)) << "the controller does not turn the character";
	}
}

// One player goes through walking, looking and jumping in turn for each case. Being dead blocks
// all three, while bShouldNotMove blocks the first and leaves the other two.
TEST(PlayerInput, DeathStopsWalkingLookingAndJumpingAndNotMovingStopsOnlyWalking)
{
	struct FCase
	{
		const char* Label;
		bool bDead;
		bool bShouldNotMove;
		bool bWalks;
		bool bLooks;
		bool bJumps;
	};
	const FCase Cases[] = {
		{"alive and free", false, false, true, true, true},
		{"dead", true, false, false, false, false},
		{"told not to move", false, true, false, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FPlayerPlay Play;
		Play.StartPlay(TEXT("BP_PlayerGameMode"));
		ATestCharacter* Player = Play.GetPawn<ATestCharacter>();
		ASSERT_NE(Player, nullptr);
		Player->bDead = Case.bDead;
		Player->bShouldNotMove = Case.bShouldNotMove;

		Play.HoldAction(TEXT("IA_Move"), FVector2D(0.0, 1.0));
		EXPECT_EQ(!Player->GetLastMovementInputVector().IsZero(), Case.bWalks);

		const FRotator Before = Play.Controller->GetControlRotation();
		ASSERT_TRUE(Play.World.GetDriver().SetAxisValue(EKeys::Mouse2D, FVector(2.5, 0.0, 0.0)));
		Play.World.Step();
		// The axis is put back to rest so that looking does not go on during the jump that
		// follows.
		ASSERT_TRUE(Play.World.GetDriver().SetAxisValue(EKeys::Mouse2D, FVector::ZeroVector));
		EXPECT_EQ(!RotationDelta(Before, Play.Controller->GetControlRotation()).IsNearlyZero(), Case.bLooks);

		const int32 Sounds = SoundsOf(Play);
		Play.TapKey(EKeys::SpaceBar);
		// A jump shows in three ways that must agree: a sound, the fall, and the jump flag going
		// off. For the dead player the flag stays on, so a refused press does not start the
		// cooldown.
		EXPECT_EQ(SoundsOf(Play) > Sounds, Case.bJumps);
		EXPECT_EQ(Player->GetCharacterMovement()->IsFalling(), Case.bJumps);
		EXPECT_EQ(JumpReady(*Player), !Case.bJumps);
	}
}

// The cooldown and the ground are separate gates. The character's own flag decides about the grunt
// and the cooldown, the movement component about leaving the ground, and the last press passes the
// first gate but not the second.
TEST(PlayerInput, AJumpGruntsAndWaitsOutItsCooldownBeforeTheNextEvenInTheAir)
{
	FPlayerPlay Play;
	Play.StartPlay(TEXT("BP_PlayerGameMode"));
	ATestCharacter* Player = Play.GetPawn<ATestCharacter>();
	ASSERT_NE(Player, nullptr);
	const UCharacterMovementComponent* Movement = Player->GetCharacterMovement();
	const int32 Sounds = SoundsOf(Play);

	Play.TapKey(EKeys::SpaceBar);
	// The list holds every sound since the world started, so the grunt is looked for as the one
	// entry added to those counted before the press.
	const TArray<FGameEventRecord> Grunts = Play.World.GetEvents().GetRecordsOfCategory(NAME_Sound);
	ASSERT_EQ(Grunts.Num(), Sounds + 1);
	EXPECT_EQ(Grunts.Last().Text, FString(TEXT("S_Grunt")));
	EXPECT_FALSE(JumpReady(*Player));
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_GT(Movement->Velocity.Z, 600.0) << "off at the jump speed";

	// Half a second after the first press: nothing.
	Play.World.Step(Play.World.FramesFor(0.5) - 2);
	Play.TapKey(EKeys::SpaceBar);
	EXPECT_EQ(SoundsOf(Play), Sounds + 1);
	EXPECT_FALSE(JumpReady(*Player));

	// The cooldown runs 1.3 s from the first press.
	Play.World.Step(Play.World.FramesFor(1.3) - Play.World.FramesFor(0.5) - 3);
	EXPECT_FALSE(JumpReady(*Player));
	Play.World.Step(3);
	EXPECT_TRUE(JumpReady(*Player));

	// Still in the air: the press grunts and starts the cooldown again; the movement makes no second jump.
	ASSERT_TRUE(Movement->IsFalling());
	Play.TapKey(EKeys::SpaceBar);
	EXPECT_EQ(SoundsOf(Play), Sounds + 2);
	EXPECT_FALSE(JumpReady(*Player));
	// The character is already on its way down, so a second jump would have turned this speed
	// positive.
	EXPECT_LT(Movement->Velocity.Z, 0.0);
}

TEST(PlayerInput, AJumpDoesNothingWhileTheCharacterIsBusy)
{
	FPlayerPlay Play;
	Play.StartPlay(TEXT("BP_PlayerGameMode"));
	ATestCharacter* Player = Play.GetPawn<ATestCharacter>();
	ASSERT_NE(Player, nullptr);
	// The state is written straight into the player through its property, without the attack,
	// dodge or parry that would normally set it.
	EActionState* State = PropertyOf<EActionState>(Player, TEXT("ActionState"));
	ASSERT_NE(State, nullptr);
	const int32 Sounds = SoundsOf(Play);
	// All busy states are tried on one player, which works because a refused press leaves nothing
	// behind: no sound, no fall and no cooldown that could be mistaken for the next state's
	// refusal.
	for (const EActionState Busy : {EActionState::EAS_HitReaction, EActionState::EAS_Attacking, EActionState::EAS_EquippingWeapon,
			 EActionState::EAS_Dodge, EActionState::EAS_Parry, EActionState::EAS_Dead})
	{
		SCOPED_TRACE(static_cast<int32>(Busy));
		*State = Busy;
		Play.TapKey(EKeys::SpaceBar);
		EXPECT_EQ(SoundsOf(Play), Sounds);
		EXPECT_TRUE(JumpReady(*Player));
		EXPECT_FALSE(Player->GetCharacterMovement()->IsFalling());
	}

	*State = EActionState::EAS_Unoccupied;
	// The same key on the same player now jumps, which proves that the state and not a broken
	// binding held it back above.
	Play.TapKey(EKeys::SpaceBar);
	EXPECT_EQ(SoundsOf(Play), Sounds + 1);
	EXPECT_TRUE(Player->GetCharacterMovement()->IsFalling());
}

TEST(PlayerInput, ReleasingTheJumpKeyStopsTheJumpWhateverTheCooldown)
{
	FPlayerPlay Play;
	Play.StartPlay(TEXT("BP_PlayerGameMode"));
	// The probe counts the calls to StopJumping, which would otherwise be hard to see from
	// outside.
	APlayerProbe* Player = Play.GetPawn<APlayerProbe>();
	ASSERT_NE(Player, nullptr);

	ASSERT_TRUE(Play.World.GetDriver().PressKey(EKeys::SpaceBar));
	Play.World.Step(3);
	EXPECT_EQ(Player->StopJumpingCalls, 0) << "held";
	ASSERT_TRUE(Play.World.GetDriver().ReleaseKey(EKeys::SpaceBar));
	Play.World.Step();
	EXPECT_EQ(Player->StopJumpingCalls, 1);
	EXPECT_FALSE(JumpReady(*Player));

	Play.TapKey(EKeys::SpaceBar);
	// The action completes on release whether or not its handler accepted the press, so the count
	// rises from 1 to 2 although no jump was made.
	EXPECT_EQ(Player->StopJumpingCalls, 2) << "a press refused by the cooldown is still let go";
}

TEST(StarterInput, EveryJumpPressJumpsWithoutACooldown)
{
	FPlayerPlay Play;
	Play.StartPlay(TEXT("BP_StarterGameMode"));
	ACharacter* Starter = Play.GetPawn<AMossgraveCharacter>();
	ASSERT_NE(Starter, nullptr);
	const UCharacterMovementComponent* Movement = Starter->GetCharacterMovement();
	for (int32 Jump = 0; Jump < 2; ++Jump)
	{
		SCOPED_TRACE(Jump);
		Play.TapKey(EKeys::SpaceBar);
		EXPECT_TRUE(Movement->IsFalling());
		EXPECT_GT(Movement->Velocity.Z, 600.0);
		// Up and down again: 2 × 700 / 980 s in the air.
		Play.World.StepSeconds(1.6);
		// The next round expects a jump from the ground, so a starter still in the air ends the
		// test here.
		ASSERT_TRUE(Movement->IsMovingOnGround());
	}
	EXPECT_EQ(Play.World.GetEvents().CountOfCategory(NAME_Sound), 0) << "the starter has no grunt";
}
