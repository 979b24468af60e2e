/*
 * Creates the sensing component in the constructor and listens to it from BeginPlay on; each
 * report adds one entry to both arrays, so equal indices belong together.
 */
#include "AISentry.h"
#include "Engine/World.h"
#include "Perception/PawnSensingComponent.h"

AAISentry::AAISentry(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PawnSensing = CreateDefaultSubobject<UPawnSensingComponent>(TEXT("PawnSensing"));
}

void AAISentry::BeginPlay()
{
	Super::BeginPlay();
	PawnSensing->OnSeePawn.AddDynamic(this, &AAISentry::PawnSeen);
}

void AAISentry::PawnSeen(APawn* SeenPawn)
{
	SeenPawns.Add(SeenPawn);
	SeenTimes.Add(GetWorld()->GetTimeSeconds());
}
