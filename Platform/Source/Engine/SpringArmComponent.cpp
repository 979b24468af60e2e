/*
 * Places the end of an arm behind a pivot and offers it as a socket for attached children.
 * Registering and each tick call UpdateDesiredArmLocation, which stores the end relative to the
 * component; GetSocketTransform only converts that stored value to the space asked for.
 */
#include "GameFramework/SpringArmComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = true;
}

FRotator USpringArmComponent::GetTargetRotation() const
{
	FRotator DesiredRot = GetComponentRotation();
	if (bUsePawnControlRotation)
	{
		if (const APawn* OwningPawn = Cast<APawn>(GetOwner()))
		{
			DesiredRot = OwningPawn->GetViewRotation();
		}
	}
	// An axis that is not inherited takes the relative angle as its final angle, so the parent's
	// or pawn's turn on that axis has no effect.
	const FRotator LocalRelativeRotation = GetRelativeRotation();
	if (!bInheritPitch)
	{
		DesiredRot.Pitch = LocalRelativeRotation.Pitch;
	}
	if (!bInheritYaw)
	{
		DesiredRot.Yaw = LocalRelativeRotation.Yaw;
	}
	if (!bInheritRoll)
	{
		DesiredRot.Roll = LocalRelativeRotation.Roll;
	}
	return DesiredRot;
}

void USpringArmComponent::OnRegister()
{
	Super::OnRegister();
	UpdateDesiredArmLocation(false, false, false, 0.f);
}

void USpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UpdateDesiredArmLocation(false, false, false, DeltaTime);
}

void USpringArmComponent::UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag, float DeltaTime)
{
	// Neither lag nor the collision probe is modelled: the end goes straight to where the arm points.
	(void)bDoTrace;
	(void)bDoLocationLag;
	(void)bDoRotationLag;
	(void)DeltaTime;
	const FRotator DesiredRot = GetTargetRotation();
	const FVector ArmOrigin = GetComponentLocation() + TargetOffset;
	// TargetOffset stays on world axes, while SocketOffset turns with the arm. With the origin at
	// zero, no rotation, length 300 and SocketOffset (0, 0, 50), the end is (-300, 0, 50).
	const FVector DesiredLoc = ArmOrigin - DesiredRot.Vector() * static_cast<double>(TargetArmLength) + DesiredRot.RotateVector(SocketOffset);
	const FTransform RelativeEnd = FTransform(DesiredRot, DesiredLoc).GetRelativeTransform(GetComponentTransform());
	RelativeSocketLocation = RelativeEnd.GetLocation();
	RelativeSocketRotation = RelativeEnd.GetRotation();
	// Must follow the two assignments above, because children placed on the socket read them
	// through GetSocketTransform.
	UpdateChildTransforms();
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	(void)InSocketName;
	// The name is not consulted: whatever is asked for, the arm's end is returned.
	const FTransform RelativeTransform(RelativeSocketRotation, RelativeSocketLocation);
	switch (TransformSpace)
	{
	case RTS_World:
		return RelativeTransform * GetComponentTransform();
	case RTS_Actor:
		if (const AActor* Actor = GetOwner())
		{
			return (RelativeTransform * GetComponentTransform()).GetRelativeTransform(Actor->GetActorTransform());
		}
		return RelativeTransform;
	case RTS_Component:
	case RTS_ParentBoneSpace:
	default:
		return RelativeTransform;
	}
}

bool USpringArmComponent::DoesSocketExist(FName InSocketName) const
{
	return InSocketName == SocketName;
}
