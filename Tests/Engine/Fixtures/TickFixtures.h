#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "TickFixtures.generated.h"

// A component that journals its ticks; whether it can tick is set per instance before play.
UCLASS()
class UJournalComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UJournalComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	int32 Ticks = 0;
	int32 EndPlays = 0;
};

// An actor that can tick, with a component that can and one that cannot.
UCLASS(Blueprintable)
class ATickingActor : public AActor
{
	GENERATED_BODY()

public:
	ATickingActor();

	void Tick(float DeltaSeconds) override;

	UPROPERTY()
	UJournalComponent* Ticker = nullptr;

	UPROPERTY()
	UJournalComponent* Idle = nullptr;

	int32 Ticks = 0;
	float LastDeltaSeconds = 0.f;
	int32 EndPlays = 0;
	// Set by a test: called from each Tick, after the count.
	TFunction<void(ATickingActor&)> OnTick;

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

// An actor that cannot tick; its Tick would count if it were called.
UCLASS()
class AIdleActor : public AActor
{
	GENERATED_BODY()

public:
	AIdleActor();

	void Tick(float DeltaSeconds) override;

	UPROPERTY()
	UJournalComponent* Ticker = nullptr;

	int32 Ticks = 0;
};

// Counts the calls of its timer methods, with the world time of each. It can set a timer from its Tick.
UCLASS()
class ATimerTarget : public AActor
{
	GENERATED_BODY()

public:
	ATimerTarget();

	void Tick(float DeltaSeconds) override;

	// Set by the test: the next Tick sets OwnHandle to call OnTimer after this many seconds.
	float DelayToSetOnTick = 0.f;

	void OnTimer();
	void OnOtherTimer();
	void ClearOwnTimer();

	TArray<double> FireTimes;
	TArray<FString> Fired;
	FTimerHandle OwnHandle;
};

// Lives for its initial life span from BeginPlay.
UCLASS()
class AMortalActor : public AActor
{
	GENERATED_BODY()

public:
	AMortalActor();
};
