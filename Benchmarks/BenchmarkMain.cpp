// Starts the engine once (the compiled-in types, their default objects, the statically linked modules),
// then runs the benchmarks and prints them as a table with the derived figures against their targets.
#include "BenchmarkOptions.h"
#include "BenchmarkRegistry.h"
#include "LaunchEngineLoop.h"
#include "TableReporter.h"
#include <benchmark/benchmark.h>

int main(int Argc, char** Argv)
{
	if (!ParseBenchmarkOptions(Argc, Argv))
	{
		return 1;
	}
	RegisterEventBenchmarks();
	RegisterSpawnBenchmarks();
	RegisterTickBenchmarks();
	RegisterTimerBenchmarks();
	RegisterCollisionBenchmarks();
	RegisterMovementBenchmarks();
	RegisterEnemyBenchmarks();
	RegisterMemoryBenchmarks();
	RegisterArenaBenchmarks();
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	// Before the engine starts: class default objects look the game's content up while they are made.
	MountArenaContent(MOSSGRAVE_SOURCE_DIR);
	GEngineLoop.PreInit(TEXT(""));
	FTableReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();
	GEngineLoop.Exit();
	return 0;
}
