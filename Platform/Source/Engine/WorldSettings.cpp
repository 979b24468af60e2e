/*
 * Clamps the world's time dilation and begins play for its actors, at most once per world through
 * bBegunPlay.
 */
#include "GameFramework/WorldSettings.h"
#include "Engine/World.h"

AWorldSettings::AWorldSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float AWorldSettings::SetTimeDilation(float NewTimeDilation)
{
	TimeDilation = FMath::Clamp(NewTimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
	return TimeDilation;
}

void AWorldSettings::NotifyBeginPlay()
{
	UWorld* World = GetWorld();
	if (!World || World->bBegunPlay)
	{
		return;
	}
	// Actors spawned by another's BeginPlay begin play in this pass too, after those before them.
	TSet<AActor*> Dispatched;
	// Passes repeat until one finds no new actor. Each walks a copy, since BeginPlay may change
	// World->Actors, and Dispatched keeps an actor from beginning twice.
	for (bool bDispatchedAny = true; bDispatchedAny;)
	{
		bDispatchedAny = false;
		for (AActor* Actor : TArray<AActor*>(World->Actors))
		{
			if (Actor && !Dispatched.Contains(Actor))
			{
				Dispatched.Add(Actor);
				Actor->DispatchBeginPlay();
				bDispatchedAny = true;
			}
		}
	}
	World->bBegunPlay = true;
}
