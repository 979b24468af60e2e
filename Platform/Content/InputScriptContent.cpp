/*
 * Reads a level's input script into events, checking as much as it can before the level runs. Read
 * sends each entry to ReadStep if it has a "step" field and to ReadInput otherwise. Steps build on
 * queries (which actors), property tests and conditions, and these use the class of a placed or
 * named actor to check property paths early. Errors are collected and reading goes on. The readers
 * ask for fields even in entries that are already wrong, because RejectUnknownFields reports each
 * field that was not asked for.
 */
#include "InputScriptContent.h"
#include "ContentErrorList.h"
#include "ContentLoader.h"
#include "ContentObjectReader.h"
#include "GameFramework/Actor.h"
#include "InputAction.h"
#include "JsonPointer.h"
#include "UObject/Enum.h"
#include "UObject/UnrealType.h"
#include <cmath>

namespace
{
	using EPresence = FContentObjectReader::EPresence;
	using EComparison = FContentPropertyTest::EComparison;

	// In degrees, for a "face" step that gives no "tolerance".
	constexpr double DefaultTolerance = 5.0;
	// In degrees a second: one full turn each second unless "turnRate" says otherwise.
	constexpr double DefaultTurnRate = 360.0;

	// What the steps read: the level's placed actors and how to find a class.
	struct FStepContext
	{
		// Both members refer to arguments of Read, so a context must not outlive that call.
		const TArray<FContentPlacedActor>& Actors;
		const FInputScriptContent::FResolveActorClass& ResolveActorClass;
	};

	// An axis's value: a number for one dimension, {"X", "Y"(, "Z")} for more.
	bool ReadAxisValue(FContentObjectReader& Reader, int32 Dimensions, FVector& OutValue)
	{
		const FJsonValue* Value = Reader.Read(TEXT("value"));
		if (!Value)
		{
			return false;
		}
		if (Dimensions == 1)
		{
			double Number = 0.0;
			if (!Value->TryGetNumber(Number))
			{
				Reader.GetErrors().Add(Reader.PointerOf(TEXT("value")), FContentObjectReader::WrongType(TEXT("a number"), *Value));
				return false;
			}
			// A value of one dimension is held in X.
			OutValue = FVector(Number, 0.0, 0.0);
			return true;
		}
		const FJsonObject* Components = Value->TryGetObject();
		if (!Components)
		{
			Reader.GetErrors().Add(Reader.PointerOf(TEXT("value")),
				FContentObjectReader::WrongType(Dimensions == 2 ? TEXT("an object of X and Y") : TEXT("an object of X, Y and Z"), *Value));
			return false;
		}
		// The components are optional, so a false from ReadNumber may only mean that one is
		// absent. Counting errors tells the cases apart: {"X": 1} adds none and succeeds, {"X":
		// "a"} adds one and fails.
		const int32 ErrorsBefore = Reader.GetErrors().Num();
		FContentObjectReader ComponentReader(*Components, Reader.PointerOf(TEXT("value")), Reader.GetErrors());
		ComponentReader.ReadNumber(TEXT("X"), OutValue.X, EPresence::Optional);
		ComponentReader.ReadNumber(TEXT("Y"), OutValue.Y, EPresence::Optional);
		// With two dimensions "Z" is never asked for, so giving one is reported as an unknown
		// field.
		if (Dimensions == 3)
		{
			ComponentReader.ReadNumber(TEXT("Z"), OutValue.Z, EPresence::Optional);
		}
		ComponentReader.RejectUnknownFields();
		return Reader.GetErrors().Num() == ErrorsBefore;
	}

	int32 DimensionsOf(EInputActionValueType ValueType)
	{
		// Types other than the two named, Boolean among them, count as one dimension and so take a
		// plain number.
		return ValueType == EInputActionValueType::Axis3D ? 3 : ValueType == EInputActionValueType::Axis2D ? 2 : 1;
	}

	// Exactly one of the names is a field of the object: its index, or INDEX_NONE with an error at the object.
	int32 ReadOneOf(const FJsonObject& Fields, const FString& Pointer, std::initializer_list<const TCHAR*> Names, const TCHAR* Message, FContentErrorList& Errors)
	{
		int32 Found = INDEX_NONE;
		int32 Count = 0;
		int32 Index = 0;
		for (const TCHAR* Name : Names)
		{
			// This looks at the object and not through a reader, so the caller must still read the
			// field or it will be reported as unknown.
			if (Fields.HasField(Name))
			{
				Found = Index;
				++Count;
			}
			++Index;
		}
		// With the names gone, exists and actor, an object that has only "exists" gives 1. One
		// that has both "gone" and "exists" counts 2 and gives INDEX_NONE, as does one with none
		// of them.
		if (Count != 1)
		{
			Errors.Add(Pointer, Message);
			return INDEX_NONE;
		}
		return Found;
	}

	// Seconds or degrees that must be more than 0.
	bool ReadPositive(FContentObjectReader& Reader, const TCHAR* Name, double& OutValue, const TCHAR* What, EPresence Presence = EPresence::Required)
	{
		// False also for an optional field that is absent, which is no error: callers put their
		// default in OutValue beforehand.
		if (!Reader.ReadNumber(Name, OutValue, Presence))
		{
			return false;
		}
		// Refuses 0, negative numbers, infinity and NaN, for which the comparison is false.
		if (!(OutValue > 0.0) || !std::isfinite(OutValue))
		{
			Reader.GetErrors().Add(Reader.PointerOf(Name), FString::Printf(TEXT("%s is more than 0, not %s"), What, *FString::SanitizeFloat(OutValue)));
			return false;
		}
		return true;
	}

	// A key of the player's keyboard, mouse or pad: a button (bButton) or a 2D axis.
	bool ReadKey(FContentObjectReader& Reader, const TCHAR* Name, bool bButton, FKey& OutKey, EPresence Presence)
	{
		FString KeyName;
		if (!Reader.ReadString(Name, KeyName, Presence))
		{
			return false;
		}
		const FKey Key(*KeyName);
		if (!Key.IsValid())
		{
			Reader.GetErrors().Add(Reader.PointerOf(Name), FString::Printf(TEXT("unknown key '%s'"), *KeyName));
			return false;
		}
		if (bButton && !Key.IsDigital())
		{
			Reader.GetErrors().Add(Reader.PointerOf(Name), FString::Printf(TEXT("'%s' is an axis: this step presses a button"), *KeyName));
			return false;
		}
		if (!bButton && !Key.IsAxis2D())
		{
			Reader.GetErrors().Add(Reader.PointerOf(Name), FString::Printf(TEXT("'%s' is not a 2D axis: the view turns with one, such as Mouse2D"), *KeyName));
			return false;
		}
		// Written only once the key has passed each check, so a caller's default survives an
		// absent or wrong field.
		OutKey = Key;
		return true;
	}

	FString ShortEnumName(const FString& FullName)
	{
		FString Short;
		// "EState::Broken" becomes "Broken"; a name without "::" is returned whole.
		return FullName.Split(TEXT("::"), nullptr, &Short) ? Short : FullName;
	}

	FString EnumNames(const UEnum& Enum)
	{
		TArray<FString> Names;
		for (int32 Index = 0; Index < Enum.NumEnums(); ++Index)
		{
			Names.Add(ShortEnumName(Enum.GetNameByIndex(Index).ToString()));
		}
		return FString::Join(Names, TEXT(", "));
	}

	// {"property": "Attributes.Health", "atMost": 0}: checked against Class when it is known (null for a tag).
	void ReadPropertyTest(FContentObjectReader& Reader, const UClass* Class, FContentPropertyTest& OutTest)
	{
		FContentErrorList& Errors = Reader.GetErrors();
		FString PathText;
		const bool bPath = Reader.ReadString(TEXT("property"), PathText);
		// In the order of EComparison, because the index found below is cast to it; a new
		// comparison has to be added at the same place in both.
		const TCHAR* const Comparisons[] = {TEXT("equals"), TEXT("notEquals"), TEXT("atMost"), TEXT("atLeast")};
		const FJsonValue* Value = nullptr;
		int32 Given = 0;
		for (int32 Index = 0; Index < 4; ++Index)
		{
			// The loop does not stop at the first match, so a second comparison is counted as a
			// mistake and not also reported as an unknown field.
			if (const FJsonValue* Found = Reader.Read(Comparisons[Index], EPresence::Optional))
			{
				Value = Found;
				OutTest.Comparison = static_cast<EComparison>(Index);
				++Given;
			}
		}
		if (Given != 1)
		{
			Errors.Add(Reader.GetPointer(), TEXT("a property test compares with one of 'equals', 'notEquals', 'atMost' or 'atLeast'"));
			return;
		}
		const FString ValuePointer = Reader.PointerOf(Comparisons[static_cast<int32>(OutTest.Comparison)]);
		const bool bOrdered = OutTest.Comparison == EComparison::AtMost || OutTest.Comparison == EComparison::AtLeast;
		bool bBool = false;
		// The kind of JSON value decides how the test compares: a number by value, anything else
		// by text. An ordered comparison has no meaning for text, so it ends here without a
		// number.
		if (Value->TryGetNumber(OutTest.Number))
		{
			OutTest.bNumber = true;
		}
		else if (bOrdered)
		{
			Errors.Add(ValuePointer, FContentObjectReader::WrongType(TEXT("a number"), *Value));
			return;
		}
		else if (Value->TryGetBool(bBool))
		{
			// Spelt as a boolean property exports itself, since Passes compares text
			// case-sensitively.
			OutTest.Text = bBool ? TEXT("True") : TEXT("False");
		}
		else if (!Value->TryGetString(OutTest.Text))
		{
			Errors.Add(ValuePointer, FContentObjectReader::WrongType(TEXT("a number, a boolean or a string"), *Value));
			return;
		}
		// The missing path has its error from ReadString; the value was checked first so that both
		// mistakes show at once.
		if (!bPath)
		{
			return;
		}
		TArray<FString> Names;
		// Empty parts are kept, so "Attributes..Health" gives an empty middle name to report
		// instead of passing as "Attributes.Health".
		PathText.ParseIntoArray(Names, TEXT("."), false);
		for (const FString& Name : Names)
		{
			if (Name.IsEmpty())
			{
				Errors.Add(Reader.PointerOf(TEXT("property")),
					FString::Printf(TEXT("'%s' is no path of properties: it names them with a dot between two, as in 'Attributes.Health'"), *PathText));
				return;
			}
			OutTest.Path.Add(FName(*Name));
		}
		// Without a class the path is first tried when Passes runs, where an unknown name just
		// fails the test. An enum value is not expanded either, so it has to be written as the
		// property exports it.
		if (!Class)
		{
			return;
		}
		FString Reason;
		const FProperty* Property = FContentPropertyTest::FindProperty(Class, OutTest.Path, &Reason);
		if (!Property)
		{
			Errors.Add(Reader.PointerOf(TEXT("property")), Reason);
			return;
		}
		const FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
		const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property);
		// An enum can sit in an enum property or in a numeric one that has an enum attached, so
		// both are asked. This comes before the numeric checks, which would otherwise demand a
		// number for the second kind.
		const UEnum* Enum = EnumProperty ? EnumProperty->GetEnum() : Numeric ? Numeric->GetIntPropertyEnum() : nullptr;
		if (Enum)
		{
			// Named as content names enum values ("Broken"); compared as the property exports them ("EState::Broken").
			bool bKnown = false;
			// "Broken" matches the short form of "EState::Broken", and Text becomes the full name.
			// A number skips the loop and stays unknown; as ordered comparisons need a number, an
			// enum takes only 'equals' and 'notEquals'.
			for (int32 Index = 0; Index < Enum->NumEnums() && !OutTest.bNumber && !bKnown; ++Index)
			{
				const FString FullName = Enum->GetNameByIndex(Index).ToString();
				bKnown = FullName.Equals(OutTest.Text, ESearchCase::CaseSensitive) || ShortEnumName(FullName).Equals(OutTest.Text, ESearchCase::CaseSensitive);
				OutTest.Text = bKnown ? FullName : OutTest.Text;
			}
			if (!bKnown)
			{
				// A number has left Text empty, so the message shows the JSON value instead.
				const FString Asked = OutTest.bNumber ? Value->ToString() : FString::Printf(TEXT("'%s'"), *OutTest.Text);
				Errors.Add(ValuePointer, FString::Printf(TEXT("no value %s in %s (values: %s)"), *Asked, *Enum->GetName(), *EnumNames(*Enum)));
			}
		}
		else if (Numeric && !OutTest.bNumber)
		{
			Errors.Add(ValuePointer, FString::Printf(TEXT("'%s' (%s) is a number: it compares with a number"), *PathText, Property->GetKindName()));
		}
		else if (!Numeric && bOrdered)
		{
			// An ordered test has a number by now, so this case has to come before the next one,
			// which would match as well and give the less exact message.
			Errors.Add(ValuePointer, FString::Printf(TEXT("'%s' (%s) is not a number: it compares with 'equals' or 'notEquals'"), *PathText,
										 Property->GetKindName()));
		}
		else if (!Numeric && OutTest.bNumber)
		{
			Errors.Add(ValuePointer, FString::Printf(TEXT("'%s' (%s) is not a number: it compares with its text"), *PathText, Property->GetKindName()));
		}
		else if (CastField<FBoolProperty>(Property) && !Value->TryGetBool(bBool))
		{
			// The property exports only "True" or "False", so other text could never match.
			Errors.Add(ValuePointer, FContentObjectReader::WrongType(TEXT("a boolean"), *Value));
		}
	}

	// {"name": "Sparring"}, {"class": "/Script/Mossgrave.Enemy"} or {"tag": "Enemy"}, each with an optional
	// "where" test. The class the query's actors are known to have, or null.
	const UClass* ReadQueryFields(FContentObjectReader& Reader, const FJsonObject& Fields, const FStepContext& Context, FContentActorQuery& OutQuery)
	{
		FContentErrorList& Errors = Reader.GetErrors();
		const UClass* Class = nullptr;
		// 0, 1 or 2 in the order of the names, or INDEX_NONE if there are none or several.
		const int32 By = ReadOneOf(Fields, Reader.GetPointer(), {TEXT("name"), TEXT("class"), TEXT("tag")},
			TEXT("a target names one of 'name' (a placed actor), 'class' or 'tag'"), Errors);
		FString Text;
		// The read stands before the test of By here and in the two cases below, so that it
		// happens whatever By is. An object with both "name" and "tag" then gets one error, not
		// further ones for unknown fields.
		if (Reader.ReadString(TEXT("name"), Text, EPresence::Optional) && By == 0)
		{
			OutQuery.By = FContentActorQuery::EBy::Name;
			OutQuery.Name = FName(*Text);
			// Searches the whole level, and names compare without regard to case, as FName does.
			const FContentPlacedActor* Placed =
				Context.Actors.FindByPredicate([&OutQuery](const FContentPlacedActor& Actor) { return Actor.Name == OutQuery.Name; });
			if (!Placed)
			{
				Errors.Add(Reader.PointerOf(TEXT("name")), FString::Printf(TEXT("no placed actor named '%s' in this level"), *Text));
			}
			else
			{
				// Known from the level's file, so a "where" test on this actor can be checked
				// before the actor is spawned.
				Class = Placed->Class;
			}
		}
		if (Reader.ReadString(TEXT("class"), Text, EPresence::Optional) && By == 1)
		{
			OutQuery.By = FContentActorQuery::EBy::Class;
			UClass* Resolved = Context.ResolveActorClass(Text, Reader.PointerOf(TEXT("class")));
			OutQuery.Class = Resolved;
			Class = Resolved;
		}
		if (Reader.ReadString(TEXT("tag"), Text, EPresence::Optional) && By == 2)
		{
			OutQuery.By = FContentActorQuery::EBy::Tag;
			OutQuery.Tag = FName(*Text);
		}
		// Read after the selectors, whatever their order in the file, because the test's path is
		// checked against the class they give.
		if (const FJsonObject* Where = Reader.ReadObject(TEXT("where"), EPresence::Optional))
		{
			FContentObjectReader WhereReader(*Where, Reader.PointerOf(TEXT("where")), Errors);
			ReadPropertyTest(WhereReader, Class, OutQuery.Where);
			WhereReader.RejectUnknownFields();
		}
		return Class;
	}

	bool ReadQuery(FContentObjectReader& Reader, const TCHAR* Name, const FStepContext& Context, FContentActorQuery& OutQuery)
	{
		const FJsonObject* Fields = Reader.ReadObject(Name);
		if (!Fields)
		{
			return false;
		}
		FContentObjectReader QueryReader(*Fields, Reader.PointerOf(Name), Reader.GetErrors());
		ReadQueryFields(QueryReader, *Fields, Context, OutQuery);
		QueryReader.RejectUnknownFields();
		// True means that the target object was there, not that its fields were free of errors.
		return true;
	}

	// {"gone": TARGET}, {"exists": TARGET}, or {"actor": TARGET, "property": ..., "equals": ...}.
	void ReadCondition(FContentObjectReader& Reader, const TCHAR* Name, const FStepContext& Context, FContentScriptCondition& OutCondition)
	{
		const FJsonObject* Fields = Reader.ReadObject(Name);
		if (!Fields)
		{
			return;
		}
		FContentErrorList& Errors = Reader.GetErrors();
		FContentObjectReader ConditionReader(*Fields, Reader.PointerOf(Name), Errors);
		const int32 Kind = ReadOneOf(*Fields, ConditionReader.GetPointer(), {TEXT("gone"), TEXT("exists"), TEXT("actor")},
			TEXT("a condition is one of 'gone', 'exists' or 'actor' (with a property test)"), Errors);
		// Set even if the kind is unknown, in which case ReadOneOf has already added an error.
		OutCondition.bSet = true;
		OutCondition.bWhenGone = Kind == 0;
		if (Kind == 0 || Kind == 1)
		{
			ReadQuery(ConditionReader, Kind == 0 ? TEXT("gone") : TEXT("exists"), Context, OutCondition.Actors);
		}
		else if (Kind == 2)
		{
			const FJsonObject* Target = ConditionReader.ReadObject(TEXT("actor"));
			if (Target)
			{
				FContentObjectReader QueryReader(*Target, ConditionReader.PointerOf(TEXT("actor")), Errors);
				const UClass* Class = ReadQueryFields(QueryReader, *Target, Context, OutCondition.Actors);
				QueryReader.RejectUnknownFields();
				// In this form the test stands beside "actor" and becomes the query's own filter.
				// {"actor": {"name": "Sparring"}, "property": "Attributes.Health", "atMost": 0}
				// means the same as "exists" with that test as the target's "where".
				FContentPropertyTest Test;
				ReadPropertyTest(ConditionReader, Class, Test);
				// Has to be looked at before the assignment below replaces it.
				if (OutCondition.Actors.Where.IsSet())
				{
					Errors.Add(QueryReader.PointerOf(TEXT("where")), TEXT("the condition's property test is the actor's: give no 'where' here"));
				}
				OutCondition.Actors.Where = Test;
			}
		}
		// A condition of no known kind has no known fields either: each would only repeat the error.
		if (Kind != INDEX_NONE)
		{
			ConditionReader.RejectUnknownFields();
		}
	}

	void ReadLook(FContentObjectReader& Reader, FContentInputEvent& Event)
	{
		// The default goes in first, as ReadKey changes it only for a valid 2D axis.
		Event.LookKey = EKeys::Mouse2D;
		ReadKey(Reader, TEXT("lookKey"), false, Event.LookKey, EPresence::Optional);
		Event.TurnRate = DefaultTurnRate;
		ReadPositive(Reader, TEXT("turnRate"), Event.TurnRate, TEXT("a turn rate (degrees a second)"), EPresence::Optional);
	}

	void ReadTimeOut(FContentObjectReader& Reader, FContentInputEvent& Event)
	{
		ReadPositive(Reader, TEXT("timeOut"), Event.TimeOut, TEXT("a time-out (seconds)"));
	}

	void ReadStep(FContentObjectReader& Reader, const FStepContext& Context, FContentInputEvent& Event)
	{
		FString Kind;
		if (!Reader.ReadString(TEXT("step"), Kind))
		{
			return;
		}
		// The error message below repeats these names, so a new step has to be added to both.
		const TPair<const TCHAR*, EContentInputStep> Steps[] = {{TEXT("walkTo"), EContentInputStep::WalkTo}, {TEXT("face"), EContentInputStep::Face},
			{TEXT("wait"), EContentInputStep::Wait}, {TEXT("repeat"), EContentInputStep::Repeat}};
		const TPair<const TCHAR*, EContentInputStep>* Known = nullptr;
		for (const TPair<const TCHAR*, EContentInputStep>& Step : Steps)
		{
			Known = Kind.Equals(Step.Key, ESearchCase::CaseSensitive) ? &Step : Known;
		}
		if (!Known)
		{
			Reader.GetErrors().Add(Reader.PointerOf(TEXT("step")), FString::Printf(TEXT("unknown step '%s' (steps: walkTo, face, wait, repeat)"), *Kind));
			// What it holds is not known: its fields are not reported unknown one by one.
			return;
		}
		Event.Step = Known->Value;
		switch (Event.Step)
		{
		case EContentInputStep::WalkTo:
			ReadQuery(Reader, TEXT("target"), Context, Event.Target);
			ReadPositive(Reader, TEXT("within"), Event.Distance, TEXT("a distance (centimetres)"));
			Event.MoveKey = EKeys::W;
			ReadKey(Reader, TEXT("moveKey"), true, Event.MoveKey, EPresence::Optional);
			ReadLook(Reader, Event);
			ReadTimeOut(Reader, Event);
			break;
		case EContentInputStep::Face:
			ReadQuery(Reader, TEXT("target"), Context, Event.Target);
			Event.Tolerance = DefaultTolerance;
			// Two directions are at most 180 degrees apart, so 179 still asks for something and
			// 180 does not. An absent field makes ReadPositive false, which skips the test for the
			// default.
			if (ReadPositive(Reader, TEXT("tolerance"), Event.Tolerance, TEXT("a tolerance (degrees)"), EPresence::Optional) && Event.Tolerance >= 180.0)
			{
				Reader.GetErrors().Add(Reader.PointerOf(TEXT("tolerance")), TEXT("a tolerance of 180 degrees or more is any direction"));
			}
			ReadLook(Reader, Event);
			ReadTimeOut(Reader, Event);
			break;
		case EContentInputStep::Wait:
		{
			// These two reads only ask whether the fields are there; the branches below read them
			// again with their types.
			const bool bSeconds = Reader.Read(TEXT("seconds"), EPresence::Optional) != nullptr;
			const bool bUntil = Reader.Read(TEXT("until"), EPresence::Optional) != nullptr;
			// Equal means both or neither. "timeOut" is then asked for only to keep it from being
			// reported as unknown too.
			if (bSeconds == bUntil)
			{
				Reader.Read(TEXT("timeOut"), EPresence::Optional);
				Reader.GetErrors().Add(Reader.GetPointer(), TEXT("a wait is for 'seconds' or 'until' a condition (with a 'timeOut'): one of the two"));
			}
			else if (bUntil)
			{
				ReadCondition(Reader, TEXT("until"), Context, Event.Condition);
				ReadTimeOut(Reader, Event);
			}
			else
			{
				// No "timeOut" is read here, so one given with "seconds" is an unknown field.
				ReadPositive(Reader, TEXT("seconds"), Event.Seconds, TEXT("a wait (seconds)"));
			}
			break;
		}
		case EContentInputStep::Repeat:
			ReadKey(Reader, TEXT("key"), true, Event.Key, EPresence::Required);
			// The period shares Seconds with the length of a wait; Step tells which of the two it
			// is.
			ReadPositive(Reader, TEXT("every"), Event.Seconds, TEXT("a repeat's period (seconds)"));
			ReadCondition(Reader, TEXT("while"), Context, Event.Condition);
			// "lookKey" and "turnRate" are read only along with "face", so without it they are
			// reported as unknown.
			if (Reader.Read(TEXT("face"), EPresence::Optional))
			{
				Event.bFacesTarget = ReadQuery(Reader, TEXT("face"), Context, Event.Target);
				ReadLook(Reader, Event);
			}
			ReadTimeOut(Reader, Event);
			break;
		// No name in Steps leads to this value, so the case is not reached from a file.
		case EContentInputStep::Input:
			break;
		}
		Reader.RejectUnknownFields();
	}

	void ReadInput(FContentObjectReader& Reader, const FJsonObject& Fields, double& LastTime, FContentInputEvent& Event)
	{
		FContentErrorList& Errors = Reader.GetErrors();
		FString KeyName;
		FString ActionPath;
		FString Transition;
		if (Fields.HasField(TEXT("after")))
		{
			// A relative entry leaves LastTime alone. With "time" 1, "after" 5 and "time" 2, the
			// last is compared with 1 and accepted.
			Event.bAfterPrevious = true;
			if (Fields.HasField(TEXT("time")))
			{
				// Both are read so that the conflict is the only error the two fields cause.
				Reader.Read(TEXT("time"));
				Reader.Read(TEXT("after"));
				Errors.Add(Reader.GetPointer(), TEXT("an entry is at a 'time' from play start or 'after' the entry above, not both"));
			}
			else if (Reader.ReadNumber(TEXT("after"), Event.Time) && Event.Time < 0.0)
			{
				Errors.Add(Reader.PointerOf(TEXT("after")), TEXT("'after' is seconds after the entry above, not negative"));
			}
		}
		else if (Reader.ReadNumber(TEXT("time"), Event.Time))
		{
			if (Event.Time < 0.0)
			{
				Errors.Add(Reader.PointerOf(TEXT("time")), TEXT("a time is seconds from play start, not negative"));
			}
			else if (Event.Time < LastTime)
			{
				Errors.Add(Reader.PointerOf(TEXT("time")), FString::Printf(TEXT("%s s comes before the entry above it (%s s): entries are in time order"),
															   *FString::SanitizeFloat(Event.Time), *FString::SanitizeFloat(LastTime)));
			}
			// Keeps the latest time so far, so an early entry does not lower the bar: of the times
			// 3, 1 and 2, both 1 and 2 are reported. Equal times are in order.
			LastTime = FMath::Max(LastTime, Event.Time);
		}
		const bool bKey = Reader.ReadString(TEXT("key"), KeyName, EPresence::Optional);
		const bool bAction = Reader.ReadString(TEXT("action"), ActionPath, EPresence::Optional);
		// Goes by the presence of the fields, so a "key" of the wrong type gets its type error
		// without also being called missing.
		const bool bNamesOne = Fields.HasField(TEXT("key")) != Fields.HasField(TEXT("action"));
		if (!bNamesOne)
		{
			Errors.Add(Reader.GetPointer(), TEXT("an entry names either a 'key' or an 'action'"));
		}
		// The dimensions of the value, once what the entry names is known: 0 for a button.
		int32 Dimensions = INDEX_NONE;
		if (bKey && bNamesOne)
		{
			Event.Key = FKey(*KeyName);
			if (!Event.Key.IsValid())
			{
				Errors.Add(Reader.PointerOf(TEXT("key")), FString::Printf(TEXT("unknown key '%s'"), *KeyName));
			}
			else
			{
				// A digital key has no value to read, a 2D axis such as Mouse2D has two
				// components, and the remaining keys have one.
				Dimensions = Event.Key.IsDigital() ? 0 : Event.Key.IsAxis2D() ? 2 : 1;
			}
		}
		if (bAction && bNamesOne)
		{
			const UInputAction* Action = static_cast<const UInputAction*>(
				FContentLoader::Get().LoadReferencedAsset(ActionPath, UInputAction::StaticClass(), Reader.PointerOf(TEXT("action")), Errors));
			Event.Action = Action;
			// Never 0 for an action, so the complaint about a button below cannot concern one.
			Dimensions = Action ? DimensionsOf(Action->ValueType) : INDEX_NONE;
		}
		bool bEventKnown = false;
		if (Reader.ReadString(TEXT("event"), Transition))
		{
			const TPair<const TCHAR*, EInputEvent> Events[] = {{TEXT("pressed"), IE_Pressed}, {TEXT("released"), IE_Released}, {TEXT("axis"), IE_Axis}};
			for (const TPair<const TCHAR*, EInputEvent>& Known : Events)
			{
				if (Transition.Equals(Known.Key, ESearchCase::CaseSensitive))
				{
					Event.Event = Known.Value;
					bEventKnown = true;
				}
			}
			if (!bEventKnown)
			{
				Errors.Add(Reader.PointerOf(TEXT("event")), FString::Printf(TEXT("unknown input event '%s' (events: pressed, released, axis)"), *Transition));
			}
		}
		// Both checks are for keys only: an action may be pressed or released whatever its
		// dimensions. An unknown key leaves INDEX_NONE, which matches neither check, so it gets no
		// second error here.
		if (bEventKnown && bKey && Dimensions == 0 && Event.Event == IE_Axis)
		{
			Errors.Add(Reader.PointerOf(TEXT("event")), FString::Printf(TEXT("'%s' is a button: it is pressed or released"), *KeyName));
		}
		else if (bEventKnown && bKey && Dimensions > 0 && Event.Event != IE_Axis)
		{
			Errors.Add(Reader.PointerOf(TEXT("event")), FString::Printf(TEXT("'%s' is an axis: it takes the event 'axis' with a 'value'"), *KeyName));
		}
		if (bEventKnown && Event.Event == IE_Axis && Dimensions > 0)
		{
			ReadAxisValue(Reader, Dimensions, Event.Value);
		}
		else if (bEventKnown && Event.Event != IE_Axis && Fields.HasField(TEXT("value")))
		{
			// Asked for so that the error below is the only one at this field.
			Reader.Read(TEXT("value"));
			Errors.Add(Reader.PointerOf(TEXT("value")), TEXT("a 'value' goes with the event 'axis' only"));
		}
		else
		{
			// Read, so that its field is not also reported unknown when the entry is wrong already.
			Reader.Read(TEXT("value"), EPresence::Optional);
		}
		Reader.RejectUnknownFields();
	}
}

void FInputScriptContent::Read(const TArray<FJsonValue>& Values, const TArray<FContentPlacedActor>& Actors, const FResolveActorClass& ResolveActorClass,
	TArray<FContentInputEvent>& OutEvents, FContentErrorList& Errors)
{
	const FStepContext Context{Actors, ResolveActorClass};
	// Starts at play start, and steps do not change it: a timed entry is compared with the timed
	// entries before it, across any steps between them.
	double LastTime = 0.0;
	for (int32 Index = 0; Index < Values.Num(); ++Index)
	{
		// The pointer is fixed, so Values has to be the array at "/inputScript" of the file; its
		// third entry is "/inputScript/2".
		const FString Pointer = FJsonPointer::Append(TEXT("/inputScript"), Index);
		const FJsonObject* Fields = Values[Index].TryGetObject();
		if (!Fields)
		{
			Errors.Add(Pointer, FContentObjectReader::WrongType(TEXT("an input object"), Values[Index]));
			// No event is added, so indices in OutEvents can fall behind those in Values; each
			// event carries its own Pointer for that reason.
			continue;
		}
		FContentObjectReader Reader(*Fields, Pointer, Errors);
		FContentInputEvent Event;
		Event.Pointer = Pointer;
		// Presence alone decides, so a "step" that is not a string is reported as a bad step and
		// not read as a key or action entry.
		if (Fields->HasField(TEXT("step")))
		{
			ReadStep(Reader, Context, Event);
		}
		else
		{
			ReadInput(Reader, *Fields, LastTime, Event);
		}
		// Added even if its fields had errors, so the events mean what the file says only when
		// Errors has gained none.
		OutEvents.Add(Event);
	}
}
