// The project's own content and configuration, mounted before the engine starts as the runner mounts them: the
// game mode's constructor finds the player's Blueprint while class default objects are made.
#include "Misc/ConfigCacheIni.h"
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "ContentRegistry.h"
#include "CorePrinters.h"
#include "Engine/LocalPlayer.h"
#include "Animation/AnimMontage.h"
#include "Engine/SkeletalMesh.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Characters/TestCharacter.h"
#include "Game/MossgraveGameMode.h"
#include "HUD/GameHUD.h"
#include "HUD/HUDOverlay.h"
#include "HUD/HealthBar.h"
#include "InputMappingContext.h"
#include "Interfaces/HitInterface.h"
#include "Items/Pickups.h"
#include "Kismet/GameplayStatics.h"
#include "Items/Weapon.h"
#include "AIController.h"
#include "Enemy/Enemy.h"
#include "Engine/StaticMeshActor.h"
#include "HUD/HealthBarComponent.h"
#include "NavigationSystem.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Misc/Paths.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// ProjectDir has to stay above Mounted: namespace-scope objects of one source file are
	// initialised from top to bottom, and mounting builds its path from this string.
	const FString ProjectDir(MOSSGRAVE_PROJECT_DIR);

	// Mounting happens in a member initialiser, so constructing one of these objects is all it
	// takes. That lets it run during static initialisation, where no test body or setup function
	// could do it yet.
	struct FMountedProjectContent
	{
		// Errors must be declared before bMounted. Members are initialised in declaration order,
		// and Mount is handed this array while bMounted is being initialised.
		TArray<FContentError> Errors;
		bool bMounted = FContentLoader::Get().Mount(TEXT("/Game/"), ProjectDir / TEXT("Content"), Errors);
	};
	// Nothing can be asserted while this is constructed, so the outcome is kept here and the first
	// test checks it.
	const FMountedProjectContent Mounted;

	const TCHAR* const MapsSettings = TEXT("/Script/EngineSettings.GameMapsSettings");
}

// The checks go from the package being loaded, to the class default having a pawn class, to that
// class being the generated one, so a failure shows how far the lookup got.
TEST(ProjectContent, TheGameModeFindsThePlayersBlueprintAtEngineStart)
{
	ASSERT_TRUE(Mounted.bMounted);
	// This is asked before the body fetches the game mode's defaults, so the package must already
	// have been loaded by something earlier than this test.
	EXPECT_TRUE(FContentRegistry::Get().IsLoaded(TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter")));
	const AMossgraveGameMode* Defaults = AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>();
	// The assertion ends the test on a null class, which the next line would otherwise
	// dereference.
	ASSERT_NE(*Defaults->DefaultPawnClass, nullptr);
	EXPECT_EQ(Defaults->DefaultPawnClass->GetPathName(), FString(TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter.BP_BackviewCharacter_C")));
}

// Walks the registry instead of a fixed list, so a package added to the project's content is
// covered without a change here.
TEST(ProjectContent, EveryPackageLoadsWithoutErrors)
{
	int32 Packages = 0;
	for (const FString& PackagePath : FContentRegistry::Get().GetRegisteredPackages())
	{
		// A registered package with no filename has no content file behind it. It is neither
		// loaded nor counted.
		if (FContentLoader::Get().GetFilename(PackagePath).IsEmpty())
		{
			continue;
		}
		++Packages;
		// A fresh array for each package keeps one package's errors from being reported against
		// the next.
		TArray<FContentError> Errors;
		EXPECT_NE(FContentLoader::Get().LoadPackage(PackagePath, Errors), nullptr) << *PackagePath;
		EXPECT_TRUE(Errors.IsEmpty()) << *(Errors.IsEmpty() ? FString() : Errors[0].ToString());
	}
	// Without a lower bound the test would pass on an empty registry, since the loop and its
	// checks would simply not run.
	EXPECT_GE(Packages, 8);
	const USkeletalMesh* Mesh = LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/Backview/Meshes/SK_Backview"));
	ASSERT_NE(Mesh, nullptr);
	// Weapons are attached by this socket name. The enemy test below expects the same name on each
	// equipped weapon.
	EXPECT_NE(Mesh->FindSocketInfo(FName(TEXT("Primary_Weapon"))), nullptr);
}

// Takes the map and game mode from the project's ini file, then starts play with them, so the
// settings, the level asset and the running world are checked against one another.
TEST(ProjectContent, TheConfiguredMapPlaysWithItsGameModeAndPlacedActors)
{
	FConfigFile Config;
	TArray<FString> ConfigErrors;
	// Read fills ConfigErrors, and on failure they are printed one to a line.
	ASSERT_TRUE(Config.Read(ProjectDir / TEXT("Config/DefaultEngine.ini"), ConfigErrors)) << *FString::Join(ConfigErrors, TEXT("\n"));
	FString MapPath;
	FString GameModePath;
	ASSERT_TRUE(Config.GetString(MapsSettings, TEXT("GameDefaultMap"), MapPath));
	ASSERT_TRUE(Config.GetString(MapsSettings, TEXT("GlobalDefaultGameMode"), GameModePath));
	// A Blueprint of the module's game mode, so that content can give it the game's HUD.
	UClass* GameModeClass = LoadClass<AMossgraveGameMode>(nullptr, *GameModePath);
	ASSERT_NE(GameModeClass, nullptr) << *GameModePath;
	// Stricter than the LoadClass above, which accepts a class any number of steps below
	// AMossgraveGameMode: this one must derive from it directly.
	EXPECT_EQ(GameModeClass->GetSuperClass(), AMossgraveGameMode::StaticClass());
	EXPECT_TRUE(GameModeClass->GetDefaultObject<AMossgraveGameMode>()->HUDClass->IsChildOf(AGameHUD::StaticClass()));

	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(MapPath, Errors);
	// A level can come back null with no error recorded. The conditional then gives an empty
	// message instead of indexing an empty array.
	ASSERT_NE(Level, nullptr) << *(Errors.IsEmpty() ? FString() : Errors[0].ToString());
	// The level's own override and the ini file's global default must name the same class, so play
	// starts in the same game mode by either route.
	EXPECT_EQ(*Level->GameModeOverride, GameModeClass);
	EXPECT_FALSE(Level->InputScript.IsEmpty());

	FTestWorld World;
	// The spawner carries the level's placed actors into the new world. Without it the world would
	// start with the game mode but none of the actors counted below.
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	int32 Swords = 0;
	for (AActor* Actor : World->GetActors())
	{
		// IsA also accepts subclasses, so Blueprint swords count as well as plain AWeapon actors.
		Swords += Actor->IsA(AWeapon::StaticClass()) ? 1 : 0;
	}
	// Of the six, two are placed and one is the player's, which leaves three for the enemies, one
	// each.
	EXPECT_EQ(Swords, 6) << "the two placed, the one the player starts with and each enemy's";
	ASSERT_NE(World->GetFirstPlayerController(), nullptr);
	const APawn* Pawn = World->GetFirstPlayerController()->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	// The comparison uses the C++ class's defaults and not those of GameModeClass, so it also
	// shows that the Blueprint game mode has kept the player's pawn class.
	EXPECT_EQ(Pawn->GetClass(), *AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>()->DefaultPawnClass);
	// PlayerStart is only meaningful when this flag is set, so the flag is asserted before the
	// transform is read.
	ASSERT_TRUE(Level->bHasPlayerStart);
	// The tolerance applies to each axis separately. A pawn that settles 2 units below the start
	// passes, while one 3 units off on any axis fails.
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Level->PlayerStart.GetLocation(), 2.5)) << "the pawn begins at the level's player start, settled on the floor";
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, Level->PlayerStart.Rotator().Yaw, 1e-3);
}

namespace
{
	// Searches the world's actors in order and returns the first with this name, or null if there
	// is none, so callers assert on the result. FString's == ignores case, so the name matches in
	// any casing.
	AActor* FindPlaced(const FTestWorld& World, const TCHAR* Name)
	{
		for (AActor* Actor : World->GetActors())
		{
			if (Actor->GetName() == Name)
			{
				return Actor;
			}
		}
		return nullptr;
	}

	// Reads a member through reflection, by name, so the tests can reach members they could not
	// name directly in C++. T must be the member's real type, because only the property's
	// existence is checked here. The reference points into Object and must not outlive it.
	template <class T>
	const T& MemberOf(const UObject& Object, const TCHAR* Name)
	{
		const FProperty* Property = Object.GetClass()->FindPropertyByName(FName(Name));
		// A misspelt or renamed member stops here instead of being dereferenced as null on the
		// next line.
		check(Property);
		return *Property->ContainerPtrToValuePtr<T>(&Object);
	}
}

// The player's opening swings (its BeginPlay graph plays the attack montage, whose notifies switch the
// sword's box through the character) strike the crate and the sparring partner standing along the blade in
// each of the montage's three windows, since each switch forgets who was struck; the crate drops once, onto
// the player, who collects it.
TEST(ProjectContent, TheArenasOpeningSwingsStrikeBothTargetsInEachWindowAndTheCrateDropsOnce)
{
	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(TEXT("/Game/Maps/Arena.Arena"), Errors);
	ASSERT_NE(Level, nullptr);
	FTestWorld World;
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	const AStaticMeshActor* Floor = Cast<AStaticMeshActor>(FindPlaced(World, TEXT("Floor")));
	ASSERT_NE(Floor, nullptr);
	EXPECT_TRUE(Floor->GetStaticMeshComponent()->HasValidPhysicsState()) << "a placed actor's mesh is set before it registers";
	const AActor* Crate = FindPlaced(World, TEXT("Crate"));
	const AActor* Sparring = FindPlaced(World, TEXT("Sparring"));
	ASSERT_NE(Crate, nullptr);
	ASSERT_NE(Sparring, nullptr);

	// All the damage, spawn and destroy records read below come from the start of play and these
	// 3.5 seconds. The time has to cover the three windows and the collecting of the drop.
	World.StepSeconds(3.5);
	TArray<FString> Struck;
	for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Damage"))))
	{
		// The ending names one particular sword instance, so blows from the other weapons in the
		// arena are left out.
		if (Record.Text.EndsWith(TEXT("from BP_Sword_C_0")))
		{
			Struck.Add(Record.Source);
		}
	}
	const FString CratePath = Crate->GetPathName();
	const FString SparringPath = Sparring->GetPathName();
	// Two targets in three windows make six blows, and the order counts too: crate then partner,
	// three times. A missed window, or a target struck twice in one window, changes the list.
	EXPECT_EQ(Struck, (TArray<FString>{CratePath, SparringPath, CratePath, SparringPath, CratePath, SparringPath}));
	TArray<FString> Drops;
	for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Spawn"))))
	{
		// The name prefix alone would match any pickup. The place, 75 units above the crate, ties
		// the spawn to the crate: for a crate at height 50 the record must be at height 125.
		if (Record.Text.StartsWith(TEXT("BP_Pickup_")) && Record.Location.Equals(Crate->GetActorLocation() + FVector(0.0, 0.0, 75.0)))
		{
			Drops.Add(Record.Source);
		}
	}
	// This is an assertion and not an expectation because Drops[0] is read below.
	ASSERT_EQ(Drops.Num(), 1);
	// It lands within reach of the player, who collects it at once.
	TArray<FString> Destroyed;
	for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Destroy"))))
	{
		Destroyed.Add(Record.Source);
	}
	// The drop must be the only actor destroyed in the whole run, which shows both that it was
	// collected and that the crate itself stays in the world.
	EXPECT_EQ(Destroyed, TArray<FString>{Drops[0]});
}

// The player's Blueprint gives each move a montage with every section its code plays (by name, or from the
// move's list), three weapon classes for the normal, rum and level-2 swords, and the graphs content owns: the
// combo's and the dodge's flags cleared once the player is idle again, death at no health, slow motion.
TEST(ProjectContent, ThePlayersBlueprintCarriesItsMovesSectionsWeaponsAndTheGraphsContentOwns)
{
	UClass* Class = LoadClass<ATestCharacter>(nullptr, TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter.BP_BackviewCharacter_C"));
	ASSERT_NE(Class, nullptr);
	// The class default object holds what the Blueprint sets, so this first half needs no world.
	const ATestCharacter& Defaults = *Class->GetDefaultObject<ATestCharacter>();
	const TArray<FName> Combo = {TEXT("Attack1"), TEXT("Attack2"), TEXT("Attack3"), TEXT("Attack5")};
	const TArray<FName> Great = {TEXT("LightAttack"), TEXT("LightNoMotion"), TEXT("HeavyAttack"), TEXT("HeavyNoMotion"), TEXT("Parry"), TEXT("PowerUp")};
	const TArray<FName> Sides = {TEXT("FromFront"), TEXT("FromBack"), TEXT("FromLeft"), TEXT("FromRight")};
	// The return type is deduced without a reference, so each call copies the list and the table
	// below owns its values.
	const auto ListOf = [&Defaults](const TCHAR* Name) { return MemberOf<TArray<FName>>(Defaults, Name); };
	// Each row pairs a montage member with the sections it must contain. The first five rows use
	// the names written out above. The others read the class's own list, so a section added to
	// that list must also exist in the montage.
	const TPair<const TCHAR*, TArray<FName>> Cases[] = {
		{TEXT("AttackMontage"), Combo},
		{TEXT("AttackNoMotionMontage"), Combo},
		{TEXT("GreatAttackMontage"), Great},
		{TEXT("GreatAttackNoMotionMontage"), Great},
		{TEXT("HitReactMontage"), Sides},
		{TEXT("HeavyAttackMontage"), ListOf(TEXT("HeavyAttackMontageSections"))},
		{TEXT("HeavyAttackNoMotionMontage"), ListOf(TEXT("HeavyAttackMontageSections"))},
		{TEXT("AirAttackMontage"), ListOf(TEXT("AirAttackMontageSections"))},
		{TEXT("DodgeMontage"), ListOf(TEXT("DodgeMontageSections"))},
		{TEXT("ParryMontage"), ListOf(TEXT("ParryMontageSections"))},
		{TEXT("StumbleMontage"), ListOf(TEXT("StumbleMontageSections"))},
		{TEXT("DeathMontage"), ListOf(TEXT("DeathMontageSections"))},
	};
	for (const TPair<const TCHAR*, TArray<FName>>& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Key));
		const UAnimMontage* Montage = MemberOf<UAnimMontage*>(Defaults, Case.Key);
		ASSERT_NE(Montage, nullptr);
		// Besides asking for a choice of sections, this catches an empty list, for which the loop
		// below would check nothing.
		EXPECT_GE(Case.Value.Num(), 2);
		for (const FName& Section : Case.Value)
		{
			EXPECT_TRUE(Montage->IsValidSectionName(Section)) << *Section.ToString();
		}
	}
	const TArray<TSubclassOf<AWeapon>>& Weapons = MemberOf<TArray<TSubclassOf<AWeapon>>>(Defaults, TEXT("WeaponClass"));
	// The count is asserted first because the next lines index all three entries.
	ASSERT_EQ(Weapons.Num(), 3);
	EXPECT_EQ(Weapons[0]->GetName(), FString(TEXT("BP_Sword_C")));
	// All three pairs are needed. The classes A, B, B would pass both comparisons with the first
	// entry, and only the last comparison tells them apart.
	EXPECT_TRUE(Weapons[1] != Weapons[0] && Weapons[2] != Weapons[0] && Weapons[1] != Weapons[2]);
	for (const TCHAR* Sound : {TEXT("HitSound"), TEXT("PickupSound"), TEXT("PeanutPickupSound"), TEXT("HealSound")})
	{
		EXPECT_NE(MemberOf<USoundBase*>(Defaults, Sound), nullptr) << Sound;
	}

	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(TEXT("/Game/Maps/Arena.Arena"), Errors);
	ASSERT_NE(Level, nullptr);
	FTestWorld World;
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	ATestCharacter* Player = Cast<ATestCharacter>(World->GetFirstPlayerController()->GetPawn());
	ASSERT_NE(Player, nullptr);
	// MemberOf returns a const reference, but the player is not a const object, so casting the
	// const away and writing through it is valid. The reference follows the live player, so each
	// assignment below changes its state directly.
	EActionState& ActionState = const_cast<EActionState&>(MemberOf<EActionState>(*Player, TEXT("ActionState")));
	struct FFlagCase
	{
		EActionState State;
		bool bCleared;
	};
	// Only the unoccupied state may clear the flags. The other two cases show that the graph does
	// not clear them in the middle of an attack or a dodge.
	for (const FFlagCase& Case : {FFlagCase{EActionState::EAS_Unoccupied, true}, FFlagCase{EActionState::EAS_Attacking, false}, FFlagCase{EActionState::EAS_Dodge, false}})
	{
		SCOPED_TRACE(static_cast<int32>(Case.State));
		ActionState = Case.State;
		// Both flags are set again in every pass, because the unoccupied case is expected to have
		// cleared them. After one step that case expects false and the attacking case expects
		// true.
		Player->bAttackInterupt = true;
		Player->bDodged = true;
		World.Step(1);
		EXPECT_EQ(Player->bAttackInterupt, !Case.bCleared);
		EXPECT_EQ(Player->bDodged, !Case.bCleared);
	}

	Player->SlowMo();
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(Player), 0.4f);

	// The same single step is run with health left and again at zero, so the change in health is
	// what separates the two results.
	World.Step(1);
	EXPECT_FALSE(Player->bDead) << "alive while health is left";
	Player->SetHealth(0.f);
	World.Step(1);
	EXPECT_TRUE(Player->bDead);
}

// Each placed enemy has what it needs to fight: the enemy controller Blueprint possesses it, its weapon sits
// in its mesh's "Primary_Weapon" socket, its health bar's widget is made, and its patrol points are the
// level's placed ones.
TEST(ProjectContent, TheArenasEnemiesArePossessedArmedAndGivenTheirPatrolPoints)
{
	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(TEXT("/Game/Maps/Arena.Arena"), Errors);
	ASSERT_NE(Level, nullptr);
	FTestWorld World;
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	// Asserted once, before the enemies, since it is the level and not any one enemy that provides
	// the navigation data.
	ASSERT_NE(FNavigationSystem::GetCurrent<UNavigationSystemV1>(World.Get())->GetDefaultNavDataInstance(), nullptr)
		<< "the level's bounds give the enemies a navigation mesh";

	// One row of expectations per placed enemy. PatrolTarget is the point it heads for at the
	// start, OtherPoint is the remaining one, and bBehindTheWall says that it must not see the
	// player from where it stands.
	struct FEnemyCase
	{
		const TCHAR* Name;
		const TCHAR* PatrolTarget;
		const TCHAR* OtherPoint;
		bool bHeavy;
		bool bInvinsable;
		bool bBehindTheWall;
	};
	// The rows differ so that each flag is seen both set and unset: only Enemy_Behind is heavy and
	// hidden by the wall, and only Enemy_South has bInvinsable.
	const FEnemyCase Cases[] = {
		{TEXT("Enemy_Yard"), TEXT("Patrol_Yard_B"), TEXT("Patrol_Yard_A"), false, false, false},
		{TEXT("Enemy_Behind"), TEXT("Patrol_Behind_B"), TEXT("Patrol_Behind_A"), true, false, true},
		{TEXT("Enemy_South"), TEXT("Patrol_South_B"), TEXT("Patrol_South_A"), false, true, false},
	};
	const APawn* Player = World->GetFirstPlayerController()->GetPawn();
	ASSERT_NE(Player, nullptr);
	for (const FEnemyCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		const AEnemy* Enemy = Cast<AEnemy>(FindPlaced(World, Case.Name));
		ASSERT_NE(Enemy, nullptr);
		const AAIController* Controller = Cast<AAIController>(Enemy->GetController());
		ASSERT_NE(Controller, nullptr);
		EXPECT_EQ(Controller->GetClass()->GetPathName(), FString(TEXT("/Game/Enemies/Blueprints/BP_EnemyController.BP_EnemyController_C")));
		// The expectation is the flag reversed: Enemy_Behind must have no line of sight to the
		// player, and the other two must have one.
		EXPECT_EQ(Controller->LineOfSightTo(Player), !Case.bBehindTheWall);
		EXPECT_TRUE(Enemy->ActorHasTag(FName(TEXT("Enemy"))));

		const AWeapon* Weapon = Enemy->EquippedWeapon;
		ASSERT_NE(Weapon, nullptr);
		// Both sides are cast to the same base pointer type, so the comparison is between
		// component addresses whatever type each getter returns.
		EXPECT_EQ(static_cast<const USceneComponent*>(Weapon->GetRootComponent()->GetAttachParent()), static_cast<const USceneComponent*>(Enemy->GetMesh()));
		EXPECT_EQ(Weapon->GetRootComponent()->GetAttachSocketName(), FName(TEXT("Primary_Weapon")));
		EXPECT_EQ(Weapon->GetOwner(), Enemy);
		ASSERT_NE(Enemy->HealthBarWidget, nullptr);
		EXPECT_NE(Cast<UHealthBar>(Enemy->HealthBarWidget->GetUserWidgetObject()), nullptr);
		EXPECT_EQ(Enemy->PickUpArray.Num(), 4);

		const AActor* PatrolTarget = FindPlaced(World, Case.PatrolTarget);
		const AActor* OtherPoint = FindPlaced(World, Case.OtherPoint);
		ASSERT_NE(PatrolTarget, nullptr);
		EXPECT_EQ(MemberOf<AActor*>(*Enemy, TEXT("PatrolTarget")), PatrolTarget);
		// The order is part of the check: the other point comes first and the starting target
		// second, so Enemy_Yard holds A then B and sets out for B. The const_casts only match the
		// array's element type, and nothing is written through them.
		EXPECT_EQ(MemberOf<TArray<AActor*>>(*Enemy, TEXT("PatrolTargets")), (TArray<AActor*>{const_cast<AActor*>(OtherPoint), const_cast<AActor*>(PatrolTarget)}));
		EXPECT_EQ(Enemy->bIsHeavyTarget, Case.bHeavy);
		EXPECT_EQ(Enemy->bIsInvinsable, Case.bInvinsable);
	}
}

// The enemies' montages have the sections their code plays: a hit from each side plays its reaction with the
// hit sound and shows the health bar, and the killing hit plays a death section and drops the enemy's
// pickup, twice for the heavy one.
TEST(ProjectContent, TheArenasEnemiesReactToHitsFromEachSideAndDieWithTheirDrops)
{
	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(TEXT("/Game/Maps/Arena.Arena"), Errors);
	ASSERT_NE(Level, nullptr);
	FTestWorld World;
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	World.Step(1);
	APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	APawn* Player = Controller->GetPawn();

	// Two drops are expected from Enemy_Behind, the one that the previous test finds marked as a
	// heavy target.
	for (const auto& [Name, ExpectedDrops] : {std::pair{TEXT("Enemy_Yard"), 1}, std::pair{TEXT("Enemy_Behind"), 2}, std::pair{TEXT("Enemy_South"), 1}})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Name));
		AEnemy* Enemy = Cast<AEnemy>(FindPlaced(World, Name));
		ASSERT_NE(Enemy, nullptr);
		const FString Path = Enemy->GetPathName();
		// Collects this enemy's texts since play began, not since the last call, so the counts
		// below are totals. Matching on the source path keeps the three enemies apart, although
		// their montages and sounds have the same names.
		const auto TextsOf = [&World, &Path](const TCHAR* Category, const TCHAR* Prefix) {
			TArray<FString> Texts;
			for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(Category)))
			{
				if (Record.Source == Path && Record.Text.StartsWith(Prefix))
				{
					Texts.Add(Record.Text);
				}
			}
			return Texts;
		};
		// The place and directions are taken once, before the first blow, so that every hit point
		// and the later search for drops use the same origin even if the enemy moves.
		const FVector Location = Enemy->GetActorLocation();
		const FVector Forward = Enemy->GetActorForwardVector();
		const FVector Right = Enemy->GetActorRightVector();
		// Front, back, left, right: the order must match the section list expected below, and the
		// left side is the negated right vector.
		for (const FVector& Side : {Forward, -Forward, -Right, Right})
		{
			UGameplayStatics::ApplyDamage(Enemy, 1.f, Controller, Player, nullptr);
			// The hit point tells the enemy which side was struck. With the enemy at the origin
			// facing +X, the first blow lands at (50, 0, 0) and must play FromFront.
			IHitInterface::Execute_GetHit(Enemy, Location + Side * 50.0, Player);
		}
		EXPECT_EQ(TextsOf(TEXT("Montage"), TEXT("Section AM_EnemyHitReact")),
			(TArray<FString>{TEXT("Section AM_EnemyHitReact FromFront"), TEXT("Section AM_EnemyHitReact FromBack"),
				TEXT("Section AM_EnemyHitReact FromLeft"), TEXT("Section AM_EnemyHitReact FromRight")}));
		EXPECT_EQ(TextsOf(TEXT("Sound"), TEXT("S_EnemyHurt")).Num(), 4);
		EXPECT_EQ(TextsOf(TEXT("Visibility"), TEXT("Show HealthBar")).Num(), 1) << "shown at the first hit, changes only";

		// As with the lighter blows, damage comes before the hit, so the enemy's health is already
		// spent when GetHit runs. Enemy_South must die like the others, although the previous test
		// finds its bIsInvinsable set.
		UGameplayStatics::ApplyDamage(Enemy, 1000.f, Controller, Player, nullptr);
		IHitInterface::Execute_GetHit(Enemy, Location + Forward * 50.0, Player);
		EXPECT_TRUE(Enemy->IsDead());
		const TArray<FString> Death = TextsOf(TEXT("Montage"), TEXT("Section AM_EnemyDeath"));
		ASSERT_EQ(Death.Num(), 1);
		// Either section is accepted, so the test does not depend on which one the enemy picks.
		EXPECT_TRUE(Death[0] == TEXT("Section AM_EnemyDeath Death1") || Death[0] == TEXT("Section AM_EnemyDeath Death2")) << *Death[0];
		int32 Drops = 0;
		for (AActor* Actor : World->GetActors())
		{
			const FVector Offset = Actor->GetActorLocation() - Location;
			// A pickup counts when it lies 110 units below the recorded place and at most 50 away
			// horizontally, so an offset of (30, 40, -110) just counts. Height is zeroed for the
			// distance, or the 110 alone would exceed the limit. The world is not stepped after
			// the killing blow, so the drops are still where they were spawned.
			Drops += Actor->IsA(APickups::StaticClass()) && FMath::IsNearlyEqual(Offset.Z, -110.0) && FVector(Offset.X, Offset.Y, 0.0).Size() <= 50.0 ? 1 : 0;
		}
		EXPECT_EQ(Drops, ExpectedDrops);
	}
}

TEST(ProjectContent, TheHUDsLayoutsHaveAWidgetForEveryMemberOfTheirClasses)
{
	UClass* HUDClass = LoadClass<AGameHUD>(nullptr, TEXT("/Game/HUD/BP_GameHUD.BP_GameHUD_C"));
	ASSERT_NE(HUDClass, nullptr);
	const FProperty* OverlayClassProperty = HUDClass->FindPropertyByName(FName(TEXT("OverlayClass")));
	ASSERT_NE(OverlayClassProperty, nullptr);
	// The overlay class is read from the class defaults, so the layout tested is the one the HUD
	// Blueprint really names.
	const TSubclassOf<UHUDOverlay> OverlayClass = *OverlayClassProperty->ContainerPtrToValuePtr<TSubclassOf<UHUDOverlay>>(HUDClass->GetDefaultObject());
	ASSERT_NE(*OverlayClass, nullptr);
	UClass* HealthBarClass = LoadClass<UHealthBar>(nullptr, TEXT("/Game/HUD/WBP_HealthBar.WBP_HealthBar_C"));
	ASSERT_NE(HealthBarClass, nullptr);

	FTestWorld World;
	World.StartPlay(AGameModeBase::StaticClass());
	// Capture begins after the world has started, so the count at the end covers only the making
	// of the two widgets.
	FLogCapture Log;
	UHUDOverlay* Overlay = CreateWidget<UHUDOverlay>(World->GetFirstPlayerController(), OverlayClass);
	ASSERT_NE(Overlay, nullptr);
	for (const TCHAR* Member : {TEXT("HealthProgressBar"), TEXT("StaminaProgressBar"), TEXT("CountDownProgressBar"), TEXT("RumCount"),
			 TEXT("PeanutsCount"), TEXT("BeerCount"), TEXT("VodkaCount")})
	{
		const FProperty* Property = Overlay->GetClass()->FindPropertyByName(FName(Member));
		ASSERT_NE(Property, nullptr) << Member;
		// The members have different widget types, but only whether they are null matters, so each
		// is read as a plain object pointer.
		EXPECT_NE(*Property->ContainerPtrToValuePtr<UObject*>(Overlay), nullptr) << Member;
	}
	const UHealthBar* HealthBar = CreateWidget<UHealthBar>(World.Get(), HealthBarClass);
	ASSERT_NE(HealthBar, nullptr);
	EXPECT_NE(HealthBar->HealthBar, nullptr);
	// A member that could not be filled from the layout is warned about when the widget is made,
	// so this also covers members not named in the list above.
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 0);
}

TEST(ProjectContent, TheDefaultMappingContextGivesEachActionItsKey)
{
	// The project path is process-wide state. It is set only while play starts, so that the
	// project's input settings are found, and then cleared so that other tests do not run with it.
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

	// Value has two uses: it is the result expected from the action, and for an axis key it is
	// also the input fed to the driver.
	struct FCase
	{
		FKey Key;
		const TCHAR* Action;
		FVector Value;
	};
	// A button has a single value, which appears in X when it is read as a vector.
	const FVector On(1.0, 0.0, 0.0);
	// W and S must come out on Y, and A as negative X, although a pressed key by itself only gives
	// 1 on X. These rows therefore check the context's modifiers as well as its keys.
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
		// Started is raised only when the action was idle on the frame before, so seeing both
		// flags proves a fresh press.
		EXPECT_TRUE(EnumHasAllFlags(State->GetTriggerEvent(), ETriggerEvent::Started | ETriggerEvent::Triggered));
		// The key is let go and one more frame is run before the next case. W, S, A and D share
		// IA_Move, so with W still held the action would already be under way and S could not
		// start it.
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
	// Parse has returned false, yet what it read from the good lines can still be looked up.
	ASSERT_TRUE(Config.GetString(TEXT("game"), TEXT("name"), Name)) << "sections and keys compare without case";
	EXPECT_EQ(Name, FString(TEXT("Two")));
	// A leading + adds to a list, where a plain repeated key replaces the earlier value, as Name
	// did above. The quotes around the second path are not part of its value.
	EXPECT_EQ(Config.GetArray(TEXT("Game"), TEXT("Maps")), (TArray<FString>{TEXT("/Game/A"), TEXT("/Game/B")}));

	TArray<FString> OutsideErrors;
	EXPECT_FALSE(FConfigFile().Parse(TEXT("Key=Value\n"), TEXT("Test.ini"), OutsideErrors));
	EXPECT_EQ(OutsideErrors, TArray<FString>{TEXT("Test.ini:1: a line outside any [Section]")});
}
