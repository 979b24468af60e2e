/*
 * Builds, clears and reverses the results of collision traces.
 */
#include "Engine/HitResult.h"

FHitResult::FHitResult(float InTime)
	: Time(InTime)
{
}

FHitResult::FHitResult(const FVector& Start, const FVector& End)
	: TraceStart(Start)
	, TraceEnd(End)
{
}

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	// Saved first, because the assignment below overwrites the whole object, trace ends included.
	const FVector SavedTraceStart = TraceStart;
	const FVector SavedTraceEnd = TraceEnd;
	*this = FHitResult(InTime);
	if (bPreserveTraceData)
	{
		TraceStart = SavedTraceStart;
		TraceEnd = SavedTraceEnd;
	}
}

FHitResult FHitResult::GetReversedHit(const FHitResult& Hit)
{
	FHitResult Result(Hit);
	Result.Normal = -Result.Normal;
	Result.ImpactNormal = -Result.ImpactNormal;
	// Seen from the other side, the two bones change roles just as the normals change direction.
	// The remaining fields are copied unchanged.
	Swap(Result.BoneName, Result.MyBoneName);
	return Result;
}
