// Keys through mapping contexts to action values: modifiers, combination, priorities, injection and look.
#include "CorePrinters.h"
#include "InputModifiers.h"
#include "InputTestSupport.h"

namespace
{
	class MappingTest : public FEnhancedInputTest
	{
	protected:
		// W, A, S and D as one two-dimensional move: W forward (0, 1), D right (1, 0).
		UInputMappingContext* MakeKeyboardMove(UInputAction* Move)
		{
			UInputMappingContext* Context = MakeContext();
			// A pressed key gives its value on X, so W needs the swizzle to land on Y: (1, 0)
			// becomes (0, 1).
			Context->MapKey(Move, EKeys::W).Modifiers.Add(NewObject<UInputModifierSwizzleAxis>(Context));
			// S goes through two modifiers in the order added: (1, 0) is swizzled to (0, 1), then
			// negated to (0, -1). The reference is finished with before MapKey is called again.
			FEnhancedActionKeyMapping& Back = Context->MapKey(Move, EKeys::S);
			Back.Modifiers.Add(NewObject<UInputModifierSwizzleAxis>(Context));
			Back.Modifiers.Add(NewObject<UInputModifierNegate>(Context));
			Context->MapKey(Move, EKeys::A).Modifiers.Add(NewObject<UInputModifierNegate>(Context));
			Context->MapKey(Move, EKeys::D);
			return Context;
		}

		// With no handler call yet this gives a default value, so a missing call shows up as a
		// mismatch instead of a read from an empty array.
		FInputActionValue LastValue() const { return Pawn->Values.IsEmpty() ? FInputActionValue() : Pawn->Values.Last(); }
	};
}

TEST(InputActionValue, ReadsInEachFormAndKeepsOnlyItsTypesDimensions)
{
	// A nonzero component other than X is enough to make a Boolean true, and as a vector it then
	// reads (1, 0, 0), not the 0.25 given.
	const FInputActionValue Boolean(EInputActionValueType::Boolean, FVector(0.0, 0.25, 0.0));
	EXPECT_TRUE(Boolean.Get<bool>());
	EXPECT_EQ(Boolean.Get<FVector>(), FVector(1.0, 0.0, 0.0));
	// One dimension keeps X alone, so the 2.0 and 3.0 read back as zero.
	const FInputActionValue Axis1D(EInputActionValueType::Axis1D, FVector(-0.5, 2.0, 3.0));
	EXPECT_EQ(Axis1D.Get<float>(), -0.5f);
	EXPECT_EQ(Axis1D.Get<FVector>(), FVector(-0.5, 0.0, 0.0));
	const FInputActionValue Axis2D(EInputActionValueType::Axis2D, FVector(2.5, -1.0, 7.0));
	EXPECT_EQ(Axis2D.Get<FVector2D>(), FVector2D(2.5, -1.0));
	EXPECT_EQ(Axis2D.Get<FVector>(), FVector(2.5, -1.0, 0.0));
	EXPECT_TRUE(Axis2D.Get<bool>());
	const FInputActionValue Axis3D(FVector(1.0, 2.0, 3.0));
	EXPECT_EQ(Axis3D.GetValueType(), EInputActionValueType::Axis3D);
	EXPECT_EQ(Axis3D.Get<FVector>(), FVector(1.0, 2.0, 3.0));
	EXPECT_FALSE(FInputActionValue(EInputActionValueType::Axis2D, FVector::ZeroVector).Get<bool>());
	EXPECT_FALSE(FInputActionValue(false).Get<bool>());
}

TEST_F(MappingTest, NegateAndSwizzleMakeTheKeyboardATwoDimensionalMove)
{
	struct FCase
	{
		TArray<FKey> Keys;
		EInputActionAccumulationBehavior Accumulation;
		FVector2D Expected;
	};
	using enum EInputActionAccumulationBehavior;
	// The highest absolute value is taken axis by axis, so W (0, 1) and D (1, 0) make (1, 1). For
	// W and S the sizes on Y are equal, and W is mapped first, so its 1 stands; Cumulative adds 1
	// and -1 to 0.
	const FCase Cases[] = {
		{{EKeys::W}, TakeHighestAbsoluteValue, FVector2D(0.0, 1.0)},
		{{EKeys::A}, TakeHighestAbsoluteValue, FVector2D(-1.0, 0.0)},
		{{EKeys::S}, TakeHighestAbsoluteValue, FVector2D(0.0, -1.0)},
		{{EKeys::D}, TakeHighestAbsoluteValue, FVector2D(1.0, 0.0)},
		{{EKeys::W, EKeys::D}, TakeHighestAbsoluteValue, FVector2D(1.0, 1.0)},
		{{EKeys::S, EKeys::A}, Cumulative, FVector2D(-1.0, -1.0)},
		// Opposite keys: the first mapping of equal size stands, or they cancel.
		{{EKeys::W, EKeys::S}, TakeHighestAbsoluteValue, FVector2D(0.0, 1.0)},
		{{EKeys::W, EKeys::S}, Cumulative, FVector2D(0.0, 0.0)},
	};
	UInputAction* Move = MakeAction(EInputActionValueType::Axis2D);
	Subsystem->AddMappingContext(MakeKeyboardMove(Move), 0);
	// One mapping and one binding serve all the cases; the loop changes the keys and the action's
	// accumulation.
	Input->BindAction(Move, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Value);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "case " << (&Case - Cases));
		Move->AccumulationBehavior = Case.Accumulation;
		for (const FKey& Key : Case.Keys)
		{
			Driver().PressKey(Key);
		}
		World.Step();
		EXPECT_EQ(PlayerInput->GetActionValue(Move).Get<FVector2D>(), Case.Expected);
		// A zero value does not trigger the action, so when the keys cancel the handler is not
		// called and LastValue would still return an earlier value.
		if (Case.Expected != FVector2D::ZeroVector)
		{
			EXPECT_EQ(LastValue().Get<FVector2D>(), Case.Expected) << "the handler receives the action's value";
		}
		for (const FKey& Key : Case.Keys)
		{
			Driver().ReleaseKey(Key);
		}
		// A frame with the keys up, so that the next case starts from rest.
		World.Step();
	}
}

TEST_F(MappingTest, TheActionsModifiersApplyToTheCombinedValue)
{
	UInputAction* Move = MakeAction(EInputActionValueType::Axis2D);
	UInputModifierScalar* Scalar = NewObject<UInputModifierScalar>(Move);
	// W and A combine to (-1, 1), which this scales to (-3, 0.5).
	Scalar->Scalar = FVector(3.0, 0.5, 1.0);
	Move->Modifiers.Add(Scalar);
	Subsystem->AddMappingContext(MakeKeyboardMove(Move), 0);
	Driver().PressKey(EKeys::W);
	Driver().PressKey(EKeys::A);
	World.Step();
	EXPECT_EQ(PlayerInput->GetActionValue(Move).Get<FVector2D>(), FVector2D(-3.0, 0.5));
}

namespace
{
	// E mapped by two contexts: Low's at priority 0, added first, and High's at priority 1.
	class PriorityTest : public FEnhancedInputTest
	{
	protected:
		void SetUp() override
		{
			FEnhancedInputTest::SetUp();
			LowContext->MapKey(Low, EKeys::E);
			HighContext->MapKey(High, EKeys::E);
			Subsystem->AddMappingContext(LowContext, 0);
			Subsystem->AddMappingContext(HighContext, 1);
			// By default a key that is down when the mappings change is ignored until released.
			// Clearing this lets a test change mappings with E held and see the effect in the next
			// frame.
			KeepHeldKeys.bIgnoreAllPressedKeysUntilRelease = false;
		}

		UInputAction* Low = MakeAction();
		UInputAction* High = MakeAction();
		UInputMappingContext* LowContext = MakeContext();
		UInputMappingContext* HighContext = MakeContext();
		FModifyContextOptions KeepHeldKeys;
	};
}

TEST_F(PriorityTest, TheHigherPriorityTakesAKeyUnlessItsActionLetsItPass)
{
	Driver().PressKey(EKeys::E);
	World.Step();
	// High consumes E, so Low gets nothing although its context was added first.
	EXPECT_TRUE(PlayerInput->GetActionValue(High).Get<bool>());
	EXPECT_FALSE(PlayerInput->GetActionValue(Low).Get<bool>());

	// Of equal priorities, the context added first comes first.
	Subsystem->AddMappingContext(HighContext, 0, KeepHeldKeys);
	// Adding HighContext again moved its priority from 1 to 0 but kept its place behind
	// LowContext, so Low now takes the key.
	World.Step();
	EXPECT_TRUE(PlayerInput->GetActionValue(Low).Get<bool>());
	EXPECT_FALSE(PlayerInput->GetActionValue(High).Get<bool>());
	// Starts at a value that is not expected, so the 0 below must have been written by the call.
	int32 Priority = -1;
	EXPECT_TRUE(Subsystem->HasMappingContext(HighContext, Priority));
	EXPECT_EQ(Priority, 0);

	Low->bConsumeInput = false;
	// Changing an action's flag adds or removes no context, so the rebuild is asked for
	// explicitly. E is still down, and KeepHeldKeys lets it count afterwards.
	Subsystem->RequestRebuildControlMappings(KeepHeldKeys);
	World.Step();
	EXPECT_TRUE(PlayerInput->GetActionValue(Low).Get<bool>());
	EXPECT_TRUE(PlayerInput->GetActionValue(High).Get<bool>()) << "the key passes on to the lower one";
}

TEST_F(PriorityTest, KeysHeldWhenTheMappingsChangeWaitForTheirReleaseUnlessAskedNotTo)
{
	Driver().PressKey(EKeys::E);
	World.Step();
	ASSERT_TRUE(PlayerInput->GetActionValue(High).Get<bool>());

	// With the default options, E now reaches Low only once it has been released and pressed again.
	Subsystem->RemoveMappingContext(HighContext);
	World.Step();
	// Low's is the one mapping of E left, but E was down during the change and so is ignored. The
	// release and the new press then take a frame apiece before Low sees the key.
	EXPECT_FALSE(PlayerInput->GetActionValue(Low).Get<bool>());
	Driver().ReleaseKey(EKeys::E);
	World.Step();
	Driver().PressKey(EKeys::E);
	World.Step();
	EXPECT_TRUE(PlayerInput->GetActionValue(Low).Get<bool>());

	FModifyContextOptions AtOnce = KeepHeldKeys;
	AtOnce.bForceImmediately = true;
	Subsystem->AddMappingContext(HighContext, 1, AtOnce);
	// Both contexts map E, but High consumes it, so Low's mapping is not in the list. The count
	// was 1 before as well, with Low's mapping, so it is the action checked next that shows the
	// rebuild took place without a step.
	ASSERT_EQ(PlayerInput->GetEnhancedActionMappings().Num(), 1) << "forced: rebuilt before the next frame";
	EXPECT_EQ(PlayerInput->GetEnhancedActionMappings()[0].Action, High);
	World.Step();
	EXPECT_TRUE(PlayerInput->GetActionValue(High).Get<bool>()) << "the held key counts at once";
}

TEST_F(MappingTest, ANullContextAddsNothingAndChangesWaitForTheNextFrame)
{
	UInputAction* Action = MakeAction();
	UInputMappingContext* Context = MakeContext();
	Context->MapKey(Action, EKeys::One);
	Subsystem->AddMappingContext(nullptr, 0);
	// The null context is not recorded either, so asking for it gives false.
	EXPECT_FALSE(Subsystem->HasMappingContext(nullptr));
	Subsystem->AddMappingContext(Context, 0);
	EXPECT_TRUE(Subsystem->HasMappingContext(Context));
	// The context itself is registered at once, as the check above shows; with default options it
	// is the list of key mappings that waits for the next step.
	EXPECT_TRUE(PlayerInput->GetEnhancedActionMappings().IsEmpty()) << "rebuilt before the next frame's input";
	Driver().PressKey(EKeys::One);
	World.Step();
	ASSERT_EQ(PlayerInput->GetEnhancedActionMappings().Num(), 1);
	EXPECT_TRUE(PlayerInput->GetActionValue(Action).Get<bool>());
	// The key stays down through this, so the action's value can only drop to false because its
	// mapping is gone.
	Subsystem->ClearAllMappings();
	World.Step();
	EXPECT_TRUE(PlayerInput->GetEnhancedActionMappings().IsEmpty());
	EXPECT_FALSE(PlayerInput->GetActionValue(Action).Get<bool>());
}

TEST_F(MappingTest, TheMouseTurnsTheControlRotationWhileItsValueIsHeld)
{
	UInputAction* Look = MakeAction(EInputActionValueType::Axis2D);
	UInputMappingContext* Context = MakeContext();
	Context->MapKey(Look, EKeys::Mouse2D);
	Subsystem->AddMappingContext(Context, 0);
	Input->BindAction(Look, ETriggerEvent::Triggered, Pawn, &AInputTestPawn::Look);
	const FRotator Before = Controller->GetControlRotation();
	ASSERT_TRUE(Driver().SetAxisValue(EKeys::Mouse2D, FVector(2.5, -1.0, 0.0)));
	// The axis value is held, not used up, so it counts in both frames: yaw turns by 2 * 2.5 = 5
	// and pitch by 2 * -1 = -2. ClampAxis wraps the expected angle into 0 to 360, so from a pitch
	// of 0 it is 358.
	World.Step(2);
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, FRotator::ClampAxis(Before.Yaw + 5.0), 1e-4);
	EXPECT_NEAR(Controller->GetControlRotation().Pitch, FRotator::ClampAxis(Before.Pitch - 2.0), 1e-4);

	// MouseX and MouseY are Mouse2D's components; zero lets them go.
	Driver().SetAxisValue(EKeys::Mouse2D, FVector::ZeroVector);
	Driver().SetAxisValue(EKeys::MouseX, FVector(1.0, 0.0, 0.0));
	World.Step();
	// The action is mapped to Mouse2D, yet setting MouseX reaches it; Y is 0 because the pair was
	// zeroed first.
	EXPECT_EQ(PlayerInput->GetActionValue(Look).Get<FVector2D>(), FVector2D(1.0, 0.0));
	Driver().SetAxisValue(EKeys::MouseX, FVector::ZeroVector);
	World.Step();
	EXPECT_FALSE(PlayerInput->GetActionValue(Look).Get<bool>());
	// Two frames of 2.5 and one of 1 make 6; the last frame, at zero, adds nothing.
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, FRotator::ClampAxis(Before.Yaw + 6.0), 1e-4);
}

TEST_F(MappingTest, InjectedInputReachesAnActionForOneFrameOrUntilStopped)
{
	UInputAction* Wave = MakeAction();
	Input->BindAction(Wave, ETriggerEvent::Started, Pawn, &AInputTestPawn::Started);
	Input->BindAction(Wave, ETriggerEvent::Completed, Pawn, &AInputTestPawn::Completed);
	// Wave is mapped to no key, so injection is its sole source of input. This one lasts for frame
	// 1, and the action completes in frame 2.
	Subsystem->InjectInputForAction(Wave, FInputActionValue(true));
	World.Step(2);
	// Holds through frames 3 to 5 without being repeated. Once stopped, the action completes in
	// frame 6, and frame 7 adds nothing.
	Subsystem->StartContinuousInputInjectionForAction(Wave, FInputActionValue(true));
	World.Step(3);
	Subsystem->StopContinuousInputInjectionForAction(Wave);
	World.Step(2);
	EXPECT_EQ(Pawn->Journal, (TArray<FString>{TEXT("Started 1"), TEXT("Completed 2"), TEXT("Started 3"), TEXT("Completed 6")}));
}

TEST_F(MappingTest, KeysThatAreNoneOfTheirKindAreRefused)
{
	EXPECT_FALSE(Driver().PressKey(FKey(TEXT("NoSuchKey"))));
	EXPECT_FALSE(Driver().PressKey(EKeys::MouseX)) << "an axis is given a value, not pressed";
	EXPECT_FALSE(Driver().SetAxisValue(EKeys::W, FVector(1.0, 0.0, 0.0))) << "a button is pressed, not given a value";
	EXPECT_FALSE(Driver().PressKey(EKeys::W, 1)) << "there is no second player";
	// The same key is accepted for the default player, so the refusal above was due to the player
	// index.
	EXPECT_TRUE(Driver().PressKey(EKeys::W));
}
