#pragma once

#include "CoreMinimal.h"
#include "ContentInputEvent.h"

class FWorldDriver;

// Plays a level's input script into its world as a tester at the keyboard would: before each frame, the
// entries whose time (real seconds from play start) that frame reaches go in, in script order. Keys go to the
// first local player through the driver; an action held is injected into that player's enhanced input every
// frame until it is let go. An entry that no player input takes is logged, not dropped in silence.
class FInputScriptPlayer
{
public:
	explicit FInputScriptPlayer(const TArray<FContentInputEvent>& InScript);

	// Call before each frame the driver steps.
	void BeforeFrame(FWorldDriver& Driver);
	bool IsDone() const { return Next >= Script.Num(); }

private:
	void Play(FWorldDriver& Driver, const FContentInputEvent& Entry) const;

	TArray<FContentInputEvent> Script;
	int32 Next = 0;
};
