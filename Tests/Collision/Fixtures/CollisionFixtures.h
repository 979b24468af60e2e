#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "CollisionFixtures.generated.h"

// An actor whose root is a box of half size 50 that overlaps every channel; it records what its box
// hears, one "Begin Other" or "End Other" line per event, naming the other actor.
UCLASS()
class AOverlapBoxActor : public AActor
{
	GENERATED_BODY()

public:
	AOverlapBoxActor();

	UPROPERTY()
	UBoxComponent* Box = nullptr;

	UFUNCTION()
	void HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	TArray<FString> Heard;
	// What each begin heard of a sweep, in order.
	TArray<bool> BeginFromSweep;
	TArray<FHitResult> BeginSweepResults;
	// Runs inside the begin handler after recording, to change the world mid-dispatch.
	TFunction<void(AActor* OtherActor)> DuringBegin;
};

// An actor whose root is an upright capsule (radius 20, half height 80) that overlaps every channel.
UCLASS()
class AOverlapCapsuleActor : public AActor
{
	GENERATED_BODY()

public:
	AOverlapCapsuleActor();

	UPROPERTY()
	UCapsuleComponent* Capsule = nullptr;
};

// An actor with a box root and a sphere attached to it 200 units forward.
UCLASS()
class AArmedActor : public AActor
{
	GENERATED_BODY()

public:
	AArmedActor();

	UPROPERTY()
	UBoxComponent* Body = nullptr;

	UPROPERTY()
	USphereComponent* Reach = nullptr;
};
