#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "WidgetTree.generated.h"

class UWidget;

// The widgets of one user widget (or of a layout's template): a root, usually a panel, and what it holds.
// Every widget of the tree has the tree as its outer, so names are unique within it.
UCLASS()
class UMG_API UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	UWidgetTree(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UWidget* RootWidget = nullptr;

	// The widget of the tree with the name; null when there is none.
	UWidget* FindWidget(const FName& Name) const;
	template <class WidgetT>
	WidgetT* FindWidget(const FName& Name) const
	{
		return Cast<WidgetT>(FindWidget(Name));
	}

	// The root and everything below it, parents before their children.
	void GetAllWidgets(TArray<UWidget*>& Widgets) const;

	// A new widget of the tree, not yet placed in it; a name taken already gets a number. Null for a class
	// that is not WidgetT's or is abstract.
	template <class WidgetT>
	WidgetT* ConstructWidget(TSubclassOf<UWidget> WidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
	{
		UClass* Class = WidgetClass;
		return Class && Class->IsChildOf(WidgetT::StaticClass()) ? static_cast<WidgetT*>(ConstructWidgetOfClass(Class, WidgetName)) : nullptr;
	}

private:
	UWidget* ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName);
};
