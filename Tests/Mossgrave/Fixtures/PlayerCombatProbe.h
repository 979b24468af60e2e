#pragma once

#include "CoreMinimal.h"
#include "Characters/TestCharacter.h"
#include "PlayerCombatProbe.generated.h"

class UAttributeComponent;

// The player character writing each event it raises to content into a journal, in order (the slow motion
// with the damage it was judged on), with the combat state it keeps to itself opened to the tests.
UCLASS()
class ACombatPlayerProbe : public ATestCharacter
{
	GENERATED_BODY()

public:
	void PlayStaminaAnimation_Implementation() override;
	void NostaminaSound_Implementation() override;
	void SlowMo_Implementation() override;

	using ATestCharacter::AttackEnd;

	EActionState& State() { return ActionState; }
	AActor*& Target() { return CombatTarget; }
	bool& RotatesToTarget() { return bShouldRotate; }
	UAttributeComponent*& AttributesSlot() { return Attributes; }

	TArray<FString> Raised;
};
