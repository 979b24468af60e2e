#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EnhancedActionKeyMapping.h"
#include "InputMappingContext.generated.h"

class UInputAction;

// A set of key mappings that a player's input applies at a priority: where contexts map the same key,
// the higher priority's mapping takes it from the lower ones, unless its action lets the key pass.
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputMappingContext : public UObject
{
	GENERATED_BODY()

public:
	UInputMappingContext();

	const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }
	const FEnhancedActionKeyMapping& GetMapping(int32 Index) const { return Mappings[Index]; }

	// The new mapping, for its modifiers. Changes reach a player's input the next time its mappings are
	// rebuilt.
	FEnhancedActionKeyMapping& MapKey(const UInputAction* Action, FKey ToKey);
	// Every mapping of the key to the action.
	void UnmapKey(const UInputAction* Action, FKey Key);
	void UnmapAll();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mappings")
	TArray<FEnhancedActionKeyMapping> Mappings;
};
