// The demo level played as `mossgrave play` plays it, to its input script's end: the outcome the game is
// made for (ArenaExpectations.cpp), and what holds in every frame of it (ArenaInvariants.cpp).
#include "ArenaExpectations.h"
#include <gtest/gtest.h>

TEST(Arena, TheDemoPlaysToTheGamesOutcome)
{
	const FArenaRun Run = PlayArena(60, 1, "Arena");
	ASSERT_TRUE(Run.bPlayed) << Run.Error;
	ASSERT_EQ(Run.Enemies.size(), 3u) << "the level's enemies, by their placed names";
	EXPECT_EQ(Run.HeavyTargets, std::vector<std::string>{"Enemy_Behind"});
	ExpectAll(ArenaOutcome(), Run);
	ExpectAll(ArenaInvariants(), Run);
}
