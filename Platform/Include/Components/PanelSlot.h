#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PanelSlot.generated.h"

class UPanelWidget;
class UWidget;

// Where a panel holds one of its children. Slots carry no layout here: nothing is drawn.
UCLASS(BlueprintType)
class UMG_API UPanelSlot : public UObject
{
	GENERATED_BODY()

public:
	UPanelSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly, Category = "Slot")
	UPanelWidget* Parent = nullptr;

	UPROPERTY(BlueprintReadOnly, Category = "Slot")
	UWidget* Content = nullptr;
};
