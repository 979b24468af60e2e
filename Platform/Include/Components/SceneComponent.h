#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/ScopedMovementUpdate.h"
#include "Engine/EngineTypes.h"
#include "SceneComponent.generated.h"

struct FHitResult;

enum class EUpdateTransformFlags : int32
{
	None = 0x0,
	SkipPhysicsUpdate = 0x1,
	PropagateFromParent = 0x2,
	OnlyUpdateIfUsingSocket = 0x4,
};

// A component with a place in the world: a transform relative to the component it is attached to
// (or to the world), from which its world transform follows along the attachment chain. The world
// transform is cached: each change of the relative transform or of the attachment updates it and pushes
// the update down to what is attached, and OnUpdateTransform tells the component each time it changed.
UCLASS(ClassGroup = (Utility), BlueprintType, Blueprintable)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Constructors only: names the parent (and socket) this component is attached to.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);

	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	// Whether TestComp is this component's parent or an ancestor of it.
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	// The base component has no sockets: any name means the component itself.
	virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
	virtual bool DoesSocketExist(FName InSocketName) const;

	// The bounds of what the component is made of, moved by LocalToWorld; a point at its location for a
	// component of no geometry.
	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;

	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const;

	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	// The cached world transform once registered. Before, computed from the attachment chain, since the
	// relative values may still be written as defaults are applied.
	const FTransform& GetComponentTransform() const
	{
		if (bComponentToWorldUpdated && IsRegistered() && !FScopedMovementUpdate::IsAnyDeferring())
		{
			return ComponentToWorld;
		}
		return GetComponentTransformSlow();
	}
	FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }
	FRotator GetComponentRotation() const;
	FQuat GetComponentQuat() const { return GetComponentTransform().GetRotation(); }
	FVector GetComponentScale() const { return GetComponentTransform().GetScale3D(); }
	FVector GetForwardVector() const { return GetComponentQuat().GetForwardVector(); }
	FVector GetRightVector() const { return GetComponentQuat().GetRightVector(); }
	FVector GetUpVector() const { return GetComponentQuat().GetUpVector(); }

	// How fast the component moves, as what moves it (a movement component) sets it.
	virtual FVector GetComponentVelocity() const { return ComponentVelocity; }

	UPROPERTY(Transient)
	FVector ComponentVelocity;

	// Moves by a world-space delta to a world rotation; primitive components sweep when asked. A sweep
	// returns whether the component moved at all; a move without one returns true.
	bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
		EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);
	bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
		EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);

	// Recomputes the cached world transform from the parent's; if it changed, calls OnUpdateTransform and
	// updates the attached children (with PropagateFromParent).
	void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
		ETeleportType Teleport = ETeleportType::None);

	// Whether a scoped movement update holds back what this component's moves pass on.
	bool IsDeferringMovementUpdates() const { return CurrentScopedMovement != nullptr; }
	FScopedMovementUpdate* GetCurrentScopedMovement() const { return CurrentScopedMovement; }

	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	bool IsVisible() const { return bVisible; }

	void DestroyComponent(bool bPromoteChildren = false) override;

protected:
	// Moves without sweeping; a primitive component overrides it to sweep and to update its overlaps.
	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
		EMoveComponentFlags MoveFlags, ETeleportType Teleport);
	// Told after this component's cached world transform changed, whether it moved itself or a parent
	// did (PropagateFromParent); what follows the component in another system (a collision shape) moves
	// from here.
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport = ETeleportType::None);
	// Updates the attached children after this component's sockets moved without it moving.
	void UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
		ETeleportType Teleport = ETeleportType::None);
	void OnRegister() override;
	// At the end of the outermost scoped movement update of this component, when its body moved or its
	// sweeps found overlaps on the way: brings what depends on them up to date.
	virtual void OnScopedMovementEnded(const TArray<FOverlapInfo>& PendingOverlaps) { (void)PendingOverlaps; }
	virtual void OnVisibilityChanged() {}
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

private:
	friend class FScopedMovementUpdate;

	void BeginScopedMovementUpdate(FScopedMovementUpdate& Scope);
	void EndScopedMovementUpdate(FScopedMovementUpdate& Scope);
	const FTransform& GetComponentTransformSlow() const;
	// Whether an ancestor holds back its moves, so that the cached world transform may be behind.
	bool IsBelowDeferredMovement() const;
	// Where this component is attached: its parent's socket, or the world's origin.
	FTransform GetParentToWorld() const;
	void MoveToRelative(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
		ETeleportType Teleport);
	FTransform CalcComponentToWorld() const;
	// RelativeRotation as a quaternion, converted again only when the rotator is another: transforms are
	// worked out far more often than rotations change.
	FQuat GetRelativeRotationQuat() const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FVector RelativeScale3D = FVector::OneVector;

	UPROPERTY(EditAnywhere, Category = Rendering)
	bool bVisible = true;

	// Not reflected: an instance's own constructor rebuilds the attachment its archetype has.
	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	TArray<USceneComponent*> AttachChildren;

	FTransform ComponentToWorld;
	bool bComponentToWorldUpdated = false;
	// The innermost open scope of this component's moves.
	FScopedMovementUpdate* CurrentScopedMovement = nullptr;
	// What GetComponentTransform hands out before the component is placed: worked out anew each time.
	mutable FTransform UnplacedComponentToWorld;

	mutable FRotator CachedRelativeRotator;
	mutable FQuat CachedRelativeQuat;
	mutable bool bRelativeQuatCached = false;
	// The world rotation as a rotator, recovered again only when the rotation is another: it is asked
	// for every frame of every pawn, and turns far less often.
	mutable FQuat CachedWorldQuat;
	mutable FRotator CachedWorldRotator;
	mutable bool bWorldRotatorCached = false;

	// The exact relative values a move asked for, kept when the move lands where they say: values
	// recovered from the world transform would carry rounding.
	bool bHasRequestedRelative = false;
	FVector RequestedRelativeLocation;
	FRotator RequestedRelativeRotation;
};
