/*
 * Keeps a list of action and key pairs, which the player input copies when it rebuilds.
 */
#include "InputMappingContext.h"

FEnhancedActionKeyMapping::FEnhancedActionKeyMapping(const UInputAction* InAction, const FKey InKey)
	: Action(InAction)
	, Key(InKey)
{
}

UInputMappingContext::UInputMappingContext() = default;

FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Action, FKey ToKey)
{
	// Repeated pairs are not merged. The reference points into the array, so another MapKey may
	// invalidate it.
	return Mappings[Mappings.Emplace(Action, ToKey)];
}

void UInputMappingContext::UnmapKey(const UInputAction* Action, FKey Key)
{
	// Removes every entry for the pair, repeated ones included.
	Mappings.RemoveAll([Action, &Key](const FEnhancedActionKeyMapping& Mapping) { return Mapping.Action == Action && Mapping.Key == Key; });
}

void UInputMappingContext::UnmapAll()
{
	Mappings.Empty();
}
