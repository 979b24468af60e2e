// The demo's outcome and invariants hold at other frame rates and with other seeds: the same seconds of play
// in more or fewer frames, and other draws of the enemies' waits, attacks and the drops.
#include "ArenaExpectations.h"
#include <gtest/gtest.h>
#include <ostream>

namespace
{
	struct FVariation
	{
		int32 FramesPerSecond;
		int32 Seed;
	};

	void PrintTo(const FVariation& Variation, std::ostream* Out)
	{
		*Out << Variation.FramesPerSecond << " fps, seed " << Variation.Seed;
	}

	std::vector<FVariation> Variations()
	{
		std::vector<FVariation> All = {{30, 1}, {144, 1}};
		for (int32 Seed = 2; Seed <= 21; ++Seed)
		{
			All.push_back({60, Seed});
		}
		return All;
	}

	class ArenaVariation : public ::testing::TestWithParam<FVariation>
	{
	};
}

TEST_P(ArenaVariation, TheOutcomeAndTheInvariantsHold)
{
	const FVariation Variation = GetParam();
	const FArenaRun Run = PlayArena(Variation.FramesPerSecond, Variation.Seed,
		"Arena_" + std::to_string(Variation.FramesPerSecond) + "fps_seed" + std::to_string(Variation.Seed));
	ASSERT_TRUE(Run.bPlayed) << Run.Error;
	ExpectAll(ArenaOutcome(), Run);
	ExpectAll(ArenaInvariants(), Run);
}

INSTANTIATE_TEST_SUITE_P(RatesAndSeeds, ArenaVariation, ::testing::ValuesIn(Variations()), [](const ::testing::TestParamInfo<FVariation>& Info) {
	return std::to_string(Info.param.FramesPerSecond) + "fps_seed" + std::to_string(Info.param.Seed);
});
