#include "SoakArena.h"
#include "AIController.h"
#include "Characters/AttributeComponent.h"
#include "Characters/TestCharacter.h"
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "Enemy/Enemy.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/GameModeBase.h"
#include "GameEventTally.h"
#include "GameFramework/PlayerController.h"
#include "Headless/GameEventLog.h"
#include "Headless/ProjectInputSettings.h"
#include "Headless/WorldDriver.h"
#include "Interfaces/HitInterface.h"
#include "Items/Pickups.h"
#include "Items/Weapon.h"
#include "Kismet/GameplayStatics.h"
#include "Math/UnrealMathUtility.h"
#include "NavigationSystem.h"
#include "SoakCollector.h"
#include "UObject/UnrealType.h"

namespace
{
	const TCHAR* const EnemyClassPath = TEXT("/Game/Soak/Enemies/BP_SoakEnemy.BP_SoakEnemy_C");
	// Around the player, near enough that each enemy reaches it and swings before it is killed.
	constexpr int32 SpawnPoints = 8;
	constexpr double SpawnRadius = 450.0;
	constexpr double StandZ = 100.0;
	// Within the enemy's patrol radius of the point.
	constexpr double PatrolPointOffset = 100.0;
	// Where the collector waits between pickups: off the floor, clear of everything.
	const FVector CollectorPark(0.0, 0.0, -2000.0);
	// Problems past this many are counted, not kept.
	constexpr int32 MaxKeptProblems = 20;

	template <class T>
	T* PropertyValue(UObject& Object, const TCHAR* Name)
	{
		FProperty* Property = Object.GetClass()->FindPropertyByName(FName(Name));
		return Property ? Property->ContainerPtrToValuePtr<T>(&Object) : nullptr;
	}
}

std::unique_ptr<FSoakArena> FSoakArena::Start(const FString& LevelPath, int32 Seed, TArray<FString>& OutErrors)
{
	TArray<FContentError> LoadErrors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(LevelPath, LoadErrors);
	for (const FContentError& Error : LoadErrors)
	{
		OutErrors.Add(Error.ToString());
	}
	if (!Level)
	{
		return nullptr;
	}
	if (!Level->GameModeOverride)
	{
		OutErrors.Add(FString::Printf(TEXT("%s: the soak level names no game mode"), *Level->Filename));
		return nullptr;
	}
	FProjectInputSettings InputSettings;
	if (!FProjectInputSettings::Read(InputSettings, OutErrors))
	{
		return nullptr;
	}

	// Seeded before anything of the level exists, so that a run follows from its seed.
	FMath::RandInit(Seed);
	std::unique_ptr<FSoakArena> Arena(new FSoakArena(UWorld::CreateWorld(EWorldType::Game, false), FWorldDriver::DefaultFixedDeltaSeconds));
	// Counted, not kept: the counts show that the fights happened, and hold nothing per record.
	Arena->Events = &FGameEventLog::AttachSink(*Arena->GetWorld(), std::make_unique<FGameEventTally>());
	TArray<FContentError> SpawnErrors;
	FString StartError;
	const bool bStarted = Arena->Driver->StartPlay(Level->GameModeOverride,
		[Level, &SpawnErrors](UWorld& Target) { Level->SpawnPlacedActors(Target, SpawnErrors); }, StartError);
	for (const FContentError& Error : SpawnErrors)
	{
		OutErrors.Add(Error.ToString());
	}
	if (!bStarted)
	{
		OutErrors.Add(FString::Printf(TEXT("%s: play did not start: %s"), *LevelPath, *StartError));
	}
	if (!bStarted || !SpawnErrors.IsEmpty() || !Arena->FindLevelActors(OutErrors))
	{
		return nullptr;
	}
	return Arena;
}

FSoakArena::FSoakArena(UWorld* InWorld, float FixedDeltaSeconds)
	: Driver(std::make_unique<FWorldDriver>(InWorld, FixedDeltaSeconds))
{
}

FSoakArena::~FSoakArena()
{
	if (UWorld* World = GetWorld())
	{
		World->DestroyWorld(false);
	}
}

UWorld* FSoakArena::GetWorld() const
{
	return Driver->GetWorld();
}

bool FSoakArena::FindLevelActors(TArray<FString>& OutErrors)
{
	UWorld* World = GetWorld();
	const int32 ErrorsBefore = OutErrors.Num();
	EnemyClass = LoadClass<AEnemy>(nullptr, EnemyClassPath);
	if (!EnemyClass)
	{
		OutErrors.Add(FString::Printf(TEXT("%s: no enemy class"), EnemyClassPath));
	}
	for (const TCHAR* Name : {TEXT("PatrolTarget"), TEXT("PatrolTargets")})
	{
		if (EnemyClass && !EnemyClass->FindPropertyByName(FName(Name)))
		{
			OutErrors.Add(FString::Printf(TEXT("%s: the enemy has no property %s to give its patrol points"), EnemyClassPath, Name));
		}
	}
	APlayerController* Controller = World->GetFirstPlayerController();
	Player = Controller ? Cast<ATestCharacter>(Controller->GetPawn()) : nullptr;
	if (!Player.IsValid())
	{
		OutErrors.Add(TEXT("the soak level's game mode gives the player no player character (ATestCharacter)"));
	}
	for (AActor* Actor : World->GetActors())
	{
		if (Actor && Actor->GetName().StartsWith(TEXT("Patrol_")))
		{
			PatrolPoints.Add(Actor);
		}
	}
	// Without a mesh every move fails and the enemies stand still: that would soak less than the game.
	const UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World);
	if (!Navigation || !Navigation->GetDefaultNavDataInstance())
	{
		OutErrors.Add(TEXT("the soak level has no navigation mesh (no navigation bounds, or nothing to walk on inside them)"));
	}
	if (PatrolPoints.IsEmpty())
	{
		OutErrors.Add(TEXT("the soak level places no patrol points (actors named Patrol_...)"));
	}
	Collector = World->SpawnActor<ASoakCollector>(CollectorPark, FRotator::ZeroRotator);
	return OutErrors.Num() == ErrorsBefore;
}

void FSoakArena::Step()
{
	++Frame;
	if (Frame % SpawnGapFrames == 0 && Living.Num() < Population)
	{
		SpawnEnemy();
	}
	for (int32 Index = 0; Index < Living.Num();)
	{
		AEnemy* Enemy = Living[Index].Enemy.Get();
		const int64 Age = Frame - Living[Index].SpawnFrame;
		if (!Enemy || Enemy->IsActorBeingDestroyed())
		{
			AddProblem(FString::Printf(TEXT("an enemy went away %lld frames after its spawn, before it was killed"), static_cast<long long>(Age)));
			Living.RemoveAt(Index);
			continue;
		}
		if (Age == FirstHitAge)
		{
			Hit(*Enemy, FirstHitDamage);
		}
		else if (Age >= KillAge)
		{
			Kill(*Enemy);
			Living.RemoveAt(Index);
			continue;
		}
		++Index;
	}
	while (!Pickups.IsEmpty() && Pickups[0].DueFrame <= Frame)
	{
		const FPendingPickup Pending = Pickups[0];
		Pickups.RemoveAt(0);
		HandlePickup(Pending);
	}
	CheckDying();
	Driver->StepFixed(1);
}

void FSoakArena::SpawnEnemy()
{
	UWorld* World = GetWorld();
	const int32 Point = static_cast<int32>(Tally.EnemiesSpawned % SpawnPoints);
	AActor* First = PatrolPoints[static_cast<int32>(Tally.EnemiesSpawned / 2 % PatrolPoints.Num())];
	FVector Location;
	FRotator Rotation;
	if (Tally.EnemiesSpawned % 2 == 0)
	{
		// On the ring round the player, facing it, so that its sensing sees it.
		const double Angle = 2.0 * UE_DOUBLE_PI * static_cast<double>(Point) / static_cast<double>(SpawnPoints);
		Location = FVector(SpawnRadius * FMath::Cos(Angle), SpawnRadius * FMath::Sin(Angle), StandZ);
		Rotation = FRotator(0.0, FMath::RadiansToDegrees(Angle) + 180.0, 0.0);
	}
	else
	{
		// At its first patrol point with its back to the player: it patrols on, and waits there first,
		// until the first hit turns it round.
		const FVector Outward = First->GetActorLocation().GetSafeNormal2D();
		Location = FVector(First->GetActorLocation().X, First->GetActorLocation().Y, StandZ) - Outward * PatrolPointOffset;
		Rotation = FRotator(0.0, FMath::RadiansToDegrees(FMath::Atan2(Outward.Y, Outward.X)), 0.0);
	}

	// As a placed enemy takes its patrol points before it registers.
	FActorSpawnParameters Params;
	Params.bDeferConstruction = true;
	AEnemy* Enemy = World->SpawnActor<AEnemy>(EnemyClass, Location, Rotation, Params);
	if (!Enemy)
	{
		AddProblem(TEXT("the enemy class did not spawn"));
		return;
	}
	*PropertyValue<AActor*>(*Enemy, TEXT("PatrolTarget")) = First;
	*PropertyValue<TArray<AActor*>>(*Enemy, TEXT("PatrolTargets")) = PatrolPoints;
	// Every fourth is a heavy target, which drops two pickups.
	Enemy->bIsHeavyTarget = Tally.EnemiesSpawned % 4 == 3;
	Enemy->FinishSpawning(FTransform(Rotation, Location));
	++Tally.EnemiesSpawned;

	const AAIController* Controller = Cast<AAIController>(Enemy->GetController());
	if (!Controller || Controller->GetPawn() != Enemy)
	{
		AddProblem(TEXT("a spawned enemy is not possessed by an AI controller"));
	}
	if (!Enemy->EquippedWeapon)
	{
		AddProblem(TEXT("a spawned enemy holds no weapon"));
	}
	Living.Add({Enemy, Frame});
}

void FSoakArena::Hit(AEnemy& Enemy, float Damage)
{
	// The player's weapon's two calls, as its box overlap makes them.
	ATestCharacter* Hitter = Player.Get();
	AActor* Cause = Hitter && Hitter->EquippedWeapon ? static_cast<AActor*>(Hitter->EquippedWeapon) : static_cast<AActor*>(Hitter);
	UGameplayStatics::ApplyDamage(&Enemy, Damage, Hitter ? Hitter->GetController() : nullptr, Cause, UDamageType::StaticClass());
	const FVector Toward = Hitter ? (Hitter->GetActorLocation() - Enemy.GetActorLocation()).GetSafeNormal() : FVector::ForwardVector;
	IHitInterface::Execute_GetHit(&Enemy, Enemy.GetActorLocation() + Toward * 40.0, Hitter);
}

// Death is final though a later damage call moves a corpse out of its dead state: the life span that death
// sets is the lasting mark.
bool FSoakArena::HasDied(AEnemy& Enemy)
{
	return Enemy.IsDead() || Enemy.GetLifeSpan() > 0.f;
}

bool FSoakArena::Swing(AEnemy& Enemy)
{
	ATestCharacter* Hitter = Player.Get();
	AWeapon* Sword = Hitter ? Hitter->EquippedWeapon : nullptr;
	USceneComponent** BladeStart = Sword ? PropertyValue<USceneComponent*>(*Sword, TEXT("BoxTraceStart")) : nullptr;
	USceneComponent** BladeEnd = Sword ? PropertyValue<USceneComponent*>(*Sword, TEXT("BoxTraceEnd")) : nullptr;
	if (!BladeStart || !*BladeStart || !BladeEnd || !*BladeEnd)
	{
		return false;
	}
	// The victim steps onto the middle of the blade, and the attack window opens and closes as the
	// montage's notifies do it: the box's overlap makes the weapon's trace, damage and hit calls.
	Enemy.SetActorLocation(((*BladeStart)->GetComponentLocation() + (*BladeEnd)->GetComponentLocation()) * 0.5);
	Hitter->SetWeaponCollisionEnabled(ECollisionEnabled::QueryOnly);
	Hitter->SetWeaponCollisionEnabled(ECollisionEnabled::NoCollision);
	return HasDied(Enemy);
}

void FSoakArena::Kill(AEnemy& Enemy)
{
	// A swing strikes whatever stands by the victim: an enemy it killed before its turn has dropped already,
	// and those drops are tracked first, so that the count below is this enemy's.
	TrackDrops();
	const int64 PlayerHeldBefore = CountPlayersPickups();
	const bool bDiedEarlier = HasDied(Enemy);
	// The wide blade may kill others standing by the victim in the same swing; their drops land now too.
	TArray<AEnemy*> AliveBefore;
	for (const FLiveEnemy& Live : Living)
	{
		AEnemy* Other = Live.Enemy.Get();
		if (Other && Other != &Enemy && !HasDied(*Other))
		{
			AliveBefore.Add(Other);
		}
	}
	AWeapon* Weapon = Enemy.EquippedWeapon;
	if (bDiedEarlier)
	{
		++Tally.EnemiesDeadBeforeTheirTurn;
	}
	else
	{
		// Every other kill is a swing of the player's sword; the calls finish one whose blade met others first.
		const bool bBySwing = Tally.EnemiesKilled % 2 == 1 && Swing(Enemy);
		if (bBySwing)
		{
			++Tally.EnemiesKilledBySwing;
		}
		else
		{
			Hit(Enemy, KillingHitDamage);
		}
	}
	if (!HasDied(Enemy))
	{
		AddProblem(TEXT("an enemy survived its killing hit"));
		Enemy.Destroy();
		return;
	}
	++Tally.EnemiesKilled;
	if (Weapon && !Weapon->IsActorBeingDestroyed())
	{
		AddProblem(TEXT("a dead enemy's weapon was not destroyed"));
	}
	const int64 PickupsBefore = Tally.PickupsDropped;
	TrackDrops();
	// A drop within the player's reach is collected as it lands, before it can be tracked.
	const int64 TakenAtOnce = CountPlayersPickups() - PlayerHeldBefore;
	Tally.PickupsDropped += TakenAtOnce;
	Tally.PickupsTakenByPlayer += TakenAtOnce;
	int64 Expected = bDiedEarlier ? 0 : Enemy.bIsHeavyTarget ? 2 : 1;
	for (AEnemy* Other : AliveBefore)
	{
		Expected += HasDied(*Other) ? (Other->bIsHeavyTarget ? 2 : 1) : 0;
	}
	if (Tally.PickupsDropped - PickupsBefore != Expected)
	{
		AddProblem(FString::Printf(TEXT("a dead enemy dropped %lld pickups, not %lld"), static_cast<long long>(Tally.PickupsDropped - PickupsBefore),
			static_cast<long long>(Expected)));
	}
	const int64 LifeSpanFrames = static_cast<int64>(LifeSpanSeconds / Driver->GetFixedDeltaSeconds() + 0.5);
	Dying.Add({&Enemy, Frame + LifeSpanFrames + 2});
}

int64 FSoakArena::CountPlayersPickups()
{
	ATestCharacter* Holder = Player.Get();
	UAttributeComponent** Attributes = Holder ? PropertyValue<UAttributeComponent*>(*Holder, TEXT("Attributes")) : nullptr;
	if (!Attributes || !*Attributes)
	{
		return 0;
	}
	const UAttributeComponent& Held = **Attributes;
	return static_cast<int64>(Held.GetPeanutsAmmount()) + Held.GetVodkaAmmount() + Held.GetRumAmmount() + Held.GetBeerAmmount();
}

void FSoakArena::TrackDrops()
{
	for (AActor* Actor : GetWorld()->GetActors())
	{
		APickups* Pickup = Cast<APickups>(Actor);
		if (!Pickup || Pickup->IsActorBeingDestroyed()
			|| Pickups.ContainsByPredicate([Pickup](const FPendingPickup& Pending) { return Pending.Pickup.Get() == Pickup; }))
		{
			continue;
		}
		++Tally.PickupsDropped;
		Pickups.Add({Pickup, Frame + PickupWaitFrames, PickupsHandedOut++ % 2 == 0});
	}
}

void FSoakArena::HandlePickup(const FPendingPickup& Pending)
{
	APickups* Pickup = Pending.Pickup.Get();
	if (!Pickup || Pickup->IsActorBeingDestroyed())
	{
		// The player walked onto it, or was pushed onto it.
		++Tally.PickupsTakenByPlayer;
		return;
	}
	if (!Pending.bCollect)
	{
		Pickup->Destroy();
		++Tally.PickupsDestroyed;
		return;
	}
	ASoakCollector* Receiver = Collector.Get();
	if (!Receiver)
	{
		AddProblem(TEXT("the collector is gone"));
		Pickup->Destroy();
		return;
	}
	Receiver->Collected.Reset();
	Receiver->SetActorLocation(Pickup->GetActorLocation());
	Receiver->SetActorLocation(CollectorPark);
	// Drops lie close together where enemies crowd round the player: the others collected on the way
	// leave the queue as collected.
	for (APickups* Taken : Receiver->Collected)
	{
		const int32 Queued = Pickups.IndexOfByPredicate([Taken](const FPendingPickup& Other) { return Other.Pickup.Get(true) == Taken; });
		if (Taken != Pickup && Queued == INDEX_NONE)
		{
			AddProblem(TEXT("the collector collected a pickup that no enemy dropped"));
			continue;
		}
		if (Queued != INDEX_NONE)
		{
			Pickups.RemoveAt(Queued);
		}
		++Tally.PickupsCollected;
	}
	if (!Receiver->Collected.Contains(Pickup) || !Pickup->IsActorBeingDestroyed())
	{
		AddProblem(TEXT("a pickup was not collected when the collector moved onto it"));
		Pickup->Destroy();
	}
}

void FSoakArena::CheckDying()
{
	while (!Dying.IsEmpty() && Dying[0].GoneByFrame <= Frame)
	{
		const AEnemy* Enemy = Dying[0].Enemy.Get();
		Dying.RemoveAt(0);
		if (Enemy && !Enemy->IsActorBeingDestroyed())
		{
			AddProblem(TEXT("a dead enemy was still in the world after its 4 s life span"));
			continue;
		}
		++Tally.EnemiesGone;
	}
}

FString FSoakArena::DescribeEvents() const
{
	FString Text;
	for (const TPair<FName, int64>& Count : Events->GetCounts())
	{
		Text += FString::Printf(TEXT("%s%s %lld"), Text.IsEmpty() ? TEXT("") : TEXT(", "), *Count.Key.ToString(), static_cast<long long>(Count.Value));
	}
	return Text.IsEmpty() ? FString(TEXT("none")) : Text;
}

void FSoakArena::AddProblem(const FString& Problem)
{
	++ProblemCount;
	if (Problems.Num() < MaxKeptProblems)
	{
		Problems.Add(FString::Printf(TEXT("frame %lld: %s"), static_cast<long long>(Frame), *Problem));
	}
}
