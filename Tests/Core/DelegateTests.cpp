/*
 * Exercises single and multicast delegates: binding, copying, moving, removal and storage. Bound
 * functions leave traces in a counter, a component's stamina or a call log, and the tests read
 * those traces to learn what ran and in what order. Allocation counters are created after the
 * setup, so they measure just the operations under test. The multicast tests rest on two rules: a
 * broadcast runs from the newest binding to the oldest, and bindings added while a broadcast runs
 * wait for a later one. Objects and captured locals are bound by address, so they have to outlive
 * the calls.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "CorePrinters.h"

DECLARE_DELEGATE(FSimpleDelegate);
DECLARE_DELEGATE_OneParam(FOnDamaged, int32);
DECLARE_DELEGATE_TwoParams(FOnPickup, const FString&, int32);
DECLARE_DELEGATE_ThreeParams(FOnThree, int32, int32, int32);
DECLARE_DELEGATE_RetVal(int32, FGetStamina);
DECLARE_DELEGATE_RetVal_OneParam(bool, FCanAfford, int32);
DECLARE_MULTICAST_DELEGATE(FOnDeath);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnHealthChanged, int32);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnHit, int32, const FString&);

namespace
{
	// A static binding has no object to inspect, so its effect shows here. Tests that read the
	// total zero it first, because other tests add to it too.
	int32 GStaticCalls = 0;

	void CountStaticCall(int32 Amount)
	{
		GStaticCalls += Amount;
	}

	int32 StaticStamina()
	{
		return 100;
	}

	// Kept apart from the derived class so that a method declared on a base can be bound to a
	// derived object.
	class FStaminaComponentBase
	{
	public:
		int32 Stamina = 50;

		int32 GetStamina() const { return Stamina; }
	};

	class FStaminaComponent : public FStaminaComponentBase
	{
	public:
		void Drain(int32 Amount) { Stamina -= Amount; }
		bool CanAfford(int32 Cost) const { return Stamina >= Cost; }
	};

	/** Records broadcast calls in order. */
	struct FCallLog
	{
		// Broadcast order is checked by comparing this array as a whole, so a missing, extra or
		// misplaced call fails the test.
		TArray<FString> Calls;
		void Record(const TCHAR* Name) { Calls.Add(Name); }
	};
}

TEST(TDelegateBinding, EveryBindingKindExecutes)
{
	GStaticCalls = 0;
	FOnDamaged Static = FOnDamaged::CreateStatic(&CountStaticCall);
	ASSERT_TRUE(Static.IsBound());
	Static.Execute(3);
	EXPECT_EQ(GStaticCalls, 3);

	int32 Captured = 0;
	FOnDamaged Lambda = FOnDamaged::CreateLambda([&Captured](int32 Amount) { Captured += Amount; });
	Lambda.Execute(4);
	EXPECT_EQ(Captured, 4);

	FStaminaComponent Component;
	FOnDamaged Raw = FOnDamaged::CreateRaw(&Component, &FStaminaComponent::Drain);
	Raw.Execute(10);
	// Starts at 50 and loses 10; the 40 left is the boundary that the CanAfford checks below use.
	EXPECT_EQ(Component.Stamina, 40);

	// A const method, and one declared on a base class.
	FCanAfford ConstRaw = FCanAfford::CreateRaw(&Component, &FStaminaComponent::CanAfford);
	EXPECT_TRUE(ConstRaw.Execute(40));
	EXPECT_FALSE(ConstRaw.Execute(41));
	// Binding through a const reference checks that CreateRaw takes a pointer to const when the
	// method is const.
	const FStaminaComponent& ConstComponent = Component;
	FGetStamina BaseMethod = FGetStamina::CreateRaw(&ConstComponent, &FStaminaComponentBase::GetStamina);
	EXPECT_EQ(BaseMethod.Execute(), 40);
}

TEST(TDelegateBinding, BindUnbindAndExecuteIfBound)
{
	FSimpleDelegate Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	// Unlike Execute, ExecuteIfBound reports a missing binding by returning false.
	EXPECT_FALSE(Delegate.ExecuteIfBound());

	int32 Calls = 0;
	Delegate.BindLambda([&Calls]() { ++Calls; });
	EXPECT_TRUE(Delegate.ExecuteIfBound());
	EXPECT_EQ(Calls, 1);
	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound());
	EXPECT_EQ(Calls, 1);

	FGetStamina Stamina;
	Stamina.BindStatic(&StaticStamina);
	EXPECT_EQ(Stamina.Execute(), 100);
	FStaminaComponent Component;
	// Binding again without Unbind replaces the static function, so the result changes from 100 to
	// 50.
	Stamina.BindRaw(&Component, &FStaminaComponent::GetStamina);
	EXPECT_EQ(Stamina.Execute(), 50);
	EXPECT_TRUE(Stamina.IsBoundToObject(&Component));
	EXPECT_FALSE(Stamina.IsBoundToObject(nullptr));

	FOnThree Sum;
	int32 Total = 0;
	// Each argument gets its own decimal place, so swapped or lost arguments would change 123.
	Sum.BindLambda([&Total](int32 A, int32 B, int32 C) { Total = A * 100 + B * 10 + C; });
	Sum.Execute(1, 2, 3);
	EXPECT_EQ(Total, 123);
}

TEST(TDelegateBinding, ExecutingUnboundDies)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const FGetStamina Unbound;
	EXPECT_DEATH((void)Unbound.Execute(), "unbound delegate");
}

// The copy is made while the original is bound, and unbinding the original must leave it working.
TEST(TDelegateBinding, CopiesAreIndependent)
{
	FOnPickup Original;
	FString Seen;
	Original.BindLambda([&Seen](const FString& Item, int32 Count) { Seen = Item + FString::FromInt(Count); });
	FOnPickup Copy = Original;
	Original.Unbind();
	ASSERT_TRUE(Copy.IsBound());
	Copy.Execute(TEXT("Potion"), 2);
	EXPECT_STREQ(*Seen, TEXT("Potion2"));
}

// Runs each kind of small binding through creation, copy, move, assignment and calls with an
// allocation counter alive, and expects a count of zero.
TEST(TDelegateStorage, CommonBindingsNeverAllocate)
{
	FStaminaComponent Component;
	int32 Captured = 0;
	FString* Unused = nullptr;
	struct FCase
	{
		const TCHAR* Label;
		TFunction<FOnDamaged()> Make;
	};
	// The table is built before any counter exists, so wrapping the factories in TFunction is not
	// measured. In the last case the terms using Unused and Component add zero; they are there to
	// fill the capture up to four pointers.
	const FCase Cases[] = {
		{TEXT("static"), [] { return FOnDamaged::CreateStatic(&CountStaticCall); }},
		{TEXT("raw member"), [&Component] { return FOnDamaged::CreateRaw(&Component, &FStaminaComponent::Drain); }},
		{TEXT("lambda of four pointers"),
			[&] { return FOnDamaged::CreateLambda([&Captured, &Component, Unused, Self = &Captured](int32 Amount) {
					 *Self += Amount + (Unused ? 1 : 0) + Component.Stamina * 0;
				 }); }},
	};
	for (const FCase& Case : Cases)
	{
		const FAllocationCounter Counter;
		FOnDamaged Delegate = Case.Make();
		FOnDamaged Copy = Delegate;
		FOnDamaged Moved = std::move(Copy);
		// Assigns over a delegate that is already bound, so the old binding has to be replaced
		// without allocating.
		Delegate = Moved;
		Moved.Execute(1);
		Delegate.ExecuteIfBound(1);
		EXPECT_EQ(Counter.Num(), 0) << Case.Label;
		// A moved-from delegate must be unbound, not merely in some valid state.
		EXPECT_FALSE(Copy.IsBound()) << Case.Label;
	}
	// The lambda case alone touches Captured, adding 1 through Moved and 1 through Delegate.
	EXPECT_EQ(Captured, 2);
}

// Thirty-two int32 values make the capture 128 bytes, well beyond the four pointers of the small
// case.
TEST(TDelegateStorage, LargeLambdaGoesToTheHeapAndCopiesStayIndependent)
{
	struct FBig
	{
		int32 Values[32] = {};
	};
	FBig Big;
	Big.Values[31] = 7;
	int32 Seen = 0;
	FOnDamaged Original = FOnDamaged::CreateLambda([Big, &Seen](int32 Amount) mutable {
		Big.Values[31] += Amount;
		Seen = Big.Values[31];
	});
	// Copied before the first call, so this instance still holds 7 and later reaches 7 + 10 = 17,
	// while the original goes from 7 to 8.
	FOnDamaged Copy = Original;
	Original.Execute(1);
	EXPECT_EQ(Seen, 8);
	// The copy carries its own captured state, and moving steals the heap instance without copying it.
	Copy.Execute(10);
	EXPECT_EQ(Seen, 17);
	const FAllocationCounter Counter;
	FOnDamaged Moved = std::move(Original);
	EXPECT_EQ(Counter.Num(), 0);
	Moved.Execute(1);
	// The moved delegate continues from the original's 8, which shows that the state came along
	// with it.
	EXPECT_EQ(Seen, 9);
	EXPECT_FALSE(Original.IsBound());
}

TEST(FDelegateHandle, ValidityResetAndEquality)
{
	FDelegateHandle Empty;
	EXPECT_FALSE(Empty.IsValid());
	FDelegateHandle A(FDelegateHandle::GenerateNewHandle);
	FDelegateHandle B(FDelegateHandle::GenerateNewHandle);
	EXPECT_TRUE(A.IsValid());
	EXPECT_NE(A, B);
	FDelegateHandle CopyOfA = A;
	EXPECT_EQ(CopyOfA, A);
	CopyOfA.Reset();
	EXPECT_FALSE(CopyOfA.IsValid());
	// A reset handle equals a default one, while A, from which it was copied, is unaffected.
	EXPECT_EQ(CopyOfA, Empty);
}

// GoogleTest builds a new fixture for each test, so the log and the bindings start empty. The
// lambdas capture this to reach Log.
class TMulticastDelegateTest : public ::testing::Test
{
protected:
	FCallLog Log;
	FOnHealthChanged OnHealthChanged;
};

TEST_F(TMulticastDelegateTest, BroadcastReachesEveryBindingKindNewestFirst)
{
	GStaticCalls = 0;
	FStaminaComponent Component;
	OnHealthChanged.AddLambda([this](int32) { Log.Record(TEXT("first")); });
	OnHealthChanged.AddStatic(&CountStaticCall);
	OnHealthChanged.AddRaw(&Component, &FStaminaComponent::Drain);
	OnHealthChanged.Add(FOnHealthChanged::FDelegate::CreateLambda([this](int32) { Log.Record(TEXT("last")); }));
	ASSERT_TRUE(OnHealthChanged.IsBound());

	OnHealthChanged.Broadcast(5);
	EXPECT_EQ(GStaticCalls, 5);
	EXPECT_EQ(Component.Stamina, 45);
	// Just the two lambdas write to the log; the static and raw bindings that run between them are
	// checked by their side effects.
	EXPECT_EQ(Log.Calls, (TArray<FString>{TEXT("last"), TEXT("first")}));
}

TEST_F(TMulticastDelegateTest, RemoveByHandleAndByObject)
{
	FStaminaComponent Component;
	const FDelegateHandle Lambda = OnHealthChanged.AddLambda([this](int32) { Log.Record(TEXT("lambda")); });
	OnHealthChanged.AddRaw(&Component, &FStaminaComponent::Drain);
	OnHealthChanged.AddRaw(&Component, &FStaminaComponent::Drain);
	EXPECT_TRUE(Lambda.IsValid());
	EXPECT_TRUE(OnHealthChanged.IsBoundToObject(&Component));

	// Binding the same method twice gives two entries, and the return value counts both.
	EXPECT_EQ(OnHealthChanged.RemoveAll(&Component), 2);
	EXPECT_FALSE(OnHealthChanged.IsBoundToObject(&Component));
	EXPECT_EQ(OnHealthChanged.RemoveAll(&Component), 0);
	OnHealthChanged.Broadcast(10);
	// Either raw binding, had it survived, would have taken 10 from the 50.
	EXPECT_EQ(Component.Stamina, 50);
	EXPECT_EQ(Log.Calls.Num(), 1);

	EXPECT_TRUE(OnHealthChanged.Remove(Lambda));
	EXPECT_FALSE(OnHealthChanged.Remove(Lambda));
	EXPECT_FALSE(OnHealthChanged.Remove(FDelegateHandle()));
	EXPECT_FALSE(OnHealthChanged.IsBound());
	OnHealthChanged.Broadcast(10);
	EXPECT_EQ(Log.Calls.Num(), 1);
}

TEST_F(TMulticastDelegateTest, AddingAnUnboundDelegateGivesAnInvalidHandle)
{
	EXPECT_FALSE(OnHealthChanged.Add(FOnHealthChanged::FDelegate()).IsValid());
	EXPECT_FALSE(OnHealthChanged.IsBound());
}

TEST_F(TMulticastDelegateTest, CalleeRemovingItselfAndOthersDuringBroadcast)
{
	// Declared before the lambda that captures them by reference, since each handle is known only
	// once its AddLambda call has returned.
	FDelegateHandle Oldest;
	FDelegateHandle Self;
	Oldest = OnHealthChanged.AddLambda([this](int32) { Log.Record(TEXT("oldest")); });
	OnHealthChanged.AddLambda([this](int32) { Log.Record(TEXT("middle")); });
	// Newest, so it runs first and removes itself and the oldest before they are reached.
	Self = OnHealthChanged.AddLambda([this, &Self, &Oldest](int32) {
		Log.Record(TEXT("remover"));
		// The callable is still running when it removes itself, and the next line reads its
		// capture of Oldest, so its storage must last until it returns.
		OnHealthChanged.Remove(Self);
		OnHealthChanged.Remove(Oldest);
	});

	OnHealthChanged.Broadcast(1);
	EXPECT_EQ(Log.Calls, (TArray<FString>{TEXT("remover"), TEXT("middle")}));

	Log.Calls.Reset();
	OnHealthChanged.Broadcast(1);
	EXPECT_EQ(Log.Calls, (TArray<FString>{TEXT("middle")}));
}

// Clears the list from inside a callee and then refills it. The older binding must not run, and
// the running lambda must keep its captures through the reallocation, since it logs once more at
// the end.
TEST_F(TMulticastDelegateTest, ClearAndAddDuringBroadcast)
{
	int32 Added = 0;
	OnHealthChanged.AddLambda([this](int32) { Log.Record(TEXT("cleared")); });
	OnHealthChanged.AddLambda([this, &Added](int32) {
		Log.Record(TEXT("clearer"));
		OnHealthChanged.Clear();
		// Enough additions to force the binding list to reallocate while this lambda runs.
		for (int32 Index = 0; Index < 32; ++Index)
		{
			OnHealthChanged.AddLambda([&Added](int32) { ++Added; });
		}
		Log.Record(TEXT("clearer done"));
	});

	OnHealthChanged.Broadcast(1);
	EXPECT_EQ(Log.Calls, (TArray<FString>{TEXT("clearer"), TEXT("clearer done")}));
	// The 32 new bindings sit out the broadcast that added them and run in the next one.
	EXPECT_EQ(Added, 0);

	OnHealthChanged.Broadcast(1);
	EXPECT_EQ(Added, 32);
}

TEST_F(TMulticastDelegateTest, BroadcastAllocatesNothing)
{
	FStaminaComponent Component;
	// Bindings are added before the counter starts, because growing the list may allocate. Eight
	// drains of 1 take the stamina from 50 to 42.
	for (int32 Index = 0; Index < 8; ++Index)
	{
		OnHealthChanged.AddRaw(&Component, &FStaminaComponent::Drain);
	}
	const FAllocationCounter Counter;
	OnHealthChanged.Broadcast(1);
	EXPECT_EQ(Counter.Num(), 0);
	EXPECT_EQ(Component.Stamina, 42);
}

TEST_F(TMulticastDelegateTest, AdditionsDuringNestedBroadcastsWaitForTheNextOne)
{
	int32 Depth = 0;
	int32 LateCalls = 0;
	OnHealthChanged.AddLambda([this, &Depth, &LateCalls](int32) {
		Log.Record(Depth == 0 ? TEXT("outer") : TEXT("inner"));
		// The outer call sees depth 0, adds a binding and broadcasts again; the inner call sees
		// depth 1 and stops there, which ends the recursion.
		if (Depth++ == 0 && LateCalls == 0)
		{
			OnHealthChanged.AddLambda([&LateCalls](int32) { ++LateCalls; });
			OnHealthChanged.Broadcast(0);
			EXPECT_TRUE(OnHealthChanged.IsBound());
		}
		--Depth;
	});
	OnHealthChanged.Broadcast(0);
	EXPECT_EQ(Log.Calls, (TArray<FString>{TEXT("outer"), TEXT("inner")}));
	// The nested broadcast starts after the addition yet skips it too, because the outer one is
	// still running.
	EXPECT_EQ(LateCalls, 0);
	// The late binding is newest and runs first, so LateCalls is already 1 when the older lambda
	// tests it, and no further nesting happens.
	OnHealthChanged.Broadcast(0);
	EXPECT_EQ(LateCalls, 1);
}

TEST_F(TMulticastDelegateTest, CopiesHaveTheirOwnBindings)
{
	OnHealthChanged.AddLambda([this](int32) { Log.Record(TEXT("a")); });
	FOnHealthChanged Copy = OnHealthChanged;
	OnHealthChanged.Clear();
	Copy.Broadcast(0);
	// The cleared original adds nothing, so the log holds one entry, written by the copy.
	OnHealthChanged.Broadcast(0);
	EXPECT_EQ(Log.Calls, (TArray<FString>{TEXT("a")}));
}

TEST(TMulticastDelegate, ParametersReachEveryBinding)
{
	FOnHit OnHit;
	FString Seen;
	OnHit.AddLambda([&Seen](int32 Damage, const FString& Source) { Seen += Source + FString::FromInt(Damage); });
	// Added second, so it runs first: doubled damage gives Sword14 ahead of Sword7.
	OnHit.AddLambda([&Seen](int32 Damage, const FString& Source) { Seen += Source + FString::FromInt(Damage * 2); });
	OnHit.Broadcast(7, TEXT("Sword"));
	EXPECT_STREQ(*Seen, TEXT("Sword14Sword7"));

	FOnDeath OnDeath;
	int32 Deaths = 0;
	OnDeath.AddLambda([&Deaths]() { ++Deaths; });
	OnDeath.Broadcast();
	EXPECT_EQ(Deaths, 1);
}
