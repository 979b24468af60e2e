/*
 * Tests the engine's navigation in small worlds of box geometry: paths, point projection, the
 * agent's radius, rebuilding, and what counts as an obstacle. Each test spawns its boxes, bounds
 * and characters first and then calls BeginPlay, which builds the mesh from what is present and
 * fills NavSys and NavMesh. A later change to the level is followed by a call to NavSys->Build.
 * The level fixture adds a common floor, wall and yard, and two parameterised fixtures run one
 * test body over a table of cases.
 */
#include "GameFramework/Character.h"
#include "Components/CapsuleComponent.h"
#include "NavigationTestWorld.h"

namespace
{
	// A floor reaching past the bounds' +X side, a wall between Start and Goal, and a walled-in yard.
	const FNavTestBox Floor{ FVector(0.0, 0.0, -10.0), FVector(2000.0, 1000.0, 10.0) };
	const FVector BoundsCentre(0.0, 0.0, 100.0);
	// The bounds span X from -1200 to 1200, so the floor between 1200 and 2000 gets no mesh. In Y
	// they reach 1100, past the floor's edge at 1000, and in Z from -200 to 400, around the
	// floor's top at 0.
	const FVector BoundsExtent(1200.0, 1100.0, 300.0);
	// The wall fills X from -420 to -380 and Y from -500 to 500. The line from Start to Goal
	// crosses it at its middle, so a path has to go round an end at Y of about 500 or -500.
	const FNavTestBox Wall{ FVector(-400.0, 0.0, 100.0), FVector(20.0, 500.0, 100.0) };
	const FVector Start(-800.0, 0.0, 0.0);
	const FVector Goal(0.0, 0.0, 0.0);
	// The outer outline, walls included: X from 360 to 840 and Y from 260 to 740. DistanceAcross
	// is 0 for a point inside the yard or on its walls.
	const FNavTestBox Yard{ FVector(600.0, 500.0, 100.0), FVector(240.0, 240.0, 100.0) };
	// The walls overlap at the corners, which leaves no gap, and enclose X from 400 to 800 and Y
	// from 300 to 700. That is wide enough for a piece of mesh to remain inside.
	const FNavTestBox YardWalls[] = {
		{ FVector(600.0, 720.0, 100.0), FVector(240.0, 20.0, 100.0) },
		{ FVector(600.0, 280.0, 100.0), FVector(240.0, 20.0, 100.0) },
		{ FVector(820.0, 500.0, 100.0), FVector(20.0, 240.0, 100.0) },
		{ FVector(380.0, 500.0, 100.0), FVector(20.0, 240.0, 100.0) },
	};

	class FNavigationLevelTest : public FNavigationWorldTest
	{
	protected:
		// Call this before BeginPlay, since the mesh is built from what the world holds at that
		// moment.
		void SpawnLevel()
		{
			SpawnBox(Floor);
			SpawnBox(Wall);
			for (const FNavTestBox& YardWall : YardWalls)
			{
				SpawnBox(YardWall);
			}
			SpawnBounds(BoundsCentre, BoundsExtent);
		}

		// A path's corners may cut a rounded corner of the walkable area by the contours' simplification.
		double ClearanceTolerance() const { return 1.5 * NavMesh->CellSize; }
	};
}

TEST_F(FNavigationLevelTest, PathGoesAroundTheWallAndEndsAtTheGoal)
{
	SpawnLevel();
	BeginPlay();
	// NavMesh is null when the world has no default navigation data or data of another class, so
	// this must hold before the pointer is used.
	ASSERT_NE(NavMesh, nullptr);
	EXPECT_GT(NavMesh->GetNavMeshPolyCount(), 0);

	const UNavigationPath* Path = FindPath(Start, Goal);
	ASSERT_NE(Path, nullptr);
	ASSERT_TRUE(Path->IsValid());
	EXPECT_FALSE(Path->IsPartial());
	// Three points are the fewest for a detour: the start, at least one corner and the goal.
	ASSERT_GE(Path->PathPoints.Num(), 3) << "a straight line would cross the wall";
	EXPECT_NEAR(Path->PathPoints[0].X, Start.X, 1.0);
	EXPECT_NEAR(Path->PathPoints[0].Y, Start.Y, 1.0);
	EXPECT_NEAR(Path->PathPoints.Last().X, Goal.X, 1.0);
	EXPECT_NEAR(Path->PathPoints.Last().Y, Goal.Y, 1.0);
	// The straight line is 800 units, so the path must exceed 900. Even a path touching the wall's
	// corners at Y of 500 takes about 628 + 40 + 628 = 1296 units.
	EXPECT_GT(Path->GetPathLength(), FVector::Dist(Start, Goal) + 100.0);
	// ClearanceOf returns the largest double for a path of fewer than two points, so this says
	// something only after the count above. It samples about once a unit, and a segment through
	// the 40 units of wall would give 0.
	EXPECT_GT(ClearanceOf(Path->PathPoints, Wall), 0.0);
	for (const FVector& Point : Path->PathPoints)
	{
		// The floor's top is at Z of 0, and the mesh holds heights in steps of CellHeight, so a
		// point may lie slightly off it.
		EXPECT_NEAR(Point.Z, 0.0, 2.0 * NavMesh->CellHeight) << Point;
	}
}

namespace
{
	struct FAgentCase
	{
		// Used as the suffix of the test's name, so it must be unique and made of letters, digits
		// and underscores.
		const char* Name;
		// No character when 0.
		float CapsuleRadius;
		// The radius the mesh must take, and so the distance its paths must keep from the wall.
		float ExpectedRadius;
	};

	// GoogleTest finds this by the type's namespace and prints the case's name in place of its raw
	// bytes.
	void PrintTo(const FAgentCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// WithParamInterface adds the parameter alone. The level fixture already derives from
	// testing::Test, and TestWithParam would bring in that base a second time.
	class FNavigationAgentTest : public FNavigationLevelTest, public ::testing::WithParamInterface<FAgentCase>
	{
	};
}

// The character is spawned and sized before BeginPlay, because the build takes the agent's radius
// from the characters it finds. The radius is checked on the mesh and in its configuration, then
// by its effect on a path.
TEST_P(FNavigationAgentTest, AgentComesFromTheCharactersAndKeepsPathsAwayFromWalls)
{
	const FAgentCase& Case = GetParam();
	SpawnLevel();
	if (Case.CapsuleRadius > 0.f)
	{
		// Standing where the path starts: pawns are never obstacles of the mesh.
		ACharacter* Character = TestWorld.Spawn<ACharacter>(ACharacter::StaticClass(), Start + FVector(0.0, 0.0, 100.0));
		// With a half height of 100 and its centre at Z of 100, the capsule stands on the floor.
		// The half height also stays above the largest radius tested, 90.
		Character->GetCapsuleComponent()->SetCapsuleSize(Case.CapsuleRadius, 100.f);
	}
	BeginPlay();
	ASSERT_NE(NavMesh, nullptr);
	EXPECT_FLOAT_EQ(NavMesh->AgentRadius, Case.ExpectedRadius);
	EXPECT_FLOAT_EQ(NavMesh->GetConfig().AgentRadius, Case.ExpectedRadius);

	const UNavigationPath* Path = FindPath(Start, Goal);
	ASSERT_TRUE(Path && Path->IsValid());
	EXPECT_FALSE(Path->IsPartial());
	// Samples the segments as well as the corners. For a radius of 90 the path must stay 90 units
	// from the wall, less one and a half cells.
	EXPECT_GE(ClearanceOf(Path->PathPoints, Wall), Case.ExpectedRadius - ClearanceTolerance());
	for (const FVector& Point : Path->PathPoints)
	{
		// Checks each corner by itself, so that a failure prints the point that came too near.
		EXPECT_GE(Wall.DistanceAcross(Point), Case.ExpectedRadius - ClearanceTolerance()) << Point;
	}
}

// The radius of 34 is expected with no character in the world. The radii of 90 and 20 lie on
// either side of it, which shows that the character's size replaces the default both upwards and
// downwards.
INSTANTIATE_TEST_SUITE_P(Agents, FNavigationAgentTest,
	::testing::Values(FAgentCase{ "NoCharacterTakesTheEnginesDefaultAgent", 0.f, 34.f }, FAgentCase{ "CharacterOfRadius90", 90.f, 90.f },
		FAgentCase{ "CharacterOfRadius20StillGetsItsOwnRadius", 20.f, 20.f }),
	[](const ::testing::TestParamInfo<FAgentCase>& Info) { return std::string(Info.param.Name); });

// Projects points above, below and beside the mesh, and compares both the answer and the projected
// place.
TEST_F(FNavigationLevelTest, PointsProjectOntoTheMeshInsideTheBoundsOnly)
{
	SpawnLevel();
	BeginPlay();
	ASSERT_NE(NavMesh, nullptr);
	struct FCase
	{
		const char* Name;
		FVector Point;
		// INVALID_NAVEXTENT asks for the default search extent in place of one given by the
		// caller.
		FVector Extent;
		bool bOnMesh;
	};
	// The first four points share an X and Y clear of the wall and differ in height and extent:
	// 150 units off is found by default, 1000 is not, and an extent of 1200 reaches it. X of 1000
	// is inside the bounds' side at 1200, while 1600 still has floor beneath it but no mesh.
	const FCase Cases[] = {
		{ "above the floor, within the default extent", FVector(-800.0, -600.0, 150.0), INVALID_NAVEXTENT, true },
		{ "beside the floor, within the default extent", FVector(-800.0, -600.0, -150.0), INVALID_NAVEXTENT, true },
		{ "too far above for the default extent", FVector(-800.0, -600.0, 1000.0), INVALID_NAVEXTENT, false },
		{ "far above, with an extent that reaches", FVector(-800.0, -600.0, 1000.0), FVector(50.0, 50.0, 1200.0), true },
		{ "beside the floor and past the wall's walkable margin", FVector(1000.0, 0.0, 20.0), INVALID_NAVEXTENT, true },
		{ "on the floor outside the bounds", FVector(1600.0, 0.0, 20.0), INVALID_NAVEXTENT, false },
		{ "outside the floor and the bounds", FVector(5000.0, 5000.0, 0.0), INVALID_NAVEXTENT, false },
	};
	for (const FCase& Case : Cases)
	{
		// Adds the case's name to a failure inside the loop, including one that ends the test.
		SCOPED_TRACE(Case.Name);
		FNavLocation Projected;
		// A wrong answer ends the test here, since the checks below read the location that a
		// successful projection fills in.
		ASSERT_EQ(NavSys->ProjectPointToNavigation(Case.Point, Projected, Case.Extent), Case.bOnMesh);
		if (Case.bOnMesh)
		{
			// These points lie straight above or below the mesh, so the projection may change Z
			// but must keep X and Y.
			EXPECT_NEAR(Projected.Location.X, Case.Point.X, 1.0);
			EXPECT_NEAR(Projected.Location.Y, Case.Point.Y, 1.0);
			EXPECT_NEAR(Projected.Location.Z, 0.0, 2.0 * NavMesh->CellHeight);
			EXPECT_TRUE(Projected.HasNodeRef());
		}
	}
}

// The yard's floor has mesh but no way in, so a path towards it must stop outside. The same
// request is then made as a query that refuses partial paths.
TEST_F(FNavigationLevelTest, UnreachableGoalGivesAPartialPathEndingNearIt)
{
	SpawnLevel();
	BeginPlay();
	ASSERT_NE(NavMesh, nullptr);
	const FVector InYard(Yard.Centre.X, Yard.Centre.Y, 0.0);
	FNavLocation OnYardFloor;
	// Without mesh at the goal, the path could fail for want of an end to aim at, and the test
	// would not show a goal that exists but is cut off.
	ASSERT_TRUE(NavSys->ProjectPointToNavigation(InYard, OnYardFloor)) << "the yard has a mesh of its own, cut off by its walls";

	const UNavigationPath* Path = FindPath(Start, InYard);
	ASSERT_TRUE(Path && Path->IsValid());
	EXPECT_TRUE(Path->IsPartial());
	const FVector End = Path->PathPoints.Last();
	EXPECT_GT(Yard.DistanceAcross(End), 0.0) << "the path ends outside the yard's walls: " << End;
	// The agent's centre cannot come nearer to the outer face than its radius, and two cells allow
	// for the grid. A path that gave up far from the yard fails here.
	EXPECT_LE(Yard.DistanceAcross(End), NavMesh->AgentRadius + 2.0 * NavMesh->CellSize) << End;
	EXPECT_GT(ClearanceOf(Path->PathPoints, Wall), 0.0);

	FPathFindingQuery Query(nullptr, *NavMesh, Start, InYard);
	// The query allows partial paths until told otherwise, so this first call succeeds in part.
	EXPECT_TRUE(NavSys->FindPathSync(Query).IsPartial());
	Query.SetAllowPartialPaths(false);
	// The same query now fails outright and carries no path, not even the part that could be
	// walked.
	const FPathFindingResult Refused = NavSys->FindPathSync(Query);
	EXPECT_EQ(Refused.Result, ENavigationQueryResult::Fail);
	EXPECT_FALSE(Refused.Path.IsValid());
}

TEST_F(FNavigationLevelTest, RandomReachablePointsLieOnTheMeshWithinReach)
{
	SpawnLevel();
	BeginPlay();
	ASSERT_NE(NavMesh, nullptr);
	// A fixed seed starts the engine's random stream at the same place in each run, so a failing
	// draw can be repeated.
	FMath::RandInit(7);
	for (int32 Draw = 0; Draw < 20; ++Draw)
	{
		FNavLocation Random;
		// The circle round Start covers X from -1100 to -500. It stays inside the bounds at -1200
		// and short of the wall at -420.
		ASSERT_TRUE(NavSys->GetRandomReachablePointInRadius(Start, 300.f, Random));
		FNavLocation Projected;
		// The extent is one unit across, so the projection succeeds only for a point that already
		// lies on the mesh.
		ASSERT_TRUE(NavSys->ProjectPointToNavigation(Random.Location, Projected, FVector(1.0, 1.0, 2.0 * NavMesh->CellHeight)));
		const UNavigationPath* Path = FindPath(Start, Random.Location);
		ASSERT_TRUE(Path && Path->IsValid());
		// A complete path from Start is what makes the point reachable.
		EXPECT_FALSE(Path->IsPartial()) << Random.Location;
	}
}

// With no bounds volume no navigation data is made, so NavMesh stays null and the test works
// through NavSys.
TEST_F(FNavigationWorldTest, LevelWithoutBoundsHasNoMeshAndItsQueriesFail)
{
	SpawnBox(Floor);
	BeginPlay();
	EXPECT_EQ(NavSys->GetDefaultNavDataInstance(), nullptr);
	const UNavigationPath* Path = FindPath(Start, Goal);
	// A failed search still returns a path object. Callers must ask IsValid and not rely on a null
	// pointer.
	ASSERT_NE(Path, nullptr);
	EXPECT_FALSE(Path->IsValid());
	EXPECT_FALSE(Path->IsPartial());
	EXPECT_EQ(Path->PathPoints.Num(), 0);
	FNavLocation Location;
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(Start, Location));
	EXPECT_FALSE(NavSys->GetRandomReachablePointInRadius(Start, 500.f, Location));
	// There is no mesh to give the query's constructor, so the two ends are set by hand on an
	// empty query.
	FPathFindingQuery Query;
	Query.StartLocation = Start;
	Query.EndLocation = Goal;
	EXPECT_FALSE(NavSys->FindPathSync(Query).IsSuccessful());
}

// The volumes cover X from -900 to -300 and from 300 to 900 over one unbroken floor. The gap of
// 600 units comes from the bounds alone, and its middle is 300 units from either mesh.
TEST_F(FNavigationWorldTest, MeshCoversTheUnionOfTheBoundsAndNoGapBetweenThem)
{
	SpawnBox(Floor);
	SpawnBounds(FVector(-600.0, 0.0, 0.0), FVector(300.0, 300.0, 200.0));
	SpawnBounds(FVector(600.0, 0.0, 0.0), FVector(300.0, 300.0, 200.0));
	BeginPlay();
	ASSERT_NE(NavMesh, nullptr);
	FNavLocation Location;
	EXPECT_TRUE(NavSys->ProjectPointToNavigation(FVector(-600.0, 0.0, 0.0), Location));
	EXPECT_TRUE(NavSys->ProjectPointToNavigation(FVector(600.0, 0.0, 0.0), Location));
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector(0.0, 0.0, 0.0), Location)) << "the floor between the volumes";
	const UNavigationPath* Path = FindPath(FVector(-600.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0));
	ASSERT_TRUE(Path && Path->IsValid());
	EXPECT_TRUE(Path->IsPartial()) << "the volumes hold two meshes with no way between them";
}

// BeginPlay finds no bounds here and leaves the NavMesh member null. Later builds do not update
// that member, so each check asks NavSys for the current data.
TEST_F(FNavigationWorldTest, BuildAgainFollowsTheBoundsOfTheWorldNow)
{
	SpawnBox(Floor);
	BeginPlay();
	EXPECT_EQ(NavSys->GetDefaultNavDataInstance(), nullptr);
	ANavMeshBoundsVolume* Volume = SpawnBounds(FVector::ZeroVector, FVector(500.0, 500.0, 200.0));
	NavSys->Build();
	FNavLocation Location;
	EXPECT_TRUE(NavSys->ProjectPointToNavigation(FVector::ZeroVector, Location));
	Volume->Destroy();
	// With the last volume gone, the rebuild must drop the navigation data itself and not keep the
	// mesh built before.
	NavSys->Build();
	EXPECT_EQ(NavSys->GetDefaultNavDataInstance(), nullptr);
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector::ZeroVector, Location));
}

TEST_F(FNavigationWorldTest, BuildAgainCountsTheMeshItMakesNow)
{
	AStaticMeshActor* FloorActor = SpawnBox(Floor);
	SpawnBounds(FVector(-600.0, 0.0, 0.0), FVector(300.0, 300.0, 200.0));
	BeginPlay();
	ASSERT_NE(NavMesh, nullptr);
	// Kept as a number, because the same mesh actor is rebuilt below and its count changes.
	const int32 OneVolume = NavMesh->GetNavMeshPolyCount();
	ASSERT_GT(OneVolume, 0);
	FNavLocation Location;
	// The floor reaches this point, but the second volume is not there yet. The same query
	// succeeds after the rebuild.
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector(600.0, 0.0, 0.0), Location));

	SpawnBounds(FVector(600.0, 0.0, 0.0), FVector(300.0, 300.0, 200.0));
	NavSys->Build();
	// The NavMesh pointer taken at BeginPlay stays usable because the rebuild reuses the actor.
	ASSERT_EQ(NavSys->GetDefaultNavDataInstance(), NavMesh) << "the same mesh actor is built again";
	EXPECT_GT(NavMesh->GetNavMeshPolyCount(), OneVolume);
	EXPECT_TRUE(NavSys->ProjectPointToNavigation(FVector(600.0, 0.0, 0.0), Location));

	// Nothing walkable is left inside the bounds: a mesh of no polygons, which has no navigation.
	FloorActor->Destroy();
	NavSys->Build();
	// The volumes remain, so the mesh actor does too. Removing the bounds, by contrast, leaves no
	// navigation data at all.
	ASSERT_EQ(NavSys->GetDefaultNavDataInstance(), NavMesh);
	EXPECT_EQ(NavMesh->GetNavMeshPolyCount(), 0);
	EXPECT_FALSE(NavMesh->HasNavigation());
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector(-600.0, 0.0, 0.0), Location));
	// Both ends lie where the first volume had mesh, so a path here would come from polygons of an
	// earlier build.
	const UNavigationPath* Path = FindPath(FVector(-600.0, 0.0, 0.0), FVector(-500.0, 0.0, 0.0));
	ASSERT_NE(Path, nullptr);
	EXPECT_FALSE(Path->IsValid());
}

namespace
{
	// How the wall is set up before the build. The box stays in the same place in each setting.
	enum class EWallSetting
	{
		BlocksPawns,
		OverlapsPawns,
		NoCollision,
		CarriedByAPawn,
	};

	struct FWallCase
	{
		const char* Name;
		EWallSetting Setting;
		// True when the path must go round the wall, false when it must run straight through it.
		bool bObstacle;
	};

	void PrintTo(const FWallCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FNavigationGeometryTest : public FNavigationWorldTest, public ::testing::WithParamInterface<FWallCase>
	{
	};
}

// The wall is changed before BeginPlay, so the build sees its final state. Whether it counted is
// read from the path: a straight line from Start to Goal passes through the wall's box.
TEST_P(FNavigationGeometryTest, OnlyWhatBlocksPawnsAndStaysPutIsAnObstacle)
{
	const FWallCase& Case = GetParam();
	SpawnBox(Floor);
	SpawnBounds(BoundsCentre, BoundsExtent);
	UStaticMeshComponent* WallMesh = SpawnBox(Wall)->GetStaticMeshComponent();
	switch (Case.Setting)
	{
	case EWallSetting::OverlapsPawns:
		// Changes the response to pawns alone and leaves the component's collision enabled.
		WallMesh->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
		break;
	case EWallSetting::NoCollision:
		WallMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		break;
	case EWallSetting::CarriedByAPawn:
		// The character stands above the wall's top at 200. Keeping the world transform leaves the
		// wall across the path, so that only the attachment differs from the blocking case.
		WallMesh->AttachToComponent(TestWorld.Spawn<ACharacter>(ACharacter::StaticClass(), FVector(-400.0, 0.0, 300.0))->GetRootComponent(),
			FAttachmentTransformRules::KeepWorldTransform);
		break;
	// BlocksPawns comes here: the wall as SpawnBox made it is the blocking case.
	default:
		break;
	}
	BeginPlay();
	ASSERT_NE(NavMesh, nullptr);
	const UNavigationPath* Path = FindPath(Start, Goal);
	ASSERT_TRUE(Path && Path->IsValid());
	// A straight path has just its two ends, and a third point means a detour. The clearance below
	// confirms it, being 0 when a sample falls inside the wall's box.
	EXPECT_EQ(Path->PathPoints.Num() > 2, Case.bObstacle);
	EXPECT_EQ(ClearanceOf(Path->PathPoints, Wall) > 0.0, Case.bObstacle);
}

INSTANTIATE_TEST_SUITE_P(Walls, FNavigationGeometryTest,
	::testing::Values(FWallCase{ "BlocksPawns", EWallSetting::BlocksPawns, true }, FWallCase{ "OverlapsPawns", EWallSetting::OverlapsPawns, false },
		FWallCase{ "NoCollision", EWallSetting::NoCollision, false }, FWallCase{ "CarriedByAPawn", EWallSetting::CarriedByAPawn, false }),
	[](const ::testing::TestParamInfo<FWallCase>& Info) { return std::string(Info.param.Name); });

// The bounds are 2,000,000 units a side. A mesh of 16384 tiles, or 128 by 128, would need tiles of
// 15625 units to cover them. The build must report this and leave the mesh empty.
TEST_F(FNavigationWorldTest, BoundsTooLargeToTileAreAnErrorAndLeaveNoMesh)
{
	// Starts before BeginPlay so that it catches what the build logs.
	FLogCapture Log;
	SpawnBox(Floor);
	SpawnBounds(FVector::ZeroVector, FVector(1.0e6, 1.0e6, 200.0));
	BeginPlay();
	// The mesh actor exists even though its build failed, so HasNavigation and not the pointer
	// tells whether it can be used.
	ASSERT_NE(NavMesh, nullptr);
	EXPECT_FALSE(NavMesh->HasNavigation());
	FNavLocation Location;
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector::ZeroVector, Location));
	// One error for the whole build, not one for each tile or query.
	ASSERT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 1);
	const bool bNamesTheTiles = Log.GetLines().ContainsByPredicate(
		[](const FLogCapture::FLine& Line) { return Line.Verbosity == ELogVerbosity::Error && Line.Text.Contains(TEXT("more than the 16384 a mesh holds")); });
	EXPECT_TRUE(bNamesTheTiles);
}
