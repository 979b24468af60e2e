/*
 * Ties a display actor to the player controller it serves through one stored pointer, PlayerOwner.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "HUD.generated.h"

class APawn;
class APlayerController;

// A player's heads-up display, spawned for its player controller, which owns it.
UCLASS(config = Game, transient, BlueprintType, Blueprintable, notplaceable)
class ENGINE_API AHUD : public AActor
{
	GENERATED_BODY()

public:
	AHUD(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly, Category = HUD)
	APlayerController* PlayerOwner = nullptr;

	// Hands back the stored pointer as it stands, so the result is null as long as PlayerOwner is
	// unset.
	APlayerController* GetOwningPlayerController() const { return PlayerOwner; }
	APawn* GetOwningPawn() const;

	void PostInitializeComponents() override;
};
