/*
 * Checks that navigation bounds described in level content reach the navigation system with both
 * their extent and their scale. The level is loaded from JSON text, its actors are spawned beside
 * a floor, and points are then projected onto the mesh built when play begins.
 */
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "NavigationTestWorld.h"
#include <string>

namespace
{
	const std::string LevelText = R"({ "kind": "Level", "version": 1, "actors": [
		{ "name": "NavBounds", "class": "/Script/NavigationSystem.NavMeshBoundsVolume", "scale": { "X": 2, "Y": 2, "Z": 1 },
		  "properties": { "BrushExtent": { "X": 500, "Y": 250, "Z": 200 } } } ] })";
}

TEST_F(FNavigationWorldTest, LevelContentPlacesTheBoundsWithTheirExtentAndScale)
{
	FContentLoader& Loader = FContentLoader::Get();
	TArray<FContentError> Errors;
	ASSERT_NE(Loader.LoadPackageFromText(TEXT("/Game/NavigationTests/L_NavBounds"), TEXT("L_NavBounds.json"), LevelText, Errors), nullptr);
	const UContentLevel* Level = Loader.LoadLevel(TEXT("/Game/NavigationTests/L_NavBounds"), Errors);
	ASSERT_NE(Level, nullptr);
	SpawnBox(FNavTestBox{ FVector(0.0, 0.0, -10.0), FVector(1500.0, 1500.0, 10.0) });
	// The bounds must be in the world before BeginPlay, after which the mesh and its registered
	// bounds are read.
	ASSERT_TRUE(Level->SpawnPlacedActors(*TestWorld.Get(), Errors));
	EXPECT_EQ(Errors, TArray<FContentError>());
	BeginPlay();
	ASSERT_NE(NavMesh, nullptr);
	ASSERT_EQ(NavSys->GetNavigationBounds().Num(), 1);
	// The extent stays as written; the scale is kept apart from it.
	EXPECT_EQ(NavSys->GetNavigationBounds()[0]->BrushExtent, FVector(500.0, 250.0, 200.0));

	FNavLocation Location;
	// Scaled by 2 the half extents are 1000 by 500, so (900, 400) is inside though it lies beyond
	// the unscaled 500 by 250, while Y = 700 is outside.
	EXPECT_TRUE(NavSys->ProjectPointToNavigation(FVector(900.0, 400.0, 0.0), Location)) << "inside the scaled box";
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector(0.0, 700.0, 0.0), Location)) << "on the floor past the box";
}
