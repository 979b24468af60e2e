/*
 * Keeps one user widget for a component: made from WidgetClass when play begins, exchanged through
 * the setters and dropped when play ends. bOwnsWidget separates a widget made here, which release
 * destroys, from one handed in through SetWidget, which is merely let go. Changes of visibility go
 * to the game event log.
 */
#include "Components/WidgetComponent.h"
#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Headless/GameEventLog.h"

namespace
{
	const FName NAME_VisibilityRecord(TEXT("Visibility"));
}

UWidgetComponent::UWidgetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SetGenerateOverlapEvents(false);
}

void UWidgetComponent::BeginPlay()
{
	Super::BeginPlay();
	InitWidget();
}

void UWidgetComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	ReleaseWidget();
}

void UWidgetComponent::InitWidget()
{
	UWorld* World = GetWorld();
	// A widget already present is kept, even one handed in before play, so a caller that wants a
	// new one must release first.
	if (Widget || !WidgetClass || !World || World->IsTearingDown())
	{
		return;
	}
	Widget = CreateWidget(World, WidgetClass);
	bOwnsWidget = Widget != nullptr;
}

void UWidgetComponent::SetWidget(UUserWidget* InWidget)
{
	if (InWidget == Widget)
	{
		return;
	}
	// Released before the assignment, because this also clears bOwnsWidget and so keeps the
	// incoming widget from being destroyed later.
	ReleaseWidget();
	Widget = InWidget;
}

void UWidgetComponent::SetWidgetClass(TSubclassOf<UUserWidget> InWidgetClass)
{
	if (WidgetClass == InWidgetClass)
	{
		return;
	}
	WidgetClass = InWidgetClass;
	// Before play the widget is made when play begins; after, at once.
	if (HasBegunPlay() && GetWorld() && !GetWorld()->IsTearingDown())
	{
		ReleaseWidget();
		InitWidget();
	}
}

void UWidgetComponent::ReleaseWidget()
{
	// Nothing else holds a widget the component made: the engine's collector would take it once let go.
	if (Widget && bOwnsWidget)
	{
		Widget->RemoveFromParent();
		Widget->MarkAsGarbage();
	}
	Widget = nullptr;
	bOwnsWidget = false;
}

void UWidgetComponent::OnVisibilityChanged()
{
	Super::OnVisibilityChanged();
	const UWorld* World = GetWorld();
	// Asked first, so that no text is formatted while nothing records.
	if (!FGameEventLog::IsRecording(World, NAME_VisibilityRecord))
	{
		return;
	}
	const FVector Location = GetComponentLocation();
	const AActor* Owner = GetOwner();
	FGameEventLog::Record(World, NAME_VisibilityRecord, Owner ? static_cast<const UObject*>(Owner) : this,
		FString::Printf(TEXT("%s %s"), IsVisible() ? TEXT("Show") : TEXT("Hide"), *GetName()), &Location);
}
