#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Items/Item.h"
#include "Pickups.generated.h"

class UNiagaraComponent;
class UPrimitiveComponent;
class USphereComponent;

// A collectible: hands itself and its type name to whatever collects pickups when that begins to
// overlap its sphere. Content gives each pickup class its mesh, its type and its effect.
UCLASS()
class MOSSGRAVE_API APickups : public AItem
{
	GENERATED_BODY()

public:
	APickups();

	virtual void Tick(float DeltaTime) override;

	// Filled by content; none is created here.
	UPROPERTY(EditAnywhere)
	UNiagaraComponent* EmbersEffect;

protected:
	virtual void BeginPlay() override;

	UFUNCTION()
	virtual void OnSphereOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	virtual void OnSphereEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex);

	// Content's hover motion reads it; every end of an overlap clears it.
	UPROPERTY(BlueprintReadWrite)
	bool bStophovering;

	UPROPERTY(BlueprintReadWrite)
	USphereComponent* Sphere;

	// One of "Peanuts", "Vodka", "Rum", "Beer"; the receiver decides what the name counts as.
	UPROPERTY(EditAnywhere)
	FString TypeOfPickup;
};
