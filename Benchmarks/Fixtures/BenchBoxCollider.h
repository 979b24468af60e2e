#pragma once

#include "CoreMinimal.h"
#include "BenchCollider.h"
#include "BenchBoxCollider.generated.h"

// A collider whose shape is a box of half size 50.
UCLASS()
class ABenchBoxCollider : public ABenchCollider
{
	GENERATED_BODY()

public:
	ABenchBoxCollider();
};
