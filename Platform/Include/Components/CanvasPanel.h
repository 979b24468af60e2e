#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "CanvasPanel.generated.h"

// The panel a layout's root usually is: it places any number of children freely.
UCLASS()
class UMG_API UCanvasPanel : public UPanelWidget
{
	GENERATED_BODY()

public:
	UCanvasPanel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
