#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// Prints each run as a row of a markdown table as it finishes (benchmark, size, time per iteration, the
// run's per-item counters), then the derived figures against their targets with PASS or MISS.
class FTableReporter : public benchmark::BenchmarkReporter
{
public:
	bool ReportContext(const Context& InContext) override;
	void ReportRuns(const std::vector<Run>& Reports) override;
	void Finalize() override;

private:
	struct FResult
	{
		double SecondsPerIteration = 0.0;
		std::map<std::string, double> Counters;
	};

	// "<benchmark>/<size>" to its figures; the last repetition wins.
	std::map<std::string, FResult> Results;
};
