#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputTestPawn.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>
#include <string>

// A project folder of the test's own, the running project's while it exists, whose Config/DefaultInput.ini
// holds the text given (no file for none).
class FInputTestProject
{
public:
	static constexpr const char* EnhancedClasses = "[/Script/Engine.InputSettings]\n"
												   "DefaultPlayerInputClass=/Script/EnhancedInput.EnhancedPlayerInput\n"
												   "DefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponent\n";

	explicit FInputTestProject(const char* DefaultInputIni);
	~FInputTestProject();

	FInputTestProject(const FInputTestProject&) = delete;
	FInputTestProject& operator=(const FInputTestProject&) = delete;

	const FString& GetIniFilename() const { return IniFilename; }

private:
	FString Folder;
	FString IniFilename;
};

// Play started in a project with the enhanced input classes: the player's controller, its enhanced player
// input and subsystem, and its AInputTestPawn with an enhanced input component.
class FEnhancedInputTest : public ::testing::Test
{
protected:
	FEnhancedInputTest();
	void SetUp() override;

	static UInputAction* MakeAction(EInputActionValueType ValueType = EInputActionValueType::Boolean);
	static UInputMappingContext* MakeContext();
	FWorldDriver& Driver() { return World.GetDriver(); }

	FInputTestProject Project{FInputTestProject::EnhancedClasses};
	FTestWorld World;
	APlayerController* Controller = nullptr;
	AInputTestPawn* Pawn = nullptr;
	UEnhancedPlayerInput* PlayerInput = nullptr;
	UEnhancedInputLocalPlayerSubsystem* Subsystem = nullptr;
	UEnhancedInputComponent* Input = nullptr;
};

inline std::ostream& operator<<(std::ostream& Stream, const FInputActionValue& Value)
{
	return Stream << TCHAR_TO_UTF8(*Value.ToString());
}
