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
	const FVector SavedTraceStart = TraceStart;
	const FVector SavedTraceEnd = TraceEnd;
	*this = FHitResult(InTime);
	if (bPreserveTraceData)
	{
		TraceStart = SavedTraceStart;
		TraceEnd = SavedTraceEnd;
	}
}
