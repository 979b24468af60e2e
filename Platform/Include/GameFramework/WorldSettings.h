#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "WorldSettings.generated.h"

class AGameModeBase;

// The settings of a level and the world playing it: the world spawns it first.
UCLASS(config = Game, notplaceable)
class ENGINE_API AWorldSettings : public AInfo
{
	GENERATED_BODY()

public:
	AWorldSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The game mode the level plays with when the caller names none.
	UPROPERTY(EditAnywhere, Category = GameMode, meta = (DisplayName = "GameMode Override"))
	TSubclassOf<AGameModeBase> DefaultGameMode;

	// How fast world time runs against real time; set it through SetTimeDilation.
	UPROPERTY(Transient)
	float TimeDilation = 1.f;

	UPROPERTY(EditAnywhere, config, Category = World, AdvancedDisplay)
	float MinGlobalTimeDilation = 0.0001f;

	UPROPERTY(EditAnywhere, config, Category = World, AdvancedDisplay)
	float MaxGlobalTimeDilation = 20.f;

	// Clamps to [MinGlobalTimeDilation, MaxGlobalTimeDilation]; returns the dilation set.
	float SetTimeDilation(float NewTimeDilation);
	float GetEffectiveTimeDilation() const { return TimeDilation; }

	// Begins play for every actor of the world, in spawn order.
	void NotifyBeginPlay();
};
