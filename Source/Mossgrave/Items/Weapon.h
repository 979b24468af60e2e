#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Items/Item.h"
#include "Weapon.generated.h"

class UAttributeComponent;
class UBoxComponent;
class UPrimitiveComponent;
class USceneComponent;

// The melee weapon a character equips at a socket of its mesh.
UCLASS()
class MOSSGRAVE_API AWeapon : public AItem
{
	GENERATED_BODY()

public:
	AWeapon();

	void Equip(USceneComponent* InParent, FName InSocketName, AActor* NewOwner, APawn* NewInstigator);
	void Unequip();

	FORCEINLINE UBoxComponent* GetWeaponBox() const { return WeaponBox; }

	// Actors struck since the wielder last switched the box's collision; later traces skip them. Reflected so
	// that collecting a struck actor within the window clears its entry instead of leaving it dangling.
	UPROPERTY()
	TArray<AActor*> IgnoreActors;

protected:
	virtual void BeginPlay() override;

	UFUNCTION(BlueprintImplementableEvent)
	void CreateFields(const FVector& FieldLocation);

	UFUNCTION()
	void OnBoxOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	// The side test: both the owner and the other actor are enemies, or both are the player.
	bool ActorIsSameType(AActor* OtherActor);

	// Sweeps BoxTraceExtent from BoxTraceStart to BoxTraceEnd, skipping this weapon, its owner and
	// IgnoreActors; whatever it hits joins IgnoreActors.
	void BoxTrace(FHitResult& BoxHit);

private:
	UPROPERTY(VisibleAnywhere)
	UBoxComponent* WeaponBox;

	UPROPERTY(VisibleAnywhere)
	USceneComponent* BoxTraceStart;

	UPROPERTY(VisibleAnywhere)
	USceneComponent* BoxTraceEnd;

	UPROPERTY(VisibleAnywhere)
	UAttributeComponent* Attributes;

	UPROPERTY(EditAnywhere)
	FVector BoxTraceExtent;
};
