/*
 * Turns a set of play options into a finished run of a level and a summary of it. Play settles the
 * options, has Start mount the content and bring the engine up, loads the level, opens the output
 * files and only then creates the world. Its frame loop feeds script or recorded input through an
 * injector ahead of each step, while a tally attached to the world counts event records and hands
 * them to the log file. The world outlives a successful Play; the next play, Stop or the
 * destructor tears it down.
 */
#include "HeadlessGame.h"
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "Engine/World.h"
#include "GameEventTally.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Headless/GameEventJsonLinesSink.h"
#include "Headless/GameEventLog.h"
#include "Headless/ProjectInputSettings.h"
#include "Headless/WorldDriver.h"
#include "InputInjector.h"
#include "InputRecorder.h"
#include "InputRecording.h"
#include "InputReplayPlayer.h"
#include "InputScriptPlayer.h"
#include "LaunchEngineLoop.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/Paths.h"

namespace
{
	const TCHAR* const MapsSettings = TEXT("/Script/EngineSettings.GameMapsSettings");

	void AddPrefixed(const TCHAR* Prefix, const TArray<FString>& Errors, TArray<FString>& OutErrors)
	{
		for (const FString& Error : Errors)
		{
			OutErrors.Add(FString(Prefix) + Error);
		}
	}

	// The recording decides what the options do not; a value asked for that differs from it is an error.
	bool TakeFromRecording(const FInputRecording& Recording, FPlayOptions& Options, TArray<FString>& OutErrors)
	{
		// The caller's array may already hold messages, so success means that this call added
		// none.
		const int32 ErrorsBefore = OutErrors.Num();
		// With a recording made at 60 frames per second, leaving --fps out gives 60, --fps 60
		// passes, and --fps 30 adds an error that names both values. Each option is checked in
		// turn, so one call reports every mismatch.
		const auto Take = [&](bool bGiven, int64& Value, int32 Recorded, const TCHAR* Option, const TCHAR* Field) {
			if (bGiven && Value != Recorded)
			{
				OutErrors.Add(FString::Printf(TEXT("%s:1:/%s: the recording played with %s %d, and %s %lld is asked for"), *Recording.Filename,
					Field, Option, Recorded, Option, static_cast<long long>(Value)));
			}
			Value = Recorded;
		};
		Take(Options.bSeedGiven, Options.Seed, Recording.Seed, TEXT("--seed"), TEXT("seed"));
		Take(Options.bFramesPerSecondGiven, Options.FramesPerSecond, Recording.FramesPerSecond, TEXT("--fps"), TEXT("fps"));
		Take(Options.bFramesGiven, Options.Frames, Recording.Frames, TEXT("--frames"), TEXT("frames"));
		// A level that was asked for is kept here. Play compares it with the recording later, once
		// the level is loaded and its own path is known.
		if (Options.LevelPath.IsEmpty())
		{
			Options.LevelPath = Recording.LevelPath;
		}
		return OutErrors.Num() == ErrorsBefore;
	}

	void AddContentErrors(const TArray<FContentError>& Errors, TArray<FString>& OutErrors)
	{
		for (const FContentError& Error : Errors)
		{
			OutErrors.Add(Error.ToString());
		}
	}

	// Actors of classes Tree, Rock, Tree give (Rock, 1), (Tree, 2).
	TArray<TPair<FString, int32>> CountActorsByClass(const UWorld& World)
	{
		TArray<TPair<FString, int32>> Counts;
		for (AActor* Actor : World.GetActors())
		{
			// IsValid also turns down actors marked as garbage, so those destroyed during play are
			// not counted.
			if (!IsValid(Actor))
			{
				continue;
			}
			const FString ClassName = Actor->GetClass()->GetName();
			TPair<FString, int32>* Count = Counts.FindByPredicate([&ClassName](const TPair<FString, int32>& Entry) { return Entry.Key.Equals(ClassName); });
			if (Count)
			{
				++Count->Value;
			}
			else
			{
				Counts.Add(TPair<FString, int32>(ClassName, 1));
			}
		}
		// Sorting by name makes the result independent of the order in which the world holds its
		// actors.
		Counts.Sort([](const TPair<FString, int32>& A, const TPair<FString, int32>& B) { return A.Key.Compare(B.Key) < 0; });
		return Counts;
	}
}

FHeadlessGame::~FHeadlessGame()
{
	Stop();
}

// Mounting and reading the configuration both run before the error check, so one call reports the
// problems of both. Once started, further calls return true without looking at ProjectDir.
bool FHeadlessGame::Start(const FString& ProjectDir, TArray<FString>& OutErrors)
{
	if (bStarted)
	{
		return true;
	}
	const int32 ErrorsBefore = OutErrors.Num();
	TArray<FContentError> MountErrors;
	FContentLoader::Get().Mount(TEXT("/Game/"), ProjectDir / TEXT("Content"), MountErrors);
	AddContentErrors(MountErrors, OutErrors);
	ConfigFilename = ProjectDir / TEXT("Config/DefaultEngine.ini");
	Config.Read(ConfigFilename, OutErrors);
	if (OutErrors.Num() != ErrorsBefore)
	{
		return false;
	}
	// The engine reads the rest of the project's configuration (Config/DefaultInput.ini) from its folder.
	FPaths::SetProjectFilePath(ProjectDir / TEXT("Mossgrave.uproject"));
	GEngineLoop.PreInit(TEXT(""));
	// Set only after PreInit, so Stop never exits an engine that this game did not start.
	bStarted = true;
	return true;
}

// An empty result means failure, with the reason already in OutErrors. A setting that is present
// but empty counts as missing.
FString FHeadlessGame::FindDefaultMap(TArray<FString>& OutErrors) const
{
	FString MapPath;
	if (!Config.GetString(MapsSettings, TEXT("GameDefaultMap"), MapPath) || MapPath.IsEmpty())
	{
		OutErrors.Add(FString::Printf(TEXT("%s: [%s] sets no GameDefaultMap; name the level to play"), *ConfigFilename, MapsSettings));
	}
	return MapPath;
}

// The level's own override wins over the project-wide setting. Null means that neither gave a
// usable class, and the error has been added.
TSubclassOf<AGameModeBase> FHeadlessGame::FindGameMode(const UContentLevel& Level, TArray<FString>& OutErrors) const
{
	if (Level.GameModeOverride)
	{
		return Level.GameModeOverride;
	}
	FString GameModePath;
	if (!Config.GetString(MapsSettings, TEXT("GlobalDefaultGameMode"), GameModePath) || GameModePath.IsEmpty())
	{
		OutErrors.Add(FString::Printf(TEXT("%s: the level has no game mode and [%s] sets no GlobalDefaultGameMode"), *Level.Filename, MapsSettings));
		return nullptr;
	}
	UClass* GameMode = LoadClass<AGameModeBase>(nullptr, *GameModePath);
	if (!GameMode)
	{
		OutErrors.Add(FString::Printf(TEXT("%s: [%s] GlobalDefaultGameMode: no game mode class '%s'"), *ConfigFilename, MapsSettings, *GameModePath));
	}
	return GameMode;
}

// Checks that need no engine come first, then those that need content, then the output files, so
// the world is made only when little is left that can fail. BadArguments covers the options, the
// recording and the output files; BadContent covers the project, its level and the start of play.
EPlayOutcome FHeadlessGame::Play(const FPlayOptions& AskedOptions, FPlaySummary& OutSummary, TArray<FString>& OutErrors, const FProgress& Progress,
	const FFrameObserver& AfterFrame)
{
	const TArray<FString> Problems = AskedOptions.FindProblems();
	if (!Problems.IsEmpty())
	{
		OutErrors.Append(Problems);
		return EPlayOutcome::BadArguments;
	}
	FPlayOptions Options = AskedOptions;
	FInputRecording Replay;
	const bool bReplay = !Options.ReplayFilename.IsEmpty();
	if (bReplay)
	{
		// Collected apart from OutErrors so that each message can be prefixed with the option it
		// belongs to.
		TArray<FString> ReplayErrors;
		if (!FInputRecording::Load(Options.ReplayFilename, Replay, ReplayErrors) || !TakeFromRecording(Replay, Options, ReplayErrors))
		{
			AddPrefixed(TEXT("--replay: "), ReplayErrors, OutErrors);
			return EPlayOutcome::BadArguments;
		}
	}
	// From here GetWorld returns null until the new world is created below.
	DestroyWorld();
	if (!Start(Options.ProjectDir, OutErrors))
	{
		return EPlayOutcome::BadContent;
	}

	// By now a replay has filled in an empty path from its recording, so the default map is only
	// reached when neither the options nor a recording names a level.
	const FString LevelPath = Options.LevelPath.IsEmpty() ? FindDefaultMap(OutErrors) : Options.LevelPath;
	if (LevelPath.IsEmpty())
	{
		return EPlayOutcome::BadContent;
	}
	TArray<FContentError> LoadErrors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(LevelPath, LoadErrors);
	AddContentErrors(LoadErrors, OutErrors);
	if (!Level)
	{
		return EPlayOutcome::BadContent;
	}
	const TSubclassOf<AGameModeBase> GameMode = FindGameMode(*Level, OutErrors);
	if (!GameMode)
	{
		return EPlayOutcome::BadContent;
	}
	// The engine reads the input settings again as players arrive; a bad file stops the play here instead.
	FProjectInputSettings InputSettings;
	if (!FProjectInputSettings::Read(InputSettings, OutErrors))
	{
		return EPlayOutcome::BadContent;
	}

	if (bReplay)
	{
		TArray<FString> ReplayErrors;
		// Compares the path of the loaded level, not the text of the option, because that path is
		// also what the recorder writes into its header.
		if (!Level->GetPathName().Equals(Replay.LevelPath, ESearchCase::CaseSensitive))
		{
			ReplayErrors.Add(FString::Printf(TEXT("%s:1:/level: the recording played '%s', and '%s' is asked for"), *Replay.Filename, *Replay.LevelPath,
				*Level->GetPathName()));
		}
		if (!ReplayErrors.IsEmpty() || !Replay.ResolveActions(ReplayErrors))
		{
			AddPrefixed(TEXT("--replay: "), ReplayErrors, OutErrors);
			return EPlayOutcome::BadArguments;
		}
	}

	std::unique_ptr<FGameEventJsonLinesSink> LogFile;
	if (!Options.LogFilename.IsEmpty())
	{
		FString Error;
		LogFile = FGameEventJsonLinesSink::Open(Options.LogFilename, Error);
		if (!LogFile)
		{
			OutErrors.Add(FString(TEXT("--log: ")) + Error);
			return EPlayOutcome::BadArguments;
		}
	}
	// Ownership of the sink moves into the tally below. This plain pointer is kept to flush the
	// file and read its error at the end.
	FGameEventJsonLinesSink* LogWriter = LogFile.get();
	std::unique_ptr<FInputRecorder> Recorder;
	if (!Options.RecordFilename.IsEmpty())
	{
		FInputRecording Header;
		Header.LevelPath = Level->GetPathName();
		Header.Seed = static_cast<int32>(Options.Seed);
		Header.FramesPerSecond = static_cast<int32>(Options.FramesPerSecond);
		// The frames asked for, written before the first step; an observer that ends the play
		// early does not change them.
		Header.Frames = static_cast<int32>(Options.Frames);
		FString Error;
		Recorder = FInputRecorder::Open(Options.RecordFilename, Header, Error);
		if (!Recorder)
		{
			OutErrors.Add(FString(TEXT("--record: ")) + Error);
			return EPlayOutcome::BadArguments;
		}
	}

	// Seeded before anything of the level exists, so that every draw of the play follows from the seed.
	FMath::RandInit(static_cast<int32>(Options.Seed));
	World = UWorld::CreateWorld(EWorldType::Game, false);
	const FGameEventTally& Tally = FGameEventLog::AttachSink(*World, std::make_unique<FGameEventTally>(std::move(LogFile)));
	FWorldDriver Driver(World, Options.GetFixedDeltaSeconds());

	TArray<FContentError> SpawnErrors;
	// Placed actors are spawned by the driver while it starts play, so their errors come back
	// through this captured array, not through a return value.
	const auto SpawnPlacedActors = [Level, &SpawnErrors](UWorld& Target) { Level->SpawnPlacedActors(Target, SpawnErrors); };
	FString StartError;
	const bool bPlayStarted = Driver.StartPlay(GameMode, SpawnPlacedActors, StartError);
	AddContentErrors(SpawnErrors, OutErrors);
	// A level whose placed actors had errors is refused even if play did start.
	if (!bPlayStarted || !SpawnErrors.IsEmpty())
	{
		if (!bPlayStarted)
		{
			OutErrors.Add(FString::Printf(TEXT("%s: play did not start: %s"), *LevelPath, *StartError));
		}
		DestroyWorld();
		return EPlayOutcome::BadContent;
	}

	int32 Frames = static_cast<int32>(Options.Frames);
	// A few progress reports, not one a frame.
	const int32 Chunk = FMath::Max(1, (Frames + 3) / 4);
	FInputInjector Injector(Driver, Recorder.get());
	FInputScriptPlayer InputScript(Level->InputScript);
	FInputReplayPlayer ReplayPlayer(Replay.Inputs);
	for (int32 Done = 0; Done < Frames;)
	{
		// Must come before any input of this frame, since the injector stamps this number on what
		// it records. Input ahead of the first step carries frame 0.
		Injector.SetFrame(Done);
		if (bReplay)
		{
			ReplayPlayer.BeforeFrame(Injector, Done);
		}
		else
		{
			InputScript.BeforeFrame(Injector);
		}
		Driver.StepFixed(1);
		++Done;
		if (Progress && (Done % Chunk == 0 || Done == Frames))
		{
			Progress(LevelPath, Done, Frames);
		}
		if (AfterFrame && !AfterFrame(*World, Done, bReplay ? ReplayPlayer.IsDone() : InputScript.IsDone()))
		{
			// Lowering the bound ends the loop and also gives the summary the number of frames
			// really played.
			Frames = Done;
		}
	}

	// Clears whatever an earlier play left in the caller's summary. Failures before this point
	// leave it untouched.
	OutSummary = FPlaySummary();
	OutSummary.LevelPath = LevelPath;
	OutSummary.Frames = Frames;
	OutSummary.FramesPerSecond = static_cast<int32>(Options.FramesPerSecond);
	OutSummary.WorldTimeSeconds = World->GetTimeSeconds();
	OutSummary.Seed = static_cast<int32>(Options.Seed);
	OutSummary.GameModeClass = World->GetAuthGameMode() ? World->GetAuthGameMode()->GetClass()->GetPathName() : FString();
	const APlayerController* Controller = World->GetFirstPlayerController();
	// The controller may be missing or may possess no pawn; the class name is then left empty.
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	OutSummary.PlayerPawnClass = Pawn ? Pawn->GetClass()->GetPathName() : FString();
	OutSummary.ActorsByClass = CountActorsByClass(*World);
	OutSummary.RecordsByKind = Tally.GetCounts();
	OutSummary.Records = Tally.Num();
	OutSummary.LogFilename = Options.LogFilename;
	if (bReplay)
	{
		OutSummary.ReplayFilename = Options.ReplayFilename;
		OutSummary.ReplayedLines = Replay.Inputs.Num();
	}
	else
	{
		OutSummary.ScriptEntries = Level->InputScript.Num();
		OutSummary.ScriptFailures = InputScript.GetFailures();
		OutSummary.ScriptPending = InputScript.DescribePending();
	}
	OutSummary.RecordFilename = Options.RecordFilename;
	OutSummary.RecordedLines = Recorder ? Recorder->Num() : 0;

	// The log ends with the play: tearing the world down later records nothing into it.
	const std::unique_ptr<IGameEventSink> Sink = FGameEventLog::DetachSink(*World);
	// The detached sink is held until this function returns, which keeps LogWriter valid here. The
	// summary is already filled in when a flush fails.
	if (LogWriter && !LogWriter->Flush())
	{
		OutErrors.Add(FString(TEXT("--log: ")) + LogWriter->GetError());
		return EPlayOutcome::BadArguments;
	}
	if (Recorder && !Recorder->Flush())
	{
		OutErrors.Add(FString(TEXT("--record: ")) + Recorder->GetError());
		return EPlayOutcome::BadArguments;
	}
	return EPlayOutcome::Played;
}

// Clearing the pointer lets Play, Stop and the destructor call this in any order, with or without
// a world.
void FHeadlessGame::DestroyWorld()
{
	if (World)
	{
		World->DestroyWorld(false);
		World = nullptr;
	}
}

// The world goes first, while the engine is still running. Clearing bStarted makes a second call,
// such as the destructor's, skip the engine shutdown.
void FHeadlessGame::Stop()
{
	DestroyWorld();
	if (bStarted)
	{
		GEngineLoop.Exit();
		FPaths::SetProjectFilePath(FString());
		bStarted = false;
	}
}
