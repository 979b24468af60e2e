/*
 * Counts hits and keeps the latest one's arguments.
 */
#include "HitTargets.h"

void AHitRecorder::GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter)
{
	++NativeHits;
	LastImpactPoint = ImpactPoint;
	LastHitter = Hitter;
}
