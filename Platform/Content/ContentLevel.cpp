/*
 * Puts a level's placed actors and player start into a world in passes: a name check, spawning
 * with property import, references, and the player start. Spawned runs parallel to PlacedActors,
 * which is how the reference pass finds an actor by index. Errors are gathered over a whole pass
 * before it is judged, except that an actor the world does not spawn ends the work at once. A
 * failure after the name check destroys the actors spawned so far. MakePlacedActorSpawner wraps
 * this in a function that needs only a world.
 */
#include "ContentLevel.h"
#include "GameFramework/PlayerStart.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "UObject/PropertyImport.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "JsonPointer.h"

DEFINE_LOG_CATEGORY_STATIC(LogContentLevel, Log, All);

UContentLevel::UContentLevel() = default;

bool UContentLevel::SpawnPlacedActors(UWorld& World, TArray<FContentError>& OutErrors) const
{
	// OutErrors may hold earlier entries, so each pass compares counts rather than testing for an
	// empty array.
	const int32 ErrorsBefore = OutErrors.Num();
	for (const FContentPlacedActor& Placed : PlacedActors)
	{
		if (StaticFindObjectFast(nullptr, &World, Placed.Name))
		{
			OutErrors.Add(FContentError{Filename, FJsonPointer::Append(Placed.Pointer, TEXT("name")),
				FString::Printf(TEXT("the world has an object named '%s' already"), *Placed.Name.ToString())});
		}
	}
	if (OutErrors.Num() != ErrorsBefore)
	{
		return false;
	}

	TArray<AActor*> Spawned;
	// Captures Spawned by reference, so it destroys whatever has been added by the time it is
	// called.
	const auto Fail = [&World, &Spawned] {
		for (AActor* Actor : Spawned)
		{
			World.DestroyActor(Actor);
		}
		return false;
	};
	for (const FContentPlacedActor& Placed : PlacedActors)
	{
		// A placed actor's values are in place before its components register, as a loaded level's are.
		FActorSpawnParameters Parameters;
		Parameters.Name = Placed.Name;
		Parameters.bDeferConstruction = true;
		AActor* Actor = World.SpawnActor(Placed.Class, &Placed.Transform, Parameters);
		if (!Actor)
		{
			OutErrors.Add(FContentError{Filename, Placed.Pointer, FString::Printf(TEXT("the world did not spawn '%s'"), *Placed.Name.ToString())});
			return Fail();
		}
		// Added before the import, so that an actor whose properties fail, and which is therefore
		// not finished, is still destroyed by Fail.
		Spawned.Add(Actor);
		const FPropertyImportResult Result = ImportObjectProperties(*Actor, Placed.Properties, EPropertyWriteContext::PlacedInstance);
		for (const FPropertyImportMessage& Message : Result.Errors)
		{
			OutErrors.Add(FContentError{Filename, FJsonPointer::FromPropertyPath(FJsonPointer::Append(Placed.Pointer, TEXT("properties")), Message.Path),
				Message.Reason});
		}
		if (Result.Errors.IsEmpty())
		{
			Actor->FinishSpawning(Placed.Transform);
		}
	}
	if (OutErrors.Num() != ErrorsBefore)
	{
		return Fail();
	}

	// References are written once every actor they may name exists, through the import by object path.
	for (int32 Index = 0; Index < PlacedActors.Num(); ++Index)
	{
		const FContentPlacedActor& Placed = PlacedActors[Index];
		FJsonObject Paths;
		for (const FJsonObject::FField& Field : Placed.References.GetFields())
		{
			const auto PathOf = [this, &Spawned](const FJsonValue& Name) {
				FString Text;
				Name.TryGetString(Text);
				// FName comparison ignores case, so "door" finds an actor named "Door". The index
				// found gives the spawned actor's path; a name that matches no placed actor is
				// passed to the import as it stands.
				const int32 Target = PlacedActors.IndexOfByPredicate([&Text](const FContentPlacedActor& Other) { return Other.Name == FName(*Text); });
				return FJsonValue::MakeString(Target == INDEX_NONE ? Text : Spawned[Target]->GetPathName());
			};
			if (const TArray<FJsonValue>* Names = Field.Value.TryGetArray())
			{
				TArray<FJsonValue> Elements;
				for (const FJsonValue& Name : *Names)
				{
					Elements.Add(PathOf(Name));
				}
				Paths.SetField(Field.Name, FJsonValue::MakeArray(MoveTemp(Elements)));
			}
			else
			{
				Paths.SetField(Field.Name, PathOf(Field.Value));
			}
		}
		const FPropertyImportResult Result = ImportObjectProperties(*Spawned[Index], Paths, EPropertyWriteContext::PlacedInstance);
		for (const FPropertyImportMessage& Message : Result.Errors)
		{
			OutErrors.Add(FContentError{Filename, FJsonPointer::FromPropertyPath(FJsonPointer::Append(Placed.Pointer, TEXT("references")), Message.Path),
				Message.Reason});
		}
	}
	if (OutErrors.Num() != ErrorsBefore)
	{
		return Fail();
	}
	if (bHasPlayerStart && !World.SpawnActor(APlayerStart::StaticClass(), &PlayerStart))
	{
		OutErrors.Add(FContentError{Filename, TEXT("/playerStart"), TEXT("the world did not spawn the player start")});
		return Fail();
	}
	return true;
}

TFunction<void(UWorld&)> UContentLevel::MakePlacedActorSpawner() const
{
	// The function may outlive the level; once the level has been collected, a call does nothing.
	TWeakObjectPtr<const UContentLevel> Level(this);
	return [Level](UWorld& World) {
		TArray<FContentError> Errors;
		if (const UContentLevel* Loaded = Level.Get(); Loaded && !Loaded->SpawnPlacedActors(World, Errors))
		{
			for (const FContentError& Error : Errors)
			{
				UE_LOG(LogContentLevel, Error, TEXT("%s"), *Error.ToString());
			}
		}
	};
}
