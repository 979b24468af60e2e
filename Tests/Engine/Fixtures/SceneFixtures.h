#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "SceneFixtures.generated.h"

// A scene component with one socket, "Grip", at a fixed offset and turn from the component.
UCLASS()
class USocketedComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	static const FName GripSocket;
	static const FTransform GripOffset;

	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	bool DoesSocketExist(FName InSocketName) const override;

	// The flags of each OnUpdateTransform call, and the world location it saw.
	TArray<EUpdateTransformFlags> TransformUpdates;
	TArray<FVector> UpdatedLocations;

protected:
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport = ETeleportType::None) override;
};

// An actor whose root has a child component and a socketed component, made in its constructor.
UCLASS()
class ARigActor : public AActor
{
	GENERATED_BODY()

public:
	ARigActor();

	UPROPERTY()
	USceneComponent* Root = nullptr;

	UPROPERTY()
	USocketedComponent* Hand = nullptr;

	UPROPERTY()
	USceneComponent* Arm = nullptr;
};

// An actor whose root sits 10 units forward of the actor's spawn point.
UCLASS()
class AOffsetRootActor : public AActor
{
	GENERATED_BODY()

public:
	AOffsetRootActor();
};
