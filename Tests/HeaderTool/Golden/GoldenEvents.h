#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GoldenTypes.h"
#include "GoldenEvents.generated.h"

// A Blueprint native event and an implementable one: their wrappers raise content's implementation or the body.
UCLASS()
class AGoldenEvents : public AActor
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Events")
	FString Greet(const FString& Prefix, FString Name, int32& OutLength);

	UFUNCTION(BlueprintNativeEvent)
	int32 GetScore() const;

	UFUNCTION(BlueprintImplementableEvent)
	void OnLanded(float Speed, AActor* Other);

	UFUNCTION(BlueprintImplementableEvent)
	void OnReset();

	UFUNCTION(BlueprintNativeEvent)
	void OnLegacy(EGoldenLegacy::Type Legacy);
};
