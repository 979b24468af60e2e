// The world's timers: setting and clearing them, firing many in one frame, a frame of many that are not
// due, and destroying actors that own timers among many others.
#include "BenchTimerTarget.h"
#include "BenchmarkRegistry.h"
#include "BenchmarkWorld.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace
{
	// Far beyond any run, so that these timers stay live and never fire.
	constexpr float NeverDueSeconds = 1.0e6f;

	// Count is the work of one iteration. The library multiplies it by the iterations, divides by
	// the measured time and inverts the result: 1000 timers in each of 10 iterations taking 5 ms
	// together give 5e-7 s, or 500 ns per timer.
	void SetPerTimer(benchmark::State& State, int32 Count)
	{
		State.counters["per timer"] =
			benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}

	// The size of Handles decides how many timers are set. The same vector must go to ClearTimers
	// later, as its handles are what identifies them.
	void SetTimers(std::vector<FTimerHandle>& Handles, ABenchTimerTarget* Target, float Delay)
	{
		FTimerManager& Timers = Target->GetWorld()->GetTimerManager();
		for (FTimerHandle& Handle : Handles)
		{
			Timers.SetTimer(Handle, Target, &ABenchTimerTarget::OnTimer, Delay);
		}
	}

	void ClearTimers(std::vector<FTimerHandle>& Handles, FTimerManager& Timers)
	{
		for (FTimerHandle& Handle : Handles)
		{
			Timers.ClearTimer(Handle);
		}
	}

	void SetTimersBenchmark(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FBenchmarkWorld World;
		ABenchTimerTarget* Target = World->SpawnActor<ABenchTimerTarget>();
		std::vector<FTimerHandle> Handles(static_cast<size_t>(Count));
		for (auto _ : State)
		{
			SetTimers(Handles, Target, NeverDueSeconds);
			// Clearing is not timed, but it has to happen: otherwise the next iteration would set
			// timers through handles whose timers are still live.
			State.PauseTiming();
			ClearTimers(Handles, World->GetTimerManager());
			State.ResumeTiming();
		}
		SetPerTimer(State, Count);
	}

	void ClearTimersBenchmark(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FBenchmarkWorld World;
		ABenchTimerTarget* Target = World->SpawnActor<ABenchTimerTarget>();
		std::vector<FTimerHandle> Handles(static_cast<size_t>(Count));
		for (auto _ : State)
		{
			// The mirror image of the benchmark for setting: every iteration needs live timers to
			// clear, and making them must stay out of the time.
			State.PauseTiming();
			SetTimers(Handles, Target, NeverDueSeconds);
			State.ResumeTiming();
			ClearTimers(Handles, World->GetTimerManager());
		}
		SetPerTimer(State, Count);
	}

	void FireDueTimers(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FBenchmarkWorld World;
		ABenchTimerTarget* Target = World->SpawnActor<ABenchTimerTarget>();
		std::vector<FTimerHandle> Handles(static_cast<size_t>(Count));
		for (auto _ : State)
		{
			State.PauseTiming();
			// Set after this frame's timers ran: all fall due within the next frame.
			World.Tick();
			SetTimers(Handles, Target, FBenchmarkWorld::FrameSeconds * 0.5f);
			// Reset after the untimed tick, so that the count covers the measured frame alone.
			Target->Fired = 0;
			State.ResumeTiming();
			World.Tick();
			State.PauseTiming();
			// Compared while timing is paused, so the check adds nothing to the frame's cost.
			if (Target->Fired != Count)
			{
				State.SkipWithError("not every timer fired in the frame");
			}
			State.ResumeTiming();
		}
		SetPerTimer(State, Count);
	}

	void FrameWithTimersNoneDue(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FBenchmarkWorld World;
		ABenchTimerTarget* Target = World->SpawnActor<ABenchTimerTarget>();
		std::vector<FTimerHandle> Handles(static_cast<size_t>(Count));
		// Set once before the loop: as none falls due, each measured frame meets the same set of
		// timers.
		SetTimers(Handles, Target, NeverDueSeconds);
		// An untimed frame takes whatever work follows once from setting the timers.
		World.Tick();
		for (auto _ : State)
		{
			World.Tick();
		}
		SetPerTimer(State, Count);
	}

	// Each actor owns one timer; a frame's batch of them is destroyed while all the others stay live.
	void DestroyActorsAmongTimers(benchmark::State& State)
	{
		const int32 LiveTimers = static_cast<int32>(State.range(0));
		// The live count must be at least this large, or a batch would wrap onto its own slots:
		// with 500 slots, offsets 0 and 500 are the same actor.
		constexpr int32 Destroyed = 1000;
		FBenchmarkWorld World;
		TArray<ABenchTimerTarget*> Targets;
		std::vector<FTimerHandle> Handles(static_cast<size_t>(LiveTimers));
		// Fills one slot with a new actor and its timer, replacing the pointer and handle kept
		// there. It assigns by index, so Targets must have its full size before the first call.
		auto Spawn = [&World, &Targets, &Handles](int32 Slot) {
			ABenchTimerTarget* Target = World->SpawnActor<ABenchTimerTarget>();
			World->GetTimerManager().SetTimer(Handles[static_cast<size_t>(Slot)], Target, &ABenchTimerTarget::OnTimer, NeverDueSeconds);
			Targets[Slot] = Target;
		};
		Targets.SetNum(LiveTimers);
		for (int32 Slot = 0; Slot < LiveTimers; ++Slot)
		{
			Spawn(Slot);
		}
		World.Tick();
		int32 NextSlot = 0;
		for (auto _ : State)
		{
			// The batch moves through the slots like a ring: with 10000 of them it takes 0 to 999,
			// then 1000 to 1999, and is back at 0 after ten iterations.
			const int32 FirstSlot = NextSlot;
			for (int32 Offset = 0; Offset < Destroyed; ++Offset)
			{
				Targets[(FirstSlot + Offset) % LiveTimers]->Destroy();
			}
			// Only the Destroy calls are timed. The emptied slots are refilled before the next
			// batch, so each one starts among the same number of live timers.
			State.PauseTiming();
			for (int32 Offset = 0; Offset < Destroyed; ++Offset)
			{
				Spawn((FirstSlot + Offset) % LiveTimers);
			}
			NextSlot = (FirstSlot + Destroyed) % LiveTimers;
			World.Tick();
			// Collected after the refill, when Targets holds no destroyed actor any more, and
			// untimed, so that dead actors do not pile up over the iterations.
			CollectGarbage();
			State.ResumeTiming();
		}
		// The rate counts the destroyed actors, not the live timers, so the figure is the cost of
		// one destruction.
		State.counters["per actor"] =
			benchmark::Counter(static_cast<double>(Destroyed), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
		State.SetLabel("1,000 actors destroyed");
	}
}

// Each Arg makes a run of its own, with the argument arriving as State.range(0). MinTime has the
// library repeat the loop until about 0.2 s are measured. The registration must happen before the
// benchmarks are run.
void RegisterTimerBenchmarks()
{
	benchmark::RegisterBenchmark("Timers/Set", SetTimersBenchmark)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
	benchmark::RegisterBenchmark("Timers/Clear", ClearTimersBenchmark)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
	benchmark::RegisterBenchmark("Timers/FireDue", FireDueTimers)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(0.2);
	benchmark::RegisterBenchmark("Timers/FrameNoneDue", FrameWithTimersNoneDue)->Arg(10000)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
	benchmark::RegisterBenchmark("Timers/DestroyActorsAmongTimers", DestroyActorsAmongTimers)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(0.2);
}
