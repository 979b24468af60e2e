#pragma once

#include "HeadlessGame.h"
#include <gtest/gtest.h>

// The one game of this program: the engine starts once per process, with the input project's content.
inline FHeadlessGame& InputProjectGame()
{
	static FHeadlessGame Game;
	return Game;
}

// Stopped once the tests are done, while the engine's own statics still live (not at exit, after them).
class FStopInputProjectGame : public ::testing::Environment
{
public:
	void TearDown() override { InputProjectGame().Stop(); }
};

inline ::testing::Environment* const StopInputProjectGame = ::testing::AddGlobalTestEnvironment(new FStopInputProjectGame);
