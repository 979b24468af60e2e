// The project's own content and configuration, mounted before the engine starts as the runner mounts them: the
// game mode's constructor finds the player's Blueprint while class default objects are made.
#include "Misc/ConfigCacheIni.h"
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "ContentRegistry.h"
#include "CorePrinters.h"
#include "Engine/LocalPlayer.h"
#include "Engine/SkeletalMesh.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Game/MossgraveGameMode.h"
#include "HUD/GameHUD.h"
#include "HUD/HUDOverlay.h"
#include "HUD/HealthBar.h"
#include "InputMappingContext.h"
#include "Items/Pickups.h"
#include "Items/Weapon.h"
#include "Engine/StaticMeshActor.h"
#include "Components/StaticMeshComponent.h"
#include "Misc/Paths.h"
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
	// A Blueprint of the module's game mode, so that content can give it the game's HUD.
	UClass* GameModeClass = LoadClass<AMossgraveGameMode>(nullptr, *GameModePath);
	ASSERT_NE(GameModeClass, nullptr) << *GameModePath;
	EXPECT_EQ(GameModeClass->GetSuperClass(), AMossgraveGameMode::StaticClass());
	EXPECT_TRUE(GameModeClass->GetDefaultObject<AMossgraveGameMode>()->HUDClass->IsChildOf(AGameHUD::StaticClass()));

	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(MapPath, Errors);
	ASSERT_NE(Level, nullptr) << *(Errors.IsEmpty() ? FString() : Errors[0].ToString());
	EXPECT_EQ(*Level->GameModeOverride, GameModeClass);
	EXPECT_FALSE(Level->InputScript.IsEmpty());

	FTestWorld World;
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	int32 Swords = 0;
	for (AActor* Actor : World->GetActors())
	{
		Swords += Actor->IsA(AWeapon::StaticClass()) ? 1 : 0;
	}
	EXPECT_EQ(Swords, 3) << "the two placed and the one the player starts with";
	ASSERT_NE(World->GetFirstPlayerController(), nullptr);
	const APawn* Pawn = World->GetFirstPlayerController()->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetClass(), *AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>()->DefaultPawnClass);
	ASSERT_TRUE(Level->bHasPlayerStart);
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Level->PlayerStart.GetLocation(), 2.5)) << "the pawn begins at the level's player start, settled on the floor";
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, Level->PlayerStart.Rotator().Yaw, 1e-3);
}

// The player's opening swing (its BeginPlay graph plays the attack montage, whose notifies switch the sword's
// box) strikes the crate and the sparring partner standing along the blade; the crate drops one pickup, on the player.
TEST(ProjectContent, TheArenasOpeningSwingStrikesBothTargetsAndTheCrateDropsOnce)
{
	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(TEXT("/Game/Maps/Arena.Arena"), Errors);
	ASSERT_NE(Level, nullptr);
	FTestWorld World;
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	const auto Find = [&World](const TCHAR* Name) -> AActor* {
		for (AActor* Actor : World->GetActors())
		{
			if (Actor->GetName() == Name)
			{
				return Actor;
			}
		}
		return nullptr;
	};
	const AStaticMeshActor* Floor = Cast<AStaticMeshActor>(Find(TEXT("Floor")));
	ASSERT_NE(Floor, nullptr);
	EXPECT_TRUE(Floor->GetStaticMeshComponent()->HasValidPhysicsState()) << "a placed actor's mesh is set before it registers";
	const AActor* Crate = Find(TEXT("Crate"));
	const AActor* Sparring = Find(TEXT("Sparring"));
	ASSERT_NE(Crate, nullptr);
	ASSERT_NE(Sparring, nullptr);

	World.StepSeconds(3.0);
	TArray<FString> Struck;
	for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Damage"))))
	{
		Struck.Add(Record.Source);
	}
	EXPECT_EQ(Struck, (TArray<FString>{Crate->GetPathName(), Sparring->GetPathName()})) << "each once, in the first window";
	TArray<FString> Drops;
	for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Spawn"))))
	{
		if (Record.Text.StartsWith(TEXT("BP_Pickup_")) && Record.Location.Equals(Crate->GetActorLocation() + FVector(0.0, 0.0, 75.0)))
		{
			Drops.Add(Record.Source);
		}
	}
	ASSERT_EQ(Drops.Num(), 1);
	// It lands within reach of the player, who collects it at once.
	TArray<FString> Destroyed;
	for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Destroy"))))
	{
		Destroyed.Add(Record.Source);
	}
	EXPECT_EQ(Destroyed, TArray<FString>{Drops[0]});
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

TEST(ProjectContent, TheDefaultMappingContextGivesEachActionItsKey)
{
	FPaths::SetProjectFilePath(ProjectDir / TEXT("Mossgrave.uproject"));
	FTestWorld World;
	World.StartPlay(AGameModeBase::StaticClass());
	FPaths::SetProjectFilePath(FString());
	APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	const UEnhancedPlayerInput* PlayerInput = Cast<UEnhancedPlayerInput>(Controller->PlayerInput);
	ASSERT_NE(PlayerInput, nullptr) << "Config/DefaultInput.ini names the enhanced player input";
	ASSERT_NE(Cast<UEnhancedInputComponent>(Controller->GetPawn()->InputComponent), nullptr);
	const UInputMappingContext* Context = LoadObject<UInputMappingContext>(nullptr, TEXT("/Game/Input/IMC_Default"));
	ASSERT_NE(Context, nullptr);
	ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Controller->GetLocalPlayer())->AddMappingContext(Context, 0);

	struct FCase
	{
		FKey Key;
		const TCHAR* Action;
		FVector Value;
	};
	const FVector On(1.0, 0.0, 0.0);
	const FCase Cases[] = {
		{EKeys::W, TEXT("IA_Move"), FVector(0.0, 1.0, 0.0)},
		{EKeys::S, TEXT("IA_Move"), FVector(0.0, -1.0, 0.0)},
		{EKeys::A, TEXT("IA_Move"), FVector(-1.0, 0.0, 0.0)},
		{EKeys::D, TEXT("IA_Move"), FVector(1.0, 0.0, 0.0)},
		{EKeys::Mouse2D, TEXT("IA_Look"), FVector(3.0, -2.0, 0.0)},
		{EKeys::SpaceBar, TEXT("IA_Jump"), On},
		{EKeys::LeftMouseButton, TEXT("IA_LightAttack"), On},
		{EKeys::RightMouseButton, TEXT("IA_HeavyAttack"), On},
		{EKeys::LeftShift, TEXT("IA_Dodge"), On},
		{EKeys::F, TEXT("IA_Parry"), On},
		{EKeys::One, TEXT("IA_Pickup1"), On},
		{EKeys::Two, TEXT("IA_Pickup2"), On},
		{EKeys::Three, TEXT("IA_Pickup3"), On},
		{EKeys::Four, TEXT("IA_Pickup4"), On},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Key.ToString()));
		const UInputAction* Action = LoadObject<UInputAction>(nullptr, *(FString(TEXT("/Game/Input/")) + Case.Action));
		ASSERT_NE(Action, nullptr);
		const bool bAxis = Case.Key.IsAxis2D();
		ASSERT_TRUE(bAxis ? World.GetDriver().SetAxisValue(Case.Key, Case.Value) : World.GetDriver().PressKey(Case.Key));
		World.Step();
		EXPECT_EQ(PlayerInput->GetActionValue(Action).Get<FVector>(), Case.Value);
		const FInputActionInstance* State = PlayerInput->FindActionInstanceData(Action);
		ASSERT_NE(State, nullptr);
		EXPECT_TRUE(EnumHasAllFlags(State->GetTriggerEvent(), ETriggerEvent::Started | ETriggerEvent::Triggered));
		ASSERT_TRUE(bAxis ? World.GetDriver().SetAxisValue(Case.Key, FVector::ZeroVector) : World.GetDriver().ReleaseKey(Case.Key));
		World.Step();
	}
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
