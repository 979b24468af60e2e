/*
 * Finds, lists and constructs the widgets of one tree. FindWidget searches by outer, so it also
 * finds a widget not attached below RootWidget, which GetAllWidgets does not reach.
 */
#include "Blueprint/WidgetTree.h"
#include "Components/PanelWidget.h"
#include "Components/Widget.h"

UWidgetTree::UWidgetTree(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
	return Cast<UWidget>(StaticFindObjectFast(UWidget::StaticClass(), const_cast<UWidgetTree*>(this), Name));
}

void UWidgetTree::GetAllWidgets(TArray<UWidget*>& Widgets) const
{
	Widgets.Reset();
	if (RootWidget)
	{
		Widgets.Add(RootWidget);
	}
	// Breadth first: the list is its own queue.
	for (int32 Index = 0; Index < Widgets.Num(); ++Index)
	{
		if (const UPanelWidget* Panel = Cast<UPanelWidget>(Widgets[Index]))
		{
			Widgets.Append(Panel->GetAllChildren());
		}
	}
}

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName)
{
	if (WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// An object of whatever class already using the name in this tree forces a generated one,
	// because NewObject would otherwise collide with it.
	const FName Name = WidgetName.IsNone() || StaticFindObjectFast(nullptr, this, WidgetName) ? MakeUniqueObjectName(this, WidgetClass, WidgetName) : WidgetName;
	return NewObject<UWidget>(this, WidgetClass, Name);
}
