#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include "UObject/ObjectPropertyPath.h"
#include "AnimNotifyEvent.generated.h"

// A notify of a montage: when the montage's time passes TriggerTime (seconds on the montage's timeline,
// from its start, whatever section that falls in), the reflected function NotifyName is called on the
// montage's owning actor, or on the object that Target reaches from it ("EquippedWeapon.WeaponBox").
// Arguments fill the function's input parameters in order, each read by its parameter's kind as a content
// file's value is: true, 2.5, an enum value's name ("QueryOnly" or "ECollisionEnabled::QueryOnly"), a name
// or a string. Parameters without an argument keep their zero value.
USTRUCT(BlueprintType)
struct ENGINE_API FAnimNotifyEvent
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AnimNotifyEvent)
	FName NotifyName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AnimNotifyEvent)
	float TriggerTime = 0.f;

	// Content's values as it wrote them, which no property kind holds.
	TArray<FJsonValue> Arguments;

	// Empty for the owning actor itself.
	FObjectPropertyPath Target;

	float GetTriggerTime() const { return TriggerTime; }
};
