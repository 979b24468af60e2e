/*
 * Gives the actor a bare scene component as root, since without a root it has no location.
 */
#include "BenchPatrolPoint.h"
#include "Components/SceneComponent.h"

ABenchPatrolPoint::ABenchPatrolPoint()
{
	Point = CreateDefaultSubobject<USceneComponent>(TEXT("Point"));
	RootComponent = Point;
}
