#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include <type_traits>
#include "UserWidget.generated.h"

class APlayerController;
class UWidgetTree;
class UWorld;

// A widget made of a tree of widgets: the native base that layouts (content's widget classes) derive from.
// Made by CreateWidget, which gives it a copy of its class's layout and fills each of its reflected object
// members with the layout's widget of the same name, when that widget is of the member's class.
UCLASS(Abstract, editinlinenew, BlueprintType, Blueprintable, meta = (DontUseGenericSpawnObject = "True", DisableNativeTick))
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Null, with an error logged, for no class, an abstract class or a player controller that is not local.
	static UUserWidget* CreateWidgetInstance(APlayerController& OwnerPC, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	// Whether CreateWidget<Required> may make a widget of the class: false, with an error logged, for a class
	// that is not Required's (a null class is left to CreateWidgetInstance to refuse).
	static bool IsCreatableAs(UClass* UserWidgetClass, UClass* Required);

	// Gives the widget its tree and binds its members; once only (false after the first time).
	virtual bool Initialize();

	// Shows the widget on the game viewport, above what is there at the same z-order or lower.
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void AddToViewport(int32 ZOrder = 0);
	void RemoveFromParent() override;
	bool IsInViewport() const override { return bIsInViewport; }

	UFUNCTION(BlueprintCallable, Category = "Player")
	APlayerController* GetOwningPlayer() const { return OwningPlayer; }

	UPROPERTY(Transient)
	UWidgetTree* WidgetTree = nullptr;

private:
	static UUserWidget* CreateInstanceInternal(UObject& Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName, APlayerController* InOwningPlayer);

	UPROPERTY(Transient)
	APlayerController* OwningPlayer = nullptr;

	bool bInitialized = false;
	bool bIsInViewport = false;
};

// A new user widget of the class (WidgetT's when none is given), owned by a local player's controller or
// by a world; named WidgetName, or a name made from the class. Null for no owner, or for a class that is
// not WidgetT's, abstract or missing.
template <typename WidgetT = UUserWidget, typename OwnerT = UObject>
WidgetT* CreateWidget(OwnerT* OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
{
	static_assert(std::is_base_of_v<UUserWidget, WidgetT>,
		"CreateWidget can only be used to create UserWidget instances. If creating a UWidget, use WidgetTree::ConstructWidget.");
	if (!OwningObject || !UUserWidget::IsCreatableAs(UserWidgetClass, WidgetT::StaticClass()))
	{
		return nullptr;
	}
	return static_cast<WidgetT*>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
}
