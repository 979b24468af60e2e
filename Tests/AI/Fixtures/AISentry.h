#pragma once

#include "CoreMinimal.h"
#include "AIWalker.h"
#include "AISentry.generated.h"

class UPawnSensingComponent;

// A walker with sight that notes, with the world's time, every pawn its sensing reports.
UCLASS()
class AAISentry : public AAIWalker
{
	GENERATED_BODY()

public:
	AAISentry(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UPawnSensingComponent* PawnSensing = nullptr;

	UFUNCTION()
	void PawnSeen(APawn* SeenPawn);

	TArray<APawn*> SeenPawns;
	TArray<double> SeenTimes;

protected:
	void BeginPlay() override;
};
