#pragma once

#include "CoreMinimal.h"
#include "AnimNotifyEvent.generated.h"

// A notify of a montage: when the montage's time passes TriggerTime (seconds on the montage's timeline,
// from its start, whatever section that falls in), the montage's owning actor has its reflected function
// NotifyName called. Arguments fill the function's parameters in order, as text read by each parameter's
// kind: "true"/"false", a number, an enum value name ("QueryOnly" or "ECollisionEnabled::QueryOnly"), a
// name or a string. Parameters without an argument keep their zero value.
USTRUCT(BlueprintType)
struct ENGINE_API FAnimNotifyEvent
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AnimNotifyEvent)
	FName NotifyName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AnimNotifyEvent)
	float TriggerTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AnimNotifyEvent)
	TArray<FString> Arguments;

	float GetTriggerTime() const { return TriggerTime; }

	bool operator==(const FAnimNotifyEvent&) const = default;
};
