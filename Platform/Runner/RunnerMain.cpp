// The headless game: lists a reflected package, or plays a level of the project's content.
#include "CoreMinimal.h"
#include "HeadlessGame.h"
#include "LaunchEngineLoop.h"
#include "PackageListing.h"
#include <iostream>

// These macros keep the engine's strict warning settings from applying to the library's headers.
THIRD_PARTY_INCLUDES_START
#include <CLI/CLI.hpp>
THIRD_PARTY_INCLUDES_END

namespace
{
	// A command line that cannot be parsed exits with the same 2 that a play gives for a bad
	// option value.
	constexpr int BadCommandLine = static_cast<int>(EPlayOutcome::BadArguments);

	// The listing is taken between PreInit and Exit and kept as a string, so it can be printed
	// after the engine has shut down. An unknown package gives an empty listing and exit code 1.
	int ListPackage(const std::string& PackageName)
	{
		GEngineLoop.PreInit(TEXT(""));
		const FString Listing = DescribePackage(FString(PackageName.c_str()));
		GEngineLoop.Exit();
		if (Listing.IsEmpty())
		{
			std::cerr << "mossgrave: --list-package: no package named '" << PackageName << "'\n";
			return 1;
		}
		std::cout << TCHAR_TO_UTF8(*Listing);
		return 0;
	}

	// Progress and errors go to stderr and the summary alone to stdout, so the result can be piped
	// on its own. Errors are printed before the outcome is looked at, and so appear even if the
	// level was played.
	int Play(const FPlayOptions& Options)
	{
		FHeadlessGame Game;
		FPlaySummary Summary;
		TArray<FString> Errors;
		const EPlayOutcome Outcome = Game.Play(Options, Summary, Errors, [](const FString& Level, int32 Done, int32 Frames) {
			std::cerr << "mossgrave play: " << TCHAR_TO_UTF8(*Level) << ": frame " << Done << "/" << Frames << "\n";
		});
		for (const FString& Error : Errors)
		{
			std::cerr << "mossgrave play: " << TCHAR_TO_UTF8(*Error) << "\n";
		}
		if (Outcome != EPlayOutcome::Played)
		{
			std::cerr << "mossgrave play: nothing played (" << Errors.Num() << (Errors.Num() == 1 ? " error" : " errors") << ")\n";
			return static_cast<int>(Outcome);
		}
		std::cout << TCHAR_TO_UTF8(*Summary.ToString());
		return 0;
	}
}

int main(int Argc, char** Argv)
{
	CLI::App App{"Mossgrave headless runner"};
	std::string PackageName;
	App.add_option("--list-package", PackageName, "Print the reflected contents of a package, e.g. /Script/Mossgrave");

	CLI::App* PlayCommand = App.add_subcommand("play", "Play a level of the project's content headlessly in fixed frames");
	std::string LevelPath;
	std::string ProjectDir = MOSSGRAVE_SOURCE_DIR;
	std::string LogFilename;
	std::string RecordFilename;
	std::string ReplayFilename;
	// The options below are bound by reference, so parse writes the numbers straight into this
	// struct and leaves the default where an option is missing. Texts go through std::string,
	// which the parser knows, and become FString after parsing.
	FPlayOptions Options;
	PlayCommand->add_option("level", LevelPath, "The level, e.g. /Game/Maps/Arena.Arena (default: GameDefaultMap of Config/DefaultEngine.ini)");
	PlayCommand->add_option("--seed", Options.Seed, "Seed of the random source")->capture_default_str();
	PlayCommand->add_option("--frames", Options.Frames, "Fixed frames to play")->capture_default_str();
	PlayCommand->add_option("--fps", Options.FramesPerSecond, "Frames per second of play (the fixed step is 1/fps s)")->capture_default_str();
	PlayCommand->add_option("--log", LogFilename, "Write the world's event log to this file, one JSON object a line");
	PlayCommand->add_option("--record", RecordFilename, "Write the input that goes into the play to this file, one JSON object a line");
	PlayCommand->add_option("--replay", ReplayFilename,
		"Play the input of a recording instead of the level's input script (its level, seed, fps and frames unless given)");
	PlayCommand->add_option("--project", ProjectDir, "The project folder with Content/ and Config/")->capture_default_str();

	try
	{
		App.parse(Argc, Argv);
	}
	catch (const CLI::CallForHelp& Help)
	{
		// CallForHelp derives from ParseError, so it must be caught first; exit prints the help
		// text and returns 0.
		return App.exit(Help);
	}
	catch (const CLI::ParseError& Error)
	{
		std::cerr << "mossgrave: " << Error.what() << "\n" << "Run with --help for more information.\n";
		return BadCommandLine;
	}

	const bool bListing = App.count("--list-package") > 0;
	// Equal flags mean that both uses were asked for or neither was; past this test exactly one
	// holds.
	if (bListing == PlayCommand->parsed())
	{
		std::cerr << "mossgrave: " << (bListing ? "--list-package and play are separate uses; give one" : "give --list-package PACKAGE or play")
				  << "\n" << App.help();
		return BadCommandLine;
	}
	if (bListing)
	{
		return ListPackage(PackageName);
	}
	Options.LevelPath = FString(UTF8_TO_TCHAR(LevelPath.c_str()));
	Options.ProjectDir = FString(UTF8_TO_TCHAR(ProjectDir.c_str()));
	Options.LogFilename = FString(UTF8_TO_TCHAR(LogFilename.c_str()));
	Options.RecordFilename = FString(UTF8_TO_TCHAR(RecordFilename.c_str()));
	Options.ReplayFilename = FString(UTF8_TO_TCHAR(ReplayFilename.c_str()));
	// The count tells an explicit --seed 1 from the default 1, which the value alone cannot; a
	// replay treats the two differently.
	Options.bSeedGiven = PlayCommand->count("--seed") > 0;
	Options.bFramesGiven = PlayCommand->count("--frames") > 0;
	Options.bFramesPerSecondGiven = PlayCommand->count("--fps") > 0;
	return Play(Options);
}
