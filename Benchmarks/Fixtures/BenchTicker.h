#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "BenchTicker.generated.h"

// A component that does a little work each tick, so that the tick is not optimised away.
UCLASS()
class UBenchTickComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBenchTickComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	float Elapsed = 0.f;
};

// An actor that ticks, with one ticking component.
UCLASS()
class ABenchTicker : public AActor
{
	GENERATED_BODY()

public:
	ABenchTicker();

	void Tick(float DeltaSeconds) override;

	UPROPERTY()
	UBenchTickComponent* Ticker = nullptr;

	float Elapsed = 0.f;
};
