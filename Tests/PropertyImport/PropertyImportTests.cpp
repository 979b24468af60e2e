/*
 * Checks how JSON values are imported into reflected properties and function parameters. The tests
 * mostly follow one pattern: make a new object in the transient package, import into it, then
 * compare the exported text and the joined messages with exact strings. Failed imports are also
 * compared with the state before them, because an import writes either everything or nothing. The
 * sound asset is shared: it stays in its package, and tests that refer to its path must call
 * HitSound first.
 */
#include "CorePrinters.h"
#include "ImportTarget.h"
#include "JsonBuilders.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "UObject/PropertyImport.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

using namespace JsonBuild;

namespace
{
	// A class path names the module and the class without its A prefix.
	constexpr const TCHAR* SwordPath = TEXT("/Script/PropertyImportTests.ImportSword");
	// The package's path, a dot, and the name of the object inside. HitSound builds the object
	// under these same names.
	constexpr const TCHAR* SoundPath = TEXT("/Game/ImportTests/S_Hit.S_Hit");

	// A sound asset in memory, for references that must resolve to an object that is not a class.
	USoundWave* HitSound()
	{
		UPackage* Package = CreatePackage(TEXT("/Game/ImportTests/S_Hit"));
		// An earlier test may have made the sound already. Looking it up first gives each caller
		// the same object and avoids making a second one under that name.
		if (UObject* Existing = StaticFindObject(nullptr, Package, TEXT("S_Hit")))
		{
			// The cast is unchecked and relies on this function being what makes an object of this
			// name, as a USoundWave.
			return static_cast<USoundWave*>(Existing);
		}
		return NewObject<USoundWave>(Package, USoundWave::StaticClass(), TEXT("S_Hit"));
	}

	// The property's value as the engine writes it in text, which lets one table cover members of
	// different types.
	FString Export(const UObject& Object, const TCHAR* PropertyName)
	{
		const FProperty* Property = Object.GetClass()->FindPropertyByName(FName(PropertyName));
		// A misspelt name in a test stops the run here and does not pass as an empty text.
		check(Property);
		return Property->ExportText_InContainer(&Object);
	}

	// Every member as text: what "nothing was written" is compared with.
	FString ExportAll(const UObject& Object)
	{
		FString Out;
		// Takes the members that the class itself declares and leaves out those of AActor and
		// other bases, which these imports do not touch.
		for (TFieldIterator<FProperty> It(Object.GetClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Out += It->GetName() + TEXT("=") + It->ExportText_InContainer(&Object) + TEXT("\n");
		}
		return Out;
	}

	// Joins the messages in order, one to a line. Comparing the result checks their number, order,
	// paths and wording at once, and an empty list gives an empty string.
	FString Messages(const TArray<FPropertyImportMessage>& List)
	{
		TArray<FString> Lines;
		for (const FPropertyImportMessage& Message : List)
		{
			Lines.Add(Message.ToString());
		}
		return FString::Join(Lines, TEXT("\n"));
	}

	// A parameter block of AImportTarget::Configure for one test.
	class FConfigureParms
	{
	public:
		// Reserves raw bytes for the parameters and has the function construct its parameters in
		// them. OutNote is a string, so the bytes cannot be used until this is done.
		FConfigureParms()
			: Function(AImportTarget::StaticClass()->FindFunctionByName(TEXT("Configure")))
		{
			check(Function);
			Storage.SetNum(Function->GetPropertiesSize() + 16);
			Function->InitializeStruct(Get());
		}
		// Ends the lifetime of the parameters built in the raw bytes. The array would free its
		// memory without destroying the string inside.
		~FConfigureParms() { Function->DestroyStruct(Get()); }

		const UFunction& GetFunction() const { return *Function; }
		// The start of the block, which the import functions take as the place to write to.
		void* Get() { return Storage.GetData(); }
		// The parameter's value as text.
		FString Param(const TCHAR* Name) { return Function->FindPropertyByName(FName(Name))->ExportText_InContainer(Get()); }

	private:
		// Belongs to the class and is not owned here. It describes the layout of Storage and must
		// outlive it.
		UFunction* Function;
		TArray<uint8> Storage;
	};
}

// Runs valid values of each kind through the import, many of them at the limits of their type, and
// compares the exported text.
TEST(PropertyImport, EachKindImportsItsValues)
{
	// Makes the sound exist in memory, so that its path in the table resolves.
	HitSound();
	struct FCase
	{
		// The property's name, used both for the import and for the export that checks it.
		const TCHAR* Field;
		FJsonValue Value;
		// The text that the export gives, not the JSON that went in: strings gain quotes and enum
		// values gain their type's name.
		const TCHAR* Expected;
	};
	// Some rows cross kinds on purpose. The number 7.0 is whole and may fill an integer, and the
	// integer 3 fills a float as 3.0. Trace gives only Z of its Extent, and the fields left out
	// keep their values of 0. A null element in WeaponClasses stays in the array as None, and an
	// empty array is a value of its own.
	const FCase Cases[] = {
		{TEXT("bArmed"), Bool(true), TEXT("True")},
		{TEXT("Tiny"), Int(-128), TEXT("-128")},
		{TEXT("Small"), Int(32767), TEXT("32767")},
		{TEXT("Count"), Int(42), TEXT("42")},
		{TEXT("Count"), Num(7.0), TEXT("7")},
		{TEXT("Big"), Int(INT64_MIN), TEXT("-9223372036854775808")},
		{TEXT("Byte"), Int(255), TEXT("255")},
		{TEXT("Word"), Int(65535), TEXT("65535")},
		{TEXT("Mask"), UInt(4294967295u), TEXT("4294967295")},
		{TEXT("Huge"), UInt(UINT64_MAX), TEXT("18446744073709551615")},
		{TEXT("Speed"), Num(1.5), TEXT("1.5")},
		{TEXT("Speed"), Int(3), TEXT("3.0")},
		{TEXT("Precise"), Num(0.125), TEXT("0.125")},
		{TEXT("Title"), Str(TEXT("Mossgrave")), TEXT("\"Mossgrave\"")},
		{TEXT("Tag"), Str(TEXT("Boss")), TEXT("Boss")},
		{TEXT("Caption"), Str(TEXT("Press E")), TEXT("\"Press E\"")},
		{TEXT("Stance"), Str(TEXT("Crouching")), TEXT("EImportStance::Crouching")},
		{TEXT("Stance"), Str(TEXT("EImportStance::Prone")), TEXT("EImportStance::Prone")},
		{TEXT("Collision"), Str(TEXT("QueryOnly")), TEXT("ECollisionEnabled::QueryOnly")},
		{TEXT("Collision"), Str(TEXT("ECollisionEnabled::QueryAndPhysics")), TEXT("ECollisionEnabled::QueryAndPhysics")},
		{TEXT("BoxTraceExtent"), Obj({{TEXT("X"), Int(1)}, {TEXT("Y"), Num(2.5)}, {TEXT("Z"), Int(3)}}), TEXT("(X=1.0,Y=2.5,Z=3.0)")},
		{TEXT("Facing"), Obj({{TEXT("Pitch"), Int(10)}, {TEXT("Yaw"), Int(90)}, {TEXT("Roll"), Int(0)}}), TEXT("(Pitch=10.0,Yaw=90.0,Roll=0.0)")},
		{TEXT("Trace"), Obj({{TEXT("Extent"), Obj({{TEXT("Z"), Int(4)}})}, {TEXT("Length"), Int(20)}}),
			TEXT("(Extent=(X=0.0,Y=0.0,Z=4.0),Length=20.0,Hidden=0)")},
		{TEXT("HitSound"), Str(SoundPath), SoundPath},
		{TEXT("Anything"), Str(TEXT("/Script/Engine.Actor")), TEXT("/Script/Engine.Actor")},
		{TEXT("WeaponClass"), Str(SwordPath), SwordPath},
		{TEXT("WeaponClass"), Str(TEXT("/Script/PropertyImportTests.ImportWeapon")), TEXT("/Script/PropertyImportTests.ImportWeapon")},
		{TEXT("WeaponClasses"), Arr({Str(SwordPath), Null()}), TEXT("(/Script/PropertyImportTests.ImportSword,None)")},
		{TEXT("Scores"), Arr({Int(3), Int(1), Int(2)}), TEXT("(3,1,2)")},
		{TEXT("Scores"), Arr({}), TEXT("()")},
	};
	for (const FCase& Case : Cases)
	{
		// A new object for each row, so that the result does not depend on the rows before it.
		AImportTarget* Target = NewObject<AImportTarget>(GetTransientPackage());
		const FPropertyImportResult Result = ImportPropertyByName(*Target, Case.Field, Case.Value, EPropertyWriteContext::ClassDefaults);
		const FString Label = FString(Case.Field) + TEXT(" = ") + Case.Value.ToString();
		EXPECT_TRUE(Result.IsSuccess()) << TCHAR_TO_UTF8(*Label) << "\n" << TCHAR_TO_UTF8(*Result.ToString());
		// The table spells each name exactly, so even a warning about letter case would be wrong
		// here.
		EXPECT_TRUE(Result.Warnings.IsEmpty()) << TCHAR_TO_UTF8(*Label);
		EXPECT_EQ(Export(*Target, Case.Field), FString(Case.Expected)) << TCHAR_TO_UTF8(*Label);
	}

	// Beyond what a double holds exactly, and what the text export shows.
	AImportTarget* Target = NewObject<AImportTarget>(GetTransientPackage());
	// A double cannot hold 18446744073709551615 and would round it to 18446744073709551616. The
	// value is therefore right only if it stays an integer all the way.
	EXPECT_TRUE(ImportPropertyByName(*Target, TEXT("Huge"), UInt(UINT64_MAX), EPropertyWriteContext::ClassDefaults).IsSuccess());
	EXPECT_EQ(Target->Huge, UINT64_MAX);
	// The same for the signed limit: 9223372036854775807 would round up to 9223372036854775808,
	// which int64 does not hold.
	EXPECT_TRUE(ImportPropertyByName(*Target, TEXT("Big"), Int(INT64_MAX), EPropertyWriteContext::ClassDefaults).IsSuccess());
	EXPECT_EQ(Target->Big, INT64_MAX);

	// Null clears a reference that was set.
	Target->HitSound = HitSound();
	// Both references are set first, because null is also their default and a null that did
	// nothing would look the same.
	Target->WeaponClass = AImportSword::StaticClass();
	EXPECT_TRUE(ImportObjectProperties(*Target, Fields({{TEXT("HitSound"), Null()}, {TEXT("WeaponClass"), Null()}}),
		EPropertyWriteContext::ClassDefaults)
					.IsSuccess());
	EXPECT_EQ(Target->HitSound, nullptr);
	// A class reference has a wrapper type, and the star gives the plain class pointer to compare.
	EXPECT_EQ(*Target->WeaponClass, nullptr);
}

// Each row makes one mistake, and the whole message must match. The object must then be as it was
// before.
TEST(PropertyImport, BadValuesAreErrorsWithPathAndReason)
{
	HitSound();
	struct FCase
	{
		const TCHAR* Field;
		FJsonValue Value;
		// Where the mistake is. It can be deeper than Field, as in Trace.Extent.Z or
		// WeaponClasses[1].
		const TCHAR* Path;
		const TCHAR* Reason;
	};
	// The integer rows include values one step past a limit, such as -32769 for int16 and
	// 4294967296 for uint32. A number is refused for Stance even though 4 is the value of
	// Crouching. The string "12" is not read as a number. A path can fail in separate ways:
	// nothing is there, the object has the wrong class, or it is a class outside the allowed base.
	const FCase Cases[] = {
		{TEXT("Nope"), Int(1), TEXT("Nope"), TEXT("unknown name: AImportTarget has no property 'Nope'")},
		{TEXT("bArmed"), Int(1), TEXT("bArmed"), TEXT("wrong type: expected a boolean, got a number 1")},
		{TEXT("Count"), Str(TEXT("12")), TEXT("Count"), TEXT("wrong type: expected an integer, got a string \"12\"")},
		{TEXT("Count"), Null(), TEXT("Count"), TEXT("wrong type: expected an integer, got null")},
		{TEXT("Tiny"), Int(300), TEXT("Tiny"), TEXT("out of range for int8: 300 (int8 holds -128 to 127)")},
		{TEXT("Small"), Int(-32769), TEXT("Small"), TEXT("out of range for int16: -32769 (int16 holds -32768 to 32767)")},
		{TEXT("Byte"), Int(-1), TEXT("Byte"), TEXT("out of range for uint8: -1 (uint8 holds 0 to 255)")},
		{TEXT("Mask"), Int(4294967296), TEXT("Mask"), TEXT("out of range for uint32: 4294967296 (uint32 holds 0 to 4294967295)")},
		{TEXT("Big"), UInt(UINT64_MAX), TEXT("Big"),
			TEXT("out of range for int64: 18446744073709551615 (int64 holds -9223372036854775808 to 9223372036854775807)")},
		{TEXT("Huge"), Int(-1), TEXT("Huge"), TEXT("out of range for uint64: -1 (uint64 holds 0 to 18446744073709551615)")},
		{TEXT("Count"), Num(1.5), TEXT("Count"), TEXT("out of range for int32: 1.5 is not a whole number")},
		{TEXT("Speed"), Num(1e39), TEXT("Speed"), TEXT("out of range for float: 1e+39 (beyond 3.40282e+38)")},
		{TEXT("Speed"), Str(TEXT("fast")), TEXT("Speed"), TEXT("wrong type: expected a number, got a string \"fast\"")},
		{TEXT("Title"), Int(5), TEXT("Title"), TEXT("wrong type: expected a string, got a number 5")},
		{TEXT("Tag"), Bool(true), TEXT("Tag"), TEXT("wrong type: expected a string, got a boolean")},
		{TEXT("Stance"), Str(TEXT("Flying")), TEXT("Stance"), TEXT("no value 'Flying' in EImportStance (values: Standing, Crouching, Prone)")},
		{TEXT("Stance"), Int(4), TEXT("Stance"), TEXT("wrong type: expected the name of a value of EImportStance, got a number 4")},
		{TEXT("Collision"), Str(TEXT("EImportStance::Prone")), TEXT("Collision"),
			TEXT("no value 'EImportStance::Prone' in ECollisionEnabled (values: NoCollision, QueryOnly, PhysicsOnly, QueryAndPhysics)")},
		{TEXT("BoxTraceExtent"), Obj({{TEXT("W"), Int(1)}}), TEXT("BoxTraceExtent.W"), TEXT("unknown name: FVector has no property 'W'")},
		{TEXT("BoxTraceExtent"), Obj({{TEXT("X"), Str(TEXT("a"))}}), TEXT("BoxTraceExtent.X"), TEXT("wrong type: expected a number, got a string \"a\"")},
		{TEXT("BoxTraceExtent"), Arr({Int(1), Int(2), Int(3)}), TEXT("BoxTraceExtent"),
			TEXT("wrong type: expected an object of the fields of FVector, got an array")},
		{TEXT("Trace"), Obj({{TEXT("Extent"), Obj({{TEXT("Z"), Null()}})}}), TEXT("Trace.Extent.Z"), TEXT("wrong type: expected a number, got null")},
		{TEXT("Trace"), Obj({{TEXT("Hidden"), Int(1)}}), TEXT("Trace.Hidden"), TEXT("not writable from class defaults: no Edit specifier")},
		{TEXT("HitSound"), Str(TEXT("/Game/ImportTests/S_Missing")), TEXT("HitSound"), TEXT("no such asset: '/Game/ImportTests/S_Missing'")},
		{TEXT("HitSound"), Str(TEXT("/Script/Engine.Actor")), TEXT("HitSound"),
			TEXT("wrong class: '/Script/Engine.Actor' is a UClass, not a USoundBase")},
		{TEXT("HitSound"), Int(3), TEXT("HitSound"), TEXT("wrong type: expected an object path or null, got a number 3")},
		{TEXT("WeaponClass"), Str(TEXT("/Script/Engine.Actor")), TEXT("WeaponClass"),
			TEXT("not a subclass: '/Script/Engine.Actor' (AActor) is not a subclass of AImportWeapon")},
		{TEXT("WeaponClass"), Str(TEXT("/Game/Weapons/BP_Nothing")), TEXT("WeaponClass"), TEXT("no such class: '/Game/Weapons/BP_Nothing'")},
		{TEXT("WeaponClass"), Str(SoundPath), TEXT("WeaponClass"), TEXT("not a class: '/Game/ImportTests/S_Hit.S_Hit' is a USoundWave")},
		{TEXT("WeaponClasses"), Arr({Str(SwordPath), Str(TEXT("/Script/Engine.Actor"))}), TEXT("WeaponClasses[1]"),
			TEXT("not a subclass: '/Script/Engine.Actor' (AActor) is not a subclass of AImportWeapon")},
		{TEXT("Scores"), Str(TEXT("x")), TEXT("Scores"), TEXT("wrong type: expected an array, got a string \"x\"")},
		{TEXT("Scores"), Arr({Int(1), Str(TEXT("two"))}), TEXT("Scores[1]"), TEXT("wrong type: expected an integer, got a string \"two\"")},
		{TEXT("Borrowed"), Obj({{TEXT("MaxHealth"), Int(1)}}), TEXT("Borrowed"),
			TEXT("wrong type: an object of fields writes into a subobject, and this member holds none")},
		{TEXT("Attributes"), Str(TEXT("/Script/Engine.Actor")), TEXT("Attributes"), TEXT("not writable from class defaults: VisibleAnywhere")},
	};
	for (const FCase& Case : Cases)
	{
		AImportTarget* Target = NewObject<AImportTarget>(GetTransientPackage());
		// Taken before the import, since a refused write may touch neither the named member nor
		// another one.
		const FString Before = ExportAll(*Target);
		const FPropertyImportResult Result = ImportPropertyByName(*Target, Case.Field, Case.Value, EPropertyWriteContext::ClassDefaults);
		const FString Label = FString(Case.Field) + TEXT(" = ") + Case.Value.ToString();
		// Compares the joined list and not just its first entry, so a second error for the same
		// mistake also fails.
		EXPECT_EQ(Messages(Result.Errors), FString(Case.Path) + TEXT(": ") + Case.Reason) << TCHAR_TO_UTF8(*Label);
		EXPECT_EQ(ExportAll(*Target), Before) << TCHAR_TO_UTF8(*Label);
	}
}

// Tests each specifier in three contexts and in two ways: by asking CanWrite, and by importing a
// value to see that the import obeys the same rule.
TEST(PropertyImport, WriteRuleFollowsTheSpecifiers)
{
	struct FCase
	{
		// A member of AImportSpecifiers, whose members differ in their specifiers and not in type
		// or default.
		const TCHAR* Property;
		// Null where the context may write; else the reason.
		const TCHAR* ClassDefaults;
		// The answer for an object placed in a level. It differs from class defaults for
		// EditDefaultsOnly and EditInstanceOnly.
		const TCHAR* PlacedInstance;
		// The answer for event graphs, which depends on the Blueprint specifiers and not on the
		// Edit ones. EditAnywhere alone is therefore refused here, while BlueprintReadWrite alone
		// is allowed.
		const TCHAR* EventGraph;
	};
	const FCase Cases[] = {
		{TEXT("EditAnywhereValue"), nullptr, nullptr, TEXT("not writable from event graphs: not Blueprint-visible")},
		{TEXT("EditDefaultsOnlyValue"), nullptr, TEXT("not writable from placed instances: EditDefaultsOnly"),
			TEXT("not writable from event graphs: not Blueprint-visible")},
		{TEXT("EditInstanceOnlyValue"), TEXT("not writable from class defaults: EditInstanceOnly"), nullptr,
			TEXT("not writable from event graphs: not Blueprint-visible")},
		{TEXT("VisibleAnywhereValue"), TEXT("not writable from class defaults: VisibleAnywhere"),
			TEXT("not writable from placed instances: VisibleAnywhere"), TEXT("not writable from event graphs: not Blueprint-visible")},
		{TEXT("VisibleDefaultsOnlyValue"), TEXT("not writable from class defaults: VisibleDefaultsOnly"),
			TEXT("not writable from placed instances: VisibleDefaultsOnly"), TEXT("not writable from event graphs: not Blueprint-visible")},
		{TEXT("VisibleInstanceOnlyValue"), TEXT("not writable from class defaults: VisibleInstanceOnly"),
			TEXT("not writable from placed instances: VisibleInstanceOnly"), TEXT("not writable from event graphs: not Blueprint-visible")},
		{TEXT("BlueprintReadWriteValue"), TEXT("not writable from class defaults: no Edit specifier"),
			TEXT("not writable from placed instances: no Edit specifier"), nullptr},
		{TEXT("BlueprintReadOnlyValue"), TEXT("not writable from class defaults: no Edit specifier"),
			TEXT("not writable from placed instances: no Edit specifier"), TEXT("not writable from event graphs: BlueprintReadOnly")},
		{TEXT("EditAnywhereReadOnlyValue"), nullptr, nullptr, TEXT("not writable from event graphs: BlueprintReadOnly")},
		{TEXT("PlainValue"), TEXT("not writable from class defaults: no Edit specifier"),
			TEXT("not writable from placed instances: no Edit specifier"), TEXT("not writable from event graphs: not Blueprint-visible")},
	};
	for (const FCase& Case : Cases)
	{
		// CanWrite takes the property itself, so it is looked up here. The import below finds it
		// again by name.
		const FProperty* Property = AImportSpecifiers::StaticClass()->FindPropertyByName(FName(Case.Property));
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Case.Property);
		// Turns the row's three columns into pairs of context and expected reason, so that one
		// loop body serves them.
		const TPair<EPropertyWriteContext, const TCHAR*> Expectations[] = {
			{EPropertyWriteContext::ClassDefaults, Case.ClassDefaults},
			{EPropertyWriteContext::PlacedInstance, Case.PlacedInstance},
			{EPropertyWriteContext::EventGraph, Case.EventGraph},
		};
		for (const TPair<EPropertyWriteContext, const TCHAR*>& Expected : Expectations)
		{
			const FString Label = FString(Case.Property) + TEXT(" from ") + LexToString(Expected.Key);
			FString Reason;
			// A null reason in the table means that the write is allowed.
			EXPECT_EQ(CanWrite(*Property, Expected.Key, &Reason), Expected.Value == nullptr) << TCHAR_TO_UTF8(*Label);
			// An allowed write must leave Reason empty.
			EXPECT_EQ(Reason, FString(Expected.Value ? Expected.Value : TEXT(""))) << TCHAR_TO_UTF8(*Label);

			// The import refuses exactly what the rule refuses, at the property's path.
			AImportSpecifiers* Object = NewObject<AImportSpecifiers>(GetTransientPackage());
			// The members default to 0, so a 7 afterwards shows that the write took place and a 0
			// that it did not.
			const FPropertyImportResult Result = ImportPropertyByName(*Object, Case.Property, Int(7), Expected.Key);
			// The import puts the property's path before the same reason that CanWrite gave. An
			// allowed write has no errors, and its messages join to an empty string.
			EXPECT_EQ(Messages(Result.Errors), Expected.Value ? FString(Case.Property) + TEXT(": ") + Expected.Value : FString())
				<< TCHAR_TO_UTF8(*Label);
			EXPECT_EQ(Export(*Object, Case.Property), FString(Expected.Value ? TEXT("0") : TEXT("7"))) << TCHAR_TO_UTF8(*Label);
		}
	}
}

// Attributes is VisibleAnywhere, so its reference cannot be replaced, yet an object of fields may
// pass through it. Four writes show what decides: the subobject's own specifiers, the context, and
// who owns the object.
TEST(PropertyImport, WritesIntoADefaultSubobjectUnderItsOwnRule)
{
	AImportTarget* Target = NewObject<AImportTarget>(GetTransientPackage());
	UImportAttributes* Attributes = Target->Attributes;
	ASSERT_NE(Attributes, nullptr);

	const FPropertyImportResult Written = ImportObjectProperties(*Target,
		Fields({{TEXT("Attributes"), Obj({{TEXT("MaxHealth"), Int(150)}, {TEXT("Armor"), Int(3)}})}}), EPropertyWriteContext::ClassDefaults);
	EXPECT_TRUE(Written.IsSuccess()) << TCHAR_TO_UTF8(*Written.ToString());
	// The fields go into the object that was already there. The import must not put a new one in
	// its place.
	EXPECT_EQ(Target->Attributes, Attributes);
	EXPECT_EQ(Attributes->MaxHealth, 150.f);
	EXPECT_EQ(Attributes->Armor, 3);

	// The subobject's own specifiers decide, in the context of the write.
	const FPropertyImportResult Refused = ImportObjectProperties(*Target,
		Fields({{TEXT("Attributes"), Obj({{TEXT("MaxHealth"), Int(90)}, {TEXT("Armor"), Int(9)}, {TEXT("Health"), Int(1)}})}}),
		EPropertyWriteContext::PlacedInstance);
	// Armor was writable from class defaults but is not from a placed instance. MaxHealth has no
	// error of its own.
	EXPECT_EQ(Messages(Refused.Errors), FString(TEXT("Attributes.Armor: not writable from placed instances: EditDefaultsOnly\n"
													 "Attributes.Health: not writable from placed instances: VisibleAnywhere")));
	// MaxHealth could have been written alone, but the two refused fields hold it back, so it
	// keeps the 150 of the first import and not 90.
	EXPECT_EQ(Attributes->MaxHealth, 150.f);
	EXPECT_EQ(Attributes->Armor, 3);
	EXPECT_EQ(Attributes->Health, 100.f);

	// An event graph does not reach through a member it cannot see.
	const FPropertyImportResult Hidden = ImportPropertyByName(*Target, TEXT("Attributes"), Obj({{TEXT("MaxHealth"), Int(1)}}),
		EPropertyWriteContext::EventGraph);
	// The error stands at Attributes and not at Attributes.MaxHealth, because the import stops at
	// the member and does not look at the fields.
	EXPECT_EQ(Messages(Hidden.Errors), FString(TEXT("Attributes: not writable from event graphs: not Blueprint-visible")));
	EXPECT_EQ(Attributes->MaxHealth, 150.f);

	// A member pointing at an object that is not the target's own subobject takes no fields.
	AImportTarget* Other = NewObject<AImportTarget>(GetTransientPackage());
	// Borrowed is EditAnywhere, so the write rule lets it through. It is refused because the
	// object belongs to Other.
	Target->Borrowed = Other->Attributes;
	const FPropertyImportResult Borrowed = ImportPropertyByName(*Target, TEXT("Borrowed"), Obj({{TEXT("MaxHealth"), Int(1)}}),
		EPropertyWriteContext::ClassDefaults);
	// Ends the test if the count is wrong, since the next check reads the first error.
	ASSERT_EQ(Borrowed.Errors.Num(), 1);
	// Compares the start of the reason only, up to the point where the quoted part begins.
	EXPECT_TRUE(Borrowed.Errors[0].Reason.StartsWith(TEXT("wrong type: an object of fields writes into a subobject, and '")))
		<< TCHAR_TO_UTF8(*Borrowed.Errors[0].Reason);
	// Still the default of 100: the other actor's object was not reached.
	EXPECT_EQ(Other->Attributes->MaxHealth, 100.f);
}

// Mixes good and bad fields in one import. The good ones must not be written, and the bad ones
// must each be reported without the first one ending the import.
TEST(PropertyImport, AFailedImportWritesNothingAndReportsEveryError)
{
	AImportTarget* Target = NewObject<AImportTarget>(GetTransientPackage());
	// Values other than the defaults, so that a write that clears or shortens a member would show
	// up too.
	Target->Scores = {1, 2};
	Target->Title = TEXT("Before");
	const FString Before = ExportAll(*Target);
	// The target's own export gives Attributes as a reference, so the subobject's fields need a
	// snapshot of their own.
	const FString AttributesBefore = ExportAll(*Target->Attributes);

	// Count and Title are valid and come first, so a write made before the later fields were
	// checked would show. Scores, Attributes and BoxTraceExtent each hold valid parts beside a bad
	// one, and Tiny is one above its limit of 127.
	const FPropertyImportResult Result = ImportObjectProperties(*Target,
		Fields({
			{TEXT("Count"), Int(5)},
			{TEXT("Title"), Str(TEXT("After"))},
			{TEXT("Scores"), Arr({Int(7), Int(8), Num(0.5)})},
			{TEXT("Attributes"), Obj({{TEXT("MaxHealth"), Int(150)}, {TEXT("Armor"), Str(TEXT("thick"))}})},
			{TEXT("BoxTraceExtent"), Obj({{TEXT("X"), Int(1)}, {TEXT("Q"), Int(2)}})},
			{TEXT("Tiny"), Int(128)},
		}),
		EPropertyWriteContext::ClassDefaults);

	// The errors come in the order of the fields given, each with the path of the exact part that
	// failed.
	EXPECT_EQ(Messages(Result.Errors), FString(TEXT("Scores[2]: out of range for int32: 0.5 is not a whole number\n"
													"Attributes.Armor: wrong type: expected an integer, got a string \"thick\"\n"
													"BoxTraceExtent.Q: unknown name: FVector has no property 'Q'\n"
													"Tiny: out of range for int8: 128 (int8 holds -128 to 127)")));
	EXPECT_EQ(ExportAll(*Target), Before);
	// The valid MaxHealth of 150 must be held back as well, because the rule covers the whole
	// import and not each object.
	EXPECT_EQ(ExportAll(*Target->Attributes), AttributesBefore);
}

// Letter case may differ in property names, in names inside a subobject and in enum values. The
// write still happens, with a warning for each such name.
TEST(PropertyImport, NameMatchingOnlyWithoutCaseIsAcceptedWithAWarning)
{
	// Starts before the import, because the warnings are compared with the log as well as with the
	// result.
	FLogCapture Log;
	AImportTarget* Target = NewObject<AImportTarget>(GetTransientPackage());
	const FPropertyImportResult Result = ImportObjectProperties(*Target,
		Fields({{TEXT("count"), Int(5)}, {TEXT("attributes"), Obj({{TEXT("maxHEALTH"), Int(120)}})}, {TEXT("Stance"), Str(TEXT("prone"))}}),
		EPropertyWriteContext::ClassDefaults);

	EXPECT_TRUE(Result.IsSuccess()) << TCHAR_TO_UTF8(*Result.ToString());
	EXPECT_EQ(Target->Count, 5);
	EXPECT_EQ(Target->Attributes->MaxHealth, 120.f);
	EXPECT_EQ(Target->Stance, EImportStance::Prone);
	// The paths keep the spelling of the input, as in attributes.maxHEALTH, and the texts add the
	// real name. For Stance the property is spelt exactly, and it is the value that differs.
	const FString Expected = TEXT("count: 'count' matches the property 'Count' only without regard to case\n"
								  "attributes: 'attributes' matches the property 'Attributes' only without regard to case\n"
								  "attributes.maxHEALTH: 'maxHEALTH' matches the property 'MaxHealth' only without regard to case\n"
								  "Stance: 'prone' matches the value 'EImportStance::Prone' only without regard to case");
	EXPECT_EQ(Messages(Result.Warnings), Expected);
	TArray<FString> Logged;
	for (const FLogCapture::FLine& Line : Log.GetLines())
	{
		// Keeps the importer's own warnings and leaves out what other parts of the engine may log
		// meanwhile.
		if (Line.Category == FName(TEXT("LogPropertyImport")) && Line.Verbosity == ELogVerbosity::Warning)
		{
			Logged.Add(Line.Text);
		}
	}
	// The log must give the same texts in the same order as the result.
	EXPECT_EQ(FString::Join(Logged, TEXT("\n")), Expected);

	// An exact match wins over a case-insensitive one, and two spellings of one name are not both taken.
	const FPropertyImportResult Twice = ImportObjectProperties(*Target, Fields({{TEXT("Count"), Int(1)}, {TEXT("COUNT"), Int(2)}}),
		EPropertyWriteContext::ClassDefaults);
	// The exact spelling takes the property, so the error is placed at COUNT and names the
	// property as Count.
	EXPECT_EQ(Messages(Twice.Errors), FString(TEXT("COUNT: 'Count' is written more than once")));
	// Still the 5 of the first import: the clash makes the whole import fail, and even the exact
	// match is not written.
	EXPECT_EQ(Target->Count, 5);
}

// The parameters are matched by name against the function. Outputs and unknown names are errors,
// and the failed call must leave the block as the good call filled it.
TEST(PropertyImport, FunctionArgumentsFillTheParameterBlock)
{
	FConfigureParms Parms;
	// Leaves out OutNote and the return value, which are outputs and need no argument. The Y and Z
	// left out of Direction stay at 0.
	const FPropertyImportResult Good = ImportFunctionArguments(Parms.GetFunction(),
		Fields({{TEXT("Amount"), Int(3)}, {TEXT("Direction"), Obj({{TEXT("X"), Int(1)}})}, {TEXT("NewStance"), Str(TEXT("Prone"))}}), Parms.Get());
	EXPECT_TRUE(Good.IsSuccess()) << TCHAR_TO_UTF8(*Good.ToString());
	EXPECT_EQ(Parms.Param(TEXT("Amount")), FString(TEXT("3")));
	EXPECT_EQ(Parms.Param(TEXT("Direction")), FString(TEXT("(X=1.0,Y=0.0,Z=0.0)")));
	EXPECT_EQ(Parms.Param(TEXT("NewStance")), FString(TEXT("EImportStance::Prone")));

	// Amount is valid, and the other three are not. Speed is a property of AImportTarget but no
	// parameter of Configure, so the search must not go on to the class.
	const FPropertyImportResult Bad = ImportFunctionArguments(Parms.GetFunction(),
		Fields({{TEXT("Amount"), Int(4)}, {TEXT("OutNote"), Str(TEXT("x"))}, {TEXT("ReturnValue"), Int(1)}, {TEXT("Speed"), Int(1)}}), Parms.Get());
	EXPECT_EQ(Messages(Bad.Errors), FString(TEXT("OutNote: 'OutNote' is an output of Configure, not an argument\n"
												 "ReturnValue: 'ReturnValue' is an output of Configure, not an argument\n"
												 "Speed: unknown name: Configure has no parameter 'Speed'")));
	// The same block is used for both calls, so a 4 here would show that part of the failed import
	// was written.
	EXPECT_EQ(Parms.Param(TEXT("Amount")), FString(TEXT("3")));
}

// Arguments in order, as a montage notify gives them, fill the input parameters only, the outputs skipped.
TEST(PropertyImport, FunctionArgumentsInOrderFillTheInputParameters)
{
	FConfigureParms Parms;
	// The three values go to Amount, Direction and NewStance by position. OutNote and the return
	// value take no place in the count.
	const FPropertyImportResult Good =
		ImportFunctionArgumentsInOrder(Parms.GetFunction(), {Int(3), Obj({{TEXT("Y"), Int(2)}}), Str(TEXT("Prone"))}, Parms.Get());
	EXPECT_TRUE(Good.IsSuccess()) << TCHAR_TO_UTF8(*Good.ToString());
	EXPECT_EQ(Parms.Param(TEXT("Amount")), FString(TEXT("3")));
	EXPECT_EQ(Parms.Param(TEXT("Direction")), FString(TEXT("(X=0.0,Y=2.0,Z=0.0)")));
	EXPECT_EQ(Parms.Param(TEXT("NewStance")), FString(TEXT("EImportStance::Prone")));

	// The first argument is valid, so the last check of this test can tell whether a failed call
	// wrote it.
	const FPropertyImportResult Bad = ImportFunctionArgumentsInOrder(Parms.GetFunction(), {Int(4), Obj({{TEXT("W"), Int(1)}}), Int(0)}, Parms.Get());
	// Without names, a path starts at the argument's index from 0, and a field inside the argument
	// follows it.
	EXPECT_EQ(Messages(Bad.Errors), FString(TEXT("[1].W: unknown name: FVector has no property 'W'\n"
												 "[2]: wrong type: expected the name of a value of EImportStance, got a number 0")));
	const FPropertyImportResult TooMany =
		ImportFunctionArgumentsInOrder(Parms.GetFunction(), {Int(4), Obj({}), Str(TEXT("Prone")), Str(TEXT("note"))}, Parms.Get());
	// A wrong count concerns the call as a whole, so the path is empty and the message starts at
	// the colon. The limit of 3 counts inputs, and the fourth argument is not taken for OutNote.
	EXPECT_EQ(Messages(TooMany.Errors), FString(TEXT(": Configure takes 3 parameter(s), and 4 argument(s) are given")));
	EXPECT_EQ(Parms.Param(TEXT("Amount")), FString(TEXT("3"))) << "a failed import writes nothing";
}
