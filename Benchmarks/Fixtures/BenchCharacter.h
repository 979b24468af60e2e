#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "BenchCharacter.generated.h"

class UBoxComponent;
class USphereComponent;

// A character as the game spawns them: capsule, mesh and movement, plus a weapon box and a sensing sphere.
UCLASS(Blueprintable)
class ABenchCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ABenchCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* WeaponBox = nullptr;

	UPROPERTY(VisibleAnywhere)
	USphereComponent* SenseSphere = nullptr;

	UPROPERTY(EditAnywhere)
	float Health = 100.f;
};
