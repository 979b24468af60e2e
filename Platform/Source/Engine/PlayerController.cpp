/*
 * Turns a local player's input into control rotation. SetPlayer links player and controller in
 * both directions and creates the input objects. Each tick processes input first, where handlers
 * may add to RotationInput, then applies that sum to the control rotation and lets the pawn face
 * it. A controller without a player skips both steps. The HUD is replaced on request and destroyed
 * with the controller.
 */
#include "GameFramework/PlayerController.h"
#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void APlayerController::SetPlayer(ULocalPlayer* InPlayer)
{
	check(InPlayer);
	Player = InPlayer;
	// ULocalPlayer::GetPlayerController reads this link.
	InPlayer->PlayerController = this;
	InitInputSystem();
}

void APlayerController::InitInputSystem()
{
	// Kept when it exists, as is the input component, so SetPlayer can be called again without
	// losing bindings.
	if (!PlayerInput)
	{
		if (UClass* PlayerInputClass = *UInputSettings::GetDefaultPlayerInputClass())
		{
			PlayerInput = NewObject<UPlayerInput>(this, PlayerInputClass);
		}
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (InputComponent)
	{
		return;
	}
	if (UClass* ComponentClass = *UInputSettings::GetDefaultInputComponentClass())
	{
		// A unique name, so that no existing object under this controller is constructed over.
		InputComponent = NewObject<UInputComponent>(this, ComponentClass,
			MakeUniqueObjectName(this, UInputComponent::StaticClass(), FName(TEXT("PC_InputComponent"))));
		InputComponent->RegisterComponent();
	}
}

bool APlayerController::InputKey(const FInputKeyParams& Params)
{
	return PlayerInput && PlayerInput->InputKey(Params);
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
	// The old HUD goes first, so the controller has one at a time.
	if (MyHUD)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	FActorSpawnParameters Params;
	Params.Owner = this;
	Params.Instigator = GetInstigator();
	Params.ObjectFlags = RF_Transient;
	MyHUD = GetWorld()->SpawnActor<AHUD>(*NewHUDClass, Params);
}

void APlayerController::AddPitchInput(float Val)
{
	// Adds up over all calls until UpdateRotation uses it. The value is in degrees and is not
	// scaled by time.
	RotationInput.Pitch += IsLookInputIgnored() ? 0.0 : static_cast<double>(Val);
}

void APlayerController::AddYawInput(float Val)
{
	RotationInput.Yaw += IsLookInputIgnored() ? 0.0 : static_cast<double>(Val);
}

void APlayerController::AddRollInput(float Val)
{
	RotationInput.Roll += IsLookInputIgnored() ? 0.0 : static_cast<double>(Val);
}

void APlayerController::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	// Runs before the base class's tick, which therefore sees this frame's control rotation.
	if (TickType != LEVELTICK_ViewportsOnly && Player)
	{
		PlayerTick(DeltaTime);
	}
	Super::TickActor(DeltaTime, TickType, ThisTickFunction);
}

void APlayerController::PlayerTick(float DeltaTime)
{
	// This order lets look input act in the same frame; the other way round it would wait for the
	// next tick.
	TickPlayerInput(DeltaTime, false);
	UpdateRotation(DeltaTime);
}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	if (PlayerInput)
	{
		ProcessPlayerInput(DeltaSeconds, bGamePaused);
	}
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	TArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack);
	// PlayerInput is not tested here: TickPlayerInput has done so, and another caller must do the
	// same.
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	const APawn* ControlledPawn = GetPawn();
	// The pawn's component goes in before the controller's own. IsValid also leaves out components
	// that are being destroyed.
	if (ControlledPawn && IsValid(ControlledPawn->InputComponent))
	{
		InputStack.Add(ControlledPawn->InputComponent);
	}
	if (IsValid(InputComponent))
	{
		InputStack.Add(InputComponent);
	}
}

void APlayerController::UpdateRotation(float DeltaTime)
{
	// Pitch is normalized before it is clamped. A stored 350 with an input of 5 makes 355, which
	// becomes -5, passes limits of -90 and 90, and is stored as 355 again. Clamped directly, 355
	// would jump to 90.
	FRotator ViewRotation = GetControlRotation() + RotationInput;
	// The view limits of the engine's camera manager; angles are kept in [0, 360) as it keeps them.
	ViewRotation.Pitch = FRotator::ClampAxis(FMath::Clamp(FRotator::NormalizeAxis(ViewRotation.Pitch),
		static_cast<double>(ViewPitchMin), static_cast<double>(ViewPitchMax)));
	ViewRotation.Yaw = FRotator::ClampAxis(ViewRotation.Yaw);
	// Roll alone stays in (-180, 180], so 350 becomes -10.
	ViewRotation.Roll = FRotator::NormalizeAxis(ViewRotation.Roll);
	// Each input is applied once. Clearing it before the pawn turns keeps input added during
	// FaceRotation for the next tick.
	RotationInput = FRotator::ZeroRotator;
	SetControlRotation(ViewRotation);
	if (APawn* const ControlledPawn = GetPawn())
	{
		ControlledPawn->FaceRotation(ViewRotation, DeltaTime);
	}
}

void APlayerController::PawnPendingDestroy(APawn* InPawn)
{
	// A pawn that this controller no longer has must not make it release its current one.
	if (InPawn == GetPawn())
	{
		UnPossess();
	}
}

void APlayerController::Destroyed()
{
	if (MyHUD)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	Super::Destroyed();
}
