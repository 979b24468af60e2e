#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/CollisionTypes.h"
#include "PrimitiveComponent.generated.h"

// A scene component with geometry: what collides. It holds the collision settings that overlap and
// trace queries read: whether it collides, its object type and its response to each channel. A new one
// collides for queries and physics as a world-static object that blocks every channel.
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
};
