/*
 * Builds the worlds the enemy tests run in and reaches the characters' members and functions by
 * their reflected names. The EnemyTest helpers return references that tests can write through,
 * call functions with hand-filled parameter buffers, and make montages, bodies and a health-bar
 * layout. The level and the duel wait for the test to call BeginPlay, so it can add or change
 * actors first, while the bench begins play in its constructor. After stepping a world, tests read
 * its event records, filtered by the object they are about.
 */
#include "EnemyArena.h"
#include "AIController.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/AttributeComponent.h"
#include "Characters/TestCharacter.h"
#include "Components/BoxComponent.h"
#include "Components/ProgressBar.h"
#include "Components/SkeletalMeshComponent.h"
#include "ContentLoader.h"
#include "Dom/JsonValue.h"
#include "Engine/SkeletalMesh.h"
#include "EnemyFixtures.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "HUD/HealthBar.h"
#include "HUD/HealthBarComponent.h"
#include "Items/Weapon.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "PlayerFixtures.h"
#include <gtest/gtest.h>

namespace EnemyTest
{
	EEnemyState& State(AEnemy* Enemy)
	{
		// The reference points into the enemy, so assigning to it sets the state alone and runs
		// none of the enemy's own transition code.
		return *PropertyOf<EEnemyState>(Enemy, TEXT("EnemyState"));
	}

	AActor*& CombatTarget(ABaseCharacter* Character)
	{
		return *PropertyOf<AActor*>(Character, TEXT("CombatTarget"));
	}

	AActor*& PatrolTarget(AEnemy* Enemy)
	{
		return *PropertyOf<AActor*>(Enemy, TEXT("PatrolTarget"));
	}

	TArray<AActor*>& PatrolTargets(AEnemy* Enemy)
	{
		return *PropertyOf<TArray<AActor*>>(Enemy, TEXT("PatrolTargets"));
	}

	UAttributeComponent* Attributes(ABaseCharacter* Character)
	{
		return *PropertyOf<UAttributeComponent*>(Character, TEXT("Attributes"));
	}

	float Health(ABaseCharacter* Character)
	{
		return Attributes(Character)->GetHealth();
	}

	float BarFill(AEnemy* Enemy)
	{
		const UHealthBar* Bar = Cast<UHealthBar>(Enemy->HealthBarWidget->GetUserWidgetObject());
		// -1 keeps a missing widget or bar apart from an empty bar, whose fill is 0.
		return Bar && Bar->HealthBar ? Bar->HealthBar->GetPercent() : -1.f;
	}

	bool IsBarVisible(AEnemy* Enemy)
	{
		return Enemy->HealthBarWidget->IsVisible();
	}

	namespace
	{
		UFunction* FunctionOf(UObject* Object, const TCHAR* Function)
		{
			UFunction* Found = Object->FindFunction(FName(Function));
			// A misspelt name stops here instead of passing null to ProcessEvent.
			check(Found);
			return Found;
		}
	}

	void Call(UObject* Object, const TCHAR* Function)
	{
		UFunction* Found = FunctionOf(Object, Function);
		TArray<uint8> Parms;
		// At least one byte, because an empty array's GetData may be null. The zeroed buffer also
		// gives zero to whatever parameters a function has.
		Parms.SetNumZeroed(FMath::Max(1, static_cast<int32>(Found->GetParmsSize())));
		Object->ProcessEvent(Found, Parms.GetData());
	}

	void CallWeaponSwitch(ABaseCharacter* Character, ECollisionEnabled::Type CollisionType)
	{
		// The buffer has the function's parameter layout. The argument is written at the offset of
		// the property named "CollisionType", as a one-byte enum, so both name and type must match
		// the declaration.
		UFunction* Found = FunctionOf(Character, TEXT("SetWeaponCollisionEnabled"));
		TArray<uint8> Parms;
		Parms.SetNumZeroed(static_cast<int32>(Found->GetParmsSize()));
		*Found->FindPropertyByName(FName(TEXT("CollisionType")))->ContainerPtrToValuePtr<TEnumAsByte<ECollisionEnabled::Type>>(Parms.GetData()) =
			CollisionType;
		Character->ProcessEvent(Found, Parms.GetData());
	}

	void CallSetHealt100(AEnemy* Enemy, float Input)
	{
		UFunction* Found = FunctionOf(Enemy, TEXT("SetHealt100"));
		TArray<uint8> Parms;
		Parms.SetNumZeroed(static_cast<int32>(Found->GetParmsSize()));
		*Found->FindPropertyByName(FName(TEXT("input")))->ContainerPtrToValuePtr<float>(Parms.GetData()) = Input;
		Enemy->ProcessEvent(Found, Parms.GetData());
	}

	void CallPawnSeen(AEnemy* Enemy, APawn* Pawn)
	{
		// Calls the callback directly, so the test needs neither a sensing component nor a clear
		// line of sight.
		UFunction* Found = FunctionOf(Enemy, TEXT("PawnSeen"));
		TArray<uint8> Parms;
		Parms.SetNumZeroed(static_cast<int32>(Found->GetParmsSize()));
		*Found->FindPropertyByName(FName(TEXT("SeenPawn")))->ContainerPtrToValuePtr<APawn*>(Parms.GetData()) = Pawn;
		Enemy->ProcessEvent(Found, Parms.GetData());
	}

	UAnimMontage* MakeMontage(UObject* Outer, const TCHAR* Name, const TArray<const TCHAR*>& Sections, float SectionLength, bool bEndsAttacks)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(Outer, UAnimMontage::StaticClass(), FName(Name));
		for (int32 Index = 0; Index < Sections.Num(); ++Index)
		{
			FCompositeSection Section;
			Section.SectionName = FName(Sections[Index]);
			Section.Length = SectionLength;
			Montage->CompositeSections.Add(Section);
			if (bEndsAttacks)
			{
				FAnimNotifyEvent Notify;
				Notify.NotifyName = FName(TEXT("AttackEnd"));
				// Puts the notify at nine tenths of its section, on the montage's own time line:
				// half-second sections give 0.45, 0.95 and 1.45.
				Notify.TriggerTime = SectionLength * (static_cast<float>(Index) + 0.9f);
				Montage->Notifies.Add(Notify);
			}
		}
		return Montage;
	}

	void AddWeaponSwitchNotify(UAnimMontage* Montage, float Time, const TCHAR* CollisionType)
	{
		FAnimNotifyEvent Notify;
		Notify.NotifyName = FName(TEXT("SetWeaponCollisionEnabled"));
		Notify.TriggerTime = Time;
		// The argument travels as text, the enumerator's name, such as "QueryOnly".
		Notify.Arguments.Add(FJsonValue::MakeString(CollisionType));
		Montage->Notifies.Add(Notify);
	}

	void GiveBody(ACharacter* Character)
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Character, USkeletalMesh::StaticClass(), FName(TEXT("SK_Body")));
		// The box is given by half sizes. The sphere radius of 96.8 just covers its half-diagonal,
		// sqrt(25² + 25² + 90²) = 96.7.
		Mesh->SetImportedBounds(FBoxSphereBounds(FVector::ZeroVector, FVector(25.0, 25.0, 90.0), 96.8));
		Character->GetMesh()->SetSkeletalMesh(Mesh);
	}

	UClass* HealthBarLayout()
	{
		// The static initializer loads the layout once per process, on the first call, and later
		// calls return the same class. Load errors therefore show up as failures of whichever test
		// asks first.
		static UClass* Layout = [] {
			const TCHAR* const Path = TEXT("/Game/EnemyTests/WBP_EnemyHealthBar");
			TArray<FContentError> Errors;
			FContentLoader::Get().LoadPackageFromText(Path, TEXT("EnemyTests/WBP_EnemyHealthBar.json"),
				R"({ "kind": "WidgetBlueprint", "version": 1, "parent": "/Script/Mossgrave.HealthBar",
				     "root": { "name": "HealthBar", "class": "/Script/UMG.ProgressBar" } })",
				Errors);
			for (const FContentError& Error : Errors)
			{
				ADD_FAILURE() << TCHAR_TO_UTF8(*Error.ToString());
			}
			return LoadClass<UObject>(nullptr, TEXT("/Game/EnemyTests/WBP_EnemyHealthBar.WBP_EnemyHealthBar_C"));
		}();
		return Layout;
	}

	TArray<FString> RecordsOf(const FTestWorld& World, const TCHAR* Category, const UObject* About)
	{
		TArray<FString> Texts;
		// Compares full path names, since objects in different outers can share a short name. The
		// records keep the order in which the world returns them.
		const FString Source = About->GetPathName();
		for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(Category)))
		{
			if (Record.Source == Source)
			{
				Texts.Add(Record.Text);
			}
		}
		return Texts;
	}

	TArray<FVector> RecordLocationsOf(const FTestWorld& World, const TCHAR* Category, const UObject* About)
	{
		TArray<FVector> Locations;
		const FString Source = About->GetPathName();
		for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(Category)))
		{
			if (Record.Source == Source)
			{
				Locations.Add(Record.Location);
			}
		}
		return Locations;
	}
}

FEnemyLevel::FEnemyLevel()
{
	World.Spawn<AGroundSlab>(AGroundSlab::StaticClass(), FVector(0.0, 0.0, -50.0));
	AArenaBlock* Wall = World.Spawn<AArenaBlock>(AArenaBlock::StaticClass(), FVector(0.0, 0.0, 200.0));
	// Extents are half sizes: the wall is 50 thick and 400 high, standing on z = 0. It blocks the
	// straight line from A to B.
	Wall->Box->SetBoxExtent(FVector(25.0, 300.0, 200.0));
	ANavMeshBoundsVolume* Bounds = World.Spawn<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FVector(0.0, 0.0, 100.0));
	Bounds->BrushExtent = FVector(2000.0, 2000.0, 300.0);
	A = World.Spawn<APatrolPoint>(APatrolPoint::StaticClass(), FVector(-600.0, 0.0, 0.0));
	B = World.Spawn<APatrolPoint>(APatrolPoint::StaticClass(), FVector(600.0, 0.0, 0.0));

	Enemy = World.Spawn<AEnemyProbe>(AEnemyProbe::StaticClass(), FVector(-600.0, 0.0, EnemyTest::StandZ));
	EnemyTest::PatrolTarget(Enemy) = B;
	EnemyTest::PatrolTargets(Enemy) = {A, B};
	EnemyController = World.Spawn<AAIController>();
	EnemyController->Possess(Enemy);
}

ATestCharacter* FEnemyLevel::AddPlayer(const FVector& Where, double Yaw)
{
	Player = World.Spawn<ATestCharacter>(ATestCharacter::StaticClass(), Where, FRotator(0.0, Yaw, 0.0));
	World.Spawn<APlayerController>()->Possess(Player);
	return Player;
}

void FEnemyLevel::BeginPlay()
{
	World.BeginPlay();
}

bool FEnemyLevel::StepUntil(double Seconds, const TFunction<bool()>& Condition)
{
	// The condition is tested before each step and once more after the last, so one that holds at
	// the start costs no step and one met on the final frame still counts. It runs once per frame,
	// which lets a caller gather values inside it.
	for (int32 Frame = 0; Frame < World.FramesFor(Seconds); ++Frame)
	{
		if (Condition())
		{
			return true;
		}
		World.Step(1);
	}
	return Condition();
}

FEnemyBench::FEnemyBench()
{
	World.BeginPlay();
	Enemy = World.Spawn<AEnemyProbe>();
	// The world is already playing, so the enemy begins play as it spawns. The movement tick is
	// switched off after that, since begin play would start it again, and the bench has no floor.
	Enemy->GetCharacterMovement()->SetComponentTickEnabled(false);
}

APatrolPoint* FEnemyBench::Point(const FVector& Where)
{
	return World.Spawn<APatrolPoint>(APatrolPoint::StaticClass(), Where);
}

FEnemyDuel::FEnemyDuel(double EnemyYaw)
{
	Player = World.Spawn<ATestCharacter>(ATestCharacter::StaticClass(), FVector(0.0, 0.0, EnemyTest::StandZ));
	PlayerController = World.Spawn<APlayerController>();
	PlayerController->Possess(Player);

	Sword = World.Spawn<AWeapon>();
	EquipTestBlade(*Sword, *Player);

	SwingMontage = EnemyTest::MakeMontage(World.Get(), TEXT("AM_Swing"), {TEXT("Swing")}, 0.2f);
	EnemyTest::AddWeaponSwitchNotify(SwingMontage, 0.05f, TEXT("QueryOnly"));
	EnemyTest::AddWeaponSwitchNotify(SwingMontage, 0.1f, TEXT("NoCollision"));

	Enemy = World.Spawn<AEnemyProbe>(AEnemyProbe::StaticClass(), FVector(EnemyX, 0.0, EnemyTest::StandZ), FRotator(0.0, EnemyYaw, 0.0));
	// The body reaches 25 from its centre along x and y, so at the default yaw its near side is at
	// 130 - 25 = 105, within the blade's 80 to 120.
	EnemyTest::GiveBody(Enemy);
	Enemy->HealthBarWidget->SetWidgetClass(EnemyTest::HealthBarLayout());
}

void FEnemyDuel::BeginPlay()
{
	World.BeginPlay();
	// Begin play starts the movement's tick; without a floor they would fall.
	Player->GetCharacterMovement()->SetComponentTickEnabled(false);
	// This has to follow World.BeginPlay; switched off earlier, the tick would be started again.
	Enemy->GetCharacterMovement()->SetComponentTickEnabled(false);
}

void FEnemyDuel::Swing()
{
	Player->GetMesh()->GetAnimInstance()->Montage_Play(SwingMontage);
	// Past the window, and too soon for an attack timer that the hit started to have run out.
	World.Step(8);
}
