#pragma once

#include "CoreMinimal.h"
#include "Components/WidgetComponent.h"
#include "TargetLockedComponent.generated.h"

// A widget component class for content's lock-on marker; it adds nothing to the engine's.
UCLASS()
class MOSSGRAVE_API UTargetLockedComponent : public UWidgetComponent
{
	GENERATED_BODY()
};
