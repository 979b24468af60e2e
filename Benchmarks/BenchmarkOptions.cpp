/*
 * Takes the suite's own flag out of the command line and keeps its value in a function-local
 * static that BenchmarkOptions hands out by reference. The other arguments move down in place, so
 * that a later parser finds only those.
 */
#include "BenchmarkOptions.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
	// Reads "<Flag>=N" (N > 0) into Value; true when the argument is this flag.
	bool ReadPositive(const char* Argument, const char* Flag, int& Value, bool& bOutValid)
	{
		const std::size_t Length = std::strlen(Flag);
		// The '=' must follow at once, so a longer flag such as "--memory_frames_x=5" is not taken
		// for this one.
		if (std::strncmp(Argument, Flag, Length) != 0 || Argument[Length] != '=')
		{
			return false;
		}
		char* End = nullptr;
		const long Parsed = std::strtol(Argument + Length + 1, &End, 10);
		// An empty value parses as 0 and "12x" stops before the end, so both are refused; the
		// upper bound keeps the cast to int in range.
		bOutValid = End && *End == '\0' && Parsed > 0 && Parsed <= 100000000;
		if (bOutValid)
		{
			Value = static_cast<int>(Parsed);
		}
		else
		{
			std::fprintf(stderr, "%s needs a whole number above 0\n", Flag);
		}
		return true;
	}
}

FBenchmarkOptions& BenchmarkOptions()
{
	static FBenchmarkOptions Options;
	return Options;
}

bool ParseBenchmarkOptions(int& Argc, char** Argv)
{
	FBenchmarkOptions& Options = BenchmarkOptions();
	bool bAllValid = true;
	int Kept = 1;
	for (int Index = 1; Index < Argc; ++Index)
	{
		bool bValid = true;
		if (ReadPositive(Argv[Index], "--memory_frames", Options.MemoryFrames, bValid))
		{
			bAllValid = bAllValid && bValid;
			continue;
		}
		Argv[Kept++] = Argv[Index];
	}
	Argc = Kept;
	Argv[Argc] = nullptr;
	return bAllValid;
}
