// What an action reports frame by frame, and the handlers that receive it.
#include "CorePrinters.h"
#include "InputTestSupport.h"
#include "InputTriggers.h"
#include "Misc/EnumClassFlags.h"

namespace
{
	class TriggerEventTest : public FEnhancedInputTest
	{
	protected:
		void SetUp() override
		{
			FEnhancedInputTest::SetUp();
			// Neither the mapping nor the action is given a trigger, so the default behaviour
			// applies unless a test adds one to Jump before its first step.
			Context->MapKey(Jump, EKeys::SpaceBar);
			Subsystem->AddMappingContext(Context, 0);
		}

		// Each handler journals its own event's name, so the journal shows the whole sequence. It
		// is not part of SetUp because tests of binding order and of rebinding need just their own
		// bindings.
		void BindEveryEvent()
		{
			Input->BindAction(Jump, ETriggerEvent::Started, Pawn, &AInputTestPawn::Started);
			Input->BindAction(Jump, ETriggerEvent::Ongoing, Pawn, &AInputTestPawn::Ongoing);
			Input->BindAction(Jump, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Triggered);
			Input->BindAction(Jump, ETriggerEvent::Completed, Pawn, &AInputTestPawn::Completed);
			Input->BindAction(Jump, ETriggerEvent::Canceled, Pawn, &AInputTestPawn::Canceled);
		}

		UInputAction* Jump = MakeAction();
		UInputMappingContext* Context = MakeContext();
	};
}

TEST_F(TriggerEventTest, TheDefaultTriggerStartsTriggersEachHeldFrameAndCompletesOnRelease)
{
	BindEveryEvent();
	// An idle frame first: nothing is journalled for frame 1, so the entries start at 2.
	World.Step();
	ASSERT_TRUE(Driver().PressKey(EKeys::SpaceBar));
	World.Step(3);
	ASSERT_TRUE(Driver().ReleaseKey(EKeys::SpaceBar));
	World.Step(2);
	// The key is down in frames 2 to 4. The first of them reports both Started and Triggered, the
	// release is seen in frame 5, and frame 6 stays silent.
	EXPECT_EQ(Pawn->Journal, (TArray<FString>{TEXT("Started 2"), TEXT("Triggered 2"), TEXT("Triggered 3"), TEXT("Triggered 4"), TEXT("Completed 5")}));
}

TEST_F(TriggerEventTest, AKeyPressedAndReleasedBetweenTwoFramesIsDownForOne)
{
	BindEveryEvent();
	// Both calls come before the first step. The press is not lost: the key counts as down in
	// frame 1 and as up from frame 2.
	Driver().PressKey(EKeys::SpaceBar);
	Driver().ReleaseKey(EKeys::SpaceBar);
	World.Step(3);
	EXPECT_EQ(Pawn->Journal, (TArray<FString>{TEXT("Started 1"), TEXT("Triggered 1"), TEXT("Completed 2")}));
	EXPECT_FALSE(PlayerInput->IsPressed(EKeys::SpaceBar));
}

TEST_F(TriggerEventTest, HandlersOfEveryFormRunInBindingOrder)
{
	Jump->ValueType = EInputActionValueType::Axis1D;
	Input->BindAction(Jump, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Value);
	// Placed between two Triggered bindings, so the expected "Value, Started, Instance" shows that
	// calls follow binding order and are not grouped by event.
	Input->BindAction(Jump, ETriggerEvent::Started, Pawn, &AInputTestPawn::Started);
	Input->BindAction(Jump, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Instance);
	Driver().PressKey(EKeys::SpaceBar);
	World.Step(2);
	EXPECT_EQ(Pawn->Journal, (TArray<FString>{TEXT("Value 1"), TEXT("Started 1"), TEXT("Instance 1"), TEXT("Value 2"), TEXT("Instance 2")}));
	// Value and Instance both add to Values, so two handlers over two frames give 4.
	ASSERT_EQ(Pawn->Values.Num(), 4);
	for (const FInputActionValue& Value : Pawn->Values)
	{
		EXPECT_EQ(Value.GetValueType(), EInputActionValueType::Axis1D);
		EXPECT_EQ(Value.Get<float>(), 1.f);
	}
	const float Step = Driver().GetFixedDeltaSeconds();
	// Elapsed time already includes the current frame, so the first call reports one step, not
	// zero.
	EXPECT_EQ(Pawn->ElapsedTimes, (TArray<float>{Step, 2 * Step}));
}

TEST_F(TriggerEventTest, ExplicitTriggersDecideTheEvents)
{
	struct FCase
	{
		const TCHAR* Trigger;
		// Frames 1 to 4: pressed in 1, held in 2, released before 3.
		TArray<FString> Expected;
	};
	// Pressed completes in frame 2 although the key is still held, because it triggers for one
	// frame. Released is Ongoing while the key is held and triggers in frame 3, when it goes up,
	// so its completion comes a frame later.
	const FCase Cases[] = {
		{TEXT("Down"), {TEXT("Started 1"), TEXT("Triggered 1"), TEXT("Triggered 2"), TEXT("Completed 3")}},
		{TEXT("Pressed"), {TEXT("Started 1"), TEXT("Triggered 1"), TEXT("Completed 2")}},
		{TEXT("Released"), {TEXT("Started 1"), TEXT("Ongoing 1"), TEXT("Ongoing 2"), TEXT("Triggered 3"), TEXT("Completed 4")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Trigger));
		// A new world per case restarts the frame numbers at 1 with an empty journal. It takes its
		// input classes from the fixture's project, which is still the running one.
		FTestWorld Other;
		Other.StartPlay(AInputTestGameMode::StaticClass());
		APlayerController* OtherController = Other->GetFirstPlayerController();
		AInputTestPawn* OtherPawn = OtherController->GetPawn<AInputTestPawn>();
		// The name completes the class path: "Down" gives
		// "/Script/EnhancedInput.InputTriggerDown".
		UClass* TriggerClass = FindObject<UClass>(nullptr, *(FString(TEXT("/Script/EnhancedInput.InputTrigger")) + Case.Trigger));
		ASSERT_NE(TriggerClass, nullptr);
		UInputAction* Action = MakeAction();
		Action->Triggers.Add(NewObject<UInputTrigger>(Action, TriggerClass));
		UInputMappingContext* OtherContext = MakeContext();
		OtherContext->MapKey(Action, EKeys::E);
		// The context must go to this world's own local player; the fixture's Subsystem belongs to
		// the other world.
		ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(OtherController->GetLocalPlayer())->AddMappingContext(OtherContext, 0);
		UEnhancedInputComponent* OtherInput = Cast<UEnhancedInputComponent>(OtherPawn->InputComponent);
		OtherInput->BindAction(Action, ETriggerEvent::Started, OtherPawn, &AInputTestPawn::Started);
		OtherInput->BindAction(Action, ETriggerEvent::Ongoing, OtherPawn, &AInputTestPawn::Ongoing);
		OtherInput->BindAction(Action, ETriggerEvent::Triggered, OtherPawn, &AInputTestPawn::Triggered);
		OtherInput->BindAction(Action, ETriggerEvent::Completed, OtherPawn, &AInputTestPawn::Completed);
		OtherInput->BindAction(Action, ETriggerEvent::Canceled, OtherPawn, &AInputTestPawn::Canceled);
		Other.GetDriver().PressKey(EKeys::E);
		Other.Step(2);
		Other.GetDriver().ReleaseKey(EKeys::E);
		Other.Step(2);
		EXPECT_EQ(OtherPawn->Journal, Case.Expected);
	}
}

TEST_F(TriggerEventTest, AnOngoingActionLetGoIsCanceled)
{
	Jump->Triggers.Add(NewObject<UTestChargeTrigger>(Jump));
	BindEveryEvent();
	Driver().PressKey(EKeys::SpaceBar);
	World.Step(2);
	Driver().ReleaseKey(EKeys::SpaceBar);
	World.Step(2);
	// Jump went from Ongoing to nothing without having triggered, so the release reports Canceled
	// and not Completed.
	EXPECT_EQ(Pawn->Journal, (TArray<FString>{TEXT("Started 1"), TEXT("Ongoing 1"), TEXT("Ongoing 2"), TEXT("Canceled 3")}));
}

TEST_F(TriggerEventTest, AnActionWhoseContextGoesCompletesAndKeepsNoState)
{
	BindEveryEvent();
	Driver().PressKey(EKeys::SpaceBar);
	World.Step();
	// The key is still down here, so the Completed in frame 2 comes from losing the mapping, not
	// from a release.
	Subsystem->RemoveMappingContext(Context);
	World.Step(2);
	EXPECT_EQ(Pawn->Journal, (TArray<FString>{TEXT("Started 1"), TEXT("Triggered 1"), TEXT("Completed 2")}));
	EXPECT_EQ(PlayerInput->FindActionInstanceData(Jump), nullptr) << "an action neither mapped nor going keeps no state";
	EXPECT_FALSE(PlayerInput->GetActionValue(Jump).Get<bool>());
}

TEST_F(TriggerEventTest, AHandlerMayUnbindBindAndDestroyDuringTheFrame)
{
	Input->BindAction(Jump, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Touch);
	// The handle is kept so that the callback can remove this binding later, while the frame's
	// handlers are running.
	const uint32 Removed = Input->BindAction(Jump, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Started).GetHandle();
	int32 Touches = 0;
	Pawn->OnTouched = [this, Removed, &Touches] {
		// The change is made on the first touch alone; without the count, frame 2 would bind
		// Completed a second time.
		if (Touches++ == 0)
		{
			Input->RemoveBindingByHandle(Removed);
			Input->BindAction(Jump, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Completed);
		}
	};
	Driver().PressKey(EKeys::SpaceBar);
	World.Step(2);
	// What the handler added runs from the next frame; what it removed not at all.
	EXPECT_EQ(Pawn->Journal, (TArray<FString>{TEXT("Touch 1"), TEXT("Touch 2"), TEXT("Completed 2")}));

	// Clears the entries but not the frame count, and the key is still held, so the next entry is
	// for frame 3.
	Pawn->Journal.Empty();
	Pawn->OnTouched = [this] { Pawn->Destroy(); };
	// Drops the Touch and Completed bindings left from the first half, leaving just the two bound
	// below.
	Input->ClearActionEventBindings();
	Input->BindAction(Jump, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Touch);
	Input->BindAction(Jump, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Triggered);
	// In frame 3 Touch destroys the pawn, so Triggered, bound after it, is not reached, and frame
	// 4 calls nothing.
	World.Step(2);
	EXPECT_EQ(Pawn->Journal, (TArray<FString>{TEXT("Touch 3")})) << "a destroyed pawn's bindings stop at once";
	EXPECT_EQ(Controller->GetPawn(), nullptr);
}
