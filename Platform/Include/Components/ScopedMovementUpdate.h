#pragma once

#include "CoreMinimal.h"
#include "Engine/OverlapInfo.h"

class USceneComponent;

namespace EScopedUpdate
{
	enum Type
	{
		ImmediateUpdates,
		DeferredUpdates,
	};
}

// Holds back what the moves of a component pass on until the scope ends. Inside it the component itself
// moves (and its collision body, so that the moves which follow sweep from where it is), but what is
// attached to it follows once at the end, and its overlaps are brought up to date once there, with those
// its sweeps found on the way. Scopes on one component nest: an inner one hands what it holds to the one
// around it. An ImmediateUpdates scope holds nothing back.
class ENGINE_API FScopedMovementUpdate
{
public:
	explicit FScopedMovementUpdate(USceneComponent* Component, EScopedUpdate::Type ScopeBehavior = EScopedUpdate::DeferredUpdates);
	~FScopedMovementUpdate();

	FScopedMovementUpdate(const FScopedMovementUpdate&) = delete;
	FScopedMovementUpdate& operator=(const FScopedMovementUpdate&) = delete;

	bool IsDeferringUpdates() const { return Owner != nullptr; }
	// Whether any component, in any world, holds back its moves: none does outside a movement, which keeps
	// the look for a deferring ancestor off the common path of reading a world transform.
	static bool IsAnyDeferring() { return NumDeferringScopes != 0; }
	// Puts the component back where it stood when this scope began and forgets the overlaps its moves found.
	void RevertMove();

private:
	friend class USceneComponent;
	friend class UPrimitiveComponent;

	static int32 NumDeferringScopes;

	USceneComponent* Owner;
	FScopedMovementUpdate* OuterScope = nullptr;
	FVector InitialRelativeLocation;
	FRotator InitialRelativeRotation;
	FVector InitialRelativeScale;
	TArray<FOverlapInfo> PendingOverlaps;
	// The owner's world transform changed: what is attached has to follow.
	bool bTransformChanged = false;
	// The owner's body took another place, or a sweep found overlaps: its overlaps have to be brought up to date.
	bool bOverlapsChanged = false;
};
