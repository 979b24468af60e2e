// A Blueprint event with a native body raised through its generated wrapper (looked up by name, through
// ProcessEvent and the exec thunk) against a virtual call of the same body.
#include "BenchEventActor.h"
#include "BenchmarkRegistry.h"
#include "BenchmarkWorld.h"
#include <benchmark/benchmark.h>

namespace
{
	// Hidden from the optimiser, so that the direct calls stay virtual calls.
	ABenchEventActor* SpawnEventActor(FBenchmarkWorld& World)
	{
		ABenchEventActor* Actor = World->SpawnActor<ABenchEventActor>();
		check(Actor);
		benchmark::DoNotOptimize(Actor);
		return Actor;
	}

	void IntEventWrapper(benchmark::State& State)
	{
		FBenchmarkWorld World;
		ABenchEventActor* Actor = SpawnEventActor(World);
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Actor->AddScore(1));
		}
	}

	void IntEventDirect(benchmark::State& State)
	{
		FBenchmarkWorld World;
		ABenchEventActor* Actor = SpawnEventActor(World);
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Actor->AddScore_Implementation(1));
		}
	}

	void StringEventWrapper(benchmark::State& State)
	{
		FBenchmarkWorld World;
		ABenchEventActor* Actor = SpawnEventActor(World);
		const FString Prefix(TEXT("the "));
		for (auto _ : State)
		{
			FString Description = Actor->Describe(Prefix);
			benchmark::DoNotOptimize(Description);
		}
	}

	void StringEventDirect(benchmark::State& State)
	{
		FBenchmarkWorld World;
		ABenchEventActor* Actor = SpawnEventActor(World);
		const FString Prefix(TEXT("the "));
		for (auto _ : State)
		{
			FString Description = Actor->Describe_Implementation(Prefix);
			benchmark::DoNotOptimize(Description);
		}
	}
}

void RegisterEventBenchmarks()
{
	benchmark::RegisterBenchmark("Event/Int/Wrapper", IntEventWrapper)->MinTime(0.2);
	benchmark::RegisterBenchmark("Event/Int/Direct", IntEventDirect)->MinTime(0.2);
	benchmark::RegisterBenchmark("Event/String/Wrapper", StringEventWrapper)->MinTime(0.2);
	benchmark::RegisterBenchmark("Event/String/Direct", StringEventDirect)->MinTime(0.2);
}
