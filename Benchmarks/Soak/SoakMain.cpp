// The soak run: the soak level played for many frames with enemies and pickups coming and going, and
// resident memory read at intervals. Exits with 1 when memory grows after warm-up beyond the tolerance or
// the level did not play as the game does, 2 for a bad argument, 3 when the level could not be played.
#include "CoreMinimal.h"
#include "ContentLoader.h"
#include "Engine/World.h"
#include "HeadlessGame.h"
#include "ResidentMemory.h"
#include "SoakArena.h"
#include "SoakOptions.h"
#include "SoakReport.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include <chrono>
#include <cstdio>
#include <iostream>

THIRD_PARTY_INCLUDES_START
#include <CLI/CLI.hpp>
THIRD_PARTY_INCLUDES_END

namespace
{
	// Returned for a problem in play as well as for growth: the summary's verdict and the messages
	// on standard error tell the two apart.
	constexpr int MemoryGrew = 1;
	constexpr int BadCommandLine = 2;
	constexpr int CouldNotPlay = 3;
	const TCHAR* const SoakLevel = TEXT("/Game/Soak/Maps/L_Soak.L_Soak");

	void PrintLine(const FString& Text)
	{
		std::cout << TCHAR_TO_UTF8(*Text) << std::flush;
	}

	// WallSeconds is read by the caller before the collection below, so the cost of that
	// collection counts towards the stretch that follows this reading.
	FSoakSample TakeSample(const FSoakArena& Arena, double WallSeconds)
	{
		// Garbage still waiting for the world's next collection would make readings differ by chance.
		CollectGarbage();
		FSoakSample Sample;
		Sample.Frame = Arena.GetFrame();
		Sample.WorldSeconds = Arena.GetWorld()->GetTimeSeconds();
		Sample.WallSeconds = WallSeconds;
		Sample.ResidentBytes = ResidentSetBytes();
		// Slots free for reuse are left out, so this counts the objects that exist now, not the
		// highest number the array has held.
		Sample.LiveObjects = FUObjectArray::Get().GetObjectArrayNumMinusAvailable();
		Sample.Actors = Arena.GetWorld()->GetActors().Num();
		// A copy: the arena goes on counting, while the report needs the figures of this frame.
		Sample.Tally = Arena.GetTally();
		return Sample;
	}

	int Run(const FSoakOptions& Options)
	{
		const auto Begin = std::chrono::steady_clock::now();
		const auto Elapsed = [Begin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count(); };

		FHeadlessGame Game;
		TArray<FString> Errors;
		TArray<FContentError> MountErrors;
		if (Game.Start(FString(MOSSGRAVE_SOURCE_DIR), Errors))
		{
			FContentLoader::Get().Mount(TEXT("/Game/Soak/"), FString(MOSSGRAVE_SOAK_CONTENT), MountErrors);
		}
		for (const FContentError& Error : MountErrors)
		{
			Errors.Add(Error.ToString());
		}
		// The cast keeps the value, since main calls Run only after FindProblems has refused a
		// seed outside int32.
		std::unique_ptr<FSoakArena> Arena = Errors.IsEmpty() ? FSoakArena::Start(SoakLevel, static_cast<int32>(Options.Seed), Errors) : nullptr;
		if (!Arena)
		{
			for (const FString& Error : Errors)
			{
				std::cerr << "mossgrave-soak: " << TCHAR_TO_UTF8(*Error) << "\n";
			}
			std::cerr << "mossgrave-soak: the soak level did not start (" << Errors.Num() << (Errors.Num() == 1 ? " error" : " errors") << ")\n";
			return CouldNotPlay;
		}

		PrintLine(FString::Printf(TEXT("soak: %s for %lld frames at 60 fps, seed %lld, %d enemies at a time; resident memory every %lld frames, "
									   "warm-up %lld frames\n"),
			SoakLevel, static_cast<long long>(Options.Frames), static_cast<long long>(Options.Seed), FSoakArena::Population,
			static_cast<long long>(Options.ReportInterval), static_cast<long long>(Options.WarmUpFrames)));
		FSoakReport Report(Options.WarmUpFrames, Options.ToleranceMiB);
		PrintLine(Report.Add(TakeSample(*Arena, Elapsed())));
		while (Arena->GetFrame() < Options.Frames)
		{
			Arena->Step();
			const int64 Frame = Arena->GetFrame();
			// The warm-up frame needs a reading of its own because the report looks it up by exact
			// frame number; without one the run could not pass. With --frames 1000 alone, the
			// interval is 50 and the warm-up 999, so readings fall at 50 to 950, then at 999 and
			// 1000. FindProblems keeps the interval at 1 or more, so the remainder is defined.
			if (Frame % Options.ReportInterval == 0 || Frame == Options.WarmUpFrames || Frame == Options.Frames)
			{
				PrintLine(Report.Add(TakeSample(*Arena, Elapsed())));
			}
		}

		PrintLine(Report.Summarise());
		const FSoakTally& Tally = Arena->GetTally();
		PrintLine(FString::Printf(TEXT("kills: %lld, %lld of them by a swing of the player's sword, %lld struck down before their turn\n"),
			static_cast<long long>(Tally.EnemiesKilled), static_cast<long long>(Tally.EnemiesKilledBySwing),
			static_cast<long long>(Tally.EnemiesDeadBeforeTheirTurn)));
		PrintLine(FString::Printf(TEXT("event log: %s\n"), *Arena->DescribeEvents()));
		for (const FString& Problem : Arena->GetProblems())
		{
			std::cerr << "mossgrave-soak: " << TCHAR_TO_UTF8(*Problem) << "\n";
		}
		// Copied before the arena is destroyed, for the exit code below. This count, not the
		// number of messages listed, decides it.
		const int64 Problems = Arena->GetProblemCount();
		if (Problems > 0)
		{
			std::cerr << "mossgrave-soak: " << Problems << (Problems == 1 ? " time" : " times") << " the level did not play as the game does\n";
		}
		// Destroyed before the game stops: left to the end of the scope, the arena would outlive
		// Stop.
		Arena.reset();
		Game.Stop();
		PrintLine(FString::Printf(TEXT("wall time: %.1f s\n"), Elapsed()));
		return Report.IsFlat() && Problems == 0 ? 0 : MemoryGrew;
	}
}

int main(int Argc, char** Argv)
{
	CLI::App App{"Mossgrave soak: plays the soak level for many frames and fails when resident memory grows after warm-up"};
	FSoakOptions Options;
	App.add_option("--frames", Options.Frames, "Fixed frames to play (1/60 s each)")->capture_default_str();
	// No number is shown as the default of this option and the next, because it depends on
	// --frames.
	App.add_option("--interval", Options.ReportInterval, "Read resident memory every this many frames (default: a twentieth of the frames)");
	App.add_option("--warm-up", Options.WarmUpFrames, "Frames before the reading that the rest of the run is held to (default: a tenth of them)");
	App.add_option("--tolerance", Options.ToleranceMiB, "MiB that resident memory may grow after warm-up")->capture_default_str();
	App.add_option("--seed", Options.Seed, "Seed of the random source")->capture_default_str();
	// Help has to be caught first: it derives from ParseError, whose handler would report it as a
	// bad command line.
	try
	{
		App.parse(Argc, Argv);
	}
	catch (const CLI::CallForHelp& Help)
	{
		return App.exit(Help);
	}
	catch (const CLI::ParseError& Error)
	{
		std::cerr << "mossgrave-soak: " << Error.what() << "\nRun with --help for more information.\n";
		return BadCommandLine;
	}
	// Asks whether the options were present, not what they hold, so that a given value equal to
	// the default is kept. It has to follow the parse, which sets Frames, and precede the check of
	// the results.
	Options.ScaleToFrames(App.count("--interval") > 0, App.count("--warm-up") > 0);
	const TArray<FString> Problems = Options.FindProblems();
	for (const FString& Problem : Problems)
	{
		std::cerr << "mossgrave-soak: " << TCHAR_TO_UTF8(*Problem) << "\n";
	}
	return Problems.IsEmpty() ? Run(Options) : BadCommandLine;
}
