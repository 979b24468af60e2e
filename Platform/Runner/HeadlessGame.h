#pragma once

#include "CoreMinimal.h"
#include "Misc/ConfigCacheIni.h"
#include "PlayOptions.h"
#include "PlayOutcome.h"
#include "PlaySummary.h"
#include "Templates/SubclassOf.h"

class AGameModeBase;
class UContentLevel;
class UWorld;

// The headless game: mounts a project's content at "/Game/", reads its engine configuration, starts the
// engine with the project's folder as the project's (where it reads the input settings), and plays a level
// in fixed frames with the random source seeded and the level's input script fed in at its times, the
// world's event log written as JSON lines. The engine starts once per process, so one game serves one
// project.
class FHeadlessGame
{
public:
	// Frames stepped so far of the play's total, a few times a play.
	using FProgress = TFunction<void(const FString& LevelPath, int32 FramesDone, int32 Frames)>;
	// After every frame, with the world, the frames stepped so far and whether the input (the level's script
	// or the recording) has all gone in; returning false ends the play after that frame (the summary counts
	// the frames played; a recording made meanwhile keeps the frames asked for in its header).
	using FFrameObserver = TFunction<bool(UWorld& World, int32 FramesDone, bool bInputDone)>;

	FHeadlessGame() = default;
	~FHeadlessGame();

	FHeadlessGame(const FHeadlessGame&) = delete;
	FHeadlessGame& operator=(const FHeadlessGame&) = delete;

	// Content is mounted before the engine starts, because class default objects look it up while they are
	// made. False, with every error, if the content or the configuration is bad; the engine is not started then.
	bool Start(const FString& ProjectDir, TArray<FString>& OutErrors);
	bool IsStarted() const { return bStarted; }

	// Starts the engine if need be, loads the level, starts play and steps it, with the level's input script
	// or a recording's input (which decides the level, seed, rate and frames not asked for), recording what
	// goes in when asked. Anything but Played leaves no world behind, with every error in OutErrors.
	EPlayOutcome Play(const FPlayOptions& AskedOptions, FPlaySummary& OutSummary, TArray<FString>& OutErrors, const FProgress& Progress = nullptr,
		const FFrameObserver& AfterFrame = nullptr);

	// The world of the last play, kept as it ended until the next play or Stop; null before.
	UWorld* GetWorld() const { return World; }

	// Tears the last play's world down and shuts the engine down.
	void Stop();

private:
	TSubclassOf<AGameModeBase> FindGameMode(const UContentLevel& Level, TArray<FString>& OutErrors) const;
	FString FindDefaultMap(TArray<FString>& OutErrors) const;
	void DestroyWorld();

	FString ConfigFilename;
	FConfigFile Config;
	UWorld* World = nullptr;
	bool bStarted = false;
};
