/*
 * Links a controller to the pawn it drives, and answers view and visibility questions from that
 * pawn. Possess checks the pawn and frees both sides from earlier partners before OnPossess makes
 * the new link; UnPossess undoes it. The link is held on both sides, in the controller's Pawn and
 * the pawn's Controller, so changes should go through these two calls. SetPawn alone changes just
 * the controller's side.
 */
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "CollisionQueryParams.h"
#include "Engine/World.h"

AController::AController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AController::Possess(APawn* InPawn)
{
	if (!InPawn || InPawn->IsActorBeingDestroyed() || InPawn->IsPendingKillOrUnreachable())
	{
		return;
	}
	// The pawn already held is not released first, so possessing it again runs OnPossess once
	// more. AGameModeBase relies on this, as it calls SetPawn before Possess.
	if (Pawn && Pawn != InPawn)
	{
		UnPossess();
	}
	if (InPawn->Controller && InPawn->Controller != this)
	{
		InPawn->Controller->UnPossess();
	}
	OnPossess(InPawn);
}

void AController::OnPossess(APawn* InPawn)
{
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	SetControlRotation(InPawn->GetActorRotation());
}

void AController::UnPossess()
{
	if (Pawn)
	{
		OnUnPossess();
	}
}

void AController::OnUnPossess()
{
	APawn* OldPawn = Pawn;
	// Pawn is cleared before the pawn is told, so code run by UnPossessed already sees a
	// controller without a pawn.
	SetPawn(nullptr);
	// A pawn that was set by SetPawn but not possessed, or that has another controller by now,
	// must not be told to let go.
	if (OldPawn && OldPawn->Controller == this)
	{
		OldPawn->UnPossessed();
	}
}

void AController::SetPawn(APawn* InPawn)
{
	Pawn = InPawn;
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	ControlRotation = NewRotation;
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UWorld* World = GetWorld(); World && !IsActorBeingDestroyed())
	{
		World->AddController(this);
	}
}

void AController::Destroyed()
{
	if (UWorld* World = GetWorld())
	{
		World->RemoveController(this);
	}
	UnPossess();
	Super::Destroyed();
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
	// A notice about a pawn this controller no longer holds must not destroy the controller.
	if (InPawn != Pawn)
	{
		return;
	}
	UnPossess();
	Destroy();
}

void AController::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	if (Pawn)
	{
		Pawn->GetActorEyesViewPoint(OutLocation, OutRotation);
		return;
	}
	Super::GetActorEyesViewPoint(OutLocation, OutRotation);
}

bool AController::LineOfSightTo(const AActor* Other, FVector ViewPoint, bool bAlternateChecks) const
{
	(void)bAlternateChecks;
	const UWorld* World = GetWorld();
	if (!Other || !World)
	{
		return false;
	}
	// A zero view point means that none was given, so the controller's eyes are used. If those are
	// at zero too, there is nothing to look from and the answer is no.
	if (ViewPoint.IsZero())
	{
		FRotator ViewRotation;
		GetActorEyesViewPoint(ViewPoint, ViewRotation);
		if (ViewPoint.IsZero())
		{
			return false;
		}
	}
	FCollisionQueryParams Params(FName(TEXT("LineOfSight")), true, Pawn);
	// The target is left out of the trace, so a hit means that something else stands in between.
	Params.AddIgnoredActor(Other);
	FHitResult Hit;
	const FVector OtherLocation = Other->GetActorLocation();
	if (!World->LineTraceSingleByChannel(Hit, ViewPoint, OtherLocation, ECC_Visibility, Params))
	{
		return true;
	}
	if (!Cast<APawn>(Other))
	{
		return false;
	}
	// A pawn half behind low cover still shows its head.
	float OtherRadius = 0.f;
	float OtherHalfHeight = 0.f;
	Other->GetSimpleCollisionCylinder(OtherRadius, OtherHalfHeight);
	// The second trace ends at the top of the collision cylinder: with a half height of 88, that
	// is 88 units above the actor's location.
	return !World->LineTraceSingleByChannel(Hit, ViewPoint, OtherLocation + FVector(0.0, 0.0, OtherHalfHeight), ECC_Visibility, Params);
}
