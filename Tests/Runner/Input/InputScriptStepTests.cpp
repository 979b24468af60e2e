// The input script's steps through the runner's own play: repeats and waits on conditions, timed in seconds
// at any frame rate, their time-outs noted; and the steps' fields checked as the level loads.
#include "ContentLoader.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "HeadlessGame.h"
#include "InputProjectGame.h"
#include "ScriptPawn.h"
#include "ScriptTarget.h"
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{
	const TCHAR* const StepsLevel = TEXT("/Game/Maps/L_Steps.L_Steps");

	// What one play leaves behind, copied out of the world and the log so that the checks need
	// neither.
	struct FStepsPlay
	{
		FPlaySummary Summary;
		// The seconds at which the pawn's jump started, from its journal.
		TArray<double> JumpTimes;
		TArray<double> WaveTimes;
		// Starts true so that a play that returns early, with no pawn found, does not pass for one
		// in which the dummy broke.
		bool bDummyLeft = true;
		int32 PostHits = 0;
		std::string Log;
	};

	// Plays the steps level for two and a half seconds at the given rate, then turns the pawn's
	// journal into seconds, looks up the two targets in the world and reads the log back.
	FStepsPlay PlaySteps(FHeadlessGame& Game, int64 FramesPerSecond)
	{
		FPlayOptions Options;
		Options.ProjectDir = MOSSGRAVE_INPUT_PROJECT_DIR;
		Options.LevelPath = StepsLevel;
		Options.FramesPerSecond = FramesPerSecond;
		// Multiplied before it is divided, to keep the half second: 30 fps gives 150 / 2 = 75
		// frames, and 144 gives 360.
		Options.Frames = FramesPerSecond * 5 / 2;
		// Each rate writes a log of its own, such as Steps30.jsonl.
		Options.LogFilename = FString(MOSSGRAVE_TEST_OUTPUT_DIR) / FString::Printf(TEXT("Steps%lld.jsonl"), static_cast<long long>(FramesPerSecond));
		FStepsPlay Played;
		TArray<FString> Errors;
		const EPlayOutcome Outcome = Game.Play(Options, Played.Summary, Errors);
		EXPECT_EQ(Outcome, EPlayOutcome::Played) << TCHAR_TO_UTF8(*FString::Join(Errors, TEXT("\n")));
		// The world is still there after the play, and the pawn is read from it before another
		// play begins.
		const APlayerController* Controller = Game.GetWorld() ? Game.GetWorld()->GetFirstPlayerController() : nullptr;
		const AScriptPawn* Pawn = Controller ? Controller->GetPawn<AScriptPawn>() : nullptr;
		if (!Pawn)
		{
			// ASSERT macros return without a value and so cannot be used in a function that
			// returns one; this notes the failure and lets the caller go on.
			ADD_FAILURE() << "no script pawn";
			return Played;
		}
		for (const FString& Entry : Pawn->Journal)
		{
			FString What;
			FString Frame;
			// An entry such as "JumpStarted 15" becomes the name and the frame.
			Entry.Split(TEXT(" "), &What, &Frame);
			// Frame 15 at 30 fps is 0.5 seconds, which makes plays at different rates comparable.
			const double Seconds = std::stod(TCHAR_TO_UTF8(*Frame)) / static_cast<double>(FramesPerSecond);
			// The entries for the end of a jump or a wave are passed over.
			if (What == TEXT("JumpStarted") || What == TEXT("WaveStarted"))
			{
				(What == TEXT("JumpStarted") ? Played.JumpTimes : Played.WaveTimes).Add(Seconds);
			}
		}
		// Cleared only now that the world can be searched; the loop sets it again if the dummy is
		// found standing.
		Played.bDummyLeft = false;
		for (TActorIterator<AScriptTarget> It(Game.GetWorld()); It; ++It)
		{
			// An actor on its way out may still turn up in the walk, so one being destroyed counts
			// as gone.
			Played.bDummyLeft |= It->GetFName() == FName(TEXT("Dummy")) && !It->IsActorBeingDestroyed();
			// Other targets leave the count as it was, so the order of the walk does not matter.
			Played.PostHits = It->GetFName() == FName(TEXT("Post")) ? It->Hits : Played.PostHits;
		}
		std::ifstream File(TCHAR_TO_UTF8(*Options.LogFilename));
		// The whole log in one string, to be searched for complete records.
		Played.Log.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
		return Played;
	}
}

TEST(InputScriptSteps, RepeatsAndWaitsFollowTheirConditionsInSecondsAtAnyFrameRate)
{
	FHeadlessGame& Game = InputProjectGame();
	// The rates are played one after another by the same game, so each play also has to start
	// afresh from the level.
	for (const int64 FramesPerSecond : {30, 60, 144})
	{
		SCOPED_TRACE(FramesPerSecond);
		const double Frame = 1.0 / static_cast<double>(FramesPerSecond);
		const FStepsPlay Played = PlaySteps(Game, FramesPerSecond);
		// Three presses a quarter of a second apart break the dummy; then half a second's wait and the wave; the
		// wait for the post to go times out half a second later, and the repeat while it is struck presses twice
		// before its own time-out.
		ASSERT_EQ(Played.JumpTimes.Num(), 5) << TCHAR_TO_UTF8(*Played.Summary.ToString());
		// The last two are 0.2 seconds apart. With a time-out of 0.3 the repeat that starts at 1.6
		// is over at 1.9, before a third press would be due at 2.0.
		const double Expected[] = {0.0, 0.25, 0.5, 1.6, 1.8};
		for (int32 Index = 0; Index < 5; ++Index)
		{
			// The slack is counted in frames because steps can only act on a frame: three frames
			// are 0.1 seconds at 30 fps and about 0.02 at 144.
			EXPECT_NEAR(Played.JumpTimes[Index], Expected[Index], 3.0 * Frame + 1e-9) << "jump " << Index;
		}
		ASSERT_EQ(Played.WaveTimes.Num(), 1);
		EXPECT_NEAR(Played.WaveTimes[0], 1.0, 3.0 * Frame + 1e-9);
		EXPECT_FALSE(Played.bDummyLeft);
		// Each jump hits all the targets there are, so the post also takes the three hits that
		// break the dummy: 3 + 2 = 5.
		EXPECT_EQ(Played.PostHits, 5);

		// Each text opens with the pointer to its entry in the level's script, counted from 0, and
		// the order is that in which the steps timed out.
		const TArray<FString> Failures{TEXT("/inputScript/6: wait until an actor tagged 'Post' is gone timed out after 0.5 s"),
			TEXT("/inputScript/7: repeat SpaceBar while 'Post' exists timed out after 0.3 s")};
		EXPECT_EQ(Played.Summary.ScriptFailures, Failures);
		// This step is still waiting when the frames run out, so it is reported as pending and is
		// not among the failures.
		EXPECT_EQ(Played.Summary.ScriptPending, FString(TEXT("wait until a ScriptTarget exists (/inputScript/8)")));
		EXPECT_NE(Played.Summary.ToString().Find(TEXT("input script: did not finish: 2 steps failed")), INDEX_NONE) << TCHAR_TO_UTF8(*Played.Summary.ToString());
		for (const FString& Failure : Failures)
		{
			// The match runs through the closing brace, so the record must hold this text and no
			// location, with its slashes and single quotes written unescaped.
			const std::string Record = std::string("\"actor\":null,\"kind\":\"InputScript\",\"values\":{\"text\":\"") + TCHAR_TO_UTF8(*Failure) + "\"}";
			EXPECT_NE(Played.Log.find(Record), std::string::npos) << Record << "\n" << Played.Log;
		}
	}
}

namespace
{
	// One faulty script entry with the place and the reason that the loader has to report for it.
	struct FBadStep
	{
		const char* Entry;
		const TCHAR* Pointer;
		// The start of the reason.
		const TCHAR* Reason;
	};

	// Puts the entry alone into the script of a small level, so its pointer always begins with
	// /inputScript/0. Dummy is the only placed actor, which makes any other name, such as Nobody,
	// a fault.
	std::string LevelWith(const std::string& Entry)
	{
		return R"({ "kind": "Level", "version": 1, "actors": [
			{ "name": "Dummy", "class": "/Script/RunnerInputTests.ScriptTarget", "properties": { "HitsToBreak": 3 } } ],
			"inputScript": [ )" + Entry + " ] }";
	}
}

TEST(InputScriptSteps, EachBadFieldOfAStepIsAnErrorAtItsPointer)
{
	FHeadlessGame& Game = InputProjectGame();
	TArray<FString> StartErrors;
	// The loader needs a running engine to resolve classes and properties. The engine starts once
	// per process, so Start is called only if no earlier test has done it.
	ASSERT_TRUE(Game.IsStarted() || Game.Start(MOSSGRAVE_INPUT_PROJECT_DIR, StartErrors)) << TCHAR_TO_UTF8(*FString::Join(StartErrors, TEXT("\n")));
	// Each entry has a single fault. A field that is missing, or fields that clash, are reported
	// at the object that holds them, as in /inputScript/0 for a lacking timeOut; a bad value or an
	// unknown field is reported at the field itself, as in /inputScript/0/timeOut for a value of
	// 0.
	const FBadStep Cases[] = {
		{R"({"step": "run"})", TEXT("/inputScript/0/step"), TEXT("unknown step 'run' (steps: walkTo, face, wait, repeat)")},
		{R"({"step": "walkTo", "target": {"name": "Dummy"}, "within": 50})", TEXT("/inputScript/0"), TEXT("missing field 'timeOut'")},
		{R"({"step": "walkTo", "target": {"name": "Nobody"}, "within": 50, "timeOut": 1})", TEXT("/inputScript/0/target/name"),
			TEXT("no placed actor named 'Nobody' in this level")},
		{R"({"step": "walkTo", "target": {"name": "Dummy", "tag": "Post"}, "within": 50, "timeOut": 1})", TEXT("/inputScript/0/target"),
			TEXT("a target names one of 'name' (a placed actor), 'class' or 'tag'")},
		{R"({"step": "face", "target": {"class": "/Script/RunnerInputTests.Nope"}, "timeOut": 1})", TEXT("/inputScript/0/target/class"),
			TEXT("no such class: '/Script/RunnerInputTests.Nope'")},
		{R"({"step": "walkTo", "target": {"name": "Dummy"}, "within": -5, "timeOut": 1})", TEXT("/inputScript/0/within"),
			TEXT("a distance (centimetres) is more than 0, not -5.0")},
		{R"({"step": "walkTo", "target": {"name": "Dummy"}, "within": 5, "timeOut": 0})", TEXT("/inputScript/0/timeOut"),
			TEXT("a time-out (seconds) is more than 0, not 0.0")},
		{R"({"step": "walkTo", "target": {"name": "Dummy"}, "within": 5, "timeOut": 1, "moveKey": "MouseX"})", TEXT("/inputScript/0/moveKey"),
			TEXT("'MouseX' is an axis: this step presses a button")},
		{R"({"step": "face", "target": {"name": "Dummy"}, "timeOut": 1, "lookKey": "W"})", TEXT("/inputScript/0/lookKey"),
			TEXT("'W' is not a 2D axis: the view turns with one, such as Mouse2D")},
		{R"({"step": "face", "target": {"name": "Dummy"}, "timeOut": 1, "tolerance": 200})", TEXT("/inputScript/0/tolerance"),
			TEXT("a tolerance of 180 degrees or more is any direction")},
		{R"({"step": "face", "target": {"name": "Dummy"}, "timeOut": 1, "speed": 3})", TEXT("/inputScript/0/speed"), TEXT("unknown field 'speed'")},
		{R"({"step": "wait", "seconds": 1, "until": {"gone": {"name": "Dummy"}}, "timeOut": 1})", TEXT("/inputScript/0"),
			TEXT("a wait is for 'seconds' or 'until' a condition (with a 'timeOut'): one of the two")},
		{R"({"step": "wait", "until": {"gone": {"name": "Dummy"}}})", TEXT("/inputScript/0"), TEXT("missing field 'timeOut'")},
		{R"({"step": "wait", "until": {"gone": {"name": "Dummy"}, "exists": {"tag": "Post"}}, "timeOut": 1})", TEXT("/inputScript/0/until"),
			TEXT("a condition is one of 'gone', 'exists' or 'actor' (with a property test)")},
		{R"({"step": "wait", "until": {"actor": {"name": "Dummy"}, "property": "Hitz", "atLeast": 1}, "timeOut": 1})",
			TEXT("/inputScript/0/until/property"), TEXT("unknown name: AScriptTarget has no property 'Hitz'")},
		{R"({"step": "wait", "until": {"actor": {"name": "Dummy"}, "property": "Hits"}, "timeOut": 1})", TEXT("/inputScript/0/until"),
			TEXT("a property test compares with one of 'equals', 'notEquals', 'atMost' or 'atLeast'")},
		{R"({"step": "wait", "until": {"actor": {"name": "Dummy"}, "property": "Hits", "equals": "three"}, "timeOut": 1})",
			TEXT("/inputScript/0/until/equals"), TEXT("'Hits' (IntProperty) is a number: it compares with a number")},
		{R"({"step": "wait", "until": {"actor": {"name": "Dummy"}, "property": "bStruck", "atMost": 1}, "timeOut": 1})",
			TEXT("/inputScript/0/until/atMost"), TEXT("'bStruck' (BoolProperty) is not a number: it compares with 'equals' or 'notEquals'")},
		{R"({"step": "wait", "until": {"actor": {"name": "Dummy"}, "property": "State", "equals": "Shattered"}, "timeOut": 1})",
			TEXT("/inputScript/0/until/equals"), TEXT("no value 'Shattered' in EScriptTargetState (values: Standing, Broken)")},
		{R"({"step": "wait", "until": {"actor": {"name": "Dummy"}, "property": "Hits.Count", "atMost": 1}, "timeOut": 1})",
			TEXT("/inputScript/0/until/property"), TEXT("'Hits' (IntProperty) is not an object property")},
		{R"({"step": "wait", "until": {"actor": {"name": "Dummy", "where": {"property": "Hits", "atLeast": 1}}, "property": "Hits", "atLeast": 1}, "timeOut": 1})",
			TEXT("/inputScript/0/until/actor/where"), TEXT("the condition's property test is the actor's: give no 'where' here")},
		{R"({"step": "wait", "until": {"exists": {"tag": "Post", "where": {"property": "Hits..", "atLeast": 1}}}, "timeOut": 1})",
			TEXT("/inputScript/0/until/exists/where/property"), TEXT("'Hits..' is no path of properties")},
		{R"({"step": "repeat", "key": "Mouse2D", "every": 1, "while": {"exists": {"name": "Dummy"}}, "timeOut": 1})", TEXT("/inputScript/0/key"),
			TEXT("'Mouse2D' is an axis: this step presses a button")},
		{R"({"step": "repeat", "key": "SpaceBar", "every": 0, "while": {"exists": {"name": "Dummy"}}, "timeOut": 1})", TEXT("/inputScript/0/every"),
			TEXT("a repeat's period (seconds) is more than 0, not 0.0")},
		{R"({"step": "repeat", "key": "SpaceBar", "every": 1, "timeOut": 1})", TEXT("/inputScript/0"), TEXT("missing field 'while'")},
		{R"({"step": "repeat", "key": "SpaceBar", "every": 1, "while": {"exists": {"name": "Dummy"}}, "face": {"name": "Nobody"}, "timeOut": 1})",
			TEXT("/inputScript/0/face/name"), TEXT("no placed actor named 'Nobody' in this level")},
		{R"({"step": "repeat", "key": "SpaceBar", "every": 1, "while": {"exists": {"name": "Dummy"}}, "turnRate": 90, "timeOut": 1})",
			TEXT("/inputScript/0/turnRate"), TEXT("unknown field 'turnRate'")},
		{R"({"time": 1, "after": 1, "key": "W", "event": "pressed"})", TEXT("/inputScript/0"),
			TEXT("an entry is at a 'time' from play start or 'after' the entry above, not both")},
		{R"({"after": -1, "key": "W", "event": "pressed"})", TEXT("/inputScript/0/after"), TEXT("'after' is seconds after the entry above, not negative")},
	};
	const FString PackagePath = TEXT("/Game/Generated/L_BadStep");
	for (const FBadStep& Case : Cases)
	{
		SCOPED_TRACE(Case.Entry);
		TArray<FContentError> Errors;
		// One bad field is enough for the whole level to be refused, so no package comes back.
		EXPECT_EQ(FContentLoader::Get().LoadPackageFromText(PackagePath, TEXT("Generated/L_BadStep.json"), LevelWith(Case.Entry), Errors), nullptr);
		const bool bFound = Errors.ContainsByPredicate([&Case](const FContentError& Error) {
			// Case is asked for because StartsWith ignores it by default. Only the start is
			// compared, so a reason may go on with further detail.
			return Error.File == TEXT("Generated/L_BadStep.json") && Error.Pointer == Case.Pointer && Error.Reason.StartsWith(Case.Reason, ESearchCase::CaseSensitive);
		});
		TArray<FString> Texts;
		for (const FContentError& Error : Errors)
		{
			// Gathered to show what was reported instead when a check below fails.
			Texts.Add(Error.ToString());
		}
		EXPECT_TRUE(bFound) << TCHAR_TO_UTF8(*FString::Join(Texts, TEXT("\n")));
		// A fault must not set off further errors, such as a complaint about a condition whose
		// property is already known to be wrong.
		EXPECT_EQ(Errors.Num(), 1) << "one fault, one error:\n" << TCHAR_TO_UTF8(*FString::Join(Texts, TEXT("\n")));
		// The next case loads a different level under the same path, so this one has to be cleared
		// away first.
		FContentLoader::Get().Unmount(PackagePath);
	}
}
