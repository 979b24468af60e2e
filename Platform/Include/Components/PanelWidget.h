#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "PanelWidget.generated.h"

class UPanelSlot;

// A widget that holds other widgets, each in a slot of its own, in the order added.
UCLASS(Abstract)
class UMG_API UPanelWidget : public UWidget
{
	GENERATED_BODY()

public:
	UPanelWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	int32 GetChildrenCount() const { return Slots.Num(); }

	// Null for an index out of range.
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UWidget* GetChildAt(int32 Index) const;

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	TArray<UWidget*> GetAllChildren() const;

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool HasChild(UWidget* Content) const;

	// Takes the widget from the panel that held it; null for no widget, or for one that is this panel or holds it.
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UPanelSlot* AddChild(UWidget* Content);

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChild(UWidget* Content);

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	void ClearChildren();

protected:
	virtual UClass* GetSlotClass() const;

	UPROPERTY(Transient)
	TArray<UPanelSlot*> Slots;
};
