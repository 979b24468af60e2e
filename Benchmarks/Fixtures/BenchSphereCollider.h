#pragma once

#include "CoreMinimal.h"
#include "BenchCollider.h"
#include "BenchSphereCollider.generated.h"

// A collider whose shape is a sphere of radius 50.
UCLASS()
class ABenchSphereCollider : public ABenchCollider
{
	GENERATED_BODY()

public:
	ABenchSphereCollider();
};
