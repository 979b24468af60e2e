/*
 * Plays the demo level without a display and gathers what the checks need into one FArenaRun.
 * PlayArena lists the level's enemies, plays with a callback that examines the world after each
 * frame, then reads the end state and loads the event log the play wrote. Members of game objects
 * are mostly read by their reflected names. A step that fails puts its reason in Error and returns
 * early, so the rest of the run counts only when bPlayed is set, which is the last thing done.
 */
#include "ArenaPlay.h"
#include "Characters/AttributeComponent.h"
#include "Components/PrimitiveComponent.h"
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "Enemy/Enemy.h"
#include "Items/Weapon.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameOfThisProgram.h"
#include "UObject/UnrealType.h"
#include <cstdio>

namespace
{
	// How many fault texts are kept; a fault that lasts would otherwise add one in each frame.
	constexpr size_t FaultsKept = 8;

	const FProperty* FindMember(const UObject& Object, const TCHAR* Name)
	{
		return Object.GetClass()->FindPropertyByName(FName(Name));
	}

	// A reflected number of the object; NaN when it has none of the name.
	double ReadNumber(const UObject& Object, const TCHAR* Name)
	{
		// The cast gives null both for a missing member and for one that is no number, so either
		// reads as NaN.
		const FNumericProperty* Property = CastField<FNumericProperty>(FindMember(Object, Name));
		return Property ? Property->GetFloatingPointPropertyValue(Property->ContainerPtrToValuePtr<void>(&Object)) : std::nan("");
	}

	// A missing member gives a text that says so. It equals no expected value, so it turns up in a
	// failure's message instead of passing unnoticed.
	std::string ReadText(const UObject& Object, const TCHAR* Name)
	{
		const FProperty* Property = FindMember(Object, Name);
		return Property ? std::string(TCHAR_TO_UTF8(*Property->ExportText_InContainer(&Object))) : std::string("(no member ") + TCHAR_TO_UTF8(Name) + ")";
	}

	std::string NameOf(const UObject& Object)
	{
		return TCHAR_TO_UTF8(*Object.GetName());
	}

	// Actors without an attribute component are passed over.
	void CheckAttributes(const AActor& Actor, int32 Frame, FFaults& Faults)
	{
		const UAttributeComponent* Attributes = Actor.FindComponentByClass<UAttributeComponent>();
		if (!Attributes)
		{
			return;
		}
		const TPair<const TCHAR*, const TCHAR*> Ranges[] = {{TEXT("Health"), TEXT("MaxHealth")}, {TEXT("Stamina"), TEXT("MaxStamina")}};
		for (const TPair<const TCHAR*, const TCHAR*>& Range : Ranges)
		{
			const double Value = ReadNumber(*Attributes, Range.Key);
			const double Max = ReadNumber(*Attributes, Range.Value);
			// Negated so that a NaN is a fault too: if a member is renamed, the check complains
			// instead of passing.
			if (!(Value >= 0.0 && Value <= Max))
			{
				char Fault[256];
				std::snprintf(Fault, sizeof(Fault), "frame %d: %s's %s is %g, outside [0, %g]", Frame, NameOf(Actor).c_str(), TCHAR_TO_UTF8(Range.Key), Value, Max);
				Faults.Add(Fault);
			}
		}
	}

	// Validity is tested before the owner is asked for, as a null or collected component must not
	// be called. A component that has no owner or is not registered counts as gone as well.
	bool IsGone(const UPrimitiveComponent* Component)
	{
		const AActor* Owner = IsValid(Component) ? Component->GetOwner() : nullptr;
		return !IsValid(Component) || Component->IsBeingDestroyed() || !Component->IsRegistered() || !IsValid(Owner) || Owner->IsActorBeingDestroyed();
	}

	void CheckOverlaps(const AActor& Actor, int32 Frame, FArenaRun& Run)
	{
		TArray<UPrimitiveComponent*> Primitives;
		Actor.GetComponents(Primitives);
		TArray<UPrimitiveComponent*> Overlapping;
		for (const UPrimitiveComponent* Primitive : Primitives)
		{
			Overlapping.Reset();
			Primitive->GetOverlappingComponents(Overlapping);
			for (const UPrimitiveComponent* Other : Overlapping)
			{
				// Counted even when all is well, so that a check can tell "no faults" from "no
				// overlaps seen".
				++Run.OverlapsLookedAt;
				if (IsGone(Other) || IsGone(Primitive))
				{
					// Only a valid component can be asked for its name and owner; another is
					// described in words.
					Run.OverlapFaults.Add("frame " + std::to_string(Frame) + ": " + NameOf(Actor) + "." + NameOf(*Primitive) + " overlaps "
						+ (IsValid(Other) ? NameOf(*Other) + (Other->GetOwner() ? " of " + NameOf(*Other->GetOwner()) : std::string()) : std::string("a collected component"))
						+ ", which is destroyed");
				}
			}
		}
	}

	// Runs after each frame, as several of its results are about the first frame or each frame in
	// which something held and cannot be recovered at the end.
	void Observe(UWorld& World, int32 Frame, FArenaRun& Run)
	{
		for (const AActor* Actor : World.GetActors())
		{
			if (!IsValid(Actor))
			{
				continue;
			}
			CheckAttributes(*Actor, Frame, Run.AttributeFaults);
			CheckOverlaps(*Actor, Frame, Run);
			// Tried on each actor: one without such a member gives null here and is skipped.
			const FObjectPropertyBase* Equipped = CastField<FObjectPropertyBase>(FindMember(*Actor, TEXT("EquippedWeapon")));
			if (const UObject* Weapon = Equipped ? Equipped->GetObjectPropertyValue(Equipped->ContainerPtrToValuePtr<void>(Actor)) : nullptr)
			{
				// Entries are overwritten but not removed, so a weapon keeps its last wielder
				// after that actor has let go of it or is gone.
				Run.Wielders[NameOf(*Weapon)] = NameOf(*Actor);
			}
			// The count test keeps the first frame in which the enemy was seen dead; without it
			// the number would move on with each frame.
			if (Actor->IsA<AEnemy>() && !Run.EnemyDeadFrame.count(NameOf(*Actor)) && ReadText(*Actor, TEXT("EnemyState")).find("EES_Dead") != std::string::npos)
			{
				Run.EnemyDeadFrame[NameOf(*Actor)] = Frame;
			}
		}
		const APlayerController* Controller = World.GetFirstPlayerController();
		const ACharacter* Player = Controller ? Cast<ACharacter>(Controller->GetPawn()) : nullptr;
		// No sample is stored for a frame without a player character, so sample positions and
		// frame numbers need not agree; look samples up by Frame.
		if (!Player)
		{
			return;
		}
		FPlayerSample Sample;
		Sample.Frame = Frame;
		Sample.Time = World.GetRealTimeSeconds();
		Sample.PickupState = ReadText(*Player, TEXT("PickupState"));
		// -1 marks a character without a movement component, which no real walk speed equals.
		Sample.MaxWalkSpeed = Player->GetCharacterMovement() ? Player->GetCharacterMovement()->MaxWalkSpeed : -1.0;
		if (const UAttributeComponent* Attributes = Player->FindComponentByClass<UAttributeComponent>())
		{
			Sample.Health = ReadNumber(*Attributes, TEXT("Health"));
			Sample.MaxHealth = ReadNumber(*Attributes, TEXT("MaxHealth"));
			Sample.Stamina = ReadNumber(*Attributes, TEXT("Stamina"));
			Sample.MaxStamina = ReadNumber(*Attributes, TEXT("MaxStamina"));
			// The member names serve as the keys of Counts, and the checks look them up by the
			// same spelling.
			for (const TCHAR* Count : {TEXT("PeanutsAmmount"), TEXT("VodkaAmmount"), TEXT("BeerAmmount"), TEXT("RumAmmount")})
			{
				Sample.Counts[TCHAR_TO_UTF8(Count)] = static_cast<int>(ReadNumber(*Attributes, Count));
			}
		}
		Run.PlayerSamples.push_back(Sample);
	}

	void ReadEnd(const UWorld& World, FArenaRun& Run)
	{
		// All enemies are first taken as destroyed, then those still found in the world get their
		// real state. The order matters: the other way round would wipe what was read.
		for (const std::string& Enemy : Run.Enemies)
		{
			Run.EnemyStateAtEnd[Enemy] = "destroyed";
		}
		for (const AActor* Actor : World.GetActors())
		{
			// count() is asked before the entry is written, so actors that are not among the
			// level's enemies add nothing to the map.
			if (IsValid(Actor) && Run.EnemyStateAtEnd.count(NameOf(*Actor)))
			{
				Run.EnemyStateAtEnd[NameOf(*Actor)] = ReadText(*Actor, TEXT("EnemyState"));
			}
		}
		const APlayerController* Controller = World.GetFirstPlayerController();
		const APawn* Player = Controller ? Controller->GetPawn() : nullptr;
		if (Player)
		{
			Run.Player = NameOf(*Player);
			const FArrayProperty* Weapons = CastField<FArrayProperty>(FindMember(*Player, TEXT("WeaponClass")));
			if (Weapons)
			{
				// The cast above proves only that the member is an array. Its memory is then read
				// as an array of weapon classes, so this type must follow the member's if that
				// changes.
				const auto& Classes = *Weapons->ContainerPtrToValuePtr<TArray<TSubclassOf<AWeapon>>>(Player);
				for (const TSubclassOf<AWeapon>& Class : Classes)
				{
					// An empty slot of the array has no class to name.
					if (*Class)
					{
						Run.PlayerWeaponClasses.push_back(NameOf(**Class));
					}
				}
			}
			if (const UAttributeComponent* Attributes = Player->FindComponentByClass<UAttributeComponent>())
			{
				Run.PlayerHealthAtEnd = ReadNumber(*Attributes, TEXT("Health"));
			}
		}
	}
}

// Count goes up for each fault, while only the first FaultsKept texts are stored.
void FFaults::Add(const std::string& Fault)
{
	if (First.size() < FaultsKept)
	{
		First.push_back(Fault);
	}
	++Count;
}

std::string FFaults::Describe() const
{
	// With 20 faults this reads "20 times, the first:" and 8 lines follow; with 3 it reads "3
	// times:" and all are listed.
	std::string Text = std::to_string(Count) + (Count == 1 ? " time" : " times") + (Count > static_cast<int64_t>(First.size()) ? ", the first:\n" : ":\n");
	for (const std::string& Fault : First)
	{
		Text += "    " + Fault + "\n";
	}
	return Text;
}

FArenaRun PlayArena(int32 FramesPerSecond, int32 Seed, const std::string& Label)
{
	FArenaRun Run;
	Run.Label = Label;
	Run.FramesPerSecond = FramesPerSecond;
	Run.Seed = Seed;
	FHeadlessGame& Game = GameOfThisProgram();
	TArray<FString> Errors;
	// The game is shared by the whole program, so only the first play starts it and later ones go
	// on with the one that runs.
	if (!Game.IsStarted() && !Game.Start(MOSSGRAVE_PROJECT_DIR, Errors))
	{
		Run.Error = TCHAR_TO_UTF8(*FString::Join(Errors, TEXT("\n")));
		return Run;
	}
	TArray<FContentError> LoadErrors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(ArenaLevel, LoadErrors);
	if (!Level)
	{
		Run.Error = "the demo level does not load: " + (LoadErrors.IsEmpty() ? std::string() : std::string(TCHAR_TO_UTF8(*LoadErrors[0].ToString())));
		return Run;
	}
	for (const FContentPlacedActor& Placed : Level->PlacedActors)
	{
		// Blueprint classes derived from AEnemy count as well as AEnemy itself. The names come
		// from the level before the play, so an enemy that never appears is still expected.
		if (Placed.Class && Placed.Class->IsChildOf(AEnemy::StaticClass()))
		{
			const std::string Name = TCHAR_TO_UTF8(*Placed.Name.ToString());
			Run.Enemies.push_back(Name);
			// Read from the class's default object, since no actor has been spawned for this play
			// yet.
			if (ReadText(*Placed.Class->GetDefaultObject(), TEXT("bIsHeavyTarget")) == "True")
			{
				Run.HeavyTargets.push_back(Name);
			}
		}
	}

	FPlayOptions Options;
	Options.ProjectDir = MOSSGRAVE_PROJECT_DIR;
	Options.LevelPath = ArenaLevel;
	Options.FramesPerSecond = FramesPerSecond;
	Options.Seed = Seed;
	// An upper limit only, for a script that never finishes; the callback below normally ends the
	// play sooner.
	Options.Frames = static_cast<int64>(LongestPlaySeconds * FramesPerSecond);
	Run.LogFilename = std::string(MOSSGRAVE_TEST_OUTPUT_DIR) + "/" + Label + ".jsonl";
	Options.LogFilename = UTF8_TO_TCHAR(Run.LogFilename.c_str());
	const int32 SettleFrames = static_cast<int32>(SettleSeconds * FramesPerSecond);
	// Returns whether to play on. The frame is observed first, so the last one is sampled too.
	// With the script done at frame 600 and 120 settle frames, it returns true up to 719 and false
	// at 720. Run is captured by reference and must outlive the play.
	const auto AfterFrame = [&Run, SettleFrames](UWorld& World, int32 FramesDone, bool bInputDone) {
		Observe(World, FramesDone, Run);
		// Only the first frame with the input done is kept; taking later ones would push the end
		// ahead for ever.
		if (bInputDone && Run.ScriptDoneFrame < 0)
		{
			Run.ScriptDoneFrame = FramesDone;
		}
		return Run.ScriptDoneFrame < 0 || FramesDone < Run.ScriptDoneFrame + SettleFrames;
	};
	const EPlayOutcome Outcome = Game.Play(Options, Run.Summary, Errors, nullptr, AfterFrame);
	if (Outcome != EPlayOutcome::Played)
	{
		Run.Error = TCHAR_TO_UTF8(*FString::Join(Errors, TEXT("\n")));
		return Run;
	}
	// The play itself went well but reached the frame limit first, so its outcome would say
	// nothing about the whole script.
	if (Run.ScriptDoneFrame < 0)
	{
		Run.Error = "the input script did not finish in " + std::to_string(LongestPlaySeconds) + " s: " + TCHAR_TO_UTF8(*Run.Summary.ToString());
		return Run;
	}
	// Needs the world as the play left it, so it comes before anything that could replace that
	// world.
	ReadEnd(*Game.GetWorld(), Run);
	std::string LogError;
	if (!Run.Log.Load(Run.LogFilename, LogError))
	{
		Run.Error = LogError;
		return Run;
	}
	// Set only when the play, the end state and the log are all in.
	Run.bPlayed = true;
	return Run;
}
