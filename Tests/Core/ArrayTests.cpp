/*
 * Checks TArray one group of operations at a time, on small arrays whose expected contents, order
 * and returned indexes are written out in full. Integers serve for most cases, while strings and
 * unique pointers show how elements that own memory are copied and moved. The tests share no
 * state, and the two that provoke a failed check do so in a child process through EXPECT_DEATH.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "CorePrinters.h"

namespace
{
	// Lets a list be written inside a test macro: the preprocessor splits arguments at commas
	// within bare braces, but not within the parentheses of a call.
	TArray<int32> MakeArray(std::initializer_list<int32> Values)
	{
		return TArray<int32>(Values);
	}
}

TEST(TArrayAdd, AddEmplaceAndInsertReturnTheirIndex)
{
	TArray<FString> Names;
	EXPECT_EQ(Names.Add(TEXT("Dodge")), 0);
	// Emplace passes both arguments to the FString constructor, which takes the first 3 characters
	// and makes "Rol".
	EXPECT_EQ(Names.Emplace(3, TEXT("Rolling")), 1);
	EXPECT_EQ(Names.Insert(TEXT("Block"), 0), 0);
	// An index equal to Num is allowed and appends.
	EXPECT_EQ(Names.Insert(TEXT("Parry"), 3), 3);
	ASSERT_EQ(Names.Num(), 4);
	EXPECT_STREQ(*Names[0], TEXT("Block"));
	EXPECT_STREQ(*Names[1], TEXT("Dodge"));
	EXPECT_STREQ(*Names[2], TEXT("Rol"));
	EXPECT_STREQ(*Names[3], TEXT("Parry"));
}

TEST(TArrayAdd, AddUniqueReturnsTheExistingIndex)
{
	TArray<int32> Values = MakeArray({5, 7});
	EXPECT_EQ(Values.AddUnique(7), 1);
	EXPECT_EQ(Values.AddUnique(9), 2);
	EXPECT_EQ(Values.AddUnique(5), 0);
	EXPECT_EQ(Values, MakeArray({5, 7, 9}));

	// Uniqueness uses the element's ==, which for FString ignores case.
	TArray<FString> Keys{TEXT("Dodge")};
	EXPECT_EQ(Keys.AddUnique(TEXT("dodge")), 0);
	EXPECT_EQ(Keys.Num(), 1);
}

TEST(TArrayAdd, AddDefaultedValueInitialises)
{
	TArray<int32> Values = MakeArray({1});
	// The result is the index of the first new element: one element was there, so three more start
	// at 1 and the next call returns 4.
	EXPECT_EQ(Values.AddDefaulted(3), 1);
	EXPECT_EQ(Values, MakeArray({1, 0, 0, 0}));
	EXPECT_EQ(Values.AddDefaulted(), 4);
	EXPECT_EQ(Values.Num(), 5);
}

TEST(TArrayAdd, AddingAnElementOfTheSameArraySurvivesReallocation)
{
	TArray<FString> Values{TEXT("first")};
	for (int32 Index = 0; Index < 100; ++Index)
	{
		// The argument refers to the array's own storage. When the array grows, that storage is
		// replaced, so the value must be taken before the old block is released.
		Values.Add(Values[0]);
	}
	EXPECT_STREQ(*Values.Last(), TEXT("first"));
}

TEST(TArrayAdd, AppendCopiesOrMoves)
{
	TArray<int32> Values = MakeArray({1, 2});
	Values.Append(MakeArray({3, 4}));
	TArray<int32> More = MakeArray({5});
	// More is a named array and is copied, so it keeps its element, unlike the temporary passed
	// above.
	Values.Append(More);
	EXPECT_EQ(Values, MakeArray({1, 2, 3, 4, 5}));
	EXPECT_EQ(More.Num(), 1);
}

TEST(TArrayRemove, RemoveTakesEveryEqualElementAndKeepsOrder)
{
	TArray<int32> Values = MakeArray({3, 1, 3, 2, 3});
	EXPECT_EQ(Values.Remove(3), 3);
	EXPECT_EQ(Values, MakeArray({1, 2}));
	EXPECT_EQ(Values.Remove(42), 0);
	EXPECT_EQ(Values, MakeArray({1, 2}));
}

TEST(TArrayRemove, RemoveSingleTakesOnlyTheFirst)
{
	TArray<int32> Values = MakeArray({4, 5, 4, 6});
	EXPECT_EQ(Values.RemoveSingle(4), 1);
	EXPECT_EQ(Values, MakeArray({5, 4, 6}));
	EXPECT_EQ(Values.RemoveSingle(9), 0);
}

TEST(TArrayRemove, RemoveAtRemovesARunAndShiftsTheRest)
{
	TArray<int32> Values = MakeArray({0, 1, 2, 3, 4, 5});
	Values.RemoveAt(1);
	EXPECT_EQ(Values, MakeArray({0, 2, 3, 4, 5}));
	Values.RemoveAt(1, 3);
	EXPECT_EQ(Values, MakeArray({0, 5}));
	// A count of zero removes nothing.
	Values.RemoveAt(1, 0);
	EXPECT_EQ(Values, MakeArray({0, 5}));
	Values.RemoveAt(1);
	EXPECT_EQ(Values, MakeArray({0}));
}

TEST(TArrayRemove, RemoveAllByPredicate)
{
	TArray<int32> Values = MakeArray({1, 2, 3, 4, 5, 6});
	EXPECT_EQ(Values.RemoveAll([](int32 Value) { return Value % 2 == 0; }), 3);
	EXPECT_EQ(Values, MakeArray({1, 3, 5}));
}

TEST(TArrayRemove, PopEmptyAndReset)
{
	TArray<FString> Values{TEXT("a"), TEXT("b")};
	EXPECT_STREQ(*Values.Pop(), TEXT("b"));
	EXPECT_EQ(Values.Num(), 1);
	EXPECT_STREQ(*Values.Top(), TEXT("a"));
	Values.Reset();
	EXPECT_TRUE(Values.IsEmpty());
	Values.Add(TEXT("c"));
	// The argument only reserves room for 10 elements; Num is still 0.
	Values.Empty(10);
	EXPECT_TRUE(Values.IsEmpty());
}

TEST(TArrayRemove, RemovingTheArraysOwnElementIsRejected)
{
	// In this style the child process runs the test binary afresh instead of continuing from a
	// fork, which is more reliable when threads exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	TArray<int32> Values = MakeArray({1, 2, 1});
	// The value to remove is a reference to an element that the removal itself would shift or
	// destroy, so it could change halfway through.
	EXPECT_DEATH(Values.Remove(Values[0]), "already comes from the container");
}

TEST(TArraySearch, FindVariants)
{
	const TArray<int32> Values = MakeArray({10, 20, 30, 20});
	EXPECT_EQ(Values.Find(20), 1);
	EXPECT_EQ(Values.Find(99), INDEX_NONE);
	int32 Index = -5;
	EXPECT_TRUE(Values.Find(30, Index));
	EXPECT_EQ(Index, 2);
	// A failed search must overwrite the 2 left by the successful one.
	EXPECT_FALSE(Values.Find(99, Index));
	EXPECT_EQ(Index, INDEX_NONE);
	EXPECT_TRUE(Values.Contains(10));
	EXPECT_FALSE(Values.Contains(11));
	EXPECT_EQ(Values.IndexOfByKey(30), 2);
	EXPECT_EQ(Values.IndexOfByPredicate([](int32 Value) { return Value > 15; }), 1);
	EXPECT_TRUE(Values.ContainsByPredicate([](int32 Value) { return Value == 30; }));
	EXPECT_FALSE(Values.ContainsByPredicate([](int32 Value) { return Value < 0; }));
	const int32* Found = Values.FindByPredicate([](int32 Value) { return Value > 25; });
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Found, &Values[2]);
	EXPECT_EQ(Values.FindByPredicate([](int32 Value) { return Value > 100; }), nullptr);
	EXPECT_EQ(Values.FilterByPredicate([](int32 Value) { return Value == 20; }), MakeArray({20, 20}));
	EXPECT_EQ(TArray<int32>().Find(1), INDEX_NONE);
}

TEST(TArrayAccess, IndexingChecksBounds)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	TArray<int32> Values = MakeArray({1, 2});
	EXPECT_TRUE(Values.IsValidIndex(1));
	EXPECT_FALSE(Values.IsValidIndex(2));
	EXPECT_FALSE(Values.IsValidIndex(-1));
	EXPECT_DEATH((void)Values[2], "Array index out of bounds: 2 from an array of size 2");
	EXPECT_DEATH((void)Values[-1], "Array index out of bounds");
	// On an empty array, Last asks for index 0 - 1 = -1, which the bounds check rejects.
	EXPECT_DEATH((void)TArray<int32>().Last(), "Array index out of bounds");
}

TEST(TArrayAccess, LastSwapSetNumAndData)
{
	TArray<int32> Values = MakeArray({1, 2, 3});
	EXPECT_EQ(Values.Last(), 3);
	// The argument counts back from the end: 3 - 1 - 2 = 0, the first element.
	EXPECT_EQ(Values.Last(2), 1);
	Values.Swap(0, 2);
	EXPECT_EQ(Values, MakeArray({3, 2, 1}));
	Values.SetNum(5);
	EXPECT_EQ(Values, MakeArray({3, 2, 1, 0, 0}));
	Values.SetNum(2);
	EXPECT_EQ(Values, MakeArray({3, 2}));
	Values.SetNumZeroed(3);
	EXPECT_EQ(Values, MakeArray({3, 2, 0}));
	Values.Reserve(100);
	EXPECT_EQ(Values.GetData()[1], 2);
	Values.GetData()[1] = 7;
	EXPECT_EQ(Values[1], 7);
}

TEST(TArraySort, SortsWithOperatorOrPredicate)
{
	TArray<int32> Values = MakeArray({3, 1, 2});
	Values.Sort();
	EXPECT_EQ(Values, MakeArray({1, 2, 3}));
	Values.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Values, MakeArray({3, 2, 1}));
}

TEST(TArraySort, StableSortKeepsEqualElementsInOrder)
{
	struct FEntry
	{
		int32 Key;
		int32 Order;
	};
	TArray<FEntry> Entries{{2, 0}, {1, 1}, {2, 2}, {1, 3}, {2, 4}};
	Entries.StableSort([](const FEntry& A, const FEntry& B) { return A.Key < B.Key; });
	// The entries with key 1 come first, in their original order 1, 3, followed by those with key
	// 2 as 0, 2, 4.
	const int32 ExpectedOrder[] = {1, 3, 0, 2, 4};
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		EXPECT_EQ(Entries[Index].Order, ExpectedOrder[Index]);
	}
}

TEST(TArraySort, PointerArraysSortByThePointees)
{
	int32 Storage[] = {30, 10, 20};
	// Addresses in reverse of the values, so sorting the pointers themselves would give another order.
	TArray<int32*> Pointers{&Storage[0], &Storage[2], &Storage[1]};
	Pointers.Sort();
	EXPECT_EQ(*Pointers[0], 10);
	EXPECT_EQ(*Pointers[1], 20);
	EXPECT_EQ(*Pointers[2], 30);
	// The predicate receives the pointed-to values, not the pointers.
	Pointers.Sort([](const int32& A, const int32& B) { return A > B; });
	EXPECT_EQ(*Pointers[0], 30);
	EXPECT_EQ(*Pointers[2], 10);
}

TEST(TArrayIteration, RangeForVisitsInOrderAndAllowsMutation)
{
	TArray<int32> Values = MakeArray({1, 2, 3});
	for (int32& Value : Values)
	{
		Value *= 10;
	}
	int32 Sum = 0;
	const TArray<int32>& ConstValues = Values;
	for (const int32 Value : ConstValues)
	{
		// Shifting by two decimal digits each time records the order as well as the values: 10,
		// then 1020, then 102030.
		Sum = Sum * 100 + Value;
	}
	EXPECT_EQ(Sum, 102030);
}

TEST(TArrayComparison, EqualityIsElementWise)
{
	EXPECT_EQ(MakeArray({1, 2}), MakeArray({1, 2}));
	EXPECT_NE(MakeArray({1, 2}), MakeArray({2, 1}));
	EXPECT_NE(MakeArray({1, 2}), MakeArray({1, 2, 3}));
	EXPECT_EQ(TArray<int32>(), TArray<int32>());
}

TEST(TArrayBool, YieldsRealBoolReferencesAndBehavesLikeAnyArray)
{
	TArray<bool> Flags;
	// std::vector<bool> packs its bits and returns proxies; these assertions require real bool
	// storage.
	static_assert(std::is_same_v<decltype(Flags[0]), bool&>);
	static_assert(std::is_same_v<decltype(Flags.GetData()), bool*>);
	Flags.Add(true);
	Flags.Add(false);
	Flags.AddDefaulted(2);
	ASSERT_EQ(Flags.Num(), 4);
	EXPECT_FALSE(Flags[2]);

	bool& Second = Flags[1];
	Second = true;
	EXPECT_TRUE(Flags[1]);
	EXPECT_EQ(&Flags[1], Flags.GetData() + 1);

	for (bool& Flag : Flags)
	{
		// The flags stand at true, true, false, false here, so flipping gives the list below.
		Flag = !Flag;
	}
	EXPECT_EQ(Flags, (TArray<bool>{false, false, true, true}));
	EXPECT_EQ(Flags.Find(true), 2);
	EXPECT_EQ(Flags.Remove(false), 2);
	EXPECT_EQ(Flags.Num(), 2);
	// Two true values remain, so this makes true, false, true, and sorting then puts false first.
	Flags.Insert(false, 1);
	Flags.Sort();
	EXPECT_EQ(Flags, (TArray<bool>{false, true, true}));
	EXPECT_FALSE(Flags.Pop() == false);
}

TEST(TArrayMoveOnly, HoldsMoveOnlyElements)
{
	TArray<std::unique_ptr<int32>> Owned;
	Owned.Add(std::make_unique<int32>(5));
	// Emplace builds the unique_ptr in place from the raw pointer, which the array owns from then
	// on.
	Owned.Emplace(new int32(6));
	TArray<std::unique_ptr<int32>> Moved = MoveTemp(Owned);
	ASSERT_EQ(Moved.Num(), 2);
	EXPECT_EQ(*Moved[1], 6);
	// Pop has to move the element out, since a unique_ptr cannot be copied.
	std::unique_ptr<int32> Last = Moved.Pop();
	EXPECT_EQ(*Last, 6);
}
