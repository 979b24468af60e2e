/*
 * Plays a script's entries one at a time against the time that the coming frame will reach.
 * BeforeFrame calls Play until an entry is not done yet, and that entry is tried again on the next
 * frame. Timed inputs go through PlayInput; the other steps share the begin, time-out and end
 * handling in Play, with Steer and Repeat doing the work of a frame. LastDone links the entries:
 * each one that finishes sets the moment from which the next counts.
 */
#include "InputScriptPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Headless/WorldDriver.h"
#include "InputAction.h"
#include "InputInjector.h"
#include "Math/UnrealMathUtility.h"
#include "ScriptActorFinder.h"

namespace
{
	// A frame reaches a time within this much, so that float steps add up to the times they were meant for.
	constexpr double TimeTolerance = 1e-6;
	// Beyond this the move key is let go while the view turns, so that the walk does not lead away.
	constexpr double WalkingConeDegrees = 90.0;

	FString Describe(const FContentInputEvent& Entry)
	{
		switch (Entry.Step)
		{
		case EContentInputStep::WalkTo: return FString(TEXT("walkTo ")) + Entry.Target.Describe();
		case EContentInputStep::Face: return FString(TEXT("face ")) + Entry.Target.Describe();
		case EContentInputStep::Wait:
			return Entry.Condition.bSet ? FString::Printf(TEXT("wait until %s %s"), *Entry.Condition.Actors.Describe(),
											  Entry.Condition.bWhenGone ? TEXT("is gone") : TEXT("exists"))
										: FString(TEXT("wait"));
		case EContentInputStep::Repeat:
			return FString::Printf(TEXT("repeat %s while %s %s"), *Entry.Key.ToString(), *Entry.Condition.Actors.Describe(),
				Entry.Condition.bWhenGone ? TEXT("is gone") : TEXT("exists"));
		case EContentInputStep::Input: break;
		}
		// The script's hold on the action may have run out by now, so a null one is described in
		// words instead of being followed.
		const UInputAction* Action = Entry.Action.Get();
		return Entry.Key.IsValid() ? Entry.Key.ToString() : Action ? Action->GetPathName() : FString(TEXT("an action that is gone"));
	}

	// The heading in degrees in the ground plane, with height left out: from (0, 0) to (0, 100) it
	// is 90.
	double YawToward(const FVector& From, const FVector& To)
	{
		return FMath::RadiansToDegrees(FMath::Atan2(To.Y - From.Y, To.X - From.X));
	}
}

FInputScriptPlayer::FInputScriptPlayer(const TArray<FContentInputEvent>& InScript)
	: Script(InScript)
{
}

FString FInputScriptPlayer::DescribePending() const
{
	return IsDone() ? FString() : FString::Printf(TEXT("%s (%s)"), *Describe(Script[Next]), *Script[Next].Pointer);
}

void FInputScriptPlayer::BeforeFrame(FInputInjector& Injector)
{
	const UWorld* World = Injector.GetDriver().GetWorld();
	if (!World)
	{
		return;
	}
	if (const APlayerController* Controller = World->GetFirstPlayerController())
	{
		Steering.Observe(Controller->GetControlRotation().Yaw);
	}
	// The time at the end of the coming frame: with 1.0 s on the clock and a step of 0.02 s,
	// entries due by 1.02 go in now.
	const double Now = World->GetRealTimeSeconds() + static_cast<double>(Injector.GetDriver().GetFixedDeltaSeconds());
	// Several entries can finish before the same frame. Clearing bStepBegun makes the next step
	// set up its own state instead of taking over this one's.
	while (Next < Script.Num() && Play(Injector, Script[Next], Now))
	{
		++Next;
		bStepBegun = false;
	}
}

bool FInputScriptPlayer::Play(FInputInjector& Injector, const FContentInputEvent& Entry, double Now)
{
	if (Entry.Step == EContentInputStep::Input)
	{
		return PlayInput(Injector, Entry, Now);
	}
	if (!bStepBegun)
	{
		bStepBegun = true;
		bKeyHeld = false;
		// LastDone is not later than this frame, so a repeat's first press is due at once.
		NextPress = LastDone;
	}
	const UWorld& World = *Injector.GetDriver().GetWorld();
	const double Elapsed = Now - LastDone;
	bool bDone = false;
	switch (Entry.Step)
	{
	case EContentInputStep::WalkTo:
	case EContentInputStep::Face: bDone = Steer(Injector, Entry); break;
	case EContentInputStep::Wait:
		bDone = Entry.Condition.bSet ? FScriptActorFinder::Holds(World, Entry.Condition) : Elapsed + TimeTolerance >= Entry.Seconds;
		break;
	case EContentInputStep::Repeat: bDone = Repeat(Injector, Entry, Now); break;
	case EContentInputStep::Input: break;
	}
	// Looked at only if the goal is not reached, so a step that succeeds in its last frame does
	// not fail. A time-out of 0 means no limit; with 1 s and LastDone at 2.0, the step gives up
	// before the frame that reaches 3.0.
	if (!bDone && Entry.TimeOut > 0.0 && Elapsed + TimeTolerance >= Entry.TimeOut)
	{
		Fail(Injector, Entry, FString::Printf(TEXT("timed out after %s s"), *FString::SanitizeFloat(Entry.TimeOut)));
		bDone = true;
	}
	if (bDone)
	{
		// Runs after success, failure and time-out alike, so no key stays down when the script
		// moves on.
		EndStep(Injector, Entry);
		LastDone = Now;
	}
	return bDone;
}

bool FInputScriptPlayer::PlayInput(FInputInjector& Injector, const FContentInputEvent& Entry, double Now)
{
	// With LastDone at 2.0 and a time of 0.5, an 'after' entry is due at 2.5; any other is due at
	// 0.5 from play start, which has passed, so it goes in at once. LastDone does not move back
	// for it.
	const double Due = Entry.bAfterPrevious ? LastDone + Entry.Time : Entry.Time;
	if (Due > Now + TimeTolerance)
	{
		return false;
	}
	// The time it was meant for, not the frame's, so that 'after' entries in a row do not drift by frames.
	LastDone = FMath::Max(LastDone, Due);
	if (Entry.Key.IsValid())
	{
		Injector.InputKey(Entry.Key, Entry.Event, Entry.Value);
	}
	else if (const UInputAction* Action = Entry.Action.Get())
	{
		Injector.InputAction(*Action, Entry.Event, Entry.Value);
	}
	else
	{
		Fail(Injector, Entry, TEXT("its input action is gone"));
	}
	// Done even if the action was gone: the failure is noted and the script goes on.
	return true;
}

bool FInputScriptPlayer::Steer(FInputInjector& Injector, const FContentInputEvent& Entry)
{
	const UWorld& World = *Injector.GetDriver().GetWorld();
	const APlayerController* Controller = World.GetFirstPlayerController();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		Fail(Injector, Entry, TEXT("no player pawn to steer"));
		// True ends the step: the failure is noted once, not again on each frame.
		return true;
	}
	const FVector From = Pawn->GetActorLocation();
	const AActor* Target = FScriptActorFinder::FindNearest(World, Entry.Target, From, Pawn);
	if (!Target)
	{
		Fail(Injector, Entry, TEXT("no such actor"));
		return true;
	}
	const bool bWalk = Entry.Step == EContentInputStep::WalkTo;
	// Measured on the ground only, so a target on a ledge above counts as reached from below.
	if (bWalk && FVector::Dist2D(From, Target->GetActorLocation()) <= Entry.Distance)
	{
		return true;
	}
	const double Error = YawToward(From, Target->GetActorLocation()) - Controller->GetControlRotation().Yaw;
	// Takes the short way round: a target at 170 with the view at -170 gives 340, which unwinds to
	// -20.
	const double Unwound = FMath::UnwindDegrees(Error);
	if (!bWalk && FMath::Abs(Unwound) <= Entry.Tolerance)
	{
		return true;
	}
	// The last argument is the turn that the rate allows in one frame: 180 degrees a second at
	// 0.02 s a frame is 3.6 degrees.
	Steering.Turn(Injector, Entry.LookKey, Unwound, Entry.TurnRate * static_cast<double>(Injector.GetDriver().GetFixedDeltaSeconds()));
	if (bWalk)
	{
		const bool bWalking = FMath::Abs(Unwound) < WalkingConeDegrees;
		// Sends the key only when the state changes: one press starts the walk, and it stays down
		// until the view is too far off or the step ends.
		if (bWalking != bKeyHeld)
		{
			Injector.InputKey(Entry.MoveKey, bWalking ? IE_Pressed : IE_Released);
			bKeyHeld = bWalking;
		}
	}
	return false;
}

bool FInputScriptPlayer::Repeat(FInputInjector& Injector, const FContentInputEvent& Entry, double Now)
{
	// Asked before any key is sent, so a condition that does not hold at the start ends the step
	// without a press. A key still down from the frame before is let go by EndStep.
	if (!FScriptActorFinder::Holds(*Injector.GetDriver().GetWorld(), Entry.Condition))
	{
		return true;
	}
	if (Entry.bFacesTarget)
	{
		FaceWhileRepeating(Injector, Entry);
	}
	// A press is held for one frame, so that the game sees it go down and up.
	if (bKeyHeld)
	{
		// The frame that releases does not press again, so even with a period of 0 the key goes
		// down only on every second frame.
		Injector.InputKey(Entry.Key, IE_Released);
		bKeyHeld = false;
	}
	else if (NextPress <= Now + TimeTolerance)
	{
		Injector.InputKey(Entry.Key, IE_Pressed);
		bKeyHeld = true;
		// Presses that frames too slow for the period missed are not made up for in a burst.
		NextPress = FMath::Max(NextPress + Entry.Seconds, Now);
	}
	return false;
}

void FInputScriptPlayer::FaceWhileRepeating(FInputInjector& Injector, const FContentInputEvent& Entry)
{
	const UWorld& World = *Injector.GetDriver().GetWorld();
	const APlayerController* Controller = World.GetFirstPlayerController();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	const AActor* Target = Pawn ? FScriptActorFinder::FindNearest(World, Entry.Target, Pawn->GetActorLocation(), Pawn) : nullptr;
	if (!Target)
	{
		// Without a target there is no angle to turn by, so the steering is stopped while the
		// presses go on.
		Steering.Stop(Injector);
		return;
	}
	const double Error = YawToward(Pawn->GetActorLocation(), Target->GetActorLocation()) - Controller->GetControlRotation().Yaw;
	Steering.Turn(Injector, Entry.LookKey, FMath::UnwindDegrees(Error), Entry.TurnRate * static_cast<double>(Injector.GetDriver().GetFixedDeltaSeconds()));
}

void FInputScriptPlayer::Fail(FInputInjector& Injector, const FContentInputEvent& Entry, const FString& Why)
{
	// Goes to GetFailures and, as a note, through the injector. It does not end the step; the
	// callers do that.
	const FString Failure = FString::Printf(TEXT("%s: %s %s"), *Entry.Pointer, *Describe(Entry), *Why);
	Failures.Add(Failure);
	Injector.Note(Failure);
}

void FInputScriptPlayer::EndStep(FInputInjector& Injector, const FContentInputEvent& Entry)
{
	if (bKeyHeld)
	{
		// A walk holds its move key and a repeat its own key; the other steps leave bKeyHeld false
		// and have nothing to release.
		Injector.InputKey(Entry.Step == EContentInputStep::WalkTo ? Entry.MoveKey : Entry.Key, IE_Released);
		bKeyHeld = false;
	}
	Steering.Stop(Injector);
}
