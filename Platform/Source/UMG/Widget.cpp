/*
 * Reaches the parent panel through the slot and lets that panel undo the link; a widget without a
 * parent is left as is.
 */
#include "Components/Widget.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"

UWidget::UWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UPanelWidget* UWidget::GetParent() const
{
	return Slot ? Slot->Parent : nullptr;
}

void UWidget::RemoveFromParent()
{
	if (UPanelWidget* Parent = GetParent())
	{
		Parent->RemoveChild(this);
	}
}
