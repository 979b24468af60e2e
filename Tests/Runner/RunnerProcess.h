#pragma once

#include <string>

// What a run of the built runner gave back.
struct FRunnerRun
{
	int ExitCode = -1;
	// Standard output and standard error, interleaved as written.
	std::string Output;
};

// Runs the built runner with the arguments (given as a shell would split them).
FRunnerRun RunRunner(const std::string& Arguments);
