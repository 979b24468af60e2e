#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/CollisionTypes.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapInfo.h"
#include "CollisionShape.h"
#include "Templates/SubclassOf.h"
#include "PrimitiveComponent.generated.h"

class AActor;
struct FCollisionQueryParams;
struct FCollisionResponseParams;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor,
	UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor,
	UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

// A scene component with geometry: what collides. It holds the collision settings that overlap and
// trace queries read: whether it collides, its object type and its response to each channel. A new one
// collides for queries and physics as a world-static object that blocks every channel.
// While registered with query collision, its shape is a body in the world's collision scene that follows
// its world transform. Two components overlap when both generate overlap events, each responds to the
// other's object type with at least Overlap and not both with Block, and they belong to different actors.
// A swept move stops at the first component that blocks it both ways (each blocks the other's object
// type); the overlaps it passes begin on the way, with the sweep's hit, and those it leaves end.
UCLASS(abstract, HideCategories = (Mobility), ShowCategories = (PhysicsVolume))
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetCollisionObjectType(ECollisionChannel Channel);
	virtual ECollisionChannel GetCollisionObjectType() const;

	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return CollisionResponses; }

	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	virtual ECollisionEnabled::Type GetCollisionEnabled() const;
	bool IsCollisionEnabled() const;
	bool IsQueryCollisionEnabled() const;
	bool IsPhysicsCollisionEnabled() const;

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	UFUNCTION(BlueprintPure, Category = "Collision")
	bool GetGenerateOverlapEvents() const;

	// The collision shape in world scale. Here, the box of the component's own bounds (CalcBounds), which
	// shapes replace with their own; a line (no body) when the bounds have no extent.
	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const;

	// Brings this component's overlaps up to date with where it is; the changes go out as events. Overlaps
	// a sweep found on the way begin first, as found by it, even those the component has passed again.
	void UpdateOverlaps(const TArray<FOverlapInfo>* NewPendingOverlaps = nullptr);
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	bool IsOverlappingActor(const AActor* Other) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	// Whether the shape at the pose overlaps this component's body (none: false), as an overlap query finds it.
	bool OverlapComponent(const FVector& Pos, const FQuat& Rot, const FCollisionShape& CollisionShape) const;
	// Whether this component has a body in its world's collision scene.
	bool HasValidPhysicsState() const { return PhysicsBodyId != INDEX_NONE; }
	// The query that a sweep of this component makes: its own responses to the object types it meets.
	virtual void InitSweepCollisionParams(FCollisionQueryParams& OutParams, FCollisionResponseParams& OutResponseParam) const;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentEndOverlapSignature OnComponentEndOverlap;

	void BeginDestroy() override;

protected:
	void OnRegister() override;
	void OnUnregister() override;
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport = ETeleportType::None) override;
	void OnScopedMovementEnded(const TArray<FOverlapInfo>& PendingOverlaps) override;
	// A sweep, when asked for and the component has a body: the move ends a little short of the first
	// blocker, and the overlaps on the way up to it begin from the sweep.
	bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
		EMoveComponentFlags MoveFlags, ETeleportType Teleport) override;
	// After the shape's size changed: the body takes the new shape.
	void UpdateBodySetup(bool bUpdateOverlaps);

private:
	UPROPERTY(EditAnywhere, Category = Collision)
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled;

	// What this component is to the channel responses of others.
	UPROPERTY(EditAnywhere, Category = Collision)
	TEnumAsByte<ECollisionChannel> ObjectType;

	UPROPERTY(EditAnywhere, Category = Collision)
	FCollisionResponseContainer CollisionResponses;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Collision, meta = (AllowPrivateAccess = "true"))
	bool bGenerateOverlapEvents = true;

	// Adds or removes the body as registration and query collision say, then updates the overlaps.
	void RecreatePhysicsState();
	// The body sits at the centre of the component's own bounds, which is its origin but for meshes.
	FVector GetBodyLocation() const;
	void CreatePhysicsState();
	void DestroyPhysicsState();
	void BeginComponentOverlap(const FOverlapInfo& OtherOverlap);
	void EndComponentOverlap(UPrimitiveComponent* OtherComp);

	int32 PhysicsBodyId = INDEX_NONE;
	// What a swept move found on its way, for the overlap update once the body stands at the new place.
	const TArray<FOverlapInfo>* PendingSweepOverlaps = nullptr;
	// Kept on both sides of every pair; raw, since a component ends its overlaps before it leaves the scene.
	TArray<UPrimitiveComponent*> OverlappingComponents;
};
