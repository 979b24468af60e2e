/*
 * Turns on ticking for an actor and its component, each of which sums its own delta times in
 * Elapsed.
 */
#include "BenchTicker.h"

UBenchTickComponent::UBenchTickComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the tick function is not registered and TickComponent would not run.
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = true;
}

void UBenchTickComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	Elapsed += DeltaTime;
}

ABenchTicker::ABenchTicker()
{
	PrimaryActorTick.bCanEverTick = true;
	Ticker = CreateDefaultSubobject<UBenchTickComponent>(TEXT("Ticker"));
}

void ABenchTicker::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Elapsed += DeltaSeconds;
}
