/*
 * Runs game play in a test world against the content of a small test project. Constructing the
 * object mounts that content and makes the project the running one; StartPlay then lays out the
 * level, begins play and fills Controller and Pawn, which are null until then. Input arrives
 * either as an injected action value or as a key sent through the world's driver, and a world step
 * follows so that a frame takes it in.
 */
#include "PlayerPlay.h"
#include "ContentLoader.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "Misc/Paths.h"
#include "PlayerFixtures.h"
#include <gtest/gtest.h>

namespace
{
	const FString ProjectDir(TEXT(MOSSGRAVE_PLAYER_TEST_PROJECT));

	void MountContentOnce()
	{
		// The static initializer mounts once per process. A failure is remembered too: the errors
		// are listed for the first test only, but the assertion below fails for each later one.
		static const bool bMounted = [] {
			TArray<FContentError> Errors;
			const bool bOk = FContentLoader::Get().Mount(TEXT("/Game/PlayerTests/"), ProjectDir / TEXT("Content"), Errors);
			for (const FContentError& Error : Errors)
			{
				ADD_FAILURE() << TCHAR_TO_UTF8(*Error.ToString());
			}
			return bOk;
		}();
		ASSERT_TRUE(bMounted);
	}
}

FPlayerPlay::FPlayerPlay(float FixedDeltaSeconds)
	: World(FixedDeltaSeconds)
{
	MountContentOnce();
	FPaths::SetProjectFilePath(ProjectDir / TEXT("PlayerTests.uproject"));
}

FPlayerPlay::~FPlayerPlay()
{
	// The project path is process-wide state, so it is cleared for whatever test runs next.
	FPaths::SetProjectFilePath(FString());
}

UClass* FPlayerPlay::ContentClass(const TCHAR* Asset)
{
	return LoadClass<UObject>(nullptr, *FString::Printf(TEXT("/Game/PlayerTests/%s.%s_C"), Asset, Asset));
}

UInputAction* FPlayerPlay::Action(const TCHAR* Asset)
{
	return LoadObject<UInputAction>(nullptr, *(FString(TEXT("/Game/PlayerTests/")) + Asset));
}

void FPlayerPlay::StartPlay(UClass* GameModeClass, const TFunction<void(UWorld&)>& SpawnPlacedActors)
{
	ASSERT_NE(GameModeClass, nullptr);
	World.StartPlay(GameModeClass, [&SpawnPlacedActors](UWorld& InWorld) {
		InWorld.SpawnActor<AGroundSlab>(FVector(0.0, 0.0, -50.0), FRotator::ZeroRotator);
		InWorld.SpawnActor<APlayerStart>(FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
		if (SpawnPlacedActors)
		{
			SpawnPlacedActors(InWorld);
		}
	});
	Controller = World->GetFirstPlayerController();
	// A fatal assertion returns from this function only, so the calling test carries on, with Pawn
	// still null.
	ASSERT_NE(Controller, nullptr);
	// Null when the game mode's pawn is not an ACharacter; nothing here fails for that.
	Pawn = Controller->GetPawn<ACharacter>();
	World.Step(2);
}

UEnhancedInputLocalPlayerSubsystem* FPlayerPlay::GetInputSubsystem() const
{
	return Controller ? ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Controller->GetLocalPlayer()) : nullptr;
}

void FPlayerPlay::HoldAction(const TCHAR* Asset, const FVector2D& Value, int32 Frames)
{
	UEnhancedInputLocalPlayerSubsystem* Subsystem = GetInputSubsystem();
	ASSERT_NE(Subsystem, nullptr);
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		// An injected value lasts one frame, so it is repeated before each step: Frames = 3 makes
		// three injections and three steps.
		Subsystem->InjectInputForAction(Action(Asset), FInputActionValue(Value));
		World.Step();
	}
}

void FPlayerPlay::TapKey(const FKey& Key)
{
	ASSERT_TRUE(World.GetDriver().PressKey(Key));
	World.Step();
	ASSERT_TRUE(World.GetDriver().ReleaseKey(Key));
	World.Step();
}
