/*
 * Builds the scene root first, then attaches the effect to it at a relative height of 50.
 */
#include "EmberActor.h"
#include "NiagaraComponent.h"

AEmberActor::AEmberActor()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Embers = CreateDefaultSubobject<UNiagaraComponent>(TEXT("Embers"));
	Embers->SetupAttachment(RootComponent);
	Embers->SetRelativeLocation(FVector(0.0, 0.0, 50.0));
}
