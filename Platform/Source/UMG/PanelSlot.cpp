/*
 * Construction forwards the initializer only; UPanelWidget::AddChild fills in Parent and Content
 * afterwards.
 */
#include "Components/PanelSlot.h"

UPanelSlot::UPanelSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
