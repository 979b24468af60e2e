/*
 * Places components in an attachment tree: a component stores location, rotation and scale
 * relative to its parent, and its world transform is computed from them and cached. Location and
 * rotation setters go through MoveToRelative to MoveComponentImpl, which stores the relative
 * values; UpdateComponentToWorld then refreshes the cache, calls OnUpdateTransform and goes on to
 * the children. An open FScopedMovementUpdate holds the children back until the outermost scope
 * closes. Attachment is recorded in both AttachParent and AttachChildren, which have to change
 * together.
 */
#include "Components/SceneComponent.h"
#include <cstring>
#include "OverlapEventQueue.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"

namespace
{
	// Quaternions q and -q are the same rotation.
	bool IsSameRotation(const FQuat& A, const FQuat& B, double Tolerance = 1e-9)
	{
		// For unit quaternions this is the cosine of half the angle between the rotations, so its
		// absolute value is 1 when they agree. Both inputs have to be normalised.
		const double Dot = A.X * B.X + A.Y * B.Y + A.Z * B.Z + A.W * B.W;
		return FMath::Abs(FMath::Abs(Dot) - 1.0) <= Tolerance;
	}

	// Compares without tolerance, so that even the smallest change is passed on; q and -q count as
	// different here.
	bool IsSameTransform(const FTransform& A, const FTransform& B)
	{
		const FQuat RotationA = A.GetRotation();
		const FQuat RotationB = B.GetRotation();
		return A.GetLocation() == B.GetLocation() && A.GetScale3D() == B.GetScale3D() && RotationA.X == RotationB.X &&
			RotationA.Y == RotationB.Y && RotationA.Z == RotationB.Z && RotationA.W == RotationB.W;
	}
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	// A failed check leaves the attachment as it was. A null parent is accepted and leaves the
	// component unattached.
	if (!ensureMsgf(!IsRegistered(), TEXT("SetupAttachment of %s: once a component is registered, use AttachToComponent"), *GetName()) ||
		!ensureMsgf(InParent != this, TEXT("SetupAttachment: %s cannot be attached to itself"), *GetName()) ||
		!ensureMsgf(!InParent || !InParent->IsAttachedTo(this), TEXT("SetupAttachment: attaching %s to %s would form a cycle"),
			*GetName(), *InParent->GetName()))
	{
		return;
	}
	if (AttachParent)
	{
		AttachParent->AttachChildren.Remove(this);
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	if (InParent)
	{
		InParent->AttachChildren.AddUnique(this);
	}
	// The relative values are untouched, so the component shifts in world space with its new
	// parent.
	UpdateComponentToWorld();
}

// Hangs the component under a new parent, with a rule each for location, rotation and scale. At
// world X 150 under a parent at X 100, unrotated and unscaled, KeepWorld stores 50, SnapToTarget
// stores 0 and KeepRelative leaves the old number. Returns false and changes nothing if the parent
// is null, the component itself, one of its descendants or being destroyed, or if the component is
// being destroyed.
bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (!Parent || Parent == this || Parent->IsAttachedTo(this) || IsBeingDestroyed() || Parent->IsBeingDestroyed())
	{
		return false;
	}
	// Already attached there: succeeds without applying the rules, so SnapToTarget resets nothing
	// in this case.
	if (Parent == AttachParent && SocketName == AttachSocketName && Parent->AttachChildren.Contains(this))
	{
		return true;
	}
	const FTransform WorldBefore = GetComponentTransform();
	if (AttachParent)
	{
		AttachParent->AttachChildren.Remove(this);
	}
	AttachParent = Parent;
	AttachSocketName = SocketName;
	Parent->AttachChildren.Add(this);

	// After the relink GetParentToWorld refers to the new parent, while WorldBefore, taken
	// earlier, still holds the old placement.
	const FTransform RelativeToParent = WorldBefore.GetRelativeTransform(GetParentToWorld());
	switch (AttachmentRules.LocationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		RelativeLocation = RelativeToParent.GetLocation();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeLocation = FVector::ZeroVector;
		break;
	}
	switch (AttachmentRules.RotationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		RelativeRotation = RelativeToParent.Rotator();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeRotation = FRotator::ZeroRotator;
		break;
	}
	switch (AttachmentRules.ScaleRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		RelativeScale3D = RelativeToParent.GetScale3D();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeScale3D = FVector::OneVector;
		break;
	}
	UpdateComponentToWorld();
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (!AttachParent)
	{
		return;
	}
	// Read before the link is cut. Without a parent relative values are world values, so KeepWorld
	// can copy them over directly; a part under another rule keeps its relative number and may
	// jump.
	const FTransform WorldBefore = GetComponentTransform();
	AttachParent->AttachChildren.Remove(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = WorldBefore.GetLocation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		RelativeRotation = WorldBefore.Rotator();
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = WorldBefore.GetScale3D();
	}
	UpdateComponentToWorld();
}

// Walks up the parent chain, so it is true for each ancestor but not for the component itself,
// which the attach methods test separately. The walk ends only because those methods refuse
// cycles.
bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

// The socket name has no effect here: world space gives the component's own transform, and
// component space gives identity. RTS_Actor is relative to the owning actor and falls back to the
// world transform without one.
FTransform USceneComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	(void)InSocketName;
	switch (TransformSpace)
	{
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return GetComponentTransform().GetRelativeTransform(Owner->GetActorTransform());
		}
		return GetComponentTransform();
	case RTS_Component:
	case RTS_ParentBoneSpace:
		return FTransform::Identity;
	case RTS_World:
	default:
		return GetComponentTransform();
	}
}

bool USceneComponent::DoesSocketExist(FName InSocketName) const
{
	(void)InSocketName;
	return false;
}

FBoxSphereBounds USceneComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// A point without extent, which UPrimitiveComponent::GetCollisionShape takes as no geometry.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
}

// RelativeRotation is assigned directly in many places and no writer clears the cache, so each
// call compares it with the rotator the cached quaternion was made from.
FQuat USceneComponent::GetRelativeRotationQuat() const
{
	// Bit for bit: a rotator of -0 is another one than +0 to the conversion.
	if (!bRelativeQuatCached || std::memcmp(&CachedRelativeRotator, &RelativeRotation, sizeof(FRotator)) != 0)
	{
		CachedRelativeRotator = RelativeRotation;
		CachedRelativeQuat = RelativeRotation.Quaternion();
		bRelativeQuatCached = true;
	}
	return CachedRelativeQuat;
}

// The same caching in the other direction, keyed by the world quaternion: while that stays the
// same, callers get the identical rotator without a new conversion.
FRotator USceneComponent::GetComponentRotation() const
{
	const FQuat Rotation = GetComponentQuat();
	if (!bWorldRotatorCached || std::memcmp(&CachedWorldQuat, &Rotation, sizeof(FQuat)) != 0)
	{
		CachedWorldQuat = Rotation;
		CachedWorldRotator = Rotation.Rotator();
		bWorldRotatorCached = true;
	}
	return CachedWorldRotator;
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(GetRelativeRotationQuat(), RelativeLocation, RelativeScale3D);
}

FTransform USceneComponent::GetParentToWorld() const
{
	return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName, RTS_World) : FTransform::Identity;
}

FTransform USceneComponent::CalcComponentToWorld() const
{
	// The left operand is applied first, so the relative transform stands before the parent's:
	// relative X 10 under a parent at X 100 with scale 2 gives world X 120.
	return AttachParent ? GetRelativeTransform() * GetParentToWorld() : GetRelativeTransform();
}

// Counts the open deferring scopes of all components together; BeginScopedMovementUpdate raises it
// and EndScopedMovementUpdate lowers it.
int32 FScopedMovementUpdate::NumDeferringScopes = 0;

// Trusts the cache only if the component is registered, has been placed and has no ancestor in an
// open movement scope, as such an ancestor has not passed its move on yet. Otherwise the transform
// is worked out afresh through the parents.
const FTransform& USceneComponent::GetComponentTransformSlow() const
{
	if (IsRegistered() && bComponentToWorldUpdated && !IsBelowDeferredMovement())
	{
		return ComponentToWorld;
	}
	// Kept apart from ComponentToWorld, which UpdateComponentToWorld needs unchanged to detect a
	// move. The next call that comes this way overwrites it, so a reference held from here changes
	// too.
	UnplacedComponentToWorld = CalcComponentToWorld();
	return UnplacedComponentToWorld;
}

void USceneComponent::OnRegister()
{
	UpdateComponentToWorld();
	Super::OnRegister();
}

void USceneComponent::UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	const FTransform NewComponentToWorld = CalcComponentToWorld();
	// The first placement passes even if it equals the initial value; after that an unchanged
	// transform stops here and the whole subtree is skipped.
	if (bComponentToWorldUpdated && IsSameTransform(NewComponentToWorld, ComponentToWorld))
	{
		return;
	}
	// The whole attachment tree moves before anyone hears of new overlaps.
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	// Stored before OnUpdateTransform, whose override in UPrimitiveComponent reads the new
	// placement for its body.
	ComponentToWorld = NewComponentToWorld;
	bComponentToWorldUpdated = true;
	// A component in a scope updates itself at once, but its children wait for
	// EndScopedMovementUpdate: ten moves in one scope reach them as one.
	if (CurrentScopedMovement)
	{
		CurrentScopedMovement->bTransformChanged = true;
		OnUpdateTransform(UpdateTransformFlags, Teleport);
		return;
	}
	OnUpdateTransform(UpdateTransformFlags, Teleport);
	UpdateChildTransforms(UpdateTransformFlags, Teleport);
}

bool USceneComponent::IsBelowDeferredMovement() const
{
	// Starts at the parent, because a component's own scope does not make its own cache stale.
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent->CurrentScopedMovement)
		{
			return true;
		}
	}
	return false;
}

void USceneComponent::BeginScopedMovementUpdate(FScopedMovementUpdate& Scope)
{
	// Scopes on one component form a stack linked through OuterScope, with the innermost as the
	// current one.
	Scope.OuterScope = CurrentScopedMovement;
	CurrentScopedMovement = &Scope;
	++FScopedMovementUpdate::NumDeferringScopes;
}

void USceneComponent::EndScopedMovementUpdate(FScopedMovementUpdate& Scope)
{
	// Scopes must close in the reverse order of opening, or the stack would point to one that is
	// gone.
	check(CurrentScopedMovement == &Scope);
	CurrentScopedMovement = Scope.OuterScope;
	--FScopedMovementUpdate::NumDeferringScopes;
	if (FScopedMovementUpdate* Outer = CurrentScopedMovement)
	{
		// An inner scope only hands its findings outwards; the updates themselves wait for the
		// outermost one.
		Outer->bTransformChanged = Outer->bTransformChanged || Scope.bTransformChanged;
		Outer->bOverlapsChanged = Outer->bOverlapsChanged || Scope.bOverlapsChanged;
		Outer->PendingOverlaps.Append(Scope.PendingOverlaps);
		return;
	}
	if (!IsRegistered() || IsBeingDestroyed())
	{
		return;
	}
	// As an unscoped move does it: the component's own overlaps, then what is attached, before anyone hears.
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	if (Scope.bOverlapsChanged)
	{
		OnScopedMovementEnded(Scope.PendingOverlaps);
	}
	if (Scope.bTransformChanged)
	{
		UpdateChildTransforms(EUpdateTransformFlags::PropagateFromParent);
	}
}

// Any behaviour other than DeferredUpdates, or a null component, leaves Owner null and the scope
// without effect. Otherwise the component points to this object until the destructor runs, so it
// has to live that long.
FScopedMovementUpdate::FScopedMovementUpdate(USceneComponent* Component, EScopedUpdate::Type ScopeBehavior)
	: Owner(ScopeBehavior == EScopedUpdate::DeferredUpdates ? Component : nullptr)
{
	if (Owner)
	{
		InitialRelativeLocation = Owner->RelativeLocation;
		InitialRelativeRotation = Owner->RelativeRotation;
		InitialRelativeScale = Owner->RelativeScale3D;
		Owner->BeginScopedMovementUpdate(*this);
	}
}

FScopedMovementUpdate::~FScopedMovementUpdate()
{
	if (Owner)
	{
		Owner->EndScopedMovementUpdate(*this);
	}
}

void FScopedMovementUpdate::RevertMove()
{
	if (!Owner)
	{
		return;
	}
	// These values date from the opening of this scope, so reverting an inner scope keeps what an
	// outer one had moved before.
	Owner->RelativeLocation = InitialRelativeLocation;
	Owner->RelativeRotation = InitialRelativeRotation;
	Owner->RelativeScale3D = InitialRelativeScale;
	Owner->UpdateComponentToWorld();
	// The body is back where the overlaps were last brought up to date. What is attached still follows at
	// the end: something may have moved it against the moved component in between.
	PendingOverlaps.Reset();
	bOverlapsChanged = false;
}

void USceneComponent::UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	(void)UpdateTransformFlags;
	// By index: a child's OnUpdateTransform may detach it; the children it leaves are not missed.
	for (int32 Index = 0; Index < AttachChildren.Num(); ++Index)
	{
		USceneComponent* Child = AttachChildren[Index];
		Child->UpdateComponentToWorld(EUpdateTransformFlags::PropagateFromParent, Teleport);
		// Another child in this slot means the list has moved up, so the index steps back to visit
		// it: if A detaches itself from [A, B, C], slot 0 holds B, which comes next.
		if (Index < AttachChildren.Num() && AttachChildren[Index] != Child)
		{
			--Index;
		}
	}
}

// Turns a relative target into a world offset and rotation, since MoveComponent works in world
// space and may sweep. Meanwhile the Requested members hold the exact numbers, so that
// MoveComponentImpl can store those instead of values rounded by the conversion there and back.
// They count only for the duration of this call.
void USceneComponent::MoveToRelative(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep,
	FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FTransform DesiredWorld = AttachParent ? FTransform(NewRotation, NewLocation, RelativeScale3D) * GetParentToWorld()
												 : FTransform(NewRotation, NewLocation, RelativeScale3D);
	bHasRequestedRelative = true;
	RequestedRelativeLocation = NewLocation;
	RequestedRelativeRotation = NewRotation;
	MoveComponent(DesiredWorld.GetLocation() - GetComponentLocation(), DesiredWorld.GetRotation(), bSweep, OutSweepHitResult,
		MOVECOMP_NoFlags, Teleport);
	bHasRequestedRelative = false;
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	MoveToRelative(NewLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	MoveToRelative(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
	FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	MoveToRelative(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	if (NewScale3D != RelativeScale3D)
	{
		RelativeScale3D = NewScale3D;
		UpdateComponentToWorld();
	}
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	MoveToRelative(NewTransform.GetLocation(), NewTransform.Rotator(), bSweep, OutSweepHitResult, Teleport);
	// Scale follows the move, so a sweep is made with the shape at its old scale.
	SetRelativeScale3D(NewTransform.GetScale3D());
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Brought into the parent's space: world X 120 under a parent at X 100 with scale 2 becomes
	// relative X 10.
	const FVector NewRelative = AttachParent ? GetParentToWorld().InverseTransformPosition(NewLocation) : NewLocation;
	MoveToRelative(NewRelative, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Only rotations take part, with neutral location and scale on both sides: world yaw 90 under
	// a parent with yaw 30 becomes relative yaw 60.
	const FRotator NewRelative = AttachParent
		? FTransform(NewRotation, FVector::ZeroVector).GetRelativeTransform(FTransform(GetParentToWorld().GetRotation(), FVector::ZeroVector)).Rotator()
		: NewRotation;
	MoveToRelative(RelativeLocation, NewRelative, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	if (!AttachParent)
	{
		MoveToRelative(NewTransform.GetLocation(), NewTransform.Rotator(), bSweep, OutSweepHitResult, Teleport);
		SetRelativeScale3D(NewTransform.GetScale3D());
		return;
	}
	const FTransform Relative = NewTransform.GetRelativeTransform(GetParentToWorld());
	MoveToRelative(Relative.GetLocation(), Relative.Rotator(), bSweep, OutSweepHitResult, Teleport);
	SetRelativeScale3D(Relative.GetScale3D());
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit,
	EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	// An unattached component's world rotation is its relative one: keep the rotator as given.
	const bool bHint = !bHasRequestedRelative && !AttachParent;
	if (bHint)
	{
		bHasRequestedRelative = true;
		RequestedRelativeLocation = RelativeLocation + Delta;
		RequestedRelativeRotation = NewRotation;
	}
	const bool bMoved = MoveComponentImpl(Delta, NewRotation.Quaternion(), bSweep, OutHit, MoveFlags, Teleport);
	// Only the call that set the hint clears it, so a request already in place stays valid.
	if (bHint)
	{
		bHasRequestedRelative = false;
	}
	return bMoved;
}

// Applies a world-space move by converting it into relative values. Delta is an offset from the
// present world location, while NewRotation is absolute. Returns true even when nothing changed,
// but updates the world transform only if a relative value differs.
bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	(void)bSweep;
	(void)MoveFlags;
	// Nothing to sweep against here: the move is never blocked.
	if (OutHit)
	{
		*OutHit = FHitResult(1.f);
	}
	const FVector NewWorldLocation = GetComponentLocation() + Delta;
	FVector NewRelativeLocation = NewWorldLocation;
	FQuat NewRelativeQuat = NewRotation;
	const FQuat CurrentRotation = GetComponentQuat();
	// Compared exactly, so only a rotation handed back unaltered counts as kept.
	const bool bKeepsRotation = NewRotation.X == CurrentRotation.X && NewRotation.Y == CurrentRotation.Y &&
		NewRotation.Z == CurrentRotation.Z && NewRotation.W == CurrentRotation.W;
	if (AttachParent)
	{
		const FTransform ParentToWorld = GetParentToWorld();
		NewRelativeLocation = ParentToWorld.InverseTransformPosition(NewWorldLocation);
		// The parent's inverse stands on the left because world rotation is the parent's times the
		// relative one.
		NewRelativeQuat = ParentToWorld.GetRotation().Inverse() * NewRotation;
	}
	// A move that keeps the rotation it was given keeps the rotator as it is, not one recovered from it;
	// one that lands where the exact relative values it asked for say takes those. Only otherwise is a
	// rotator recovered from the quaternion.
	FRotator NewRelativeRotation;
	// The tolerance absorbs rounding only: a request of 10 that comes back as 9.9999999 is stored
	// as 10. A sweep stopped short of the target fails this test and keeps the location it
	// reached.
	if (bHasRequestedRelative && NewRelativeLocation.Equals(RequestedRelativeLocation, 1e-6) &&
		IsSameRotation(bKeepsRotation ? GetRelativeRotationQuat() : NewRelativeQuat, RequestedRelativeRotation.Quaternion()))
	{
		NewRelativeLocation = RequestedRelativeLocation;
		// Keeps the rotator as asked for: a yaw of 270 stays 270, where recovery from the
		// quaternion would give -90.
		NewRelativeRotation = RequestedRelativeRotation;
	}
	else
	{
		NewRelativeRotation = bKeepsRotation ? RelativeRotation : NewRelativeQuat.Rotator();
	}
	if (NewRelativeLocation != RelativeLocation || NewRelativeRotation != RelativeRotation)
	{
		RelativeLocation = NewRelativeLocation;
		RelativeRotation = NewRelativeRotation;
		UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
	}
	return true;
}

void USceneComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	(void)UpdateTransformFlags;
	(void)Teleport;
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	if (bVisible != bNewVisibility)
	{
		bVisible = bNewVisibility;
		OnVisibilityChanged();
	}
	if (bPropagateToChildren)
	{
		// Runs even if this component's own flag was unchanged, since children may differ from it.
		// The copy keeps the loop valid should a callback change AttachChildren.
		for (USceneComponent* Child : TArray<USceneComponent*>(AttachChildren))
		{
			Child->SetVisibility(bNewVisibility, true);
		}
	}
}

// With bPromoteChildren the children outlive this component in place: they go to its parent or, if
// it was the owner's root, to the child promoted to root. With no such parent they are detached.
// World transforms are kept throughout.
void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
	if (bPromoteChildren && !IsBeingDestroyed())
	{
		AActor* Owner = GetOwner();
		USceneComponent* NewParent = AttachParent;
		// A copy, because attaching and detaching below edit AttachChildren.
		TArray<USceneComponent*> Children(AttachChildren);
		if (Owner && Owner->GetRootComponent() == this)
		{
			// The first child the owner owns becomes the root; the others attach to it.
			USceneComponent* const* Promoted =
				Children.FindByPredicate([Owner](USceneComponent* Child) { return Child->GetOwner() == Owner; });
			NewParent = Promoted ? *Promoted : nullptr;
			if (NewParent)
			{
				// The new root still hangs below the component being destroyed, so it is detached
				// first and taken off the list, or it would be attached to itself.
				NewParent->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
				Children.Remove(NewParent);
			}
			// Without a child of the same owner this sets a null root.
			Owner->SetRootComponent(NewParent);
		}
		for (USceneComponent* Child : Children)
		{
			if (NewParent)
			{
				Child->AttachToComponent(NewParent, FAttachmentTransformRules::KeepWorldTransform);
			}
			else
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
	}
	Super::DestroyComponent(bPromoteChildren);
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	// When the whole hierarchy goes, children are not detached one by one; otherwise they stay
	// where they are in the world.
	if (!bDestroyingHierarchy)
	{
		for (USceneComponent* Child : TArray<USceneComponent*>(AttachChildren))
		{
			Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
	// Takes this component off its parent's AttachChildren, which would otherwise keep pointing to
	// it.
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}
