/*
 * Checks the overlay and the health bar component against small widget assets mounted from test
 * content. Each test gets a world from the fixture, starts play in it or spawns a carrier, calls
 * the setters and reads the result from the widgets themselves or from the world's event log. The
 * content is mounted once, before the first test, and the class lookups depend on that.
 */
#include "Blueprint/WidgetTree.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "CorePrinters.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "HUD/GameHUD.h"
#include "HUD/HUDOverlay.h"
#include "HUD/HealthBar.h"
#include "HUD/HealthBarComponent.h"
#include "HUDFixtures.h"
#include "Headless/GameViewportContent.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// A Blueprint's generated class carries the suffix _C, so "WBP_TestOverlay" becomes
	// "/Game/HUDTests/WBP_TestOverlay.WBP_TestOverlay_C".
	UClass* TestClass(const TCHAR* Asset)
	{
		const FString Path = FString::Printf(TEXT("/Game/HUDTests/%s.%s_C"), Asset, Asset);
		return LoadClass<UObject>(nullptr, *Path);
	}

	// Reads a pointer member by its reflected name, whatever its C++ access. Null means either
	// that there is no such property or that it holds null, and T has to match the member because
	// the value is reinterpreted, not cast.
	template <class T>
	T* MemberOf(UObject* Object, const TCHAR* Name)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
		return Property ? *Property->ContainerPtrToValuePtr<T*>(Object) : nullptr;
	}

	template <class T>
	T* WidgetOf(const UUserWidget& Widget, const TCHAR* Name)
	{
		return Widget.WidgetTree->FindWidget<T>(FName(Name));
	}

	FString TextOf(const UUserWidget& Widget, const TCHAR* Name)
	{
		const UTextBlock* Text = WidgetOf<UTextBlock>(Widget, Name);
		return Text ? Text->GetText().ToString() : FString(TEXT("<none>"));
	}

	class FHUDTest : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			TArray<FContentError> Errors;
			// Without the mount no test class would load, so a failure here is fatal for the
			// suite's setup.
			ASSERT_TRUE(FContentLoader::Get().Mount(TEXT("/Game/HUDTests/"), TEXT(MOSSGRAVE_HUD_TEST_CONTENT), Errors));
		}

		// Play with no HUD of the module's, and an overlay of the layout made for its player.
		UHUDOverlay* MakeOverlay(const TCHAR* Layout)
		{
			World.StartPlay(AGameModeBase::StaticClass());
			// The overlay is only created, not put in the viewport: the setter tests need its
			// widgets, not its display.
			return CreateWidget<UHUDOverlay>(World->GetFirstPlayerController(), TestClass(Layout));
		}

		// A fixture object is made for each test, so events logged in one test don't count in
		// another.
		FTestWorld World;
	};
}

// Follows the order of start-up: the probe pawn took its notes during StartPlay, and the test
// reads them afterwards. Looking for the overlay only now could not tell whether it was there in
// time for the pawn.
TEST_F(FHUDTest, TheOverlayIsInTheViewportWhenThePlayersPawnBeginsPlay)
{
	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(TEXT("/Game/HUDTests/L_Overlay"), Errors);
	ASSERT_NE(Level, nullptr);
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	const AOverlayProbePawn* Pawn = Controller->GetPawn<AOverlayProbePawn>();
	const AGameHUD* HUD = Controller->GetHUD<AGameHUD>();
	ASSERT_NE(Pawn, nullptr);
	ASSERT_NE(HUD, nullptr);
	EXPECT_TRUE(Pawn->bBegan);
	EXPECT_TRUE(Pawn->bHUDHadBegunPlay) << "the HUD begins play before the pawn";
	EXPECT_TRUE(Pawn->bOverlayFound);
	EXPECT_TRUE(Pawn->bOverlayInViewport);

	UHUDOverlay* Overlay = HUD->GetKreshOverlay();
	ASSERT_NE(Overlay, nullptr);
	EXPECT_EQ(Overlay->GetClass(), TestClass(TEXT("WBP_TestOverlay")));
	EXPECT_EQ(Overlay->GetOwningPlayer(), Controller);
	// Comparing the whole array also shows that nothing else was added.
	EXPECT_EQ(FGameViewportContent::Get(*World.Get()), TArray<UObject*>{Overlay});
	const TArray<FGameEventRecord> Added = World.GetEvents().GetRecordsOfCategory(FName(TEXT("Viewport")));
	// Fatal, because the next line indexes the first record.
	ASSERT_EQ(Added.Num(), 1);
	EXPECT_EQ(Added[0].Text, FString(TEXT("Add WBP_TestOverlay_C at z-order 0")));
}

TEST_F(FHUDTest, AHUDWithoutAnOverlayClassMakesNoOverlay)
{
	World.StartPlay(TestClass(TEXT("BP_NoOverlayGameMode")));
	const APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	const AGameHUD* HUD = Controller->GetHUD<AGameHUD>();
	ASSERT_NE(HUD, nullptr);
	EXPECT_TRUE(HUD->HasActorBegunPlay());
	EXPECT_EQ(HUD->GetKreshOverlay(), nullptr);
	const AOverlayProbePawn* Pawn = Controller->GetPawn<AOverlayProbePawn>();
	ASSERT_NE(Pawn, nullptr);
	// Shows the pawn did look, so the false below means there was no overlay and not that begin
	// play never ran.
	EXPECT_TRUE(Pawn->bBegan);
	EXPECT_FALSE(Pawn->bOverlayFound);
	EXPECT_TRUE(FGameViewportContent::Get(*World.Get()).IsEmpty());
}

TEST_F(FHUDTest, EachSetterMovesItsOwnWidgetWithTheValueAsGiven)
{
	UHUDOverlay* Overlay = MakeOverlay(TEXT("WBP_TestOverlay"));
	ASSERT_NE(Overlay, nullptr);
	// The values differ from one another, so a setter wired to the wrong widget shows up as a
	// wrong number.
	Overlay->SetHealthBarPercent(0.25f);
	Overlay->SetStaminaBarPercent(1.5f);
	Overlay->SetCountDownPercent(0.75f);
	Overlay->SetPeanutsCount(1);
	Overlay->SetBeerCount(2);
	Overlay->SetVodkaCount(3);
	EXPECT_EQ(WidgetOf<UProgressBar>(*Overlay, TEXT("HealthProgressBar"))->GetPercent(), 0.25f);
	EXPECT_EQ(WidgetOf<UProgressBar>(*Overlay, TEXT("StaminaProgressBar"))->GetPercent(), 1.5f) << "not clamped";
	EXPECT_EQ(WidgetOf<UProgressBar>(*Overlay, TEXT("CountDownProgressBar"))->GetPercent(), 0.75f);
	EXPECT_EQ(TextOf(*Overlay, TEXT("PeanutsCount")), FString(TEXT("1")));
	EXPECT_EQ(TextOf(*Overlay, TEXT("BeerCount")), FString(TEXT("2")));
	EXPECT_EQ(TextOf(*Overlay, TEXT("VodkaCount")), FString(TEXT("3")));

	// Covers zero, several digits, a negative count and a large one, which must appear with no
	// clamping and no thousands separator.
	const struct
	{
		int32 Count;
		const TCHAR* Shown;
	} Counts[] = {{0, TEXT("0")}, {12, TEXT("12")}, {-1, TEXT("-1")}, {100000, TEXT("100000")}};
	for (const auto& Case : Counts)
	{
		Overlay->SetRumCount(Case.Count);
		EXPECT_EQ(TextOf(*Overlay, TEXT("RumCount")), FString(Case.Shown)) << Case.Count;
	}
}

TEST_F(FHUDTest, ALayoutWithoutTheCountDownBarLeavesOnlyThatSetterIdle)
{
	UHUDOverlay* Overlay = MakeOverlay(TEXT("WBP_OverlayWithoutCountDown"));
	ASSERT_NE(Overlay, nullptr);
	EXPECT_EQ(MemberOf<UProgressBar>(Overlay, TEXT("CountDownProgressBar")), nullptr);
	Overlay->SetCountDownPercent(0.5f);
	// The log is checked before the other setters run, while the idle call is the one setter that
	// could have written to it.
	EXPECT_EQ(World.GetEvents().CountOfCategory(FName(TEXT("ProgressBar"))), 0);

	Overlay->SetHealthBarPercent(0.5f);
	Overlay->SetStaminaBarPercent(0.5f);
	Overlay->SetRumCount(1);
	Overlay->SetPeanutsCount(1);
	Overlay->SetBeerCount(1);
	Overlay->SetVodkaCount(1);
	// Two bars, health and stamina, and four texts, rum, peanuts, beer and vodka: the missing bar
	// adds nothing and stops none of the others.
	EXPECT_EQ(World.GetEvents().CountOfCategory(FName(TEXT("ProgressBar"))), 2);
	EXPECT_EQ(World.GetEvents().CountOfCategory(FName(TEXT("TextBlock"))), 4);
}

TEST_F(FHUDTest, AHealthBarComponentMovesItsBarOnlyOnceItsWidgetExists)
{
	AHealthBarCarrier* Carrier = World.Spawn<AHealthBarCarrier>();
	ASSERT_NE(Carrier, nullptr);
	UHealthBarComponent* Component = Carrier->HealthBar;
	Component->SetWidgetClass(TestClass(TEXT("WBP_TestHealthBar")));
	// Called while there is no widget, so the 0.5 has nowhere to go.
	Component->SetHealthPercent(0.5f);
	EXPECT_EQ(MemberOf<UHealthBar>(Component, TEXT("HealthBarWidget")), nullptr) << "no widget before play begins";

	World.BeginPlay();
	const UHealthBar* Widget = Cast<UHealthBar>(Component->GetUserWidgetObject());
	ASSERT_NE(Widget, nullptr);
	ASSERT_NE(Widget->HealthBar, nullptr);
	// Still 0 and not 0.5: the early value was dropped, not stored for later. The next call, with
	// 0.25, does arrive.
	EXPECT_EQ(Widget->HealthBar->GetPercent(), 0.f);
	Component->SetHealthPercent(0.25f);
	EXPECT_EQ(MemberOf<UHealthBar>(Component, TEXT("HealthBarWidget")), Widget);
	EXPECT_EQ(Widget->HealthBar->GetPercent(), 0.25f);
}

// Begins play before spawning, so the widget can exist at once and its wrong type is the one thing
// that keeps the component from using it.
TEST_F(FHUDTest, AHealthBarComponentWhoseWidgetIsNoHealthBarMovesNothingAndLooksAgainEachCall)
{
	World.BeginPlay();
	AHealthBarCarrier* Carrier = World.Spawn<AHealthBarCarrier>();
	ASSERT_NE(Carrier, nullptr);
	UHealthBarComponent* Component = Carrier->HealthBar;
	Component->SetWidgetClass(TestClass(TEXT("WBP_NotAHealthBar")));
	const UUserWidget* Other = Component->GetUserWidgetObject();
	ASSERT_NE(Other, nullptr);
	// Two calls, so the second starts after a lookup that has already failed.
	for (const float Percent : {0.5f, 0.75f})
	{
		Component->SetHealthPercent(Percent);
		EXPECT_EQ(MemberOf<UHealthBar>(Component, TEXT("HealthBarWidget")), nullptr);
		EXPECT_EQ(WidgetOf<UProgressBar>(*Other, TEXT("HealthBar"))->GetPercent(), 0.f) << "a bar of the same name, but no health bar";
	}

	// Swapping in a real health bar on the same component shows that the next call searches
	// afresh: 0.3 reaches the new widget.
	Component->SetWidgetClass(TestClass(TEXT("WBP_TestHealthBar")));
	Component->SetHealthPercent(0.3f);
	const UHealthBar* Widget = MemberOf<UHealthBar>(Component, TEXT("HealthBarWidget"));
	ASSERT_NE(Widget, nullptr) << "the failed look was not kept";
	EXPECT_EQ(Widget->HealthBar->GetPercent(), 0.3f);
}
