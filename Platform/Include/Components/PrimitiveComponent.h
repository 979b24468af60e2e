#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/CollisionTypes.h"
#include "Engine/HitResult.h"
#include "CollisionShape.h"
#include "Templates/SubclassOf.h"
#include "PrimitiveComponent.generated.h"

class AActor;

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

	// Brings this component's overlaps up to date with where it is; the changes go out as events.
	void UpdateOverlaps();
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	bool IsOverlappingActor(const AActor* Other) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	// Whether this component has a body in its world's collision scene.
	bool HasValidPhysicsState() const { return PhysicsBodyId != INDEX_NONE; }

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentEndOverlapSignature OnComponentEndOverlap;

	void BeginDestroy() override;

protected:
	void OnRegister() override;
	void OnUnregister() override;
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport = ETeleportType::None) override;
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
	void BeginComponentOverlap(UPrimitiveComponent* OtherComp);
	void EndComponentOverlap(UPrimitiveComponent* OtherComp);

	int32 PhysicsBodyId = INDEX_NONE;
	// Kept on both sides of every pair; raw, since a component ends its overlaps before it leaves the scene.
	TArray<UPrimitiveComponent*> OverlappingComponents;
};
