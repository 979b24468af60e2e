// One frame of a world full of ticking actors, each with a ticking component.
#include "BenchTicker.h"
#include "BenchmarkRegistry.h"
#include "BenchmarkWorld.h"
#include <benchmark/benchmark.h>

namespace
{
	void FrameOfTickingActors(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FBenchmarkWorld World;
		ABenchTicker* First = nullptr;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			ABenchTicker* Actor = World->SpawnActor<ABenchTicker>(FVector(static_cast<double>(Index), 0.0, 0.0), FRotator::ZeroRotator);
			check(Actor);
			First = First ? First : Actor;
		}
		// The first frame settles whatever the world does once.
		World.Tick();
		for (auto _ : State)
		{
			World.Tick();
		}
		if (First->Elapsed <= 0.f || First->Ticker->Elapsed <= 0.f)
		{
			State.SkipWithError("the actors or their components did not tick");
		}
		State.counters["per actor"] =
			benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}
}

void RegisterTickBenchmarks()
{
	benchmark::RegisterBenchmark("Frame/TickingActors", FrameOfTickingActors)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}
