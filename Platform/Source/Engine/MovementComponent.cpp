#include "GameFramework/MovementComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

namespace
{
	// The engine's default world gravity, in units per second squared.
	constexpr float DefaultGravityZ = -980.f;
}

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
	UpdatedPrimitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
}

float UMovementComponent::GetGravityZ() const
{
	return DefaultGravityZ;
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (bAutoRegisterUpdatedComponent && !UpdatedComponent)
	{
		if (AActor* Owner = GetOwner())
		{
			SetUpdatedComponent(Owner->GetRootComponent());
			return;
		}
	}
	// Set again, so that what derives from it (the owning pawn) is this instance's and not a template's.
	SetUpdatedComponent(UpdatedComponent);
}
