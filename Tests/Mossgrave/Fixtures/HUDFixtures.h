#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "HUDFixtures.generated.h"

class UHealthBarComponent;

// The player's pawn of the HUD tests: notes, as its BeginPlay runs, what of the overlay it would find.
UCLASS()
class AOverlayProbePawn : public APawn
{
	GENERATED_BODY()

public:
	bool bBegan = false;
	bool bHUDHadBegunPlay = false;
	bool bOverlayFound = false;
	bool bOverlayInViewport = false;

protected:
	void BeginPlay() override;
};

// An actor carrying a health bar, as the enemy does.
UCLASS()
class AHealthBarCarrier : public AActor
{
	GENERATED_BODY()

public:
	AHealthBarCarrier();

	UPROPERTY(VisibleAnywhere)
	UHealthBarComponent* HealthBar = nullptr;
};
