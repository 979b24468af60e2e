#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ImportWeapon.generated.h"

// The base class that class references of the import fixtures are limited to.
UCLASS()
class AImportWeapon : public AActor
{
	GENERATED_BODY()
};

UCLASS()
class AImportSword : public AImportWeapon
{
	GENERATED_BODY()
};
