#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "InputActionValue.h"
#include "EnhancedInputSubsystemInterface.generated.h"

class UEnhancedPlayerInput;
class UInputAction;
class UInputMappingContext;
class UInputModifier;

// How a change of the applied mapping contexts takes effect.
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FModifyContextOptions
{
	GENERATED_BODY()

	// Keys that are down when the mappings are rebuilt count for nothing in the new ones until released.
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Options")
	bool bIgnoreAllPressedKeysUntilRelease = true;

	// The mappings are rebuilt at once, not before the next frame's input.
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Options")
	bool bForceImmediately = false;
};

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UEnhancedInputSubsystemInterface : public UInterface
{
	GENERATED_BODY()
};

// What a subsystem that owns a player's enhanced input offers: the mapping contexts applied to it and
// input injected into its actions. Without the player's enhanced input, each operation does nothing.
class ENHANCEDINPUT_API IEnhancedInputSubsystemInterface
{
	GENERATED_BODY()

public:
	virtual UEnhancedPlayerInput* GetPlayerInput() const = 0;

	// A null context adds nothing. A context added again keeps its place and takes the new priority.
	virtual void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
		const FModifyContextOptions& Options = FModifyContextOptions());
	virtual void RemoveMappingContext(const UInputMappingContext* MappingContext, const FModifyContextOptions& Options = FModifyContextOptions());
	virtual void ClearAllMappings();
	virtual bool HasMappingContext(const UInputMappingContext* MappingContext) const;
	virtual bool HasMappingContext(const UInputMappingContext* MappingContext, int32& OutFoundPriority) const;
	virtual void RequestRebuildControlMappings(const FModifyContextOptions& Options = FModifyContextOptions());

	// The value reaches the action in the next frame only, through the modifiers given and then the action's
	// own, as a mapped key's would.
	virtual void InjectInputForAction(const UInputAction* Action, FInputActionValue RawValue, const TArray<UInputModifier*>& Modifiers = {});
	// The same, every frame until stopped; starting again replaces the value.
	virtual void StartContinuousInputInjectionForAction(const UInputAction* Action, FInputActionValue RawValue,
		const TArray<UInputModifier*>& Modifiers = {});
	virtual void StopContinuousInputInjectionForAction(const UInputAction* Action);
};
