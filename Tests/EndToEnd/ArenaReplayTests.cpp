// The demo recorded and replayed by the built runner, each in a process of its own, to the same event log
// byte for byte; and the same as the play this process makes of it.
#include "ArenaPlay.h"
#include "RunnerProcess.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{
	std::string ReadFile(const std::string& Filename)
	{
		std::ifstream File(Filename, std::ios::binary);
		std::ostringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	// Where two logs part, for the message.
	std::string FirstDifference(const std::string& A, const std::string& B)
	{
		size_t At = 0;
		while (At < A.size() && At < B.size() && A[At] == B[At])
		{
			++At;
		}
		const size_t LineStart = A.rfind('\n', At) == std::string::npos ? 0 : A.rfind('\n', At) + 1;
		const auto LineOf = [LineStart](const std::string& Text) { return Text.substr(LineStart, Text.find('\n', LineStart) - LineStart); };
		return "byte " + std::to_string(At) + ":\n    " + LineOf(A) + "\n    " + LineOf(B);
	}
}

TEST(ArenaReplay, TheRecordedDemoReplaysToTheSameEventLogInAnotherProcess)
{
	const FArenaRun Run = PlayArena(60, 1, "ReplayInProcess");
	ASSERT_TRUE(Run.bPlayed) << Run.Error;
	const std::string Folder = MOSSGRAVE_TEST_OUTPUT_DIR;
	const std::string Recording = Folder + "/ArenaDemo.input.jsonl";
	const std::string Recorded = Folder + "/ArenaDemoRecorded.jsonl";
	const std::string Replayed = Folder + "/ArenaDemoReplayed.jsonl";
	for (const std::string& File : {Recording, Recorded, Replayed})
	{
		std::remove(File.c_str());
	}
	// As many frames as this process played: to the script's end and the settling after it.
	const std::string Frames = std::to_string(Run.Summary.Frames);
	const FRunnerRun Record = RunRunner("play --seed 1 --fps 60 --frames " + Frames + " --log '" + Recorded + "' --record '" + Recording + "'");
	ASSERT_EQ(Record.ExitCode, 0) << Record.Output;
	const FRunnerRun Replay = RunRunner("play --replay '" + Recording + "' --log '" + Replayed + "'");
	ASSERT_EQ(Replay.ExitCode, 0) << Replay.Output;
	EXPECT_NE(Replay.Output.find("played /Game/Maps/Arena.Arena: " + Frames + " frames at 60 fps"), std::string::npos) << Replay.Output;

	const std::string RecordedLog = ReadFile(Recorded);
	const std::string ReplayedLog = ReadFile(Replayed);
	ASSERT_FALSE(RecordedLog.empty());
	EXPECT_NE(ReadFile(Recording).find("{\"frame\":"), std::string::npos) << "the script's input is in the recording";
	EXPECT_TRUE(ReplayedLog == RecordedLog) << "the replay's log parts from the recorded play's at " << FirstDifference(RecordedLog, ReplayedLog);
	// This process's play is the first world of its process too, so even the world's name is the same.
	const std::string InProcessLog = ReadFile(Run.LogFilename);
	EXPECT_TRUE(InProcessLog == RecordedLog) << "the runner's log parts from this process's play at " << FirstDifference(RecordedLog, InProcessLog);
}
