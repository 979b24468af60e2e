/*
 * Builds a start point whose root is a capsule with collision off, so it marks a place without
 * blocking anything.
 */
#include "GameFramework/PlayerStart.h"
#include "Components/CapsuleComponent.h"

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionCapsule"));
	CapsuleComponent->InitCapsuleSize(40.f, 92.f);
	CapsuleComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	RootComponent = CapsuleComponent;
}
