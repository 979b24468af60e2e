/*
 * Turns a level's JSON into a UContentLevel, or into a list of errors and no level. Load reads the
 * world settings, player start, actors and input script in turn, and the helpers report problems
 * to one shared error list and carry on, so a single load can show many mistakes. Actors are read
 * completely before the script and before any reference is checked, because both look names up in
 * the finished list. Only when the error count has not grown is the level object created and
 * filled.
 */
#include "LevelContent.h"
#include "ContentAsset.h"
#include "ContentErrorList.h"
#include "ContentLevel.h"
#include "ContentLoader.h"
#include "ContentObjectReader.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "InputScriptContent.h"
#include "JsonPointer.h"
#include "UObject/Package.h"
#include "UObject/PropertyImport.h"
#include "UObject/PropertyWriteRule.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	using EPresence = FContentObjectReader::EPresence;

	// The name as C++ spells it, prefix included: the class "Actor" is shown as "AActor".
	FString ClassNameOf(const UClass& Class)
	{
		return Class.GetPrefixCPP() + Class.GetName();
	}

	// A native class path or a Blueprint's asset path, of a subclass of Base.
	UClass* ResolveClass(const FString& Path, UClass* Base, const FString& Pointer, FContentErrorList& Errors)
	{
		UClass* Class = nullptr;
		// A Blueprint is written without its object name, which is rebuilt here:
		// "/Game/Props/BP_Door" loads "/Game/Props/BP_Door.BP_Door_C", the class generated from
		// the asset. A path that already has a dot goes to the other branch as it stands.
		if (Path.StartsWith(TEXT("/Game/")) && !Path.Contains(TEXT(".")))
		{
			FString Directory;
			FString AssetName;
			Path.Split(TEXT("/"), &Directory, &AssetName, ESearchCase::IgnoreCase, ESearchDir::FromEnd);
			Class = static_cast<UClass*>(
				FContentLoader::Get().LoadReferencedAsset(Path + TEXT(".") + AssetName + TEXT("_C"), UClass::StaticClass(), Pointer, Errors));
			// No error is added here, unlike in the branch below, because the loader was handed
			// Pointer and Errors.
			if (!Class)
			{
				return nullptr;
			}
		}
		else
		{
			// The load's own warning is silenced, since a miss is reported below at the field that
			// named the class.
			Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
			if (!Class)
			{
				Errors.Add(Pointer, FString::Printf(TEXT("no such class: '%s'"), *Path));
				return nullptr;
			}
		}
		if (!Class->IsChildOf(Base))
		{
			Errors.Add(Pointer, FString::Printf(TEXT("not a subclass: '%s' (%s) is not a subclass of %s"), *Path, *ClassNameOf(*Class), *ClassNameOf(*Base)));
			return nullptr;
		}
		// An abstract class cannot be instantiated, and CheckInstanceProperties creates an object
		// of each resolved actor class.
		if (Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Errors.Add(Pointer, FString::Printf(TEXT("'%s' is abstract"), *Path));
			return nullptr;
		}
		return Class;
	}

	bool ReadTransform(FContentObjectReader& Reader, FTransform& OutTransform)
	{
		// The starting values make up the identity transform: no offset, no turn and a scale of
		// one.
		FVector Location = FVector::ZeroVector;
		FRotator Rotation = FRotator::ZeroRotator;
		FVector Scale = FVector::OneVector;
		// The list may already hold errors from other fields, so success means that these three
		// reads added none, not that the list is empty.
		const int32 ErrorsBefore = Reader.GetErrors().Num();
		Reader.ReadVector(TEXT("location"), Location);
		Reader.ReadRotator(TEXT("rotation"), Rotation);
		Reader.ReadVector(TEXT("scale"), Scale);
		OutTransform = FTransform(Rotation, Location, Scale);
		return Reader.GetErrors().Num() == ErrorsBefore;
	}

	// Instance properties are checked by importing them into a scratch actor of the class, outside any world.
	void CheckInstanceProperties(const FContentPlacedActor& Placed, FContentErrorList& Errors)
	{
		// The transient package is shared, so the name is made unique: two placed actors that
		// wrongly share a name both get this far and would otherwise collide.
		UObject* Scratch = NewObject<UObject>(GetTransientPackage(), Placed.Class, MakeUniqueObjectName(GetTransientPackage(), Placed.Class, Placed.Name));
		const FPropertyImportResult Result = ImportObjectProperties(*Scratch, Placed.Properties, EPropertyWriteContext::PlacedInstance);
		Errors.AddImportErrors(FJsonPointer::Append(Placed.Pointer, TEXT("properties")), Result);
		// The cast holds because ReadActors resolves classes against AActor. A transform has
		// nothing to act on without a root component, so giving one is an error for such a class.
		if (Placed.bHasTransform && !static_cast<AActor*>(Scratch)->GetRootComponent())
		{
			Errors.Add(Placed.Pointer, FString::Printf(TEXT("'%s' has no root component to place"), *Placed.Name.ToString()));
		}
		// The scratch actor was needed only for the checks above; marking it lets garbage
		// collection reclaim it.
		Scratch->MarkAsGarbage();
	}

	// The class a reference property holds: an actor reference or an array of them.
	const FObjectProperty* ReferencedProperty(const FProperty& Property, bool& bOutArray)
	{
		const FProperty* Element = &Property;
		bOutArray = false;
		if (const FArrayProperty* Array = CastField<FArrayProperty>(&Property))
		{
			Element = Array->Inner;
			bOutArray = true;
		}
		const FObjectProperty* Object = CastField<FObjectProperty>(Element);
		// FClassProperty derives from FObjectProperty, so it has to be excluded by name: it holds
		// a class, not a placed actor. Properties for objects other than actors give null too.
		return Object && !CastField<FClassProperty>(Element) && Object->PropertyClass->IsChildOf(AActor::StaticClass()) ? Object : nullptr;
	}

	// Runs once all actors are read, so a reference may name an actor further down the list. Each
	// bad field or name gets its own error and the loop goes on to the next.
	void CheckReferences(const TArray<FContentPlacedActor>& Actors, const FContentPlacedActor& Placed, FContentErrorList& Errors)
	{
		const FString ReferencesPointer = FJsonPointer::Append(Placed.Pointer, TEXT("references"));
		for (const FJsonObject::FField& Field : Placed.References.GetFields())
		{
			const FString Pointer = FJsonPointer::Append(ReferencesPointer, Field.Name);
			const FProperty* Property = Placed.Class->FindPropertyByName(FName(*Field.Name));
			// The lookup goes by FName, which ignores case, so "target" would find "Target". The
			// second test insists on the exact spelling.
			if (!Property || !Property->GetName().Equals(Field.Name, ESearchCase::CaseSensitive))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("unknown name: %s has no property '%s'"), *ClassNameOf(**Placed.Class), *Field.Name));
				continue;
			}
			// A property may be set through "properties" or through "references", not both, or it
			// would have two competing values.
			if (Placed.Properties.HasField(Field.Name))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("'%s' is written more than once"), *Field.Name));
				continue;
			}
			FString Refusal;
			// References take no part in the scratch import, so the write rule for placed
			// instances has to be asked for here.
			if (!CanWrite(*Property, EPropertyWriteContext::PlacedInstance, &Refusal))
			{
				Errors.Add(Pointer, Refusal);
				continue;
			}
			bool bArray = false;
			const FObjectProperty* Reference = ReferencedProperty(*Property, bArray);
			if (!Reference)
			{
				Errors.Add(Pointer, FString::Printf(TEXT("'%s' (%s) is not a reference to an actor"), *Field.Name, Property->GetKindName()));
				continue;
			}
			// A single value is wrapped in an array of one so that both forms share the loop
			// below. Only a true array adds an index to the pointer: "/references/Targets/1" for
			// its second name, but "/references/Target" for a single one.
			TArray<FJsonValue> Single{Field.Value};
			const TArray<FJsonValue>* Names = bArray ? Field.Value.TryGetArray() : &Single;
			if (!Names)
			{
				Errors.Add(Pointer, FContentObjectReader::WrongType(TEXT("an array of placed actors' names"), Field.Value));
				continue;
			}
			for (int32 Index = 0; Index < Names->Num(); ++Index)
			{
				const FString NamePointer = bArray ? FJsonPointer::Append(Pointer, Index) : Pointer;
				FString Name;
				if (!(*Names)[Index].TryGetString(Name))
				{
					Errors.Add(NamePointer, FContentObjectReader::WrongType(TEXT("a placed actor's name"), (*Names)[Index]));
					continue;
				}
				const FContentPlacedActor* Target = Actors.FindByPredicate([&Name](const FContentPlacedActor& Other) { return Other.Name == FName(*Name); });
				if (!Target)
				{
					Errors.Add(NamePointer, FString::Printf(TEXT("no placed actor named '%s' in this level"), *Name));
				}
				else if (Target->Class && !Target->Class->IsChildOf(Reference->PropertyClass))
				{
					Errors.Add(NamePointer, FString::Printf(TEXT("wrong class: '%s' is a %s, not a %s"), *Name, *ClassNameOf(**Target->Class),
												*ClassNameOf(*Reference->PropertyClass)));
				}
			}
		}
	}

	// An actor with bad fields is still added, so that references to it by name are found and do
	// not cause further errors. Only an entry that is not an object is dropped.
	void ReadActors(const TArray<FJsonValue>& Values, TArray<FContentPlacedActor>& OutActors, FContentErrorList& Errors)
	{
		for (int32 Index = 0; Index < Values.Num(); ++Index)
		{
			const FString Pointer = FJsonPointer::Append(TEXT("/actors"), Index);
			const FJsonObject* Fields = Values[Index].TryGetObject();
			if (!Fields)
			{
				Errors.Add(Pointer, FContentObjectReader::WrongType(TEXT("a placed actor object"), Values[Index]));
				continue;
			}
			FContentObjectReader Reader(*Fields, Pointer, Errors);
			FContentPlacedActor Placed;
			Placed.Pointer = Pointer;
			FString Name;
			FString ClassPath;
			if (Reader.ReadString(TEXT("name"), Name))
			{
				Placed.Name = FName(*Name);
				// Names are compared as FNames, ignoring case, so "Door" and "door" clash. The
				// later of the two gets the error.
				if (OutActors.ContainsByPredicate([&Placed](const FContentPlacedActor& Other) { return Other.Name == Placed.Name; }))
				{
					Errors.Add(Reader.PointerOf(TEXT("name")), FString::Printf(TEXT("the name '%s' is taken by another placed actor"), *Name));
				}
			}
			if (Reader.ReadString(TEXT("class"), ClassPath))
			{
				Placed.Class = ResolveClass(ClassPath, AActor::StaticClass(), Reader.PointerOf(TEXT("class")), Errors);
			}
			// Presence decides, not value: a location of zero still counts as a transform and so
			// requires a root component.
			Placed.bHasTransform = Fields->HasField(TEXT("location")) || Fields->HasField(TEXT("rotation")) || Fields->HasField(TEXT("scale"));
			ReadTransform(Reader, Placed.Transform);
			if (const FJsonObject* Properties = Reader.ReadObject(TEXT("properties"), EPresence::Optional))
			{
				Placed.Properties = *Properties;
			}
			if (const FJsonObject* References = Reader.ReadObject(TEXT("references"), EPresence::Optional))
			{
				Placed.References = *References;
			}
			Reader.RejectUnknownFields();
			OutActors.Add(MoveTemp(Placed));
		}
	}
}

void FLevelContent::Load(const FContentAsset& Asset)
{
	FContentObjectReader& Root = Asset.Root;
	FContentErrorList& Errors = Asset.Errors;
	// The list belongs to the asset and may not start empty, so the final test compares against
	// this count.
	const int32 ErrorsBefore = Errors.Num();

	// Stays null when the level names no game mode.
	TSubclassOf<AGameModeBase> GameMode;
	if (const FJsonObject* WorldSettings = Root.ReadObject(TEXT("worldSettings"), EPresence::Optional))
	{
		FContentObjectReader Reader(*WorldSettings, TEXT("/worldSettings"), Errors);
		FString GameModePath;
		if (Reader.ReadString(TEXT("gameMode"), GameModePath, EPresence::Optional))
		{
			GameMode = ResolveClass(GameModePath, AGameModeBase::StaticClass(), Reader.PointerOf(TEXT("gameMode")), Errors);
		}
		Reader.RejectUnknownFields();
	}
	bool bHasPlayerStart = false;
	FTransform PlayerStart;
	if (const FJsonObject* Start = Root.ReadObject(TEXT("playerStart"), EPresence::Optional))
	{
		FContentObjectReader Reader(*Start, TEXT("/playerStart"), Errors);
		FVector Location = FVector::ZeroVector;
		FRotator Rotation = FRotator::ZeroRotator;
		Reader.ReadVector(TEXT("location"), Location);
		Reader.ReadRotator(TEXT("rotation"), Rotation);
		Reader.RejectUnknownFields();
		// No scale is read for the player start, so it keeps a scale of one.
		PlayerStart = FTransform(Rotation, Location);
		bHasPlayerStart = true;
	}
	TArray<FContentPlacedActor> Actors;
	if (const TArray<FJsonValue>* ActorValues = Root.ReadArray(TEXT("actors"), EPresence::Optional))
	{
		ReadActors(*ActorValues, Actors, Errors);
	}
	TArray<FContentInputEvent> InputScript;
	if (const TArray<FJsonValue>* InputValues = Root.ReadArray(TEXT("inputScript"), EPresence::Optional))
	{
		// Fixes the base class and the error list, leaving the script reader to supply just the
		// path and the field's pointer.
		const auto ResolveActorClass = [&Errors](const FString& Path, const FString& Pointer) { return ResolveClass(Path, AActor::StaticClass(), Pointer, Errors); };
		FInputScriptContent::Read(*InputValues, Actors, ResolveActorClass, InputScript, Errors);
	}
	// Comes after every root field this loader knows has been asked for; a new field must be read
	// above this line.
	Root.RejectUnknownFields();

	for (const FContentPlacedActor& Placed : Actors)
	{
		// Without a class there is nothing to instantiate and no property to look up.
		if (Placed.Class)
		{
			CheckInstanceProperties(Placed, Errors);
			CheckReferences(Actors, Placed, Errors);
		}
	}
	if (Errors.Num() != ErrorsBefore)
	{
		return;
	}
	// Created last, so a failed load leaves no level object in the package. RF_Standalone keeps
	// the level alive without references to it, and RF_Public lets other packages refer to it.
	UContentLevel* Level = NewObject<UContentLevel>(&Asset.Package, UContentLevel::StaticClass(), FName(*Asset.AssetName), RF_Public | RF_Standalone);
	Level->GameModeOverride = GameMode;
	Level->bHasPlayerStart = bHasPlayerStart;
	Level->PlayerStart = PlayerStart;
	// The actors are moved out, so nothing after this may use the local list.
	Level->PlacedActors = MoveTemp(Actors);
	Level->InputScript = MoveTemp(InputScript);
	Level->Filename = Asset.Errors.GetFile();
}
