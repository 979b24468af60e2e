#pragma once

#include "CoreMinimal.h"
#include "HitResult.generated.h"

class AActor;
class UPrimitiveComponent;

// What a trace or sweep hit. The actor and component references are reflected, so the collector clears
// them when their objects go, as the engine's weak references would read.
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	UPROPERTY()
	bool bBlockingHit = false;

	// The trace started inside what it hit.
	UPROPERTY()
	bool bStartPenetrating = false;

	// How far along the trace the hit lies, from 0 at its start to 1 at its end; 1 when nothing was hit.
	UPROPERTY()
	float Time = 1.f;

	UPROPERTY()
	float Distance = 0.f;

	// Where the moving shape was at the hit; for a ray, the impact point.
	UPROPERTY()
	FVector Location;

	UPROPERTY()
	FVector ImpactPoint;

	// The normal of the moving shape at the hit.
	UPROPERTY()
	FVector Normal;

	// The normal of the surface that was hit.
	UPROPERTY()
	FVector ImpactNormal;

	UPROPERTY()
	FVector TraceStart;

	UPROPERTY()
	FVector TraceEnd;

	UPROPERTY()
	float PenetrationDepth = 0.f;

	UPROPERTY()
	int32 Item = INDEX_NONE;

	// The bone of the component that was hit, for skeletal meshes.
	UPROPERTY()
	FName BoneName;

	// The bone of the moving component at the hit.
	UPROPERTY()
	FName MyBoneName;

	UPROPERTY()
	AActor* Actor = nullptr;

	UPROPERTY()
	UPrimitiveComponent* Component = nullptr;

	FHitResult() = default;
	explicit FHitResult(float InTime);
	FHitResult(const FVector& Start, const FVector& End);

	AActor* GetActor() const { return Actor; }
	UPrimitiveComponent* GetComponent() const { return Component; }

	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }

	// Back to the state of no hit at InTime, optionally keeping the trace's start and end.
	void Reset(float InTime = 1.f, bool bPreserveTraceData = true);

	// The hit as the other side sees it: the normals turned round and the bone names swapped.
	static FHitResult GetReversedHit(const FHitResult& Hit);
};
