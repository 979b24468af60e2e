#pragma once

// A figure derived from the runs, with the most it may be. A figure is a run's time per iteration, a
// counter of a run, or the ratio of two runs' times. Runs are named "<benchmark>/<size>".
struct FBenchmarkTarget
{
	const char* Label;
	const char* Run;
	// When set, the figure is the ratio of Run's time to this run's time.
	const char* BaselineRun = nullptr;
	// When set, the figure is this counter of Run (in Unit) rather than its time; with BaselineRun, the
	// ratio of the two runs' counters.
	const char* Counter = nullptr;
	double Limit = 0.0;
	// "" for a ratio, "ms" for a time, or the counter's unit.
	const char* Unit = "";
};

// Every target the suite reports on, in the order of its report.
const FBenchmarkTarget* BenchmarkTargets(int& OutCount);
