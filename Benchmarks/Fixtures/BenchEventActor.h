#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BenchEventActor.generated.h"

// Blueprint events with native bodies, raised through their generated wrappers or called directly.
UCLASS(Blueprintable)
class ABenchEventActor : public AActor
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent)
	int32 AddScore(int32 Points);
	virtual int32 AddScore_Implementation(int32 Points);

	UFUNCTION(BlueprintNativeEvent)
	FString Describe(const FString& Prefix);
	virtual FString Describe_Implementation(const FString& Prefix);

	int32 Score = 0;
};
