#pragma once

// What the command line can change of the suite beyond Google Benchmark's own flags.
struct FBenchmarkOptions
{
	// The memory run: frames of spawning and destroying (the session is 10,000 frames; fewer give a
	// projected growth). Garbage is collected on the world's own schedule.
	static constexpr int SessionFrames = 10000;
	int MemoryFrames = SessionFrames;
};

FBenchmarkOptions& BenchmarkOptions();

// Takes "--memory_frames=N" out of the arguments; false, with a message on
// stderr, for a malformed value.
bool ParseBenchmarkOptions(int& Argc, char** Argv);
