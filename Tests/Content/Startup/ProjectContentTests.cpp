// The project's own content and configuration, mounted before the engine starts as the runner mounts them: the
// game mode's constructor finds the player's Blueprint while class default objects are made.
#include "ConfigFile.h"
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "ContentRegistry.h"
#include "CorePrinters.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Game/MossgraveGameMode.h"
#include "HUD/GameHUD.h"
#include "HUD/HUDOverlay.h"
#include "HUD/HealthBar.h"
#include "Items/Weapon.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	const FString ProjectDir(MOSSGRAVE_PROJECT_DIR);

	struct FMountedProjectContent
	{
		TArray<FContentError> Errors;
		bool bMounted = FContentLoader::Get().Mount(TEXT("/Game/"), ProjectDir / TEXT("Content"), Errors);
	};
	const FMountedProjectContent Mounted;

	const TCHAR* const MapsSettings = TEXT("/Script/EngineSettings.GameMapsSettings");
}

TEST(ProjectContent, TheGameModeFindsThePlayersBlueprintAtEngineStart)
{
	ASSERT_TRUE(Mounted.bMounted);
	EXPECT_TRUE(FContentRegistry::Get().IsLoaded(TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter")));
	const AMossgraveGameMode* Defaults = AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>();
	ASSERT_NE(*Defaults->DefaultPawnClass, nullptr);
	EXPECT_EQ(Defaults->DefaultPawnClass->GetPathName(), FString(TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter.BP_BackviewCharacter_C")));
}

TEST(ProjectContent, EveryPackageLoadsWithoutErrors)
{
	int32 Packages = 0;
	for (const FString& PackagePath : FContentRegistry::Get().GetRegisteredPackages())
	{
		if (FContentLoader::Get().GetFilename(PackagePath).IsEmpty())
		{
			continue;
		}
		++Packages;
		TArray<FContentError> Errors;
		EXPECT_NE(FContentLoader::Get().LoadPackage(PackagePath, Errors), nullptr) << *PackagePath;
		EXPECT_TRUE(Errors.IsEmpty()) << *(Errors.IsEmpty() ? FString() : Errors[0].ToString());
	}
	EXPECT_GE(Packages, 8);
	const USkeletalMesh* Mesh = LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/Backview/Meshes/SK_Backview"));
	ASSERT_NE(Mesh, nullptr);
	EXPECT_NE(Mesh->FindSocketInfo(FName(TEXT("Primary_Weapon"))), nullptr);
}

TEST(ProjectContent, TheConfiguredMapPlaysWithItsGameModeAndPlacedActors)
{
	FConfigFile Config;
	TArray<FString> ConfigErrors;
	ASSERT_TRUE(Config.Read(ProjectDir / TEXT("Config/DefaultEngine.ini"), ConfigErrors)) << *FString::Join(ConfigErrors, TEXT("\n"));
	FString MapPath;
	FString GameModePath;
	ASSERT_TRUE(Config.GetString(MapsSettings, TEXT("GameDefaultMap"), MapPath));
	ASSERT_TRUE(Config.GetString(MapsSettings, TEXT("GlobalDefaultGameMode"), GameModePath));
	EXPECT_EQ(FindObject<UClass>(nullptr, *GameModePath), AMossgraveGameMode::StaticClass());

	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(MapPath, Errors);
	ASSERT_NE(Level, nullptr) << *(Errors.IsEmpty() ? FString() : Errors[0].ToString());
	EXPECT_EQ(*Level->GameModeOverride, AMossgraveGameMode::StaticClass());
	EXPECT_FALSE(Level->InputScript.IsEmpty());

	FTestWorld World;
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	int32 Swords = 0;
	for (AActor* Actor : World->GetActors())
	{
		Swords += Actor->IsA(AWeapon::StaticClass()) ? 1 : 0;
	}
	EXPECT_EQ(Swords, 2);
	ASSERT_NE(World->GetFirstPlayerController(), nullptr);
	const APawn* Pawn = World->GetFirstPlayerController()->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetClass(), *AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>()->DefaultPawnClass);
	ASSERT_TRUE(Level->bHasPlayerStart);
	EXPECT_EQ(Pawn->GetActorLocation(), Level->PlayerStart.GetLocation()) << "the pawn begins at the level's player start";
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, Level->PlayerStart.Rotator().Yaw, 1e-3);
}

TEST(ProjectContent, TheHUDsLayoutsHaveAWidgetForEveryMemberOfTheirClasses)
{
	UClass* HUDClass = LoadClass<AGameHUD>(nullptr, TEXT("/Game/HUD/BP_GameHUD.BP_GameHUD_C"));
	ASSERT_NE(HUDClass, nullptr);
	const FProperty* OverlayClassProperty = HUDClass->FindPropertyByName(FName(TEXT("OverlayClass")));
	ASSERT_NE(OverlayClassProperty, nullptr);
	const TSubclassOf<UHUDOverlay> OverlayClass = *OverlayClassProperty->ContainerPtrToValuePtr<TSubclassOf<UHUDOverlay>>(HUDClass->GetDefaultObject());
	ASSERT_NE(*OverlayClass, nullptr);
	UClass* HealthBarClass = LoadClass<UHealthBar>(nullptr, TEXT("/Game/HUD/WBP_HealthBar.WBP_HealthBar_C"));
	ASSERT_NE(HealthBarClass, nullptr);

	FTestWorld World;
	World.StartPlay(AGameModeBase::StaticClass());
	FLogCapture Log;
	UHUDOverlay* Overlay = CreateWidget<UHUDOverlay>(World->GetFirstPlayerController(), OverlayClass);
	ASSERT_NE(Overlay, nullptr);
	for (const TCHAR* Member : {TEXT("HealthProgressBar"), TEXT("StaminaProgressBar"), TEXT("CountDownProgressBar"), TEXT("RumCount"),
			 TEXT("PeanutsCount"), TEXT("BeerCount"), TEXT("VodkaCount")})
	{
		const FProperty* Property = Overlay->GetClass()->FindPropertyByName(FName(Member));
		ASSERT_NE(Property, nullptr) << Member;
		EXPECT_NE(*Property->ContainerPtrToValuePtr<UObject*>(Overlay), nullptr) << Member;
	}
	const UHealthBar* HealthBar = CreateWidget<UHealthBar>(World.Get(), HealthBarClass);
	ASSERT_NE(HealthBar, nullptr);
	EXPECT_NE(HealthBar->HealthBar, nullptr);
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 0);
}

TEST(ConfigFile, ReadsSectionsListsAndCommentsAndNamesBadLines)
{
	FConfigFile Config;
	TArray<FString> Errors;
	const FString Text = TEXT("; a comment\n[Game]\nName=One\nName=Two\n+Maps=/Game/A\n+Maps=\"/Game/B\"\n\nstray\n[Broken\n=value\n");
	EXPECT_FALSE(Config.Parse(Text, TEXT("Test.ini"), Errors));
	EXPECT_EQ(Errors, (TArray<FString>{TEXT("Test.ini:8: a line is Key=Value"), TEXT("Test.ini:9: a section header is a name in brackets: [Section]"),
						  TEXT("Test.ini:10: a key needs a name")}));
	FString Name;
	ASSERT_TRUE(Config.GetString(TEXT("game"), TEXT("name"), Name)) << "sections and keys compare without case";
	EXPECT_EQ(Name, FString(TEXT("Two")));
	EXPECT_EQ(Config.GetArray(TEXT("Game"), TEXT("Maps")), (TArray<FString>{TEXT("/Game/A"), TEXT("/Game/B")}));

	TArray<FString> OutsideErrors;
	EXPECT_FALSE(FConfigFile().Parse(TEXT("Key=Value\n"), TEXT("Test.ini"), OutsideErrors));
	EXPECT_EQ(OutsideErrors, TArray<FString>{TEXT("Test.ini:1: a line outside any [Section]")});
}
