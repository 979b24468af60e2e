/*
 * Creates user widgets and puts them on, or takes them off, the game viewport. Both
 * CreateWidgetInstance overloads end in CreateInstanceInternal, which checks the class, settles
 * the name, stores the owning player and then calls Initialize to build the widget's tree. A
 * widget is shown through the viewport or through a parent panel, and bIsInViewport tells
 * RemoveFromParent which of the two to undo.
 */
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogUMG, Log, All);

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UUserWidget* UUserWidget::CreateWidgetInstance(APlayerController& OwnerPC, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	if (!OwnerPC.IsLocalPlayerController())
	{
		UE_LOG(LogUMG, Error, TEXT("Only Local Player Controllers can be assigned to widgets. %s is not a Local Player Controller."), *OwnerPC.GetName());
		return nullptr;
	}
	return CreateInstanceInternal(OwnerPC, UserWidgetClass, WidgetName, &OwnerPC);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	// A widget created from a world starts without an owning player.
	return CreateInstanceInternal(World, UserWidgetClass, WidgetName, nullptr);
}

bool UUserWidget::IsCreatableAs(UClass* UserWidgetClass, UClass* Required)
{
	// A null class passes here; CreateInstanceInternal has its own error for it.
	if (UserWidgetClass && !UserWidgetClass->IsChildOf(Required))
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget: %s is not a %s%s."), *UserWidgetClass->GetName(), *Required->GetPrefixCPP(), *Required->GetName());
		return false;
	}
	return true;
}

UUserWidget* UUserWidget::CreateInstanceInternal(UObject& Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName, APlayerController* InOwningPlayer)
{
	UClass* Class = UserWidgetClass;
	if (!Class)
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget called with a null class."));
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUMG, Error, TEXT("Abstract class %s cannot be created as a widget."), *Class->GetName());
		return nullptr;
	}
	FName Name = WidgetName;
	// NewObject would reuse an object that already has this name in the same outer, so a taken
	// name is swapped for a unique one. None skips the check, as NewObject then generates a name.
	if (!Name.IsNone() && StaticFindObjectFast(nullptr, &Outer, Name))
	{
		Name = MakeUniqueObjectName(&Outer, Class, WidgetName);
		UE_LOG(LogUMG, Warning, TEXT("CreateWidget: the name %s is taken in %s; the widget is named %s."), *WidgetName.ToString(), *Outer.GetName(),
			*Name.ToString());
	}
	UUserWidget* Widget = NewObject<UUserWidget>(&Outer, Class, Name);
	Widget->OwningPlayer = InOwningPlayer;
	Widget->Initialize();
	return Widget;
}

bool UUserWidget::Initialize()
{
	if (bInitialized)
	{
		return false;
	}
	// Set before the tree is built, so a nested call returns false instead of building a second
	// tree.
	bInitialized = true;
	UWidgetBlueprintGeneratedClass::InitializeWidget(*this);
	return true;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	if (bIsInViewport)
	{
		UE_LOG(LogUMG, Warning, TEXT("The widget '%s' was already added to the screen."), *GetClass()->GetName());
		return;
	}
	if (GetParent())
	{
		UE_LOG(LogUMG, Warning, TEXT("The widget '%s' already has a parent widget. It can't also be added to the viewport!"), *GetClass()->GetName());
		return;
	}
	const UWorld* World = GetWorld();
	UGameViewportClient* Viewport = World ? World->GetGameViewport() : nullptr;
	// The flag stays false here, so a later call can try again once a viewport exists.
	if (!Viewport)
	{
		return;
	}
	Viewport->AddViewportWidgetContent(this, ZOrder);
	bIsInViewport = true;
}

void UUserWidget::RemoveFromParent()
{
	if (!bIsInViewport)
	{
		Super::RemoveFromParent();
		return;
	}
	// Cleared before the viewport is told, so a call that comes back here meanwhile does not
	// remove the widget twice.
	bIsInViewport = false;
	const UWorld* World = GetWorld();
	if (UGameViewportClient* Viewport = World ? World->GetGameViewport() : nullptr)
	{
		Viewport->RemoveViewportWidgetContent(this);
	}
}
