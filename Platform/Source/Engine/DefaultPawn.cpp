/*
 * Gives the default pawn a plain scene component as its root.
 */
#include "GameFramework/DefaultPawn.h"

ADefaultPawn::ADefaultPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
	RootComponent = SceneRoot;
}
