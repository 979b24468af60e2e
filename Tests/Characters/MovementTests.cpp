// Character movement checked against the physics it stands for: speeds, braking distances, the height
// and time of a jump, gravity, and what walls, steps and other pawns do to a walk.
#include "BlockActor.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "CorePrinters.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "MoveTestController.h"
#include "WalkerCharacter.h"
#include "WorldTestSupport.h"
#include <cmath>
#include <gtest/gtest.h>

namespace
{
	// These two repeat the capsule size that AWalkerCharacter's constructor sets and must change
	// with it. Gravity is a magnitude; falling subtracts it.
	constexpr double HalfHeight = 96.0;
	constexpr double Radius = 42.0;
	constexpr double Gravity = 980.0;
	// Where a walker's centre rests over a floor whose top is at z = 0: it hovers between 1.9 and 2.4 above.
	constexpr double StandingZMin = HalfHeight + 1.9;
	constexpr double StandingZMax = HalfHeight + 2.4;

	// A floor whose top is at z = 0, reaching FloorHalfSize each way, and a walker on it at the origin,
	// possessed by a controller and settled.
	class FWalkWorld
	{
	public:
		// The frame time goes to the world as a float and is kept here widened to double, so
		// expected values are worked out with exactly the step the world takes.
		explicit FWalkWorld(float InFrameSeconds = FWorldDriver::DefaultFixedDeltaSeconds, double FloorHalfSize = 5000.0,
			const FVector& Start = FVector(0.0, 0.0, HalfHeight + 2.0))
			: World(InFrameSeconds)
			, FrameSeconds(InFrameSeconds)
		{
			World.BeginPlay();
			// Centre at -50 with a half height of 50 puts the top at z = 0.
			AddBlock(FVector(0.0, 0.0, -50.0), FVector(FloorHalfSize, FloorHalfSize, 50.0));
			Walker = SpawnWalker(Start);
			Movement = Walker->GetCharacterMovement();
			// Step reads Walker, so it can run only once the walker is spawned. A test that starts
			// in the air has to count these two frames.
			Step(2);
		}

		// HalfSize reaches from the centre each way, so a block's faces are at Centre ± HalfSize.
		ABlockActor* AddBlock(const FVector& Centre, const FVector& HalfSize)
		{
			ABlockActor* Block = World.Spawn<ABlockActor>(ABlockActor::StaticClass(), Centre);
			Block->Box->SetBoxExtent(HalfSize);
			return Block;
		}

		AWalkerCharacter* SpawnWalker(const FVector& Location)
		{
			AWalkerCharacter* Spawned = World.Spawn<AWalkerCharacter>(AWalkerCharacter::StaticClass(), Location);
			// Without a controller the character would not move, unless
			// bRunPhysicsWithNoController is set.
			World.Spawn<AMoveTestController>()->Possess(Spawned);
			return Spawned;
		}

		// Frames with the walker's movement input held along Input (its size is the analog scale).
		void Step(int32 Frames = 1, const FVector& Input = FVector::ZeroVector)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				// The movement consumes its input every tick, so holding a direction means adding
				// it again before each frame. The vector is split into a unit direction and a
				// scale: (0.5, 0, 0) becomes forward at 0.5.
				if (!Input.IsZero())
				{
					Walker->AddMovementInput(Input.GetSafeNormal(), static_cast<float>(Input.Size()));
				}
				World.Step(1);
			}
		}

		// Horizontal speed; rising and falling do not count.
		double Speed() const { return Walker->GetVelocity().Size2D(); }
		FVector Location() const { return Walker->GetActorLocation(); }

		FTestWorld World;
		double FrameSeconds;
		AWalkerCharacter* Walker = nullptr;
		UCharacterMovementComponent* Movement = nullptr;
	};
}

TEST(CharacterMovement, AWalkerStandsOnTheFloorItWasPlacedOn)
{
	FWalkWorld World;
	EXPECT_TRUE(World.Movement->IsMovingOnGround());
	EXPECT_FALSE(World.Movement->IsFalling());
	EXPECT_TRUE(World.Movement->CurrentFloor.IsWalkableFloor());
	const double Z = World.Location().Z;
	EXPECT_GE(Z, StandingZMin);
	EXPECT_LE(Z, StandingZMax);
	World.Step(60);
	// Compared exactly, so even a tiny drift over the 60 frames fails.
	EXPECT_EQ(World.Location().Z, Z) << "standing still, it neither sinks nor rises";
}

TEST(CharacterMovement, HoldingForwardFromRestSpeedsUpToWhatTheInputAllowsAndNeverPast)
{
	struct FCase
	{
		const char* Label;
		double Scale;
		double TopSpeed;
	};
	const FCase Cases[] = {
		{"full input: MaxWalkSpeed", 1.0, 500.0},
		{"half input: half of it", 0.5, 250.0},
		{"a touch of input: MinAnalogWalkSpeed", 0.01, 20.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FWalkWorld World;
		const double StartZ = World.Location().Z;
		// MaxAcceleration 2048, scaled like the speed: the frames it takes to get there, and one more.
		const int32 FramesToTopSpeed = static_cast<int32>(std::ceil(Case.TopSpeed / (2048.0 * Case.Scale) / World.FrameSeconds)) + 1;
		double Previous = 0.0;
		// At 1/60 s a frame, full input needs 500 / 2048 s, or 14.6 frames, which gives 15 + 1 =
		// 16. Half input gives the same 16, as speed and acceleration halve together, and the
		// touch of input gives 60. The 60 extra frames check that the top speed holds.
		for (int32 Frame = 1; Frame <= FramesToTopSpeed + 60; ++Frame)
		{
			const FVector Before = World.Location();
			World.Step(1, FVector(Case.Scale, 0.0, 0.0));
			const double Speed = World.Speed();
			// The asserts end the test at the first bad frame instead of repeating the failure for
			// the rest of the run.
			ASSERT_LE(Speed, Case.TopSpeed + 1e-6) << "frame " << Frame;
			ASSERT_GE(Speed, Previous - 1e-6) << "frame " << Frame << ": held input never slows it";
			EXPECT_NEAR((World.Location() - Before).X / World.FrameSeconds, Speed, 1e-6) << "the velocity is the move";
			if (Frame >= FramesToTopSpeed)
			{
				ASSERT_NEAR(Speed, Case.TopSpeed, 1e-6) << "frame " << Frame;
			}
			Previous = Speed;
		}
		EXPECT_EQ(World.Location().Z, StartZ) << "it walks on the floor";
		EXPECT_NEAR(World.Location().Y, 0.0, 1e-9);
	}
}

TEST(CharacterMovement, ReleasingTheInputStopsWithinTheBrakingDistance)
{
	// From 500 at BrakingDecelerationWalking 2000, braking alone stops in 500² / (2 × 2000).
	constexpr double BrakingDistance = 62.5;
	struct FCase
	{
		const char* Label;
		float GroundFriction;
	};
	// The order matters: the case with friction runs first and leaves its distance for the
	// frictionless case to exceed.
	const FCase Cases[] = {
		{"the engine's ground friction brakes harder", 8.f},
		{"without friction, the braking alone", 0.f},
	};
	double DistanceWithFriction = 0.0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FWalkWorld World;
		World.Movement->GroundFriction = Case.GroundFriction;
		World.Step(60, FVector(1.0, 0.0, 0.0));
		ASSERT_NEAR(World.Speed(), 500.0, 1e-6);
		const FVector Released = World.Location();
		// Braking goes in whole frames, so the distance may miss the formula by up to one frame's
		// travel at full speed.
		const double OneStep = 500.0 * World.FrameSeconds;
		int32 Frames = 0;
		// The frame limit ends the loop if the walker never stops, and the assert after it then
		// reports that.
		while (World.Speed() > 0.0 && Frames < 120)
		{
			World.Step(1);
			++Frames;
		}
		ASSERT_EQ(World.Speed(), 0.0) << "it comes to a stop";
		const double Distance = World.Location().X - Released.X;
		if (Case.GroundFriction > 0.f)
		{
			EXPECT_GT(Distance, 0.0);
			EXPECT_LE(Distance, BrakingDistance + OneStep);
			DistanceWithFriction = Distance;
		}
		else
		{
			EXPECT_NEAR(Distance, BrakingDistance, OneStep);
			EXPECT_GT(Distance, DistanceWithFriction);
		}
		const FVector Stopped = World.Location();
		World.Step(30);
		// Exact equality: braking that overshot zero would show up as a small move backwards.
		EXPECT_EQ(World.Location(), Stopped) << "braking never turns it round";
	}
}

TEST(CharacterMovement, AJumpReachesItsApexAndLandsAtEveryFrameRate)
{
	// JumpZVelocity 700 against gravity 980: up 700² / (2 × 980) = 250, back down after 2 × 700 / 980 s.
	constexpr double Apex = 700.0 * 700.0 / (2.0 * Gravity);
	constexpr double FlightSeconds = 2.0 * 700.0 / Gravity;
	// The expected height and time do not depend on the frame rate, so all three rates are held to
	// the same formulas.
	for (const int32 FramesPerSecond : {30, 60, 144})
	{
		SCOPED_TRACE(testing::Message() << FramesPerSecond << " fps");
		FWalkWorld World(1.f / static_cast<float>(FramesPerSecond));
		const double GroundZ = World.Location().Z;
		ASSERT_TRUE(World.Walker->CanJump());
		World.Walker->Jump();
		double HighestZ = GroundZ;
		int32 FramesInAir = 0;
		// Jump() just asks for the jump, and the walker is on the ground until the next frame.
		// Testing IsFalling() before the first step would end the loop at once.
		do
		{
			World.Step(1);
			HighestZ = FMath::Max(HighestZ, World.Location().Z);
			++FramesInAir;
			if (FramesInAir == 1)
			{
				EXPECT_TRUE(World.Movement->IsFalling());
				EXPECT_FALSE(World.Walker->CanJump()) << "one jump, and it is used";
				EXPECT_EQ(World.Walker->JumpCurrentCount, 1);
			}
		} while (World.Movement->IsFalling() && FramesInAir < 4 * FramesPerSecond);
		// Sampling once a frame misses the apex by at most half a frame, which at 30 fps is 0.5 ×
		// 980 × (1/60)² = 0.14, well within the tolerance.
		EXPECT_NEAR(HighestZ - GroundZ, Apex, 1.0);
		// The count is in whole frames, so two frames of slack are allowed for take-off and
		// landing.
		EXPECT_NEAR(FramesInAir / static_cast<double>(FramesPerSecond), FlightSeconds, 2.0 / FramesPerSecond + 0.01);
		EXPECT_EQ(World.Walker->Landings, 1);
		EXPECT_TRUE(World.Movement->IsMovingOnGround());
		EXPECT_GE(World.Location().Z, StandingZMin);
		EXPECT_LE(World.Location().Z, StandingZMax);
		EXPECT_EQ(World.Walker->JumpCurrentCount, 0);
		EXPECT_TRUE(World.Walker->CanJump()) << "landed, it can jump again";
	}
}

TEST(CharacterMovement, ItFallsUnderTheEnginesGravityAndLandsOnTheFloor)
{
	const FVector Start(0.0, 0.0, HalfHeight + 300.0);
	FWalkWorld World(FWorldDriver::DefaultFixedDeltaSeconds, 5000.0, Start);
	// The first frame found no floor and the second fell: from there the height follows z0 − g t² / 2
	// exactly until it lands.
	ASSERT_TRUE(World.Movement->IsFalling());
	// Starts at 1 because one of the two frames that the constructor stepped was already spent
	// falling. Each pass checks the height first and steps afterwards, so FallFrames matches the
	// position being read.
	for (int32 FallFrames = 1; World.Movement->IsFalling(); ++FallFrames)
	{
		const double Seconds = FallFrames * World.FrameSeconds;
		const double Expected = Start.Z - 0.5 * Gravity * Seconds * Seconds;
		// The frame that lands is cut short by the floor and does not follow the formula, so the
		// comparison stops before it. The five frames below finish the landing.
		if (Expected <= StandingZMax)
		{
			break;
		}
		ASSERT_NEAR(World.Location().Z, Expected, 1e-6) << "after " << FallFrames << " frames of falling";
		World.Step(1);
	}
	World.Step(5);
	EXPECT_FALSE(World.Movement->IsFalling());
	EXPECT_EQ(World.Walker->Landings, 1);
	EXPECT_GE(World.Location().Z, StandingZMin);
	EXPECT_LE(World.Location().Z, StandingZMax);
	EXPECT_EQ(World.Walker->GetVelocity(), FVector::ZeroVector) << "landing ends the fall's speed";
}

TEST(CharacterMovement, InTheAirItKeepsItsSpeedAndSteersOnlyWithAirControl)
{
	FWalkWorld World;
	World.Step(60, FVector(1.0, 0.0, 0.0));
	World.Walker->Jump();
	// No input for these 20 frames: whatever changes the horizontal speed would have to be the
	// movement's own braking.
	World.Step(20);
	EXPECT_TRUE(World.Movement->IsFalling());
	EXPECT_NEAR(World.Speed(), 500.0, 1e-6) << "nothing brakes it in the air";

	// A jump from standing, then input sideways: past the first burst, the lateral speed grows at
	// AirControl × MaxAcceleration, a third of what it would on the ground.
	FWalkWorld Standing;
	Standing.Walker->Jump();
	Standing.Step(1);
	// The one frame before this takes off, and these five get the sideways speed past the burst,
	// so that what is measured next is steady growth.
	Standing.Step(5, FVector(0.0, 1.0, 0.0));
	const double Before = Standing.Walker->GetVelocity().Y;
	// All 16 frames fit well inside the flight of about 1.43 s. The expected growth is 0.35 × 2048
	// = 716.8 a second for every second of input.
	Standing.Step(10, FVector(0.0, 1.0, 0.0));
	ASSERT_TRUE(Standing.Movement->IsFalling());
	EXPECT_NEAR((Standing.Walker->GetVelocity().Y - Before) / (10.0 * Standing.FrameSeconds), 0.35 * 2048.0, 1e-3);
}

TEST(CharacterMovement, OneJumpOnlyAndWalkingOffALedgeFallsWithoutAJump)
{
	FWalkWorld World;
	World.Walker->Jump();
	World.Step(10);
	const double RisingSpeed = World.Walker->GetVelocity().Z;
	ASSERT_GT(RisingSpeed, 0.0);
	World.Walker->Jump();
	World.Step(1);
	// If the press had counted, the speed would be back near 700. Instead it has lost one frame of
	// gravity and nothing else.
	EXPECT_NEAR(World.Walker->GetVelocity().Z, RisingSpeed - Gravity * World.FrameSeconds, 1e-6) << "a press in the air does not jump again";
	World.Walker->StopJumping();

	FWalkWorld Ledge(FWorldDriver::DefaultFixedDeltaSeconds, 200.0);
	// At 60 frames a second that is about 61 while speeding up and 378 at full speed, well past
	// the edge at 200.
	Ledge.Step(60, FVector(1.0, 0.0, 0.0));
	ASSERT_TRUE(Ledge.Movement->IsFalling()) << "past the floor's edge at x = 200";
	EXPECT_LT(Ledge.Location().Z, StandingZMin);
	EXPECT_FALSE(Ledge.Walker->CanJump()) << "falling off a ledge uses up the only jump";
	const double FallingSpeed = Ledge.Walker->GetVelocity().Z;
	Ledge.Walker->Jump();
	Ledge.Step(1);
	// Still falling faster than before the press, so the press had no effect.
	EXPECT_LT(Ledge.Walker->GetVelocity().Z, FallingSpeed);
}

TEST(CharacterMovement, AWallStopsAWalkAtItAndAWalkAtAnAngleSlidesAlongIt)
{
	constexpr double WallFace = 300.0;
	struct FCase
	{
		const char* Label;
		FVector Input;
		bool bSlides;
	};
	const FCase Cases[] = {
		{"straight at it: stops", FVector(1.0, 0.0, 0.0), false},
		{"at 45 degrees: slides", FVector(1.0, 1.0, 0.0).GetSafeNormal(), true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FWalkWorld World;
		// The block reaches from x = 300 to 400 and up to z = 200, far too high to step onto. A
		// capsule of radius 42 has to stop with its centre at 258.
		World.AddBlock(FVector(WallFace + 50.0, 0.0, 100.0), FVector(50.0, 3000.0, 100.0));
		const double StandingZ = World.Location().Z;
		double AtWallY = 0.0;
		for (int32 Frame = 0; Frame < 120; ++Frame)
		{
			World.Step(1, Case.Input);
			ASSERT_LE(World.Location().X, WallFace - Radius) << "frame " << Frame << ": never into the wall";
			ASSERT_EQ(World.Location().Z, StandingZ) << "frame " << Frame << ": a wall pushes it neither up nor down";
			// Late enough for both cases: going straight it reaches the wall after about 38 frames
			// at 60 a second, at 45 degrees after about 51.
			if (Frame == 60)
			{
				EXPECT_NEAR(World.Location().X, WallFace - Radius, 0.5) << "at the wall";
				AtWallY = World.Location().Y;
			}
		}
		EXPECT_NEAR(World.Location().X, WallFace - Radius, 0.5);
		// What the collision scene's single precision leaves over is a jitter of thousandths of a centimetre
		// a frame.
		EXPECT_NEAR(World.Walker->GetVelocity().X, 0.0, 0.2) << "nothing of the speed goes into the wall";
		EXPECT_TRUE(World.Movement->IsMovingOnGround());
		if (Case.bSlides)
		{
			EXPECT_GT(World.Walker->GetVelocity().Y, 300.0) << "pushing along the wall, it slides nearly at full speed";
			EXPECT_LE(World.Speed(), 500.0 + 1e-6);
			// From frame 60 to the last, 119, there are 59 moves, each at 300 or more along the
			// wall. The wall's half length of 3000 leaves room for them.
			EXPECT_GT(World.Location().Y - AtWallY, 59 * 300.0 * World.FrameSeconds);
		}
		else
		{
			EXPECT_NEAR(World.Speed(), 0.0, 0.05);
			EXPECT_NEAR(World.Location().Y, 0.0, 0.01);
		}
	}
}

TEST(CharacterMovement, ItStepsUpWhatIsLowEnoughAndIsStoppedByWhatIsNot)
{
	constexpr double StepFace = 200.0;
	struct FCase
	{
		const char* Label;
		double Height;
		bool bClimbs;
	};
	const FCase Cases[] = {
		{"30 is under MaxStepHeight 45: it steps up", 30.0, true},
		{"60 is over it: a wall", 60.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FWalkWorld World;
		// The block starts at x = 200 and rests on the floor, with its top at Height. Its length
		// of 1000 keeps the walker on top for all 90 frames.
		World.AddBlock(FVector(StepFace + 500.0, 0.0, Case.Height / 2.0), FVector(500.0, 500.0, Case.Height / 2.0));
		World.Step(90, FVector(1.0, 0.0, 0.0));
		EXPECT_TRUE(World.Movement->IsMovingOnGround());
		if (Case.bClimbs)
		{
			// A centre beyond the face plus the radius means that the whole capsule is over the
			// block, not just its front edge.
			EXPECT_GT(World.Location().X, StepFace + Radius);
			EXPECT_GE(World.Location().Z, Case.Height + StandingZMin);
			EXPECT_LE(World.Location().Z, Case.Height + StandingZMax);
		}
		else
		{
			// Blocked by the higher step as by a wall, with the centre at 200 - 42 = 158.
			EXPECT_NEAR(World.Location().X, StepFace - Radius, 0.5);
			EXPECT_LE(World.Location().Z, StandingZMax);
		}
	}
}

TEST(CharacterMovement, PawnsBlockEachOtherAsTheirResponsesSay)
{
	constexpr double OtherX = 300.0;
	struct FCase
	{
		const char* Label;
		ECollisionResponse MoverToPawn;
		ECollisionResponse OtherToPawn;
		bool bBlocked;
	};
	const FCase Cases[] = {
		{"both block pawns", ECR_Block, ECR_Block, true},
		{"the other only overlaps pawns", ECR_Block, ECR_Overlap, false},
		{"the mover ignores pawns", ECR_Ignore, ECR_Block, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FWalkWorld World;
		// Spawned at the walker's settled height, so both capsules stand on the same floor and
		// meet side on.
		AWalkerCharacter* Other = World.SpawnWalker(FVector(OtherX, 0.0, World.Location().Z));
		// A pair blocks only if both responses say so, which is why each side is weakened in turn
		// while the other keeps blocking.
		World.Walker->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, Case.MoverToPawn);
		Other->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, Case.OtherToPawn);
		World.Step(90, FVector(1.0, 0.0, 0.0));
		if (Case.bBlocked)
		{
			// Two capsules of radius 42 touch with their centres 84 apart, so the mover stops at
			// 216.
			EXPECT_NEAR(World.Location().X, OtherX - 2.0 * Radius, 0.5) << "stopped, capsule to capsule";
			EXPECT_NEAR(World.Location().Y, 0.0, 1e-3);
		}
		else
		{
			EXPECT_GT(World.Location().X, OtherX + 2.0 * Radius) << "walked through";
		}
		EXPECT_NEAR(Other->GetActorLocation().X, OtherX, 1e-9) << "the other is not pushed";
	}
}

TEST(CharacterMovement, ItTurnsTowardItsMovementAtTheRotationRate)
{
	struct FCase
	{
		const char* Label;
		FVector Input;
		bool bOrient;
		double FinalYaw;
	};
	const FCase Cases[] = {
		{"right, turning right", FVector(0.0, 1.0, 0.0), true, 90.0},
		{"left, turning left", FVector(0.0, -1.0, 0.0), true, -90.0},
		{"not oriented to movement", FVector(0.0, 1.0, 0.0), false, 0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FWalkWorld World;
		// Replaces the value set by the walker's constructor, so that the last case can move
		// sideways without turning.
		World.Movement->bOrientRotationToMovement = Case.bOrient;
		// At 60 frames a second each frame turns it 8.33 degrees, so it faces the input after 11.
		// The frames left over show that it does not overshoot.
		for (int32 Frame = 1; Frame <= 20; ++Frame)
		{
			World.Step(1, Case.Input);
			// 500 degrees a second, the shorter way, until it faces the input.
			const double Turned = FMath::Min(500.0 * Frame * World.FrameSeconds, FMath::Abs(Case.FinalYaw));
			const double Expected = Case.FinalYaw < 0.0 ? -Turned : Turned;
			// Normalised because a left turn may be held as 270 degrees as well as -90.
			ASSERT_NEAR(FRotator::NormalizeAxis(World.Walker->GetActorRotation().Yaw), Expected, 1e-6) << "frame " << Frame;
		}
		EXPECT_EQ(World.Walker->GetActorRotation().Pitch, 0.0);
		EXPECT_EQ(World.Walker->GetActorRotation().Roll, 0.0);
	}
}

TEST(CharacterMovement, InputGathersUntilTheMovementConsumesItAndAnUnpossessedCharacterStays)
{
	FWalkWorld World;
	World.Walker->AddMovementInput(FVector(1.0, 0.0, 0.0), 0.5f);
	World.Walker->AddMovementInput(FVector(0.0, 1.0, 0.0), 0.25f);
	// The two inputs add up as vectors, each scaled by its own amount, and the sum is readable
	// from the character and its movement alike.
	EXPECT_EQ(World.Walker->GetPendingMovementInputVector(), FVector(0.5, 0.25, 0.0));
	EXPECT_EQ(World.Movement->GetPendingInputVector(), FVector(0.5, 0.25, 0.0));
	World.Step(1);
	EXPECT_EQ(World.Walker->GetPendingMovementInputVector(), FVector::ZeroVector);
	EXPECT_EQ(World.Walker->GetLastMovementInputVector(), FVector(0.5, 0.25, 0.0));
	// The input's length, 0.56, is below 1, so it scales the acceleration unclamped: 2048 × (0.5,
	// 0.25) = (1024, 512).
	EXPECT_EQ(World.Movement->GetCurrentAcceleration(), FVector(0.5, 0.25, 0.0) * 2048.0);
	EXPECT_GT(World.Walker->GetVelocity().X, 0.0);
	EXPECT_EQ(World.Walker->GetVelocity(), World.Walker->GetCapsuleComponent()->GetComponentVelocity());

	// Spawned straight from the test world, because SpawnWalker would possess it. In the air it
	// has something to do, falling, as soon as movement is allowed.
	AWalkerCharacter* Unpossessed = World.World.Spawn<AWalkerCharacter>(AWalkerCharacter::StaticClass(), FVector(500.0, 0.0, 500.0));
	const FVector Placed = Unpossessed->GetActorLocation();
	Unpossessed->AddMovementInput(FVector(1.0, 0.0, 0.0));
	World.Step(10);
	EXPECT_EQ(Unpossessed->GetActorLocation(), Placed) << "no controller, no movement";
	EXPECT_EQ(Unpossessed->GetPendingMovementInputVector(), FVector::ZeroVector) << "its input is still taken each tick";
	Unpossessed->GetCharacterMovement()->bRunPhysicsWithNoController = true;
	World.Step(10);
	EXPECT_LT(Unpossessed->GetActorLocation().Z, Placed.Z) << "allowed to, it falls";
}
