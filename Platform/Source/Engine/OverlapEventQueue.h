#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "UObject/WeakObjectPtr.h"

class UPrimitiveComponent;
class UWorld;

// A world's overlap notifications waiting to go out. Changes enqueue them as they find begins and ends;
// they go out when the outermost change is done, in the order found. A handler may move, switch or
// destroy anything: what that causes joins the end of the queue, and nothing queued is dropped.
class FOverlapEventQueue
{
public:
	// A begin found by a sweep carries where the sweep met the other component.
	void EnqueueBegin(UPrimitiveComponent* Component, UPrimitiveComponent* OtherComp, bool bFromSweep = false,
		const FHitResult& SweepResult = FHitResult());
	void EnqueueEnd(UPrimitiveComponent* Component, UPrimitiveComponent* OtherComp);

	void BeginDeferral() { ++DeferralDepth; }
	// Sends what is queued when the outermost deferral ends.
	void EndDeferral();

	bool IsDispatching() const { return bDispatching; }

private:
	struct FPendingEvent
	{
		TWeakObjectPtr<UPrimitiveComponent> Component;
		TWeakObjectPtr<UPrimitiveComponent> OtherComp;
		bool bBegin = false;
		bool bFromSweep = false;
		FHitResult SweepResult;
	};

	void Dispatch();

	TArray<FPendingEvent> Pending;
	int32 DeferralDepth = 0;
	bool bDispatching = false;
};

// Holds a world's overlap notifications back until the scope ends: a move of a component with children
// moves them all before anyone hears of it.
class FScopedOverlapDispatch
{
public:
	explicit FScopedOverlapDispatch(const UWorld* World);
	~FScopedOverlapDispatch();

	FScopedOverlapDispatch(const FScopedOverlapDispatch&) = delete;
	FScopedOverlapDispatch& operator=(const FScopedOverlapDispatch&) = delete;

	FOverlapEventQueue* GetQueue() const { return Queue; }

private:
	FOverlapEventQueue* Queue;
};
