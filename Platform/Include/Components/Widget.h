#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Widget.generated.h"

class UPanelSlot;
class UPanelWidget;

// Base of everything a layout is made of. A widget sits in a widget tree, in the slot of the panel that
// holds it, or at the tree's root with no slot.
UCLASS(Abstract, DefaultToInstanced, BlueprintType, Blueprintable)
class UMG_API UWidget : public UObject
{
	GENERATED_BODY()

public:
	UWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The slot of the panel that holds this widget; null at a tree's root or outside any tree.
	UPROPERTY(BlueprintReadOnly, Category = Layout)
	UPanelSlot* Slot = nullptr;

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UPanelWidget* GetParent() const;

	// Leaves the panel that holds it (a user widget also leaves the viewport).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void RemoveFromParent();

	virtual bool IsInViewport() const { return false; }
};
