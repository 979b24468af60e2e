/*
 * Builds an actor whose widget component is its root and so carries its location.
 */
#include "WidgetFixtures.h"
#include "Components/WidgetComponent.h"

AWidgetHolder::AWidgetHolder()
{
	Marker = CreateDefaultSubobject<UWidgetComponent>(TEXT("Marker"));
	SetRootComponent(Marker);
}
