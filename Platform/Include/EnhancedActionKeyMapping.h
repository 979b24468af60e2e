#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "EnhancedActionKeyMapping.generated.h"

class UInputAction;
class UInputModifier;

// A key mapped to an action in a mapping context, with what changes the key's value on the way.
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FEnhancedActionKeyMapping
{
	GENERATED_BODY()

	FEnhancedActionKeyMapping(const UInputAction* InAction = nullptr, const FKey InKey = EKeys::Invalid);

	bool operator==(const FEnhancedActionKeyMapping&) const = default;

	// Applied in order to the key's value once it has the action's value type.
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadWrite, Category = "Input")
	TArray<UInputModifier*> Modifiers;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	const UInputAction* Action = nullptr;

	FKey Key;

	// Set when the mappings are rebuilt while the key is down (FModifyContextOptions): the key counts for
	// nothing here until it is released.
	bool bShouldBeIgnored = false;
};
