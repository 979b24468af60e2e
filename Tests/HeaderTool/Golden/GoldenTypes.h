/*
 * Golden input that supplies the enums, the struct and some of the delegates that the golden
 * property and event headers use. The enums cover the scoped, namespaced and plain forms.
 */
#pragma once

#include "CoreMinimal.h"
#include "GoldenTypes.generated.h"

UENUM(BlueprintType)
enum class EGoldenMode : uint8
{
	Idle,
	Busy UMETA(DisplayName = "Working"),
	/* Leaves a gap after Busy, which is 1, so values cannot be taken from an entry's position. */
	Done = 5
};

UENUM()
namespace EGoldenLegacy
{
	enum Type : int32
	{
		First,
		Second
	};
}

UENUM()
enum EGoldenPlain
{
	GP_One,
	GP_Two
};

USTRUCT(BlueprintType)
struct FGoldenPoint
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, meta = (ClampMin = -1, ClampMax = 2.5))
	float X = 0.f;

	UPROPERTY(EditAnywhere)
	int32 A, B = 2;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnGoldenChanged, float, NewValue, AActor*, Instigator);
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnGoldenPicked, const FString&, Name);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnGoldenDone);
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnGoldenLegacy, EGoldenLegacy::Type, Legacy);
