/*
 * Counts hits and, when HitsToBreak is reached, sets the state to Broken before the actor is
 * destroyed.
 */
#include "ScriptTarget.h"
#include "Components/SceneComponent.h"

AScriptTarget::AScriptTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AScriptTarget::TakeHit()
{
	++Hits;
	bStruck = true;
	if (HitsToBreak > 0 && Hits >= HitsToBreak)
	{
		State = EScriptTargetState::Broken;
		Destroy();
	}
}
