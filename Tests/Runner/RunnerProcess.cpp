/*
 * Runs the runner through the shell and reads its output to the end before pclose gives the exit
 * code; a failed start or death by a signal gives -1.
 */
#include "RunnerProcess.h"
#include <array>
#include <cstdio>
#include <sys/wait.h>

FRunnerRun RunRunner(const std::string& Arguments)
{
	FRunnerRun Run;
	const std::string Command = std::string("'") + MOSSGRAVE_RUNNER + "' " + Arguments + " 2>&1";
	std::FILE* Pipe = popen(Command.c_str(), "r");
	if (!Pipe)
	{
		Run.Output = "cannot start: " + Command;
		return Run;
	}
	std::array<char, 4096> Buffer;
	for (size_t Read; (Read = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0;)
	{
		Run.Output.append(Buffer.data(), Read);
	}
	const int Status = pclose(Pipe);
	Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	return Run;
}
