/*
 * Runs single-hit traces by channel in the world of a context object. Line and box traces share
 * one sweep helper and differ only in the rotation and shape they give it. The helper finds the
 * world and the channel, builds the query parameters with the actors to leave out, and returns
 * what the world's sweep reports.
 */
#include "Kismet/KismetSystemLibrary.h"
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	FCollisionQueryParams MakeTraceParams(const UObject* WorldContextObject, const TArray<AActor*>& ActorsToIgnore, bool bTraceComplex,
		bool bIgnoreSelf)
	{
		FCollisionQueryParams Params(FName(TEXT("KismetTrace")), bTraceComplex);
		Params.AddIgnoredActors(ActorsToIgnore);
		if (bIgnoreSelf)
		{
			// Whom to ignore as self depends on the context: an actor stands for itself, a
			// component for its owner, and another object for the nearest actor in its outer
			// chain.
			if (const AActor* Actor = Cast<AActor>(WorldContextObject))
			{
				Params.AddIgnoredActor(Actor);
			}
			else if (const UActorComponent* Component = Cast<UActorComponent>(WorldContextObject))
			{
				Params.AddIgnoredActor(Component->GetOwner());
			}
			else if (WorldContextObject)
			{
				Params.AddIgnoredActor(WorldContextObject->GetTypedOuter<AActor>());
			}
		}
		return Params;
	}

	bool SweepSingle(const UObject* WorldContextObject, const FVector& Start, const FVector& End, const FQuat& Rotation,
		const FCollisionShape& Shape, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
		FHitResult& OutHit, bool bIgnoreSelf)
	{
		// Reset first, so that a trace that gives up early leaves nothing from an earlier call in
		// the result.
		OutHit = FHitResult(Start, End);
		const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
		const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(TraceChannel);
		// ECC_MAX means that the trace type has no collision channel. Without a world or a channel
		// the answer is false and no sweep is made.
		if (!World || Channel == ECC_MAX)
		{
			return false;
		}
		const FCollisionQueryParams Params = MakeTraceParams(WorldContextObject, ActorsToIgnore, bTraceComplex, bIgnoreSelf);
		return World->SweepSingleByChannel(OutHit, Start, End, Rotation, Channel, Shape, Params);
	}
}

bool UKismetSystemLibrary::LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
	ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType,
	FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	(void)DrawDebugType;
	(void)TraceColor;
	(void)TraceHitColor;
	(void)DrawTime;
	// A default collision shape is a line, so the rotation has no influence.
	return SweepSingle(WorldContextObject, Start, End, FQuat::Identity, FCollisionShape(), TraceChannel, bTraceComplex, ActorsToIgnore,
		OutHit, bIgnoreSelf);
}

bool UKismetSystemLibrary::BoxTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize,
	const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
	EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor,
	float DrawTime)
{
	(void)DrawDebugType;
	(void)TraceColor;
	(void)TraceHitColor;
	(void)DrawTime;
	// HalfSize counts from the centre: (50, 50, 10) sweeps a box of 100 by 100 by 20, held at
	// Orientation all the way.
	return SweepSingle(WorldContextObject, Start, End, Orientation.Quaternion(), FCollisionShape::MakeBox(HalfSize), TraceChannel,
		bTraceComplex, ActorsToIgnore, OutHit, bIgnoreSelf);
}
