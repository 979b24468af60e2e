#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "HealthBar.generated.h"

class UProgressBar;

// The native side of the enemy health bar's layout: its one bar, filled by the layout's "HealthBar".
UCLASS()
class MOSSGRAVE_API UHealthBar : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UProgressBar* HealthBar;
};
