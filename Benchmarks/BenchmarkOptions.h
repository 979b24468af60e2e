#pragma once

// What the command line can change of the suite beyond Google Benchmark's own flags.
struct FBenchmarkOptions
{
	// The memory run: frames of spawning and destroying (the session is 10,000 frames, capped by default
	// because today's engine needs minutes and over 13 GB for it; the growth is projected from the frames
	// run), and how often garbage is collected. The interval is no longer than the 1,000 frames of warm-up,
	// or the later peaks of uncollected actors would show as growth.
	static constexpr int SessionFrames = 10000;
	int MemoryFrames = 2000;
	int GarbageIntervalFrames = 1000;
};

FBenchmarkOptions& BenchmarkOptions();

// Takes "--memory_frames=N" and "--memory_gc_interval=N" out of the arguments; false, with a message on
// stderr, for a malformed value.
bool ParseBenchmarkOptions(int& Argc, char** Argv);
