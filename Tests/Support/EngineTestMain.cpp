// Test entry point for suites that need the engine started: the compiled-in types built, their default
// objects made and the statically linked modules initialised, once per test process.
#include "LaunchEngineLoop.h"
#include <gtest/gtest.h>

namespace
{
	class FEngineEnvironment : public ::testing::Environment
	{
	public:
		void SetUp() override { GEngineLoop.PreInit(TEXT("")); }
		void TearDown() override { GEngineLoop.Exit(); }
	};
}

int main(int Argc, char** Argv)
{
	::testing::InitGoogleTest(&Argc, Argv);
	::testing::AddGlobalTestEnvironment(new FEngineEnvironment);
	return RUN_ALL_TESTS();
}
