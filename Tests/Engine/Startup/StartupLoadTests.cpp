/*
 * Checks that content needed by a class default object's constructor is loaded during engine
 * start-up. A package is registered during static initialisation, the game mode's finder asks for
 * it when the default object is made, and the tests then look at the counters and the resulting
 * class. Nothing in the tests triggers the load; it must already have happened.
 */
#include "ContentRegistry.h"
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/DefaultPawn.h"
#include "StartupFixtures.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

namespace
{
	int32 Loads = 0;

	// Registered during static initialisation, as a content loader registers its files.
	const FContentPackageRegistrant StartupPawn(TEXT("/Game/EngineStartup/Blueprints/BP_StartupPawn"), [](UPackage& Package, FString&) {
		++Loads;
		// The finder is given the path without a suffix; the class it looks for carries the "_C"
		// of a Blueprint class.
		UBlueprintGeneratedClass::Create(&Package, FName(TEXT("BP_StartupPawn_C")), ADefaultPawn::StaticClass());
		return true;
	});
}

TEST(StartupLoading, AClassDefaultObjectConstructorLoadsContentAtEngineStart)
{
	// The class default object was made at start-up, which loaded the package.
	EXPECT_EQ(AStartupGameMode::Constructions, 1);
	EXPECT_EQ(Loads, 1);
	EXPECT_TRUE(FContentRegistry::Get().IsLoaded(TEXT("/Game/EngineStartup/Blueprints/BP_StartupPawn")));
	AStartupGameMode* Defaults = AStartupGameMode::StaticClass()->GetDefaultObject<AStartupGameMode>();
	ASSERT_NE(*Defaults->DefaultPawnClass, nullptr);
	EXPECT_EQ(Defaults->DefaultPawnClass->GetPathName(), FString(TEXT("/Game/EngineStartup/Blueprints/BP_StartupPawn.BP_StartupPawn_C")));
	EXPECT_TRUE(Defaults->DefaultPawnClass->IsChildOf(ADefaultPawn::StaticClass()));
}

TEST(StartupLoading, TheFinderRunsOnceAndItsClassStaysForLaterObjects)
{
	AStartupGameMode* GameMode = NewObject<AStartupGameMode>();
	// A second construction must not load the package again.
	EXPECT_EQ(Loads, 1);
	EXPECT_EQ(*GameMode->DefaultPawnClass, *AStartupGameMode::StaticClass()->GetDefaultObject<AStartupGameMode>()->DefaultPawnClass);
	CollectGarbage();
	// The class must outlive a collection, since the static finder will hand it to game modes made
	// later.
	EXPECT_NE(FindObject<UClass>(nullptr, TEXT("/Game/EngineStartup/Blueprints/BP_StartupPawn.BP_StartupPawn_C")), nullptr);
}
