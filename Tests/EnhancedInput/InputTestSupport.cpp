/*
 * Builds the surroundings the input tests run in: a temporary project folder with its own ini
 * file, and a started world whose input objects are looked up once. The project must be in place
 * before play starts, because the ini decides which input classes are created. The fixture's
 * constructor leaves a pointer null when its lookup fails, and SetUp then reports that as a
 * failure.
 */
#include "InputTestSupport.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

FInputTestProject::FInputTestProject(const char* DefaultInputIni)
{
	static std::atomic<int32> Count{0};
	// The process id keeps test processes running side by side apart, and the counter separates
	// projects within one: the first folder of process 812 ends in "_812_1".
	const std::filesystem::path Path =
		std::filesystem::temp_directory_path() / ("MossgraveInputTests_" + std::to_string(::getpid()) + "_" + std::to_string(++Count));
	std::filesystem::create_directories(Path / "Config");
	Folder = FString(UTF8_TO_TCHAR(Path.string().c_str()));
	IniFilename = Folder / TEXT("Config/DefaultInput.ini");
	if (DefaultInputIni)
	{
		// The stream is a temporary, so the file is flushed and closed by the end of this
		// statement, before anything reads it.
		std::ofstream(TCHAR_TO_UTF8(*IniFilename), std::ios::binary) << DefaultInputIni;
	}
	FPaths::SetProjectFilePath(Folder / TEXT("InputTests.uproject"));
}

FInputTestProject::~FInputTestProject()
{
	FPaths::SetProjectFilePath(FString());
	std::error_code Error;
	// The overload taking an error code reports a failed removal without throwing, which a
	// destructor must not do.
	std::filesystem::remove_all(TCHAR_TO_UTF8(*Folder), Error);
}

FEnhancedInputTest::FEnhancedInputTest()
{
	World.StartPlay(AInputTestGameMode::StaticClass());
	Controller = World->GetFirstPlayerController();
	Pawn = Controller ? Controller->GetPawn<AInputTestPawn>() : nullptr;
	PlayerInput = Controller ? Cast<UEnhancedPlayerInput>(Controller->PlayerInput) : nullptr;
	Subsystem = Controller ? ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Controller->GetLocalPlayer()) : nullptr;
	Input = Pawn ? Cast<UEnhancedInputComponent>(Pawn->InputComponent) : nullptr;
}

void FEnhancedInputTest::SetUp()
{
	// Checked here because a fatal assertion returns from its function and cannot be used in a
	// constructor.
	ASSERT_NE(Pawn, nullptr);
	ASSERT_NE(PlayerInput, nullptr) << "the player input is not of the project's class";
	ASSERT_NE(Subsystem, nullptr);
	ASSERT_NE(Input, nullptr) << "the pawn's input component is not of the project's class";
}

UInputAction* FEnhancedInputTest::MakeAction(EInputActionValueType ValueType)
{
	UInputAction* Action = NewObject<UInputAction>(GetTransientPackage(), UInputAction::StaticClass());
	Action->ValueType = ValueType;
	return Action;
}

UInputMappingContext* FEnhancedInputTest::MakeContext()
{
	return NewObject<UInputMappingContext>(GetTransientPackage(), UInputMappingContext::StaticClass());
}
