/*
 * Covers the copyable TFunction and the move-only TUniqueFunction: binding, replacing, clearing,
 * and passing arguments and state through.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CorePrinters.h"

namespace
{
	int32 Twice(int32 Value)
	{
		return Value * 2;
	}
}

TEST(TFunction, HoldsAnyCallableAndReportsWhetherSet)
{
	TFunction<int32(int32)> Function;
	EXPECT_FALSE(Function.IsSet());
	EXPECT_FALSE(static_cast<bool>(Function));

	Function = &Twice;
	EXPECT_TRUE(Function.IsSet());
	EXPECT_EQ(Function(4), 8);

	const int32 Offset = 3;
	Function = [Offset](int32 Value) { return Value + Offset; };
	EXPECT_EQ(Function(4), 7);

	TFunction<int32(int32)> Copy = Function;
	EXPECT_EQ(Copy(1), 4);

	// Assigning null empties the wrapper, but the copy made earlier keeps its own callable.
	Function = nullptr;
	EXPECT_FALSE(Function);
	EXPECT_TRUE(Copy.IsSet());
	Copy.Reset();
	EXPECT_FALSE(Copy.IsSet());
}

TEST(TFunction, PassesReferencesThrough)
{
	TFunction<void(FString&)> Append = [](FString& Out) { Out += TEXT("!"); };
	FString Text(TEXT("Hit"));
	Append(Text);
	EXPECT_STREQ(*Text, TEXT("Hit!"));
}

TEST(TFunction, CallingUnsetDies)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const TFunction<void()> Unset;
	EXPECT_DEATH(Unset(), "unbound TFunction");
}

TEST(TUniqueFunction, OwnsMoveOnlyCallables)
{
	// Capturing a unique_ptr makes the lambda impossible to copy, so the wrapper must take it and
	// pass it on by move.
	auto Owned = std::make_unique<int32>(41);
	TUniqueFunction<int32()> Function = [Owned = MoveTemp(Owned)]() { return *Owned + 1; };
	ASSERT_TRUE(Function.IsSet());
	EXPECT_EQ(Function(), 42);

	TUniqueFunction<int32()> Moved = MoveTemp(Function);
	EXPECT_TRUE(Moved.IsSet());
	EXPECT_EQ(Moved(), 42);

	// A null function pointer has to leave the wrapper unset; otherwise IsSet would be true for
	// something that cannot be called.
	TUniqueFunction<int32()> Null = static_cast<int32 (*)()>(nullptr);
	EXPECT_FALSE(Null.IsSet());
	Moved.Reset();
	EXPECT_FALSE(static_cast<bool>(Moved));
}

TEST(TUniqueFunction, KeepsStateBetweenCallsAndForwardsArguments)
{
	int32 Calls = 0;
	// Total lives inside the stored callable and carries over between calls: 2, then 2 + 5 = 7.
	// Out is written through a reference, so the wrapper must not pass a copy.
	TUniqueFunction<void(int32, FString&)> Counter = [&Calls, Total = 0](int32 Amount, FString& Out) mutable {
		Total += Amount;
		++Calls;
		Out = FString::FromInt(Total);
	};
	FString Out;
	Counter(2, Out);
	Counter(5, Out);
	EXPECT_EQ(Calls, 2);
	EXPECT_STREQ(*Out, TEXT("7"));
}
