/*
 * Broadcasts overlap begins and ends once the changes that caused them are complete. Scopes nest
 * through a depth count, and the one that brings it back to zero starts the dispatch.
 */
#include "OverlapEventQueue.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

void FOverlapEventQueue::EnqueueBegin(UPrimitiveComponent* Component, UPrimitiveComponent* OtherComp, bool bFromSweep,
	const FHitResult& SweepResult)
{
	Pending.Add(FPendingEvent{Component, OtherComp, true, bFromSweep, SweepResult});
}

void FOverlapEventQueue::EnqueueEnd(UPrimitiveComponent* Component, UPrimitiveComponent* OtherComp)
{
	Pending.Add(FPendingEvent{Component, OtherComp, false, false, FHitResult()});
}

void FOverlapEventQueue::EndDeferral()
{
	check(DeferralDepth > 0);
	// A handler that moves something opens its own scope, and the depth goes from 0 to 1 and back.
	// Without the bDispatching test that would start a second walk from index 0 and send events
	// twice.
	if (--DeferralDepth == 0 && !bDispatching)
	{
		Dispatch();
	}
}

void FOverlapEventQueue::Dispatch()
{
	bDispatching = true;
	// By index: handlers append to the queue while it is walked.
	for (int32 Index = 0; Index < Pending.Num(); ++Index)
	{
		// A copy, because a handler's enqueue can reallocate the array under a reference.
		const FPendingEvent Event = Pending[Index];
		// A destroyed component is still told that its overlaps ended; only a collected one is not.
		UPrimitiveComponent* Component = Event.Component.Get(true);
		UPrimitiveComponent* OtherComp = Event.OtherComp.Get(true);
		if (!Component || !OtherComp)
		{
			continue;
		}
		if (Event.bBegin)
		{
			Component->OnComponentBeginOverlap.Broadcast(Component, OtherComp->GetOwner(), OtherComp, 0, Event.bFromSweep, Event.SweepResult);
		}
		else
		{
			Component->OnComponentEndOverlap.Broadcast(Component, OtherComp->GetOwner(), OtherComp, 0);
		}
	}
	Pending.Reset();
	bDispatching = false;
}

FScopedOverlapDispatch::FScopedOverlapDispatch(const UWorld* World)
	: Queue(World ? World->GetOverlapEventQueue() : nullptr)
{
	// Without a world there is no queue, and the scope does nothing.
	if (Queue)
	{
		Queue->BeginDeferral();
	}
}

FScopedOverlapDispatch::~FScopedOverlapDispatch()
{
	if (Queue)
	{
		Queue->EndDeferral();
	}
}
