/*
 * Checks widgets from creation to removal: which classes can be made, how panels and the viewport
 * order what they hold, and how a widget component manages the widget it shows. No pixels are
 * involved, since results are read from object state, from the world's event records and from the
 * number of warnings logged. Log captures are opened only after the setup they should not count.
 * Several tests end by destroying or collecting an object and checking what its holder still
 * reports.
 */
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Components/WidgetComponent.h"
#include "CorePrinters.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Headless/GameViewportContent.h"
#include "UObject/UObjectGlobals.h"
#include "WidgetFixtures.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// Reduces the records of one category to their texts, so that a test can compare a whole
	// sequence at once and a missing, extra or misplaced record fails it.
	TArray<FString> RecordTexts(const FTestWorld& World, const TCHAR* Category)
	{
		TArray<FString> Texts;
		for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(Category)))
		{
			Texts.Add(Record.Text);
		}
		return Texts;
	}

	int32 WarningsAndErrors(const FLogCapture& Log)
	{
		return Log.CountAtOrAbove(ELogVerbosity::Warning);
	}
}

TEST(Viewport, KeepsItsWidgetsBackToFrontByZOrderAndLaterAdditionsOnTop)
{
	FTestWorld World;
	UPlainWidget* Middle = CreateWidget<UPlainWidget>(World.Get());
	UPlainWidget* Top = CreateWidget<UPlainWidget>(World.Get());
	UPlainWidget* Beside = CreateWidget<UPlainWidget>(World.Get());
	UPlainWidget* Bottom = CreateWidget<UPlainWidget>(World.Get());
	ASSERT_TRUE(Middle && Top && Beside && Bottom);
	EXPECT_FALSE(Middle->IsInViewport());
	Middle->AddToViewport();
	Top->AddToViewport(5);
	Beside->AddToViewport(0);
	Bottom->AddToViewport(-1);
	// The z-orders are -1, 0, 0 and 5. Middle and Beside are equal, so the one added later lies on
	// top.
	EXPECT_EQ(FGameViewportContent::Get(*World.Get()), (TArray<UObject*>{Bottom, Middle, Beside, Top}));
	EXPECT_TRUE(Middle->IsInViewport());

	FLogCapture Log;
	// The refused call must not change the z-order either: at 9 Middle would end up above Top, but
	// the list below still has it beneath.
	Middle->AddToViewport(9);
	EXPECT_EQ(WarningsAndErrors(Log), 1) << "added already";
	Beside->RemoveFromParent();
	EXPECT_FALSE(Beside->IsInViewport());
	EXPECT_EQ(FGameViewportContent::Get(*World.Get()), (TArray<UObject*>{Bottom, Middle, Top}));
	// Four additions and one removal. The refused second addition of Middle leaves no record.
	EXPECT_EQ(RecordTexts(World, TEXT("Viewport")),
		(TArray<FString>{TEXT("Add PlainWidget at z-order 0"), TEXT("Add PlainWidget at z-order 5"), TEXT("Add PlainWidget at z-order 0"),
			TEXT("Add PlainWidget at z-order -1"), TEXT("Remove PlainWidget")}));

	Top->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(FGameViewportContent::Get(*World.Get()), (TArray<UObject*>{Bottom, Middle})) << "a collected widget leaves the viewport";
}

TEST(CreateWidget, MakesAWidgetOfAClassItMayAndRefusesTheRest)
{
	FTestWorld World;
	// Starts full play, because the player controller that will own the widget comes with the
	// local player, which BeginPlay alone would not create.
	World.StartPlay(AGameModeBase::StaticClass());
	APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);

	UPlainWidget* Owned = CreateWidget<UPlainWidget>(Controller, UPlainWidget::StaticClass(), FName(TEXT("Panel")));
	ASSERT_NE(Owned, nullptr);
	EXPECT_EQ(Owned->GetName(), FString(TEXT("Panel")));
	EXPECT_EQ(Owned->GetOwningPlayer(), Controller);
	EXPECT_EQ(Owned->GetWorld(), World.Get());
	ASSERT_NE(Owned->WidgetTree, nullptr);
	EXPECT_EQ(Owned->WidgetTree->RootWidget, nullptr) << "a class without a layout has an empty tree";
	EXPECT_FALSE(Owned->Initialize()) << "initialised once, when made";

	FLogCapture Log;
	// Asks for a name that Owned already has. The widget is still made, but under another name,
	// with a warning.
	const UPlainWidget* Renamed = CreateWidget<UPlainWidget>(Controller, UPlainWidget::StaticClass(), FName(TEXT("Panel")));
	ASSERT_NE(Renamed, nullptr);
	EXPECT_NE(Renamed->GetFName(), Owned->GetFName());
	EXPECT_EQ(WarningsAndErrors(Log), 1) << "the name was taken";

	EXPECT_EQ(CreateWidget<UPlainWidget>(World.Get(), nullptr), nullptr);
	EXPECT_EQ(CreateWidget(World.Get(), UUserWidget::StaticClass()), nullptr) << "abstract";
	EXPECT_EQ(CreateWidget<UOtherPlainWidget>(World.Get(), UPlainWidget::StaticClass()), nullptr) << "not a UOtherPlainWidget";
	// The warning for the taken name plus one for each of the three refusals: no class, an
	// abstract class and a class of the wrong type.
	EXPECT_EQ(WarningsAndErrors(Log), 4);
	// The cast picks the overload for a player controller, which a bare null pointer could not do.
	EXPECT_EQ(CreateWidget<UPlainWidget>(static_cast<APlayerController*>(nullptr)), nullptr);
	EXPECT_EQ(CreateWidget<UPlainWidget>(World.Get())->GetOwningPlayer(), nullptr);
}

TEST(WidgetTree, PanelsHoldTheirChildrenInOrderAndAWidgetInOnePanelAtATime)
{
	FTestWorld World;
	UPlainWidget* Widget = CreateWidget<UPlainWidget>(World.Get());
	ASSERT_NE(Widget, nullptr);
	UWidgetTree* Tree = Widget->WidgetTree;
	UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), FName(TEXT("Root")));
	UCanvasPanel* Inner = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), FName(TEXT("Inner")));
	UProgressBar* Bar = Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), FName(TEXT("Bar")));
	ASSERT_TRUE(Root && Inner && Bar);
	// ConstructWidget only creates a widget. It becomes part of the layout by being made the root
	// or being added to a panel below it.
	Tree->RootWidget = Root;
	EXPECT_NE(Root->AddChild(Inner), nullptr);
	EXPECT_NE(Root->AddChild(Bar), nullptr);
	EXPECT_EQ(Root->GetAllChildren(), (TArray<UWidget*>{Inner, Bar}));
	// Root already holds Inner, so accepting this would close a loop, and a walk down the tree
	// would never end.
	EXPECT_EQ(Inner->AddChild(Root), nullptr) << "a panel cannot hold what holds it";

	// Bar is still a child of Root here. Adding it to another panel takes it out of the first, so
	// a widget never has two parents.
	EXPECT_NE(Inner->AddChild(Bar), nullptr);
	EXPECT_EQ(Root->GetAllChildren(), TArray<UWidget*>{Inner}) << "moved, not shared";
	EXPECT_EQ(Bar->GetParent(), Inner);
	TArray<UWidget*> All;
	Tree->GetAllWidgets(All);
	// The walk goes down from the root, so Bar is listed through Inner, its new parent.
	EXPECT_EQ(All, (TArray<UWidget*>{Root, Inner, Bar}));
	EXPECT_EQ(Tree->FindWidget<UProgressBar>(FName(TEXT("Bar"))), Bar);

	Bar->RemoveFromParent();
	EXPECT_EQ(Bar->GetParent(), nullptr);
	EXPECT_EQ(Inner->GetChildrenCount(), 0);
	EXPECT_EQ(Tree->ConstructWidget<UProgressBar>(UTextBlock::StaticClass()), nullptr) << "not a progress bar";
	// Taking Bar out of its panel did not free its name, because the widget itself still exists.
	EXPECT_NE(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), FName(TEXT("Bar"))), nullptr) << "a taken name gets a number";
}

TEST(WidgetEvents, BarsAndTextsRecordWhatTheyShowWhenItChanges)
{
	FTestWorld World;
	UPlainWidget* Widget = CreateWidget<UPlainWidget>(World.Get());
	ASSERT_NE(Widget, nullptr);
	UProgressBar* Bar = Widget->WidgetTree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), FName(TEXT("Bar")));
	UTextBlock* Label = Widget->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName(TEXT("Label")));
	ASSERT_TRUE(Bar && Label);

	Bar->SetPercent(0.5f);
	// Setting the value it already has is no change, so three calls leave two records.
	Bar->SetPercent(0.5f);
	Bar->SetPercent(1.5f);
	// The percent is not limited to 1, and the record shows the same 1.5.
	EXPECT_EQ(Bar->GetPercent(), 1.5f) << "kept as given";
	Label->SetText(FText::FromString(TEXT("12")));
	Label->SetText(FText::FromString(TEXT("12")));
	Label->SetText(FText::FromString(TEXT("")));
	EXPECT_EQ(RecordTexts(World, TEXT("ProgressBar")), (TArray<FString>{TEXT("Bar 0.5"), TEXT("Bar 1.5")}));
	EXPECT_EQ(RecordTexts(World, TEXT("TextBlock")), (TArray<FString>{TEXT("Label \"12\""), TEXT("Label \"\"")}));
	const TArray<FGameEventRecord> Bars = World.GetEvents().GetRecordsOfCategory(FName(TEXT("ProgressBar")));
	ASSERT_FALSE(Bars.IsEmpty());
	EXPECT_EQ(Bars[0].Source, Bar->GetPathName());
}

TEST(WidgetComponent, MakesItsWidgetWhenPlayBeginsAndLetsItGoWhenPlayEnds)
{
	FTestWorld World;
	// Spawned before play begins, so that the widget class can be set while there is no widget
	// yet.
	AWidgetHolder* Holder = World.Spawn<AWidgetHolder>();
	ASSERT_NE(Holder, nullptr);
	UWidgetComponent* Marker = Holder->Marker;
	EXPECT_EQ(Marker->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Marker->GetGenerateOverlapEvents());
	Marker->SetWidgetClass(UPlainWidget::StaticClass());
	EXPECT_EQ(*Marker->GetWidgetClass(), UPlainWidget::StaticClass());
	EXPECT_EQ(Marker->GetUserWidgetObject(), nullptr) << "made when play begins";

	World.BeginPlay();
	UUserWidget* First = Marker->GetUserWidgetObject();
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetClass(), UPlainWidget::StaticClass());
	EXPECT_EQ(First->GetWorld(), World.Get());
	Marker->SetWidgetClass(UPlainWidget::StaticClass());
	EXPECT_EQ(Marker->GetUserWidgetObject(), First) << "the same class keeps the widget";

	// A change of class during play replaces the widget within the call, so no frame has to pass
	// before the new one can be read.
	Marker->SetWidgetClass(UOtherPlainWidget::StaticClass());
	UUserWidget* Second = Marker->GetUserWidgetObject();
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Second->GetClass(), UOtherPlainWidget::StaticClass()) << "a new class after play begins makes its widget at once";
	EXPECT_TRUE(First->IsPendingKillOrUnreachable()) << "the first widget is let go";

	// A weak pointer, taken before the actor goes, can tell afterwards that the widget has ended.
	// A raw pointer would look the same either way.
	const TWeakObjectPtr<UUserWidget> Made(Second);
	Holder->Destroy();
	EXPECT_EQ(Marker->GetUserWidgetObject(), nullptr);
	EXPECT_FALSE(Made.IsValid());
}

TEST(WidgetComponent, AWidgetGivenToItIsNotLetGoAndVisibilityChangesAreRecorded)
{
	FTestWorld World;
	World.BeginPlay();
	AWidgetHolder* Holder = World.Spawn<AWidgetHolder>(AWidgetHolder::StaticClass(), FVector(10.0, 20.0, 30.0));
	ASSERT_NE(Holder, nullptr);
	EXPECT_EQ(Holder->Marker->GetUserWidgetObject(), nullptr) << "no widget class, no widget";
	UPlainWidget* Given = CreateWidget<UPlainWidget>(World.Get());
	// The widget was made outside the component, which therefore shows it without taking over its
	// life: destroying the holder below must leave it alive.
	Holder->Marker->SetWidget(Given);
	EXPECT_EQ(Holder->Marker->GetUserWidgetObject(), Given);

	Holder->Marker->SetVisibility(false);
	// Already hidden, so this call adds no record. The three calls give one hide and one show.
	Holder->Marker->SetVisibility(false);
	Holder->Marker->SetVisibility(true);
	EXPECT_EQ(RecordTexts(World, TEXT("Visibility")), (TArray<FString>{TEXT("Hide Marker"), TEXT("Show Marker")}));
	const TArray<FGameEventRecord> Records = World.GetEvents().GetRecordsOfCategory(FName(TEXT("Visibility")));
	ASSERT_EQ(Records.Num(), 2);
	// The text names the component, while the source is the actor that holds it, and the location
	// is where that actor was spawned.
	EXPECT_EQ(Records[0].Source, Holder->GetPathName());
	EXPECT_EQ(Records[0].Location, FVector(10.0, 20.0, 30.0));

	Holder->Destroy();
	EXPECT_FALSE(Given->IsPendingKillOrUnreachable());
}
