#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "GameFramework/Actor.h"
#include "WidgetFixtures.generated.h"

class UWidgetComponent;

// User widget classes without a layout: their widgets have empty trees.
UCLASS()
class UPlainWidget : public UUserWidget
{
	GENERATED_BODY()
};

UCLASS()
class UOtherPlainWidget : public UUserWidget
{
	GENERATED_BODY()
};

// An actor that shows a widget above it from its "Marker" component.
UCLASS()
class AWidgetHolder : public AActor
{
	GENERATED_BODY()

public:
	AWidgetHolder();

	UPROPERTY(VisibleAnywhere)
	UWidgetComponent* Marker = nullptr;
};
