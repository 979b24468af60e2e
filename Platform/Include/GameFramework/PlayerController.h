#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "Templates/SubclassOf.h"
#include "PlayerController.generated.h"

class AHUD;
class ULocalPlayer;
class UInputComponent;
class UPlayerInput;
struct FInputKeyParams;

// The controller of a human player: each tick it runs the player's input through the input components
// (its pawn's and its own), then turns the look input into the control rotation; it owns the player's HUD.
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The player this controller belongs to.
	UPROPERTY()
	ULocalPlayer* Player = nullptr;

	UPROPERTY()
	AHUD* MyHUD = nullptr;

	// The controller's own input component, of the project's input component class.
	UPROPERTY(Transient)
	UInputComponent* InputComponent = nullptr;

	// The player's key state and what maps it to bindings, of the project's player input class.
	UPROPERTY(Transient)
	UPlayerInput* PlayerInput = nullptr;

	ULocalPlayer* GetLocalPlayer() const { return Player; }
	void SetPlayer(ULocalPlayer* InPlayer);

	AHUD* GetHUD() const { return MyHUD; }
	template <class T>
	T* GetHUD() const
	{
		return Cast<T>(MyHUD);
	}
	// Replaces the HUD with a new one of the class, owned by this controller.
	void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);

	// Look input, in degrees per unit (the input scale is 1), applied to the control rotation at the
	// controller's next tick; the pitch stays within the view limits.
	virtual void AddPitchInput(float Val);
	virtual void AddYawInput(float Val);
	virtual void AddRollInput(float Val);
	FRotator RotationInput;

	// A key event of the player's device, for its player input. False without one, or when the key does
	// not take the event.
	virtual bool InputKey(const FInputKeyParams& Params);

	bool IsPlayerController() const override { return true; }

	void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
	virtual void PlayerTick(float DeltaTime);
	// The frame's input: the player input through the input stack, where bindings call their handlers.
	void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);
	virtual void UpdateRotation(float DeltaTime);

	// A destroyed player controller takes its HUD with it.
	void Destroyed() override;
	// The player stays when its pawn goes: it only lets the pawn go.
	void PawnPendingDestroy(APawn* InPawn) override;

	static constexpr float ViewPitchMin = -89.9f;
	static constexpr float ViewPitchMax = 89.9f;

protected:
	// Makes the player input and the controller's input component, of the project's input settings'
	// classes; a class the settings cannot give makes none.
	virtual void InitInputSystem();
	virtual void SetupInputComponent();
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	// The components whose bindings the frame's input reaches, the last first: the pawn's, then this
	// controller's, which comes first.
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);
};
