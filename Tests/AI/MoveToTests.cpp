// AI moves through the controller's path following: reaching a location or an actor within the
// acceptance radius, following an actor that moves, a new move replacing the one under way, stopping,
// and failing where there is no navigation.
#include "AITestWorld.h"
#include "AIWalkerPossessedWhenSpawned.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "Navigation/PathFollowingComponent.h"

namespace
{
	constexpr double AgentRadius = 42.0;
	constexpr float Acceptance = 25.f;

	struct FFinishedMove
	{
		FAIRequestID Id;
		FPathFollowingResult Result;
		FVector Where;
	};

	// A floor, and on it a walker that an AI controller possessed when it was spawned, settled. Every
	// move's end is noted with where the walker was.
	class FMoveWorld
	{
	public:
		FMoveWorld()
		{
			World.BeginPlay();
			AITest::AddFloor(World);
			Walker = AITest::SpawnWalker<AAIWalkerPossessedWhenSpawned>(World, FVector(0.0, 0.0, AITest::StandZ));
			Controller = Cast<AAIController>(Walker->GetController());
			check(Controller);
			Controller->GetPathFollowingComponent()->OnRequestFinished.AddLambda(
				[this](FAIRequestID Id, const FPathFollowingResult& Result) { Finished.Add({Id, Result, Walker->GetNavAgentLocation()}); });
			World.Step(2);
		}

		// A straight move, as the engine's abstract navigation gives one without pathfinding; this world has
		// no navigation mesh to put the goal on.
		static FAIMoveRequest Straight(FAIMoveRequest Request)
		{
			return Request.SetUsePathfinding(false).SetProjectGoalLocation(false).SetAcceptanceRadius(Acceptance);
		}

		// Steps until a move ends or the seconds run out; true if one ended.
		bool StepUntilFinished(double Seconds)
		{
			const int32 Before = Finished.Num();
			for (int32 Frame = 0; Frame < World.FramesFor(Seconds) && Finished.Num() == Before; ++Frame)
			{
				World.Step(1);
			}
			return Finished.Num() > Before;
		}

		FTestWorld World;
		AAIWalkerPossessedWhenSpawned* Walker = nullptr;
		AAIController* Controller = nullptr;
		TArray<FFinishedMove> Finished;
	};
}

TEST(AIMoveTo, ReachesALocationWithinTheAcceptanceRadiusAndTheAgentsRadius)
{
	FMoveWorld Move;
	const FVector Goal(800.0, 300.0, 0.0);
	const FPathFollowingRequestResult Request = Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(Goal)));
	ASSERT_EQ(Request.Code, EPathFollowingRequestResult::RequestSuccessful);
	EXPECT_EQ(Move.Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
	ASSERT_TRUE(Move.StepUntilFinished(5.0));

	const FFinishedMove& Done = Move.Finished.Last();
	EXPECT_EQ(Done.Id, Request.MoveId);
	EXPECT_TRUE(Done.Result.IsSuccess());
	const double Reach = Acceptance + AgentRadius * 1.1;
	EXPECT_LE(FVector::DistXY(Done.Where, Goal), Reach);
	// It stopped at the edge of the reach, not on the goal.
	EXPECT_GT(FVector::DistXY(Done.Where, Goal), Reach - 15.0);
	EXPECT_EQ(Move.Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
	EXPECT_TRUE(Move.Walker->GetCharacterMovement()->IsMovingOnGround());
}

TEST(AIMoveTo, ReachesAGoalActorWhenTheirCylindersComeWithinTheAcceptanceRadius)
{
	FMoveWorld Move;
	AAIWalker* Target = AITest::SpawnWalker(Move.World, FVector(700.0, -400.0, AITest::StandZ));
	Move.World.Step(2);
	const FPathFollowingRequestResult Request = Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest().SetGoalActor(Target)));
	ASSERT_EQ(Request.Code, EPathFollowingRequestResult::RequestSuccessful);
	ASSERT_TRUE(Move.StepUntilFinished(5.0));
	EXPECT_TRUE(Move.Finished.Last().Result.IsSuccess());
	const double Gap = FVector::DistXY(Move.Finished.Last().Where, Target->GetNavAgentLocation());
	EXPECT_LE(Gap, Acceptance + AgentRadius + AgentRadius * 1.1);
	EXPECT_GT(Gap, AgentRadius * 2.0);
}

TEST(AIMoveTo, FollowsAGoalActorThatMovesAndPlansAgainOnlyBeyondTheTolerance)
{
	FMoveWorld Move;
	AAIWalker* Target = AITest::SpawnWalker(Move.World, FVector(1500.0, 0.0, AITest::StandZ));
	Move.World.Step(2);
	ASSERT_EQ(Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(Target))).Code, EPathFollowingRequestResult::RequestSuccessful);
	UPathFollowingComponent* Following = Move.Controller->GetPathFollowingComponent();
	const FVector PlannedEnd = Following->GetPath()->GetEndLocation();

	// Within the tolerance the path stays as planned, though the walker heads for the actor itself.
	Target->SetActorLocation(Target->GetActorLocation() + FVector(0.0, 80.0, 0.0));
	Move.World.Step(1);
	EXPECT_EQ(Following->GetPath()->GetEndLocation(), PlannedEnd);
	EXPECT_NEAR(Following->GetCurrentTargetLocation().Y, 80.0, 1.0);

	// Beyond it the path is planned again to where the actor is.
	Target->SetActorLocation(Target->GetActorLocation() + FVector(0.0, 100.0, 0.0));
	Move.World.Step(1);
	EXPECT_NEAR(Following->GetPath()->GetEndLocation().Y, 180.0, 1.0);

	// The actor walks off sideways at 150 a second; the walker catches it where it is.
	for (int32 Frame = 0; Frame < 600 && Move.Finished.IsEmpty(); ++Frame)
	{
		Target->SetActorLocation(Target->GetActorLocation() + FVector(0.0, 150.0 / 60.0, 0.0));
		Move.World.Step(1);
	}
	ASSERT_EQ(Move.Finished.Num(), 1);
	EXPECT_TRUE(Move.Finished[0].Result.IsSuccess());
	EXPECT_GT(Target->GetActorLocation().Y, 400.0);
	EXPECT_LE(FVector::DistXY(Move.Finished[0].Where, Target->GetNavAgentLocation()), Acceptance + AgentRadius * 2.1 + 5.0);
}

TEST(AIMoveTo, ANewMoveReplacesTheOneUnderWayWhichEndsAborted)
{
	FMoveWorld Move;
	const FPathFollowingRequestResult First = Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(FVector(1500.0, 0.0, 0.0))));
	Move.World.Step(20);
	const FVector Second(0.0, 900.0, 0.0);
	const FPathFollowingRequestResult Next = Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(Second)));
	ASSERT_EQ(Move.Finished.Num(), 1);
	EXPECT_EQ(Move.Finished[0].Id, First.MoveId);
	EXPECT_EQ(Move.Finished[0].Result.Code, EPathFollowingResult::Aborted);
	EXPECT_TRUE(Move.Finished[0].Result.HasFlag(FPathFollowingResultFlags::NewRequest));
	EXPECT_NE(Next.MoveId, First.MoveId);

	ASSERT_TRUE(Move.StepUntilFinished(6.0));
	EXPECT_EQ(Move.Finished[1].Id, Next.MoveId);
	EXPECT_TRUE(Move.Finished[1].Result.IsSuccess());
	EXPECT_LE(FVector::DistXY(Move.Finished[1].Where, Second), Acceptance + AgentRadius * 1.1);
}

TEST(AIMoveTo, TheEventLogShowsEachMoveOfThePawnWhenItStartsAndWhenItEnds)
{
	FMoveWorld Move;
	AAIWalker* Target = AITest::SpawnWalker(Move.World, FVector(0.0, 900.0, AITest::StandZ));
	Move.World.Step(2);
	Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(FVector(1500.0, 0.0, 0.0))));
	Move.World.Step(20);
	Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(Target)));
	ASSERT_TRUE(Move.StepUntilFinished(6.0));
	Move.World.Step(30);
	// Done at once, and failed at once for want of navigation: both end as soon as they are asked.
	Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(Target)));
	Move.Controller->MoveTo(FAIMoveRequest(FVector(1000.0, 0.0, 0.0)).SetProjectGoalLocation(false));

	TArray<FString> Texts;
	for (const FGameEventRecord& Record : Move.World.GetEvents().GetRecordsOfCategory(FName(TEXT("AI"))))
	{
		EXPECT_EQ(Record.Source, Move.Walker->GetPathName()) << "the pawn moves, not its controller";
		EXPECT_TRUE(Record.bHasLocation);
		Texts.Add(Record.Text);
	}
	const FString ToTarget = FString(TEXT("Move to ")) + Target->GetName();
	EXPECT_EQ(Texts, (TArray<FString>{TEXT("Move to (X=1500.000 Y=0.000 Z=0.000)"), TEXT("Move Aborted"), ToTarget, TEXT("Move Success"),
						 TEXT("Move Success"), TEXT("Move Invalid")}))
		<< "following the path and the goal actor adds nothing";
}

TEST(AIMoveTo, StopMovementAbortsTheMoveAndThePawnBrakesToAStop)
{
	FMoveWorld Move;
	const FPathFollowingRequestResult Request = Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(FVector(2000.0, 0.0, 0.0))));
	Move.World.Step(30);
	ASSERT_GT(Move.Walker->GetVelocity().Size2D(), 100.0);
	Move.Controller->StopMovement();
	ASSERT_EQ(Move.Finished.Num(), 1);
	EXPECT_EQ(Move.Finished[0].Id, Request.MoveId);
	EXPECT_EQ(Move.Finished[0].Result.Code, EPathFollowingResult::Aborted);
	EXPECT_TRUE(Move.Finished[0].Result.HasFlag(FPathFollowingResultFlags::MovementStop));
	Move.World.StepSeconds(1.0);
	EXPECT_EQ(Move.Walker->GetVelocity().Size2D(), 0.0);
	EXPECT_LT(Move.Walker->GetActorLocation().X, 1000.0);
	// Nothing is left to stop.
	Move.Controller->StopMovement();
	EXPECT_EQ(Move.Finished.Num(), 1);
}

TEST(AIMoveTo, IsDoneAtOnceAtTheGoalAndFailsWithoutNavigationOrAGoal)
{
	FMoveWorld Move;
	const FVector Here = Move.Walker->GetNavAgentLocation();
	const FPathFollowingRequestResult AtGoal =
		Move.Controller->MoveTo(FAIMoveRequest(Here + FVector(30.0, 0.0, 0.0)).SetProjectGoalLocation(false).SetAcceptanceRadius(Acceptance));
	EXPECT_EQ(AtGoal.Code, EPathFollowingRequestResult::AlreadyAtGoal);
	ASSERT_EQ(Move.Finished.Num(), 1);
	EXPECT_TRUE(Move.Finished[0].Result.IsSuccess());

	// Pathfinding asks the world's navigation, and this world has no mesh: neither to put the goal on nor
	// to find a way.
	EXPECT_EQ(Move.Controller->MoveTo(FAIMoveRequest(FVector(1000.0, 0.0, 0.0))).Code, EPathFollowingRequestResult::Failed);
	EXPECT_EQ(Move.Controller->MoveTo(FAIMoveRequest(FVector(1000.0, 0.0, 0.0)).SetProjectGoalLocation(false)).Code,
		EPathFollowingRequestResult::Failed);
	AAIWalker* Other = AITest::SpawnWalker(Move.World, FVector(0.0, 900.0, AITest::StandZ));
	EXPECT_EQ(Move.Controller->MoveTo(FAIMoveRequest(Other)).Code, EPathFollowingRequestResult::Failed);
	ASSERT_EQ(Move.Finished.Num(), 4);
	EXPECT_EQ(Move.Finished[1].Result.Code, EPathFollowingResult::Invalid);
	EXPECT_EQ(Move.Finished[3].Result.Code, EPathFollowingResult::Invalid);
	EXPECT_EQ(Move.Controller->GetMoveStatus(), EPathFollowingStatus::Idle);

	AAIWalker* Target = AITest::SpawnWalker(Move.World, FVector(900.0, 0.0, AITest::StandZ));
	ASSERT_EQ(Move.Controller->MoveTo(FMoveWorld::Straight(FAIMoveRequest(Target))).Code, EPathFollowingRequestResult::RequestSuccessful);
	Move.World.Step(10);
	// The goal actor going away ends the move.
	Target->Destroy();
	Move.World.Step(1);
	ASSERT_EQ(Move.Finished.Num(), 5);
	EXPECT_EQ(Move.Finished[4].Result.Code, EPathFollowingResult::Aborted);
	// A request for an actor that is gone is no request.
	EXPECT_EQ(Move.Controller->MoveTo(FAIMoveRequest(Target)).Code, EPathFollowingRequestResult::Failed);
	EXPECT_EQ(Move.Controller->MoveTo(FAIMoveRequest()).Code, EPathFollowingRequestResult::Failed);
}

TEST(AIMoveTo, GoesAroundAWallAlongTheNavigationMesh)
{
	// The level as it stands when play begins: a floor, a wall across the way and navigation bounds over
	// both; the walker is there too, so that the mesh is made for its size.
	FTestWorld World;
	AITest::AddFloor(World);
	AITest::AddWall(World, FVector(0.0, 0.0, 200.0), FVector(25.0, 600.0, 200.0));
	ANavMeshBoundsVolume* Bounds = World.Spawn<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FVector(0.0, 0.0, 100.0));
	Bounds->BrushExtent = FVector(1500.0, 1500.0, 300.0);
	AAIWalkerPossessedWhenSpawned* Walker = AITest::SpawnWalker<AAIWalkerPossessedWhenSpawned>(World, FVector(-500.0, 0.0, AITest::StandZ));
	World.BeginPlay();
	World.Step(2);
	AAIController* Controller = Cast<AAIController>(Walker->GetController());
	ASSERT_NE(Controller, nullptr);
	TArray<FPathFollowingResult> Results;
	Controller->GetPathFollowingComponent()->OnRequestFinished.AddLambda(
		[&Results](FAIRequestID, const FPathFollowingResult& Result) { Results.Add(Result); });

	const FVector Goal(500.0, 0.0, 0.0);
	FNavPathSharedPtr Path;
	ASSERT_EQ(Controller->MoveTo(FAIMoveRequest(Goal).SetAcceptanceRadius(Acceptance), &Path).Code, EPathFollowingRequestResult::RequestSuccessful);
	ASSERT_TRUE(Path.IsValid());
	EXPECT_GT(Path->GetPathPoints().Num(), 2);
	EXPECT_FALSE(Path->IsPartial());

	double WidestY = 0.0;
	for (int32 Frame = 0; Frame < World.FramesFor(10.0) && Results.IsEmpty(); ++Frame)
	{
		World.Step(1);
		WidestY = FMath::Max(WidestY, FMath::Abs(Walker->GetActorLocation().Y));
	}
	ASSERT_EQ(Results.Num(), 1);
	EXPECT_TRUE(Results[0].IsSuccess());
	EXPECT_GT(WidestY, 600.0);
	EXPECT_LE(FVector::DistXY(Walker->GetNavAgentLocation(), Goal), Acceptance + AgentRadius * 1.1 + 10.0);
}
