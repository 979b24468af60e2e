/*
 * Fills in a view from the component's world transform and field of view. When the pawn's control
 * rotation is to be used, the component itself is turned first, so the view and the component
 * agree.
 */
#include "Camera/CameraComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView)
{
	(void)DeltaTime;
	if (bUsePawnControlRotation)
	{
		const APawn* OwningPawn = Cast<APawn>(GetOwner());
		const AController* OwningController = OwningPawn ? OwningPawn->GetController() : nullptr;
		if (OwningController && OwningController->IsLocalPlayerController())
		{
			const FRotator PawnViewRotation = OwningPawn->GetViewRotation();
			// A rotation that is already nearly equal is left alone, which spares a transform
			// update.
			if (!PawnViewRotation.Equals(GetComponentRotation()))
			{
				SetWorldRotation(PawnViewRotation);
			}
		}
	}
	DesiredView.Location = GetComponentLocation();
	DesiredView.Rotation = GetComponentRotation();
	DesiredView.FOV = FieldOfView;
}
