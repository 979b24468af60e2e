#pragma once

#include "HeadlessGame.h"
#include <gtest/gtest.h>

// The one game of this program: the engine starts once per process, with the project's content.
inline FHeadlessGame& GameOfThisProgram()
{
	static FHeadlessGame Game;
	return Game;
}

// Stopped once the tests are done, while the engine's own statics still live (not at exit, after them).
class FStopGameOfThisProgram : public ::testing::Environment
{
public:
	void TearDown() override { GameOfThisProgram().Stop(); }
};

inline ::testing::Environment* const StopGameOfThisProgram = ::testing::AddGlobalTestEnvironment(new FStopGameOfThisProgram);
