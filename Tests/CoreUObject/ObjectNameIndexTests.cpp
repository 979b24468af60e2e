// The (outer, name) index against a plain map, through enough churn that removals shift probe runs
// across the table's wrap-around and growth.
#include "UObject/ObjectNameIndex.h"
#include <gtest/gtest.h>
#include <map>
#include <random>

TEST(ObjectNameIndex, AgreesWithAMapThroughInsertsReplacementsAndRemovals)
{
	FObjectNameIndex Index;
	std::map<std::pair<const UObject*, uint64>, UObject*> Expected;
	std::mt19937 Random(7);
	// Fake addresses only: the index never reads through them.
	auto Fake = [](uintptr_t Value) { return reinterpret_cast<UObject*>(Value * 16); };
	for (int32 Step = 0; Step < 200000; ++Step)
	{
		const UObject* Outer = Fake(1 + Random() % 8);
		const uint64 Name = Random() % 3000;
		const auto Key = std::make_pair(Outer, Name);
		if (Random() % 3 == 0)
		{
			auto Found = Expected.find(Key);
			// A stale owner must not remove the key.
			Index.Remove(Outer, Name, Fake(999999));
			if (Found != Expected.end())
			{
				Index.Remove(Outer, Name, Found->second);
				Expected.erase(Found);
			}
		}
		else
		{
			UObject* Object = Fake(1000 + static_cast<uintptr_t>(Step));
			Index.Set(Outer, Name, Object);
			Expected[Key] = Object;
		}
	}
	for (uintptr_t Outer = 1; Outer <= 8; ++Outer)
	{
		for (uint64 Name = 0; Name < 3000; ++Name)
		{
			auto Found = Expected.find(std::make_pair(Fake(Outer), Name));
			ASSERT_EQ(Index.Find(Fake(Outer), Name), Found == Expected.end() ? nullptr : Found->second) << Outer << " " << Name;
		}
	}
}
