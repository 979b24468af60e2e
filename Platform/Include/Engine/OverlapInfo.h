#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"

class UPrimitiveComponent;

// One side of an overlap: the other component and, when a sweep found it, where the sweep met it.
struct FOverlapInfo
{
	FOverlapInfo() = default;
	explicit FOverlapInfo(const FHitResult& InSweepResult)
		: bFromSweep(true)
		, OverlapInfo(InSweepResult)
	{
	}
	explicit FOverlapInfo(UPrimitiveComponent* InComponent)
	{
		OverlapInfo.Component = InComponent;
	}

	UPrimitiveComponent* GetComponent() const { return OverlapInfo.Component; }

	bool bFromSweep = false;
	FHitResult OverlapInfo;
};
