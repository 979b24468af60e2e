#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionProbe.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnProbeChanged, int32, Value, const FString&, Reason);

// Markup the header tool used to lose or misread, compiled and registered for real.
UCLASS()
class UReflectionProbe : public UObject
{
	GENERATED_BODY()

public:
#if WITH_EDITORONLY_DATA
	UPROPERTY(EditAnywhere)
	FString EditorNote;
#else
	UPROPERTY(EditAnywhere)
	int32 GameOnly = 0;
#endif

	UPROPERTY(EditAnywhere)
	int32 First, Second = 2;

	UPROPERTY(EditAnywhere, meta = (ClampMin = -1, AllowedPath = /Game/Probes/Probe.Probe))
	float Speed = 0.f;

	UPROPERTY()
	TObjectPtr<UReflectionProbe> Next;

#pragma GCC diagnostic push
	UFUNCTION(BlueprintCallable)
	int32 Twice(int32 Value) const { return Value * 2; }

	UFUNCTION(BlueprintNativeEvent)
	FString Echo(FString Text);

	UFUNCTION(BlueprintCallable)
	void Link(TObjectPtr<UReflectionProbe> Other) { Next = Other; }
#pragma GCC diagnostic pop

	int32 NativeEchoCalls = 0;
};
