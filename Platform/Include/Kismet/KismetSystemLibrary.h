#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "KismetSystemLibrary.generated.h"

class AActor;

UENUM(BlueprintType)
namespace EDrawDebugTrace
{
	enum Type : int
	{
		None,
		ForOneFrame,
		ForDuration,
		Persistent
	};
}

// Blueprint-facing traces: trace types map to channels (TraceTypeQuery1 is Visibility, TraceTypeQuery2
// Camera). The stand-in draws nothing, so the debug-draw arguments are accepted and left unused.
UCLASS()
class ENGINE_API UKismetSystemLibrary : public UObject
{
	GENERATED_BODY()

public:
	// bIgnoreSelf ignores the world context object's actor (the object itself, or its owner).
	static bool LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel,
		bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit,
		bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green,
		float DrawTime = 5.0f);
	// An oriented box of HalfSize swept from Start to End.
	static bool BoxTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize,
		const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
		EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red,
		FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
};
