/*
 * Keeps an ordered list of slots, each tying one child to this panel. A link is stored in three
 * places, the Slots entry, the slot's Parent and Content, and the child's Slot, and AddChild and
 * RemoveChild change them together. HasChild looks at the child's side only, so a link edited by
 * hand in one place can make it disagree with Slots.
 */
#include "Components/PanelWidget.h"
#include "Components/PanelSlot.h"
#include "UObject/UObjectGlobals.h"

UPanelWidget::UPanelWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	return Slots.IsValidIndex(Index) && Slots[Index] ? Slots[Index]->Content : nullptr;
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const
{
	TArray<UWidget*> Children;
	for (const UPanelSlot* PanelSlot : Slots)
	{
		if (PanelSlot && PanelSlot->Content)
		{
			Children.Add(PanelSlot->Content);
		}
	}
	return Children;
}

bool UPanelWidget::HasChild(UWidget* Content) const
{
	return Content && Content->Slot && Content->Slot->Parent == this;
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	if (!Content)
	{
		return nullptr;
	}
	// A panel inside the widget would hold itself.
	for (const UPanelWidget* Ancestor = this; Ancestor; Ancestor = Ancestor->GetParent())
	{
		if (Ancestor == Content)
		{
			return nullptr;
		}
	}
	// Leaves the old panel or the viewport first; a child added again to this panel moves to the
	// end.
	Content->RemoveFromParent();
	UPanelSlot* PanelSlot = NewObject<UPanelSlot>(this, GetSlotClass());
	PanelSlot->Parent = this;
	PanelSlot->Content = Content;
	Content->Slot = PanelSlot;
	Slots.Add(PanelSlot);
	return PanelSlot;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
	if (!HasChild(Content))
	{
		return false;
	}
	UPanelSlot* PanelSlot = Content->Slot;
	Slots.Remove(PanelSlot);
	Content->Slot = nullptr;
	PanelSlot->Parent = nullptr;
	PanelSlot->Content = nullptr;
	PanelSlot->MarkAsGarbage();
	return true;
}

void UPanelWidget::ClearChildren()
{
	while (!Slots.IsEmpty())
	{
		// An empty slot, or one whose child names another panel, is popped directly, so the loop
		// always ends.
		UWidget* Content = Slots.Last() ? Slots.Last()->Content : nullptr;
		if (!Content || !RemoveChild(Content))
		{
			Slots.Pop();
		}
	}
}

UClass* UPanelWidget::GetSlotClass() const
{
	return UPanelSlot::StaticClass();
}
