#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "Templates/SubclassOf.h"
#include "WidgetComponent.generated.h"

class UUserWidget;

// Shows a user widget in the world, above an actor. It makes its widget, of its widget class, when play
// begins for it (and again when the class changes after that), and lets it go when play ends. It collides
// with nothing; changes of its visibility go to the event log.
UCLASS(Blueprintable, ClassGroup = "UserInterface", hidecategories = (Object, Activation, "Components|Activation", Sockets, Base, Lighting, LOD, Mesh), editinlinenew, meta = (BlueprintSpawnableComponent))
class UMG_API UWidgetComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UWidgetComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Makes the widget of the widget class, unless there is one already.
	virtual void InitWidget();

	// The widget shown; null until play begins for the component, and without a widget class.
	UFUNCTION(BlueprintCallable, Category = UserInterface)
	UUserWidget* GetUserWidgetObject() const { return Widget; }

	UFUNCTION(BlueprintCallable, Category = UserInterface)
	virtual void SetWidget(UUserWidget* InWidget);

	TSubclassOf<UUserWidget> GetWidgetClass() const { return WidgetClass; }
	void SetWidgetClass(TSubclassOf<UUserWidget> InWidgetClass);

protected:
	void OnVisibilityChanged() override;

	UPROPERTY(EditAnywhere, Category = UserInterface)
	TSubclassOf<UUserWidget> WidgetClass;

	UPROPERTY(Transient)
	UUserWidget* Widget = nullptr;

private:
	// A widget the component made is its own to let go; one given to SetWidget is not.
	void ReleaseWidget();

	bool bOwnsWidget = false;
};
