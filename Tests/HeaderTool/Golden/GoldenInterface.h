/*
 * Golden input with an interface pair: one event has a native body to fall back on, the other has
 * none.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "GoldenInterface.generated.h"

UINTERFACE(MinimalAPI, Blueprintable)
class UGoldenInterface : public UInterface
{
	GENERATED_BODY()
};

class IGoldenInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 Hit(const FVector& Where, AActor* Hitter);

	UFUNCTION(BlueprintImplementableEvent)
	void Ping();
};
