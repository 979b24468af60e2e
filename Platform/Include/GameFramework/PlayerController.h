#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "Templates/SubclassOf.h"
#include "PlayerController.generated.h"

class AHUD;
class ULocalPlayer;
class UInputComponent;

// The controller of a human player: turns the player's look input into the control rotation each
// tick and owns the player's HUD.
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

	bool IsPlayerController() const override { return true; }

	void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
	virtual void PlayerTick(float DeltaTime);
	virtual void UpdateRotation(float DeltaTime);

	// A destroyed player controller takes its HUD with it.
	void Destroyed() override;

	static constexpr float ViewPitchMin = -89.9f;
	static constexpr float ViewPitchMax = 89.9f;

protected:
	virtual void SetupInputComponent();
};
