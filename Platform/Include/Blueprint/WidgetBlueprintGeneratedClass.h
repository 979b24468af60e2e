#pragma once

#include "CoreMinimal.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "WidgetBlueprintGeneratedClass.generated.h"

class UUserWidget;
class UWidgetTree;

// A widget class that content defines: a Blueprint class of a user widget with a layout, the template tree
// that each widget of the class is given a copy of.
UCLASS()
class UMG_API UWidgetBlueprintGeneratedClass : public UBlueprintGeneratedClass
{
	GENERATED_BODY()

public:
	UWidgetBlueprintGeneratedClass();

	// The layout's template, whose widgets are archetypes; null for a class that takes its parent's layout.
	UPROPERTY()
	UWidgetTree* WidgetTree = nullptr;

	// Gives a new user widget a copy of the nearest layout of its class's chain (an empty tree when there is
	// none) and binds its members to the tree's widgets by name.
	static void InitializeWidget(UUserWidget& Widget);
};
