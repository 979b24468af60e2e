/*
 * Makes widgets from the test content's Blueprint classes and checks how the layout stored on a
 * class becomes the tree of each widget. A class without a layout uses its parent's, and every
 * widget works on its own copy, so a change to one reaches neither the others nor the template.
 * Widgets in the tree are then bound to class members of the same name, provided that their types
 * agree.
 */
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "ContentFixtures.h"
#include "ContentTestSupport.h"
#include "CorePrinters.h"
#include "WorldTestSupport.h"

namespace
{
	// Names come back in the panel's own order, so comparing the list also checks the order of the
	// children.
	TArray<FString> ChildNames(const UPanelWidget& Panel)
	{
		TArray<FString> Names;
		for (const UWidget* Child : Panel.GetAllChildren())
		{
			Names.Add(Child->GetName());
		}
		return Names;
	}
}

TEST(WidgetBlueprintContent, EachWidgetGetsACopyOfTheLayoutAndAChildClassTakesItsParentsLayout)
{
	UClass* Child = LoadClass<UContentGauge>(nullptr, TEXT("/Game/Good/WBP_GaugeChild.WBP_GaugeChild_C"));
	ASSERT_NE(Child, nullptr);
	UClass* Parent = Child->GetSuperClass();
	ASSERT_NE(Cast<UWidgetBlueprintGeneratedClass>(Parent), nullptr);
	EXPECT_EQ(Parent->GetSuperClass(), UContentGauge::StaticClass());
	EXPECT_NE(Cast<UWidgetBlueprintGeneratedClass>(Parent)->WidgetTree, nullptr);
	EXPECT_EQ(Cast<UWidgetBlueprintGeneratedClass>(Child)->WidgetTree, nullptr) << "the child has no layout of its own";

	FTestWorld World;
	UContentGauge* Gauge = CreateWidget<UContentGauge>(World.Get(), Parent);
	UContentGauge* Guard = CreateWidget<UContentGauge>(World.Get(), Child);
	ASSERT_NE(Gauge, nullptr);
	ASSERT_NE(Guard, nullptr);
	for (UContentGauge* Widget : {Gauge, Guard})
	{
		ASSERT_NE(Widget->WidgetTree, nullptr);
		const UCanvasPanel* Frame = Cast<UCanvasPanel>(Widget->WidgetTree->RootWidget);
		ASSERT_NE(Frame, nullptr);
		EXPECT_EQ(Frame->GetName(), FString(TEXT("Frame")));
		EXPECT_EQ(ChildNames(*Frame), (TArray<FString>{TEXT("Fill"), TEXT("Row")}));
		ASSERT_NE(Widget->Fill, nullptr);
		ASSERT_NE(Widget->Caption, nullptr);
		EXPECT_EQ(Widget->Fill->GetOuter(), Widget->WidgetTree) << "each widget has a tree of its own";
		EXPECT_EQ(Widget->Fill->GetParent(), Frame);
		EXPECT_EQ(Widget->Caption->GetParent(), Widget->WidgetTree->FindWidget(FName(TEXT("Row"))));
		EXPECT_FLOAT_EQ(Widget->Fill->GetPercent(), 0.5f);
		EXPECT_EQ(Widget->Fill->BarFillType, EProgressBarFillType::RightToLeft);
		EXPECT_EQ(Widget->Fill->FillColorAndOpacity, FLinearColor(1.f, 0.5f, 0.f, 1.f));
		EXPECT_EQ(Widget->Caption->GetText().ToString(), FString(TEXT("Ready")));
	}
	// The layout is shared, but the defaults are not: the child class has its own value for Ticks.
	EXPECT_EQ(Gauge->Ticks, 4);
	EXPECT_EQ(Guard->Ticks, 9);

	// One widget is changed in both value and structure. The existing Guard and a widget made
	// afterwards must show neither change.
	Gauge->Fill->SetPercent(0.9f);
	Gauge->Fill->RemoveFromParent();
	EXPECT_FLOAT_EQ(Guard->Fill->GetPercent(), 0.5f);
	const UContentGauge* Later = CreateWidget<UContentGauge>(World.Get(), Parent);
	ASSERT_NE(Later, nullptr);
	EXPECT_FLOAT_EQ(Later->Fill->GetPercent(), 0.5f) << "the layout's template is untouched";
	EXPECT_EQ(ChildNames(*Cast<UPanelWidget>(Later->WidgetTree->RootWidget)), (TArray<FString>{TEXT("Fill"), TEXT("Row")}));
}

TEST(WidgetBlueprintContent, AMemberTakesOnlyAWidgetOfItsClassAndAMismatchIsWarnedOfOnce)
{
	UClass* Class = LoadClass<UContentGauge>(nullptr, TEXT("/Game/Good/WBP_GaugeMismatch.WBP_GaugeMismatch_C"));
	ASSERT_NE(Class, nullptr);
	FTestWorld World;
	// Capture starts just before the widget is made, so the warnings collected below belong to its
	// creation.
	FLogCapture Log;
	const UContentGauge* Gauge = CreateWidget<UContentGauge>(World.Get(), Class);
	ASSERT_NE(Gauge, nullptr);
	EXPECT_EQ(Gauge->Fill, nullptr) << "'Fill' is a text block, the member a progress bar";
	EXPECT_EQ(Gauge->Caption, Gauge->WidgetTree->FindWidget(FName(TEXT("Caption"))));
	EXPECT_NE(Gauge->WidgetTree->FindWidget<UTextBlock>(FName(TEXT("Fill"))), nullptr) << "the widget stays in the tree";
	EXPECT_EQ(Gauge->Ticks, 0);

	TArray<FString> Warnings;
	for (const FLogCapture::FLine& Line : Log.GetLines())
	{
		// More severe verbosities have lower values, so this keeps errors as well as warnings.
		if (Line.Verbosity <= ELogVerbosity::Warning)
		{
			Warnings.Add(Line.Text);
		}
	}
	// 'Ticks' names a member too, but not an object member: nothing binds and nothing is said.
	EXPECT_EQ(Warnings, TArray<FString>{TEXT("WBP_GaugeMismatch_C: the widget 'Fill' is a UTextBlock, but the member UContentGauge::Fill holds a UProgressBar; "
										  "the member is left empty.")});
}
