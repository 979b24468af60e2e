#pragma once

#include "CoreMinimal.h"
#include "ContentInputEvent.h"
#include "ViewSteering.h"

class AActor;
class FInputInjector;

// Plays a level's input script into its world as a tester at the keyboard would, entry after entry. Before
// each frame, the timed inputs whose time (real seconds from play start, or after the entry above) that frame
// reaches go in, in script order; a step acts for as many frames as it takes, through the same keys and axes,
// and ends when its goal is reached or its time-out passes; a time-out, or a step that finds no actor to act
// on, is a note in the event log and the script goes on with the next entry.
class FInputScriptPlayer
{
public:
	explicit FInputScriptPlayer(const TArray<FContentInputEvent>& InScript);

	// Call before each frame the driver steps.
	void BeforeFrame(FInputInjector& Injector);
	bool IsDone() const { return Next >= Script.Num(); }
	// One line for each step that timed out or found nothing to act on.
	const TArray<FString>& GetFailures() const { return Failures; }
	// "walkTo 'Sparring' (/inputScript/4)" of the entry not yet done; empty when the script is done.
	FString DescribePending() const;

private:
	// True once the entry is done; Now is the time the coming frame reaches.
	bool Play(FInputInjector& Injector, const FContentInputEvent& Entry, double Now);
	bool PlayInput(FInputInjector& Injector, const FContentInputEvent& Entry, double Now);
	// WalkTo and Face: false while there is turning or walking left to do.
	bool Steer(FInputInjector& Injector, const FContentInputEvent& Entry);
	bool Repeat(FInputInjector& Injector, const FContentInputEvent& Entry, double Now);
	// A repeat's turn toward its target, while there is one; its going is no failure, the condition decides.
	void FaceWhileRepeating(FInputInjector& Injector, const FContentInputEvent& Entry);
	void Fail(FInputInjector& Injector, const FContentInputEvent& Entry, const FString& Why);
	// Lets go what the step holds.
	void EndStep(FInputInjector& Injector, const FContentInputEvent& Entry);

	TArray<FContentInputEvent> Script;
	int32 Next = 0;
	// When the entry above was done: where an entry's 'after' and a step's time count from.
	double LastDone = 0.0;
	bool bStepBegun = false;
	bool bKeyHeld = false;
	double NextPress = 0.0;
	FViewSteering Steering;
	TArray<FString> Failures;
};
