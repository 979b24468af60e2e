#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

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
	SetPawn(nullptr);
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

void AController::Destroyed()
{
	UnPossess();
	Super::Destroyed();
}
