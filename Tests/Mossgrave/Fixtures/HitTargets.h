#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/HitInterface.h"
#include "HitTargets.generated.h"

// Implements the hit interface natively and records each hit it takes.
UCLASS()
class AHitRecorder : public AActor, public IHitInterface
{
	GENERATED_BODY()

public:
	void GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter) override;

	int32 NativeHits = 0;
	FVector LastImpactPoint;
	AActor* LastHitter = nullptr;
};

// Implements the hit interface natively but keeps the interface's empty body.
UCLASS()
class AHitIgnorer : public AActor, public IHitInterface
{
	GENERATED_BODY()
};
