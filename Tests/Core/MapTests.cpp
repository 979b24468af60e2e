/*
 * Checks the hash containers from the outside: TMap and TSet iterate in insertion order, close the
 * gap left by a removal, and treat a repeated key as the same element. Each test builds its own
 * container from literals, so no container contents pass from one test to the next. Order is
 * observed either by walking the container or by copying its keys into an array first. FString and
 * FName keys show that a lookup can succeed with a different letter case.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

namespace
{
	// No hash function is declared here for this enum, so using it as a key relies on the
	// containers' general enum support.
	enum class EPickupKind : uint8
	{
		Health,
		Stamina,
	};

	// Copies the keys out in iteration order, because a test needs to index positions and the
	// map's own operator[] looks up by key.
	template <typename K, typename V>
	TArray<K> KeysOf(const TMap<K, V>& Map)
	{
		TArray<K> Keys;
		Map.GenerateKeyArray(Keys);
		return Keys;
	}
}

TEST(TMapOrder, IterationFollowsInsertionOrder)
{
	TMap<int32, FString> Map;
	// The keys are neither ascending nor descending, so a container that sorted them would fail
	// below.
	const int32 Keys[] = {50, 3, 900, 17, -4, 1024, 8};
	for (const int32 Key : Keys)
	{
		Map.Add(Key, FString::FromInt(Key));
	}
	int32 Position = 0;
	for (const TPair<int32, FString>& Pair : Map)
	{
		// Fatal, so an iteration that runs too long stops before Keys[Position] reads past the
		// seventh element.
		ASSERT_LT(Position, 7);
		EXPECT_EQ(Pair.Key, Keys[Position]);
		EXPECT_STREQ(*Pair.Value, *FString::FromInt(Keys[Position]));
		++Position;
	}
	// Catches an iteration that ends early; an empty map would otherwise pass the loop.
	EXPECT_EQ(Position, 7);
}

TEST(TMapOrder, RemovalKeepsTheOrderOfTheRest)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 40; ++Key)
	{
		Map.Add(Key * 7, Key);
	}
	EXPECT_EQ(Map.Remove(7), 1);
	EXPECT_EQ(Map.Remove(7), 0);
	EXPECT_EQ(Map.Remove(0), 1);
	Map.Add(1000, -1);
	const TArray<int32> Keys = KeysOf(Map);
	// 40 pairs, less keys 7 and 0, plus key 1000, leaves 39. The survivors 14 to 273 hold indices
	// 0 to 37, and the new key goes last instead of into a freed place.
	ASSERT_EQ(Keys.Num(), 39);
	EXPECT_EQ(Keys[0], 14);
	EXPECT_EQ(Keys[37], 39 * 7);
	EXPECT_EQ(Keys[38], 1000);
	for (int32 Key = 2; Key < 40; ++Key)
	{
		ASSERT_NE(Map.Find(Key * 7), nullptr);
		EXPECT_EQ(*Map.Find(Key * 7), Key);
	}
	EXPECT_EQ(Map.Find(7), nullptr);
}

TEST(TMapAdd, AddReplacesTheValueInPlace)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Health"), 1);
	Map.Add(TEXT("Stamina"), 2);
	// Differs from the stored key only in case, so Add overwrites the value 1 and returns a
	// reference to it.
	int32& Replaced = Map.Add(TEXT("health"), 3);
	EXPECT_EQ(Replaced, 3);
	ASSERT_EQ(Map.Num(), 2);
	const TArray<FString> Keys = KeysOf(Map);
	// The pair keeps its place; FString keys match without case.
	EXPECT_TRUE(Keys[0] == TEXT("Health"));
	EXPECT_TRUE(Keys[1] == TEXT("Stamina"));
	EXPECT_EQ(Map[TEXT("HEALTH")], 3);

	TArray<int32> Values;
	EXPECT_EQ(Map.GenerateValueArray(Values), 2);
	EXPECT_EQ(Values, (TArray<int32>{3, 2}));
}

TEST(TMapAdd, ValueTakenFromTheSameMapSurvivesGrowth)
{
	TMap<int32, FString> Map;
	Map.Add(0, TEXT("origin"));
	for (int32 Key = 1; Key < 64; ++Key)
	{
		// Map[0] goes straight into Add while the map grows. An Add that moved its storage before
		// reading the argument would store a damaged string.
		Map.Add(Key, Map[0]);
	}
	EXPECT_STREQ(*Map[63], TEXT("origin"));
}

TEST(TMapLookup, FindFindRefFindOrAddAndContains)
{
	TMap<FName, float> Costs;
	Costs.Emplace(FName(TEXT("MapTest_Dodge")), 25.0f);
	EXPECT_TRUE(Costs.Contains(FName(TEXT("maptest_dodge"))));
	EXPECT_FALSE(Costs.Contains(FName(TEXT("MapTest_Sprint"))));
	ASSERT_NE(Costs.Find(FName(TEXT("MapTest_Dodge"))), nullptr);
	EXPECT_FLOAT_EQ(*Costs.Find(FName(TEXT("MapTest_Dodge"))), 25.0f);
	EXPECT_EQ(Costs.Find(FName(TEXT("MapTest_Sprint"))), nullptr);
	EXPECT_FLOAT_EQ(Costs.FindRef(FName(TEXT("MapTest_Sprint"))), 0.0f);
	EXPECT_EQ(Costs.Num(), 1) << "FindRef must not add";

	float& Sprint = Costs.FindOrAdd(FName(TEXT("MapTest_Sprint")));
	EXPECT_FLOAT_EQ(Sprint, 0.0f);
	Sprint = 5.0f;
	EXPECT_FLOAT_EQ(Costs.FindChecked(FName(TEXT("MapTest_Sprint"))), 5.0f);
	// The second call finds the existing entry and must not reset it to zero.
	EXPECT_FLOAT_EQ(Costs.FindOrAdd(FName(TEXT("MapTest_Sprint"))), 5.0f);
	EXPECT_EQ(Costs.Num(), 2);

	const TMap<FName, float>& ConstCosts = Costs;
	EXPECT_FLOAT_EQ(*ConstCosts.Find(FName(TEXT("MapTest_Dodge"))), 25.0f);
	EXPECT_FLOAT_EQ(ConstCosts[FName(TEXT("MapTest_Dodge"))], 25.0f);
}

TEST(TMapLookup, CheckedLookupOfAMissingKeyDies)
{
	// The threadsafe style runs the dying statement in a freshly started process, not in a plain
	// fork of this one.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	TMap<int32, int32> Map;
	Map.Add(1, 1);
	EXPECT_DEATH((void)Map[2], "Assertion failed");
	EXPECT_DEATH((void)Map.FindChecked(2), "Assertion failed");
}

TEST(TMapKeys, EnumAndPointerKeysHash)
{
	TMap<EPickupKind, int32> ByKind;
	ByKind.Add(EPickupKind::Health, 1);
	ByKind.Add(EPickupKind::Stamina, 2);
	EXPECT_EQ(ByKind.FindRef(EPickupKind::Stamina), 2);

	int32 A = 0;
	int32 B = 0;
	TMap<const int32*, FString> ByPointer;
	ByPointer.Add(&A, TEXT("a"));
	ByPointer.Add(&B, TEXT("b"));
	EXPECT_STREQ(*ByPointer.FindRef(&B), TEXT("b"));
	// Null is an ordinary pointer key here, simply one that was not added.
	EXPECT_EQ(ByPointer.Find(nullptr), nullptr);
}

TEST(TMapBasics, EmptyAndMutationThroughIteration)
{
	TMap<int32, int32> Map{{1, 10}, {2, 20}};
	for (TPair<int32, int32>& Pair : Map)
	{
		Pair.Value += 1;
	}
	EXPECT_EQ(Map[1], 11);
	for (auto& [Key, Value] : Map)
	{
		// Value is bound by reference, so this writes into the map and pair 2 ends as 2.
		Value = Key;
	}
	EXPECT_EQ(Map[2], 2);
	EXPECT_FALSE(Map.IsEmpty());
	Map.Empty();
	EXPECT_TRUE(Map.IsEmpty());
	EXPECT_EQ(Map.Num(), 0);
	EXPECT_EQ(Map.Find(1), nullptr);
	Map.Add(3, 30);
	EXPECT_EQ(Map[3], 30);
}

TEST(TSet, AddIsUniqueAndOrdered)
{
	TSet<FString> Tags;
	// Starts true, so the false expected below must have been written by Add.
	bool bAlreadyInSet = true;
	Tags.Add(TEXT("Enemy"), &bAlreadyInSet);
	EXPECT_FALSE(bAlreadyInSet);
	Tags.Add(TEXT("Boss"));
	Tags.Add(TEXT("ENEMY"), &bAlreadyInSet);
	EXPECT_TRUE(bAlreadyInSet);
	EXPECT_EQ(Tags.Num(), 2);
	EXPECT_TRUE(Tags.Contains(TEXT("boss")));
	EXPECT_FALSE(Tags.Contains(TEXT("Minion")));

	TArray<FString> Order;
	for (const FString& Tag : Tags)
	{
		Order.Add(Tag);
	}
	// Fatal, because the next two lines index the array.
	ASSERT_EQ(Order.Num(), 2);
	EXPECT_TRUE(Order[0] == TEXT("Enemy"));
	EXPECT_TRUE(Order[1] == TEXT("Boss"));
}

TEST(TSet, RemoveAndEmpty)
{
	TSet<int32> Set;
	for (int32 Value = 0; Value < 20; ++Value)
	{
		Set.Add(Value * 3);
	}
	EXPECT_EQ(Set.Remove(9), 1);
	EXPECT_EQ(Set.Remove(9), 0);
	EXPECT_EQ(Set.Num(), 19);
	EXPECT_FALSE(Set.Contains(9));
	// 57 is 19 * 3, the last value added, so removing 9 must not lose the tail.
	EXPECT_TRUE(Set.Contains(57));
	EXPECT_FALSE(Set.IsEmpty());
	Set.Empty();
	EXPECT_EQ(Set.Num(), 0);
	EXPECT_FALSE(Set.Contains(0));
	Set.Add(4);
	EXPECT_TRUE(Set.Contains(4));
}
