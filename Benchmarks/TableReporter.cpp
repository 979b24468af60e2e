/*
 * Prints benchmark results as two markdown tables. As runs finish, ReportRuns writes a row for
 * each iteration run and stores the figures of those that succeed in Results, under the key that
 * RunKey builds. Finalize then works from that map alone, comparing each target's value with its
 * limit, so it has to come after the runs. Times are stored in seconds and get a readable unit
 * when they are printed.
 */
#include "TableReporter.h"
#include "BenchmarkTargets.h"
#include <cmath>
#include <cstdio>
#include <ostream>

namespace
{
	std::string Format(const char* Pattern, double Value, const char* Unit)
	{
		// snprintf cuts longer text to 63 characters and a terminator. The pattern must take a
		// double and then a string, so callers without a unit pass "" for the second.
		char Buffer[64];
		std::snprintf(Buffer, sizeof(Buffer), Pattern, Value, Unit);
		return Buffer;
	}

	std::string FormatSeconds(double Seconds)
	{
		// The unit is picked by magnitude, so a negative time scales like a positive one: 0.00025
		// s is below 1e-3 but not below 1e-6 and prints as "250.00 us".
		const double Magnitude = std::fabs(Seconds);
		if (Magnitude < 1e-6)
		{
			return Format("%.1f %s", Seconds * 1e9, "ns");
		}
		if (Magnitude < 1e-3)
		{
			return Format("%.2f %s", Seconds * 1e6, "us");
		}
		if (Magnitude < 1.0)
		{
			return Format("%.2f %s", Seconds * 1e3, "ms");
		}
		return Format("%.2f %s", Seconds, "s");
	}

	// Counters that are an inverted rate hold seconds per item; the rest are plain figures.
	std::string FormatCounter(const std::string& Name, const benchmark::Counter& Counter)
	{
		// Both flags are needed: a rate that is not inverted is items per second, which
		// FormatSeconds would mislabel.
		const bool bSecondsPerItem = (Counter.flags & benchmark::Counter::kInvert) && (Counter.flags & benchmark::Counter::kIsRate);
		return Name + " " + (bSecondsPerItem ? FormatSeconds(Counter.value) : Format("%.1f%s", Counter.value, ""));
	}

	std::string RunKey(const benchmark::BenchmarkReporter::Run& Run)
	{
		// A target's Run and BaselineRun must be spelled this way to be found, such as
		// "Timers/Set/1000". Settings like the minimum time are not part of the key.
		return Run.run_name.args.empty() ? Run.run_name.function_name : Run.run_name.function_name + "/" + Run.run_name.args;
	}
}

bool FTableReporter::ReportContext(const Context& InContext)
{
	std::ostream& Out = GetOutputStream();
	Out << "Running on " << InContext.cpu_info.num_cpus << " CPUs";
	if (!InContext.cpu_info.load_avg.empty())
	{
		Out << ", load average " << Format("%.2f%s", InContext.cpu_info.load_avg[0], "");
	}
	Out << " (other work on the machine makes times noisy).\n\n";
	Out << "| benchmark | size | time per iteration | per item | note |\n";
	Out << "|---|---:|---:|---|---|\n";
	Out.flush();
	// True tells the library to go on and run the benchmarks.
	return true;
}

void FTableReporter::ReportRuns(const std::vector<Run>& Reports)
{
	std::ostream& Out = GetOutputStream();
	for (const Run& Report : Reports)
	{
		// Aggregates such as mean and median carry the same run name, so storing them would
		// overwrite the figures of the real run.
		if (Report.run_type != Run::RT_Iteration)
		{
			continue;
		}
		const std::string Size = Report.run_name.args.empty() ? "-" : Report.run_name.args;
		// A failed run stores nothing, so a target that needs it shows "not run" unless another
		// repetition succeeded.
		if (Report.error_occurred)
		{
			Out << "| " << Report.run_name.function_name << " | " << Size << " | error | | " << Report.error_message << " |\n";
			continue;
		}
		FResult& Result = Results[RunKey(Report)];
		// The accumulated time covers all iterations together. Zero iterations give 0.0, which
		// Finalize refuses as a baseline to divide by.
		Result.SecondsPerIteration = Report.iterations > 0 ? Report.real_accumulated_time / static_cast<double>(Report.iterations) : 0.0;
		std::string PerItem;
		for (const auto& [Name, Counter] : Report.counters)
		{
			Result.Counters[Name] = Counter.value;
			PerItem += (PerItem.empty() ? "" : ", ") + FormatCounter(Name, Counter);
		}
		Out << "| " << Report.run_name.function_name << " | " << Size << " | " << FormatSeconds(Result.SecondsPerIteration) << " | " << PerItem
			<< " | " << Report.report_label << " |\n";
	}
	Out.flush();
}

void FTableReporter::Finalize()
{
	std::ostream& Out = GetOutputStream();
	Out << "\n| derived figure | value | target | result |\n";
	Out << "|---|---:|---:|---|\n";
	int Count = 0;
	const FBenchmarkTarget* Targets = BenchmarkTargets(Count);
	for (int Index = 0; Index < Count; ++Index)
	{
		const FBenchmarkTarget& Target = Targets[Index];
		const std::string Unit = *Target.Unit ? std::string(" ") + Target.Unit : std::string();
		const std::string Limit = Format(Target.BaselineRun ? "at most %.1f%s" : "at most %.2f%s", Target.Limit, Unit.c_str());
		const auto Found = Results.find(Target.Run);
		// End stands both for a target without a baseline and for a baseline that was not run.
		const auto Baseline = Target.BaselineRun ? Results.find(Target.BaselineRun) : Results.end();
		double Value = 0.0;
		bool bMeasured = Found != Results.end();
		if (bMeasured && Target.Counter && Target.BaselineRun)
		{
			const auto Counter = Found->second.Counters.find(Target.Counter);
			bMeasured = Counter != Found->second.Counters.end() && Baseline != Results.end();
			// The baseline is dereferenced only once it is known to exist. The end iterator of the
			// other map is a mere filler: the next line tests bMeasured first and so does not
			// compare it.
			const auto BaselineCounter = bMeasured ? Baseline->second.Counters.find(Target.Counter) : Found->second.Counters.end();
			bMeasured = bMeasured && BaselineCounter != Baseline->second.Counters.end() && BaselineCounter->second > 0.0;
			Value = bMeasured ? Counter->second / BaselineCounter->second : 0.0;
		}
		else if (bMeasured && Target.Counter)
		{
			const auto Counter = Found->second.Counters.find(Target.Counter);
			bMeasured = Counter != Found->second.Counters.end();
			Value = bMeasured ? Counter->second : 0.0;
		}
		else if (bMeasured && Target.BaselineRun)
		{
			bMeasured = Baseline != Results.end() && Baseline->second.SecondsPerIteration > 0.0;
			Value = bMeasured ? Found->second.SecondsPerIteration / Baseline->second.SecondsPerIteration : 0.0;
		}
		else if (bMeasured)
		{
			// A plain time is compared in milliseconds, so its limit must be in milliseconds too:
			// 0.002 s becomes 2.0.
			Value = Found->second.SecondsPerIteration * 1e3;
		}
		Out << "| " << Target.Label << " | ";
		if (bMeasured)
		{
			// The unrounded value is compared and the limit itself passes: 1.004 against 1.00
			// prints as "1.00" but is a MISS.
			Out << Format("%.2f%s", Value, Unit.c_str()) << " | " << Limit << " | " << (Value <= Target.Limit ? "PASS" : "MISS") << " |\n";
		}
		else
		{
			Out << "not run | " << Limit << " | - |\n";
		}
	}
	Out.flush();
}
