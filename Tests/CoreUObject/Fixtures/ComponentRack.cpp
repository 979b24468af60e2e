/*
 * Attaches Right to the root Left and stores both in fields, Components, Pair and a reversed entry
 * in Pairs.
 */
#include "ComponentRack.h"

AComponentRack::AComponentRack()
{
	Left = CreateDefaultSubobject<USceneComponent>(TEXT("Left"));
	RootComponent = Left;
	Right = CreateDefaultSubobject<USceneComponent>(TEXT("Right"));
	Right->SetupAttachment(Left);
	Components = {Left, Right};
	Pair.First = Left;
	Pair.Second = Right;
	Pairs.Add(FComponentPair{Right, Left});
}
