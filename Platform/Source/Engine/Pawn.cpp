/*
 * Connects a pawn with the controller that drives it. Possession stores the controller, makes it
 * the owner and, for a local player, creates the input component; losing the controller undoes
 * this. Movement input adds up in one vector until it is consumed, while look input goes straight
 * to the player controller, whose rotation comes back through FaceRotation. A pawn may also spawn
 * its own AI controller when it is initialized.
 */
#include "GameFramework/Pawn.h"
#include "Components/InputComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Engine/World.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	// The engine's default AI controller class; the AI module may not be linked, and then there is none.
	AIControllerClass = FindObject<UClass>(nullptr, TEXT("/Script/AIModule.AIController"));
}

void APawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UWorld* World = GetWorld();
	if (!World || Controller || AutoPossessAI == EAutoPossessAI::Disabled || IsActorBeingDestroyed())
	{
		return;
	}
	// Pawns initialized while the world starts up count as placed, later ones as spawned. With
	// AutoPossessAI at Spawned, a pawn created during play gets a controller and one loaded with
	// the level does not.
	const bool bPlacedInWorld = World->bStartup;
	if (AutoPossessAI == EAutoPossessAI::PlacedInWorldOrSpawned || (AutoPossessAI == EAutoPossessAI::PlacedInWorld && bPlacedInWorld)
		|| (AutoPossessAI == EAutoPossessAI::Spawned && !bPlacedInWorld))
	{
		SpawnDefaultController();
	}
}

void APawn::SpawnDefaultController()
{
	UWorld* World = GetWorld();
	// A pawn that has a controller keeps it, so a repeated call does not spawn a second one.
	if (Controller || !AIControllerClass || !World)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	// The controller appears exactly where the pawn stands, so a collision there must not stop the
	// spawn.
	SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	SpawnInfo.ObjectFlags |= RF_Transient;
	const FVector Location = GetActorLocation();
	const FRotator Rotation = GetActorRotation();
	if (AController* NewController = World->SpawnActor<AController>(*AIControllerClass, Location, Rotation, SpawnInfo))
	{
		// Controller is not assigned here; that happens in PossessedBy.
		NewController->Possess(this);
	}
}

void APawn::PossessedBy(AController* NewController)
{
	// Set before the restart below, so that an override of SetupPlayerInputComponent can already
	// use the controller and the owner.
	Controller = NewController;
	SetOwner(NewController);
	if (APlayerController* PlayerController = Cast<APlayerController>(NewController); PlayerController && PlayerController->IsLocalController())
	{
		PawnClientRestart();
	}
}

void APawn::UnPossessed()
{
	SetOwner(nullptr);
	Controller = nullptr;
	// The bindings go with the controller. The next local player gets a new component, and
	// SetupPlayerInputComponent runs again for it.
	DestroyPlayerInputComponent();
}

bool APawn::IsPlayerControlled() const
{
	return Controller && Controller->IsPlayerController();
}

bool APawn::IsLocallyControlled() const
{
	return Controller && Controller->IsLocalController();
}

void APawn::PawnClientRestart()
{
	// An existing component is kept, so a repeated restart does not bind the same input twice.
	if (!InputComponent)
	{
		InputComponent = CreatePlayerInputComponent();
		if (InputComponent)
		{
			SetupPlayerInputComponent(InputComponent);
			InputComponent->RegisterComponent();
		}
	}
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	UClass* ComponentClass = *UInputSettings::GetDefaultInputComponentClass();
	// The unique name matters: a destroyed component can still exist under this pawn until it is
	// collected, and NewObject with the same name would construct over it.
	return ComponentClass ? NewObject<UInputComponent>(this, ComponentClass,
								MakeUniqueObjectName(this, UInputComponent::StaticClass(), FName(TEXT("PawnInputComponent"))))
						  : nullptr;
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

void APawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	(void)PlayerInputComponent;
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	// Calls add up and nothing is clamped here: direction (1, 0, 0) at scale 0.5, added twice,
	// gives (1, 0, 0). A negative scale reverses the direction.
	Internal_AddMovementInput(WorldDirection * ScaleValue, bForce);
}

void APawn::Internal_AddMovementInput(FVector WorldAccel, bool bForce)
{
	// Forced input counts even while the controller ignores movement.
	if (bForce || !IsMoveInputIgnored())
	{
		ControlInputVector += WorldAccel;
	}
}

FVector APawn::ConsumeMovementInputVector()
{
	return Internal_ConsumeMovementInputVector();
}

FVector APawn::Internal_ConsumeMovementInputVector()
{
	// Input is handed out once. A second call before new input arrives returns zero, and the last
	// vector becomes zero as well.
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	// Searched for on each call and not cached, so a component added or replaced later is found;
	// callers must expect null.
	return FindComponentByClass<UPawnMovementComponent>();
}

FVector APawn::GetVelocity() const
{
	const UPawnMovementComponent* MovementComponent = GetMovementComponent();
	return MovementComponent ? MovementComponent->Velocity : FVector::ZeroVector;
}

FRotator APawn::GetViewRotation() const
{
	// The controller can look where the pawn does not turn, so its rotation goes before the
	// actor's.
	return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

FVector APawn::GetPawnViewLocation() const
{
	// The eye height goes along the world's Z axis, however the pawn is tilted.
	return GetActorLocation() + FVector(0.0, 0.0, BaseEyeHeight);
}

void APawn::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetPawnViewLocation();
	OutRotation = GetViewRotation();
}

FVector APawn::GetNavAgentLocation() const
{
	const UPawnMovementComponent* MovementComponent = GetMovementComponent();
	// GetActorFeetLocation returns the zero vector when there is no updated component, which would
	// put the agent at the world origin; the actor's location is used then.
	return MovementComponent && MovementComponent->UpdatedComponent ? MovementComponent->GetActorFeetLocation() : GetActorLocation();
}

bool APawn::IsMoveInputIgnored() const
{
	return Controller && Controller->IsMoveInputIgnored();
}

void APawn::AddControllerPitchInput(float Val)
{
	// The cast depends on IsLocalPlayerController. Other controllers, such as an AI's, take no
	// look input; yaw and roll below follow the same rule.
	if (Val != 0.f && Controller && Controller->IsLocalPlayerController())
	{
		static_cast<APlayerController*>(Controller)->AddPitchInput(Val);
	}
}

void APawn::AddControllerYawInput(float Val)
{
	if (Val != 0.f && Controller && Controller->IsLocalPlayerController())
	{
		static_cast<APlayerController*>(Controller)->AddYawInput(Val);
	}
}

void APawn::AddControllerRollInput(float Val)
{
	if (Val != 0.f && Controller && Controller->IsLocalPlayerController())
	{
		static_cast<APlayerController*>(Controller)->AddRollInput(Val);
	}
}

FRotator APawn::GetControlRotation() const
{
	// Unlike GetViewRotation, this gives zero and not the actor's rotation when there is no
	// controller.
	return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

void APawn::FaceRotation(FRotator NewControlRotation, float DeltaTime)
{
	(void)DeltaTime;
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	const FRotator CurrentRotation = GetActorRotation();
	// An axis that does not follow the controller keeps the actor's own angle. With only yaw
	// enabled, a control rotation of pitch 30, yaw 90 on an actor at pitch 0, yaw 45 gives pitch
	// 0, yaw 90.
	if (!bUseControllerRotationPitch)
	{
		NewControlRotation.Pitch = CurrentRotation.Pitch;
	}
	if (!bUseControllerRotationYaw)
	{
		NewControlRotation.Yaw = CurrentRotation.Yaw;
	}
	if (!bUseControllerRotationRoll)
	{
		NewControlRotation.Roll = CurrentRotation.Roll;
	}
	SetActorRotation(NewControlRotation);
}

void APawn::Destroyed()
{
	// The controller lets go before the base class does its part of the destruction.
	DetachFromControllerPendingDestroy();
	Super::Destroyed();
}

void APawn::DetachFromControllerPendingDestroy()
{
	// A controller that already has another pawn is not told, as it would have nothing to release.
	// The pointer is cleared in either case.
	if (Controller && Controller->GetPawn() == this)
	{
		Controller->PawnPendingDestroy(this);
	}
	Controller = nullptr;
}
