/*
 * Gives each user widget its own copy of the layout held by its class. InitializeWidget makes an
 * empty tree, looks up the layout, copies it from the root down and then points the widget's
 * members at the copies with matching names. Binding comes last because it searches the finished
 * tree.
 */
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelWidget.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogUMG, Log, All);

namespace
{
	// The nearest class with a tree wins, so a subclass without one uses its parent's. A tree with
	// no root also ends the search, and the widget then stays empty.
	const UWidgetTree* FindLayout(UClass* Class)
	{
		for (; Class; Class = Class->GetSuperClass())
		{
			const UWidgetBlueprintGeneratedClass* WidgetClass = Cast<UWidgetBlueprintGeneratedClass>(Class);
			if (WidgetClass && WidgetClass->WidgetTree)
			{
				return WidgetClass->WidgetTree;
			}
		}
		return nullptr;
	}

	UWidget* DuplicateWidget(UWidget& Template, UWidgetTree& Tree)
	{
		// The copy keeps the template's name, which BindMembers later compares with member names.
		UWidget* Copy = NewObject<UWidget>(&Tree, Template.GetClass(), Template.GetFName(), RF_NoFlags, &Template);
		// The template's place in the layout is not the copy's: left as copied, the copy's first move would
		// take the template out of its panel.
		Copy->Slot = nullptr;
		if (UPanelWidget* Panel = Cast<UPanelWidget>(Copy))
		{
			// The copied slot list still leads to the template's children. Their slots name the
			// template as Parent, so RemoveChild refuses them and the entries are popped, leaving
			// the template's links whole.
			Panel->ClearChildren();
			for (UWidget* Child : static_cast<UPanelWidget&>(Template).GetAllChildren())
			{
				Panel->AddChild(DuplicateWidget(*Child, Tree));
			}
		}
		return Copy;
	}

	FString ClassNameOf(const UClass& Class)
	{
		return Class.GetPrefixCPP() + Class.GetName();
	}

	void BindMembers(UUserWidget& Widget)
	{
		for (TFieldIterator<FObjectPropertyBase> It(Widget.GetClass()); It; ++It)
		{
			FObjectPropertyBase* Member = *It;
			// A class property is an object property too, but it holds a class, never a widget.
			UWidget* Found = CastField<FClassProperty>(Member) ? nullptr : Widget.WidgetTree->FindWidget(Member->GetFName());
			if (!Found)
			{
				continue;
			}
			if (!Found->IsA(Member->PropertyClass))
			{
				UE_LOG(LogUMG, Warning, TEXT("%s: the widget '%s' is a %s, but the member %s::%s holds a %s; the member is left empty."),
					*Widget.GetClass()->GetName(), *Found->GetName(), *ClassNameOf(*Found->GetClass()),
					*ClassNameOf(*static_cast<UClass*>(Member->GetOwnerStruct())), *Member->GetName(), *ClassNameOf(*Member->PropertyClass));
				continue;
			}
			Member->SetObjectPropertyValue(Member->ContainerPtrToValuePtr<void>(&Widget), Found);
		}
	}
}

UWidgetBlueprintGeneratedClass::UWidgetBlueprintGeneratedClass() = default;

void UWidgetBlueprintGeneratedClass::InitializeWidget(UUserWidget& Widget)
{
	// Created before the lookup, so the widget has a tree even when no layout is found.
	Widget.WidgetTree = NewObject<UWidgetTree>(&Widget, UWidgetTree::StaticClass(), FName(TEXT("WidgetTree")), RF_Transient);
	const UWidgetTree* Layout = FindLayout(Widget.GetClass());
	if (!Layout || !Layout->RootWidget)
	{
		return;
	}
	Widget.WidgetTree->RootWidget = DuplicateWidget(*Layout->RootWidget, *Widget.WidgetTree);
	BindMembers(Widget);
}
