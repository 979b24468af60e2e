// The project's Config/DefaultInput.ini chooses the classes of the player input and of the input components.
#include "CorePrinters.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "Headless/ProjectInputSettings.h"
#include "InputTestSupport.h"

namespace
{
	// One ini text and what is expected of it. Both classes are null exactly when Errors is not
	// empty, which lets a test tell a bad setting by a null class.
	struct FSettingsCase
	{
		const char* Label;
		// Null: no file.
		const char* Ini;
		UClass* PlayerInputClass;
		UClass* InputComponentClass;
		// The errors' texts after the file's name.
		TArray<FString> Errors;
	};

	// Settings left out fall back to the plain engine classes without an error, but one bad name
	// voids both: "unknown class" names a valid player input class and still expects null for it.
	TArray<FSettingsCase> SettingsCases()
	{
		return {
			{"enhanced classes", FInputTestProject::EnhancedClasses, UEnhancedPlayerInput::StaticClass(), UEnhancedInputComponent::StaticClass(), {}},
			{"no file", nullptr, UPlayerInput::StaticClass(), UInputComponent::StaticClass(), {}},
			{"no setting", "[/Script/Engine.InputSettings]\n; nothing set\n[/Script/Engine.Engine]\nSomething=1\n", UPlayerInput::StaticClass(),
				UInputComponent::StaticClass(), {}},
			{"unknown class",
				"[/Script/Engine.InputSettings]\nDefaultPlayerInputClass=/Script/EnhancedInput.EnhancedPlayerInput\n"
				"DefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponnet\n",
				nullptr, nullptr,
				{TEXT(": [/Script/Engine.InputSettings] DefaultInputComponentClass: no input component class "
					  "'/Script/EnhancedInput.EnhancedInputComponnet'")}},
			{"not a player input", "[/Script/Engine.InputSettings]\nDefaultPlayerInputClass=/Script/EnhancedInput.EnhancedInputComponent\n", nullptr,
				nullptr,
				{TEXT(": [/Script/Engine.InputSettings] DefaultPlayerInputClass: '/Script/EnhancedInput.EnhancedInputComponent' is not a player "
					  "input class (a UPlayerInput)")}},
			{"bad line", "DefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponent\n", nullptr, nullptr,
				{TEXT(":1: a line outside any [Section]")}},
		};
	}
}

TEST(InputSettings, TheProjectsDefaultInputIniNamesTheClassesOrSaysWhatIsWrong)
{
	for (const FSettingsCase& Case : SettingsCases())
	{
		SCOPED_TRACE(Case.Label);
		// Must come before the read, since constructing it makes its folder the running project's.
		// It lives for one pass of the loop, so no ini text carries over into the next case.
		const FInputTestProject Project(Case.Ini);
		EXPECT_EQ(FProjectInputSettings::GetFilename(), Project.GetIniFilename());
		FProjectInputSettings Settings;
		TArray<FString> Errors;
		EXPECT_EQ(FProjectInputSettings::Read(Settings, Errors), Case.Errors.IsEmpty());
		TArray<FString> Expected;
		for (const FString& Error : Case.Errors)
		{
			// The folder differs from one FInputTestProject to the next, so the table holds just
			// the part after the path. For "bad line" the full text is the ini path followed by
			// ":1: a line outside any [Section]".
			Expected.Add(Project.GetIniFilename() + Error);
		}
		EXPECT_EQ(Errors, Expected);
		EXPECT_EQ(*Settings.PlayerInputClass, Case.PlayerInputClass);
		EXPECT_EQ(*Settings.InputComponentClass, Case.InputComponentClass);
	}
}

TEST(InputSettings, APossessedPawnGetsTheProjectsInputComponentAndBindsOnlyOnAnEnhancedOne)
{
	for (const FSettingsCase& Case : SettingsCases())
	{
		SCOPED_TRACE(Case.Label);
		const FInputTestProject Project(Case.Ini);
		// The capture has to exist before StartPlay, or errors logged while play starts would be
		// missed. Destruction runs in reverse, so the world goes first and the project folder
		// last.
		FLogCapture Log;
		FTestWorld World;
		World.StartPlay(AInputTestGameMode::StaticClass());
		const APlayerController* Controller = World->GetFirstPlayerController();
		ASSERT_NE(Controller, nullptr);
		const AInputTestPawn* Pawn = Controller->GetPawn<AInputTestPawn>();
		ASSERT_NE(Pawn, nullptr);
		// A bad setting still leaves a controller and a possessed pawn, as the asserts above
		// require; it is just the input objects that are missing.
		if (!Case.InputComponentClass)
		{
			// Nothing is made of a bad setting, and each time it is read the errors are logged.
			EXPECT_EQ(Controller->PlayerInput, nullptr);
			EXPECT_EQ(Controller->InputComponent, nullptr);
			EXPECT_EQ(Pawn->InputComponent, nullptr);
			EXPECT_EQ(Pawn->SetupCalls, 0);
			// Indexing is sound here because the cases with a null class all list one error.
			const FString Error = Project.GetIniFilename() + Case.Errors[0];
			EXPECT_TRUE(Log.GetLines().ContainsByPredicate([&Error](const FLogCapture::FLine& Line) {
				return Line.Verbosity == ELogVerbosity::Error && Line.Text.Contains(Error);
			})) << "not logged: " << TCHAR_TO_UTF8(*Error);
			// The checks below dereference the player input and the components, which are null in
			// this case.
			continue;
		}
		// A missing file or an absent setting is a normal configuration, so it must not even warn.
		EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 0);
		ASSERT_NE(Controller->PlayerInput, nullptr);
		EXPECT_EQ(Controller->PlayerInput->GetClass(), Case.PlayerInputClass);
		ASSERT_NE(Controller->InputComponent, nullptr);
		EXPECT_EQ(Controller->InputComponent->GetClass(), Case.InputComponentClass);
		ASSERT_NE(Pawn->InputComponent, nullptr);
		EXPECT_EQ(Pawn->InputComponent->GetClass(), Case.InputComponentClass);
		EXPECT_EQ(Pawn->SetupCalls, 1);
		EXPECT_EQ(Pawn->SetupComponent, Pawn->InputComponent);
		const UEnhancedInputComponent* Enhanced = Cast<UEnhancedInputComponent>(Pawn->InputComponent);
		// The pawn binds Triggered and Completed, hence 2. On a plain UInputComponent the cast
		// gives null, the pawn's setup returns early, and both sides are 0.
		EXPECT_EQ(Enhanced ? Enhanced->GetActionEventBindings().Num() : 0, Case.InputComponentClass == UEnhancedInputComponent::StaticClass() ? 2 : 0);
	}
}
