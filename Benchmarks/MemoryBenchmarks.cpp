// Memory over a long session: each frame destroys the last frame's actors and spawns as many new ones,
// with garbage collected on the world's schedule. Both samples are taken just after a collection, so that
// they differ only by what the engine keeps of actors that are gone.
#include "BenchTicker.h"
#include "BenchmarkRegistry.h"
#include "BenchmarkOptions.h"
#include "BenchmarkWorld.h"
#include "ResidentMemory.h"
#include "UObject/UObjectGlobals.h"
#include <benchmark/benchmark.h>
#include <string>

namespace
{
	constexpr int32 WarmUpFrames = 1000;

	double Megabytes(std::int64_t Bytes)
	{
		return static_cast<double>(Bytes) / (1024.0 * 1024.0);
	}

	void SpawnDestroyFrames(benchmark::State& State)
	{
		const int32 PerFrame = static_cast<int32>(State.range(0));
		const int32 Frames = BenchmarkOptions().MemoryFrames;
		if (Frames <= WarmUpFrames)
		{
			State.SkipWithError("--memory_frames must be more than the 1,000 frames of warm-up");
			return;
		}
		std::int64_t WarmResident = 0;
		std::int64_t EndResident = 0;
		for (auto _ : State)
		{
			FBenchmarkWorld World;
			TArray<AActor*> Live;
			for (int32 Frame = 1; Frame <= Frames; ++Frame)
			{
				for (AActor* Actor : Live)
				{
					Actor->Destroy();
				}
				Live.Reset();
				for (int32 Index = 0; Index < PerFrame; ++Index)
				{
					Live.Add(World->SpawnActor<ABenchTicker>(FVector(static_cast<double>(Index), 0.0, 0.0), FRotator::ZeroRotator));
				}
				World.Tick();
				if (Frame == WarmUpFrames || Frame == Frames)
				{
					CollectGarbage();
				}
				if (Frame == WarmUpFrames)
				{
					WarmResident = ResidentSetBytes();
				}
			}
			EndResident = ResidentSetBytes();
		}
		State.counters["RSS after 1,000 frames MB"] = Megabytes(WarmResident);
		State.counters["RSS at end MB"] = Megabytes(EndResident);
		State.counters["growth MB"] = Megabytes(EndResident - WarmResident);
		// Linear, as a cost that grows with what ever existed grows; exact when the whole session ran.
		const double Projection = static_cast<double>(FBenchmarkOptions::SessionFrames - WarmUpFrames) / static_cast<double>(Frames - WarmUpFrames);
		State.counters["growth at 10,000 frames MB"] = Megabytes(EndResident - WarmResident) * Projection;
		State.counters["peak RSS MB"] = Megabytes(PeakResidentSetBytes());
		const std::string Capped = Frames < FBenchmarkOptions::SessionFrames ? " (capped: --memory_frames=10000 for the whole session)" : "";
		State.SetLabel(std::to_string(Frames) + " frames" + Capped + ", collected on the world's schedule");
	}
}

void RegisterMemoryBenchmarks()
{
	benchmark::RegisterBenchmark("Memory/SpawnDestroyFrames", SpawnDestroyFrames)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
}
