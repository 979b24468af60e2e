/*
 * Turns each call into something a test can read back: the overlap handlers append a line to
 * Overlaps, and Score answers through its reference parameter.
 */
#include "DelegateListener.h"
#include "GameFramework/Actor.h"
#include "Components/PrimitiveComponent.h"

void UDelegateListener::HandleOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	Overlaps.Add(FString::Printf(TEXT("%s %s %s %d %s %s"), OverlappedComponent ? *OverlappedComponent->GetName() : TEXT("null"),
		OtherActor ? *OtherActor->GetName() : TEXT("null"), OtherComp ? *OtherComp->GetName() : TEXT("null"), OtherBodyIndex,
		bFromSweep ? TEXT("sweep") : TEXT("overlap"), *SweepResult.ImpactPoint.ToString()));
	// The line is already in Overlaps when the hook runs, whatever the hook does to the delegate.
	if (DuringOverlap)
	{
		DuringOverlap();
	}
}

void UDelegateListener::HandleMismatchedOverlap(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, float, bool, const FHitResult&)
{
	Overlaps.Add(TEXT("mismatched"));
}

void UDelegateListener::Score(int32 Points, FString& Verdict)
{
	// The comparison is strict: 10 gives low, 11 gives high.
	Verdict = Points > 10 ? TEXT("high") : TEXT("low");
}
