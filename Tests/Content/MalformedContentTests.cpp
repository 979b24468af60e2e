/*
 * Loads broken content files through the loader and compares the errors it reports, text for text,
 * with the expected ones. The test folder is mounted once during static initialization, and the
 * tests share that mount, the loader and the registry. A table drives one test that loads a file
 * per row and then searches memory for leftovers; further tests cover mounting itself, several
 * errors in one file, a cycle of parents, and files written at run time. A failed load is
 * remembered by the loader, so a package that failed in one test is still failed for a later one
 * in the same process.
 */
#include "ContentJsonReader.h"
#include "ContentRegistry.h"
#include "ContentTestSupport.h"
#include "CorePrinters.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "WorldTestSupport.h"
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
	// Mounts the test folder as a side effect of being constructed and keeps the outcome, because
	// no test is running yet that could report a failure.
	struct FMountedTestContent
	{
		// Must be declared before bMounted: members are initialized in the order of declaration,
		// and the initializer of bMounted passes this array to Mount.
		TArray<FContentError> Errors;
		bool bMounted = FContentLoader::Get().Mount(TEXT("/Game/"), TestContentFolder(), Errors);
	};
	// A namespace-scope object, so its constructor runs before the tests do. The paths under
	// /Game/ used below resolve only because of it.
	const FMountedTestContent Mounted;

	// One row of the table. For BP_IntOutOfRange the test loads /Game/Malformed/BP_IntOutOfRange
	// and expects a single error at /defaults/Score, because 3000000000 is above the 2147483647
	// that an int32 can hold.
	struct FMalformedCase
	{
		// File name without .json, which is also the last part of the package path. Messages that
		// name the generated class repeat it, as in ABP_StepSetUnknown_C, so renaming a file means
		// changing its reason too.
		const TCHAR* Asset;
		// Where in the file the error lies, as a JSON pointer: object keys and zero-based array
		// indices after slashes, so /sections/1/name is the name of the second section. Empty
		// stands for the whole document, as for a field missing at its top level.
		const TCHAR* Pointer;
		// The complete message, compared exactly. Rewording a message in the loader, or adding a
		// value to a list that it prints, such as the known kinds, means updating the rows that
		// quote it.
		const TCHAR* Reason;
	};

	// One file of Data/Malformed per row, with the one error it is rejected for.
	const FMalformedCase MalformedCases[] = {
		{TEXT("AM_DuplicateSection"), TEXT("/sections/1/name"), TEXT("the section 'attack1' is given more than once")},
		{TEXT("AM_NoSections"), TEXT("/sections"), TEXT("a montage needs at least one section")},
		{TEXT("AM_NotifyBadEnum"), TEXT("/notifies/0/args/0"), TEXT("no value 'Sideways' in ECollisionEnabled (values: NoCollision, QueryOnly, PhysicsOnly, QueryAndPhysics)")},
		{TEXT("AM_NotifyTargetBadArgument"), TEXT("/notifies/0/args/0"), TEXT("no value 'Sideways' in ECollisionEnabled (values: NoCollision, QueryOnly, PhysicsOnly, QueryAndPhysics)")},
		{TEXT("AM_NotifyTargetNoOwnerClass"), TEXT("/notifies/0/target"), TEXT("a target starts from the montage's owner, and this montage names no 'ownerClass' to check it against")},
		{TEXT("AM_NotifyTargetUnknown"), TEXT("/notifies/0/target"), TEXT("unknown name: AContentCharacter has no property 'Weapon'")},
		{TEXT("AM_NotifyTooManyArgs"), TEXT("/notifies/0/args"), TEXT("AttackEnd takes 0 parameter(s), and 1 argument(s) are given")},
		{TEXT("AM_NotifyUnknownFunction"), TEXT("/notifies/0/function"), TEXT("unknown function: AContentCharacter has no function 'AttackStart'")},
		{TEXT("AM_StartMismatch"), TEXT("/sections/1/start"), TEXT("the section starts at 0.5, but the sections before it end at 1.0")},
		{TEXT("AM_TimeOutsideSection"), TEXT("/notifies/0/time"), TEXT("2.0 s is outside the section 'Attack1' (0 to 1.0 s)")},
		{TEXT("AM_UnknownOwnerClass"), TEXT("/ownerClass"), TEXT("no such class: '/Script/ContentTests.Nobody'")},
		{TEXT("AM_UnknownSection"), TEXT("/notifies/0/section"), TEXT("no section 'Attack9' in this montage")},
		{TEXT("AM_ZeroLength"), TEXT("/sections/0/length"), TEXT("a section's length must be greater than 0")},
		{TEXT("BP_ConditionCallAndProperty"), TEXT("/events/Poke/0/if"), TEXT("a condition compares a 'property' or what a 'call' returns, not both")},
		{TEXT("BP_ConditionCallNotGetter"), TEXT("/events/Poke/0/if/call"), TEXT("a condition calls a getter: 'AddScore' must take no parameters and return a value")},
		{TEXT("BP_ConditionCallUnknown"), TEXT("/events/Poke/0/if/call"), TEXT("unknown function: UContentStats has no function 'GetLifes'")},
		{TEXT("BP_ConditionTargetWithoutCall"), TEXT("/events/Poke/0/if/target"), TEXT("a condition's 'target' is what its 'call' is made on, and it has no 'call'")},
		{TEXT("BP_ConditionEnumOrdered"), TEXT("/events/Poke/0/if/op"), TEXT("enum values compare only with == and !=")},
		{TEXT("BP_ConditionNotReadable"), TEXT("/events/Poke/0/if/property"), TEXT("not readable from event graphs: 'Hidden' is neither BlueprintReadOnly nor BlueprintReadWrite")},
		{TEXT("BP_ConditionOperator"), TEXT("/events/Poke/0/if/op"), TEXT("unknown comparison '=~' (comparisons: ==, !=, <, <=, >, >=)")},
		{TEXT("BP_ConditionUnknownProperty"), TEXT("/events/Poke/0/if/property"), TEXT("unknown name: ABP_ConditionUnknownProperty_C has no property 'Scor'")},
		{TEXT("BP_ConditionWrongType"), TEXT("/events/Poke/0/if/value"), TEXT("wrong type: expected a number, got a string \"five\"")},
		{TEXT("BP_EventReturns"), TEXT("/events/Count"), TEXT("'Count' returns a value, which steps cannot give")},
		{TEXT("BP_InstanceOnlyInDefaults"), TEXT("/defaults/InstanceOnly"), TEXT("not writable from class defaults: EditInstanceOnly")},
		{TEXT("BP_IntOutOfRange"), TEXT("/defaults/Score"), TEXT("out of range for int32: 3000000000 (int32 holds -2147483648 to 2147483647)")},
		{TEXT("BP_InterfaceIsClass"), TEXT("/interfaces/0"), TEXT("'/Script/ContentTests.ContentGadget' is a class, not an interface")},
		{TEXT("BP_MissingParent"), TEXT(""), TEXT("missing field 'parent'")},
		{TEXT("BP_NotAnEvent"), TEXT("/events/AddScore"), TEXT("'AddScore' is not a Blueprint event (BlueprintImplementableEvent or BlueprintNativeEvent)")},
		{TEXT("BP_ParentBadPath"), TEXT("/parent"), TEXT("'ContentGadget' is neither a class path (/Script/Module.Class) nor a Blueprint (/Game/...)")},
		{TEXT("BP_ParentInterface"), TEXT("/parent"), TEXT("'/Script/ContentTests.ContentUsable' is an interface: a Blueprint derives from a class")},
		{TEXT("BP_ParentMissingAsset"), TEXT("/parent"), TEXT("no such asset: '/Game/Nowhere/BP_None.BP_None_C'")},
		{TEXT("BP_SelfParent"), TEXT("/parent"), TEXT("a cycle of Blueprint parents: /Game/Malformed/BP_SelfParent -> /Game/Malformed/BP_SelfParent")},
		{TEXT("BP_StepBadArgument"), TEXT("/events/Poke/0/args/Amount"), TEXT("wrong type: expected an integer, got a string \"two\"")},
		{TEXT("BP_StepNoAction"), TEXT("/events/Poke/0"), TEXT("a step needs one of 'call', 'set', 'playSound', 'spawnEmitter' or 'setGlobalTimeDilation'")},
		{TEXT("BP_StepNotCallable"), TEXT("/events/Poke/0/call"), TEXT("not callable from event graphs: 'NotCallable' is not BlueprintCallable")},
		{TEXT("BP_StepSetNotWritable"), TEXT("/events/Poke/0/set"), TEXT("not writable from event graphs: not Blueprint-visible")},
		{TEXT("BP_StepSetUnknown"), TEXT("/events/Poke/0/set"), TEXT("unknown name: ABP_StepSetUnknown_C has no property 'Scor'")},
		{TEXT("BP_StepSetWrongType"), TEXT("/events/Poke/0/value"), TEXT("wrong type: expected an integer, got a string \"x\"")},
		{TEXT("BP_StepTargetNotAPath"), TEXT("/events/ReceiveBeginPlay/0/target"), TEXT("'EquippedWeapon..WeaponBox' is no path of object properties: it names them with a dot between two, as in 'EquippedWeapon.WeaponBox'")},
		{TEXT("BP_StepTargetNotObject"), TEXT("/events/ReceiveBeginPlay/0/target"), TEXT("'Combo' (IntProperty) is not an object property")},
		{TEXT("BP_StepTargetOnSet"), TEXT("/events/ReceiveBeginPlay/0/target"), TEXT("unknown field 'target' (fields here: if, value, set)")},
		{TEXT("BP_StepTargetUnknown"), TEXT("/events/ReceiveBeginPlay/0/target"), TEXT("unknown name: AContentWeapon has no property 'Blade'")},
		{TEXT("BP_StepTargetUnknownFunction"), TEXT("/events/ReceiveBeginPlay/0/call"), TEXT("unknown function: UBoxComponent has no function 'AttackEnd'")},
		{TEXT("BP_StepTimeDilationZero"), TEXT("/events/Poke/0/setGlobalTimeDilation"), TEXT("a time dilation is more than 0 and at most 20, not 0.0")},
		{TEXT("BP_StepTwoActions"), TEXT("/events/Poke/0"), TEXT("a step does one thing: only one of 'call', 'set', 'playSound', 'spawnEmitter' or 'setGlobalTimeDilation'")},
		{TEXT("BP_StepUnknownArgument"), TEXT("/events/Poke/0/args/Amonut"), TEXT("unknown name: AddScore has no parameter 'Amonut'")},
		{TEXT("BP_StepUnknownAsset"), TEXT("/events/Poke/0/playSound"), TEXT("no such asset: '/Game/Nowhere/S_None'")},
		{TEXT("BP_StepUnknownField"), TEXT("/events/Poke/0/argz"), TEXT("unknown field 'argz' (fields here: if, args, target, call)")},
		{TEXT("BP_StepUnknownFunction"), TEXT("/events/Poke/0/call"), TEXT("unknown function: ABP_StepUnknownFunction_C has no function 'Jump'")},
		{TEXT("BP_StepWrongAssetClass"), TEXT("/events/Poke/0/playSound"), TEXT("wrong class: '/Game/Good/P_Spark.P_Spark' is a UParticleSystem, not a USoundBase")},
		{TEXT("BP_StepsNotArray"), TEXT("/events/Poke"), TEXT("wrong type: expected an array of steps, got an object")},
		{TEXT("BP_SubobjectUnknown"), TEXT("/defaults/Stats/MaxHelth"), TEXT("unknown name: UContentStats has no property 'MaxHelth'")},
		{TEXT("BP_UnknownEnumValue"), TEXT("/defaults/Mood"), TEXT("no value 'Furious' in EContentMood (values: Calm, Angry, Asleep)")},
		{TEXT("BP_UnknownEvent"), TEXT("/events/Explode"), TEXT("unknown event: ABP_UnknownEvent_C has no function 'Explode'")},
		{TEXT("BP_UnknownInterface"), TEXT("/interfaces/0"), TEXT("no such interface: '/Script/ContentTests.Nope'")},
		{TEXT("BP_UnknownParentClass"), TEXT("/parent"), TEXT("no such class: '/Script/ContentTests.Nope'")},
		{TEXT("BP_UnknownProperty"), TEXT("/defaults/Scroe"), TEXT("unknown name: ABP_UnknownProperty_C has no property 'Scroe'")},
		{TEXT("BP_VisibleInDefaults"), TEXT("/defaults/Visible"), TEXT("not writable from class defaults: VisibleAnywhere")},
		{TEXT("BP_WrongType"), TEXT("/defaults/Score"), TEXT("wrong type: expected an integer, got a string \"many\"")},
		{TEXT("DuplicateKey"), TEXT("/kind"), TEXT("the field 'kind' is given more than once")},
		{TEXT("FloatOutOfRange"), TEXT("/properties/Duration"), TEXT("out of range for float: 1e+300 (beyond 3.40282e+38)")},
		{TEXT("GC_SphereTooSmall"), TEXT("/properties/ImportedBounds/SphereRadius"),
			TEXT("the sphere is smaller than the box: a radius of 0.0 does not reach its largest half size, 45.0")},
		{TEXT("HugeArray"), TEXT("/notifies"), TEXT("an array of more than 10000 elements")},
		{TEXT("HugeNumber"), TEXT("/properties/Duration"), TEXT("JSON syntax error at line 1, column 64: number overflow parsing '1e400'")},
		{TEXT("IA_ConsumeInputNotBoolean"), TEXT("/consumeInput"), TEXT("wrong type: expected a boolean, got a string \"yes\"")},
		{TEXT("IA_UnknownAccumulation"), TEXT("/accumulation"), TEXT("unknown accumulation 'Sum' (TakeHighestAbsoluteValue, Cumulative)")},
		{TEXT("IA_UnknownTrigger"), TEXT("/triggers/0"), TEXT("unknown trigger 'Tap' (triggers: Down, Pressed, Released)")},
		{TEXT("IA_UnknownValueType"), TEXT("/valueType"), TEXT("unknown value type 'Axis4D' (Boolean, Axis1D, Axis2D, Axis3D)")},
		{TEXT("IMC_ActionNotInputAction"), TEXT("/mappings/0/action"), TEXT("wrong class: '/Game/Good/S_Ping' is a USoundWave, not a UInputAction")},
		{TEXT("IMC_MappingUnknownField"), TEXT("/mappings/0/trigger"), TEXT("unknown field 'trigger' (fields here: action, key, modifiers)")},
		{TEXT("IMC_ModifierNoType"), TEXT("/mappings/0/modifiers/0"), TEXT("missing field 'type'")},
		{TEXT("IMC_ModifierUnknownProperty"), TEXT("/mappings/0/modifiers/0/properties/bW"), TEXT("unknown name: UInputModifierNegate has no property 'bW'")},
		{TEXT("IMC_NoMappings"), TEXT(""), TEXT("missing field 'mappings'")},
		{TEXT("IMC_UnknownAction"), TEXT("/mappings/0/action"), TEXT("no such asset: '/Game/Nowhere/IA_None'")},
		{TEXT("IMC_UnknownKey"), TEXT("/mappings/0/key"), TEXT("unknown key 'Q2'")},
		{TEXT("IMC_UnknownModifier"), TEXT("/mappings/0/modifiers/0"), TEXT("unknown modifier 'Swizzle' (modifiers: Negate, Scalar, SwizzleAxis)")},
		{TEXT("L_BadRotatorField"), TEXT("/actors/0/rotation/Spin"), TEXT("unknown field 'Spin' (fields here: Pitch, Yaw, Roll)")},
		{TEXT("L_BadVector"), TEXT("/actors/0/location/X"), TEXT("wrong type: expected a number, got a string \"far\"")},
		{TEXT("L_DefaultsOnlyOnInstance"), TEXT("/actors/0/properties/DefaultsOnly"), TEXT("not writable from placed instances: EditDefaultsOnly")},
		{TEXT("L_DuplicateName"), TEXT("/actors/1/name"), TEXT("the name 'Post1' is taken by another placed actor")},
		{TEXT("L_GameModeNotGameMode"), TEXT("/worldSettings/gameMode"), TEXT("not a subclass: '/Script/ContentTests.ContentGadget' (AContentGadget) is not a subclass of AGameModeBase")},
		{TEXT("L_InputAxisNoValue"), TEXT("/inputScript/0"), TEXT("missing field 'value'")},
		{TEXT("L_InputAxisOnButton"), TEXT("/inputScript/0/event"), TEXT("'W' is a button: it is pressed or released")},
		{TEXT("L_InputBadEvent"), TEXT("/inputScript/0/event"), TEXT("unknown input event 'tapped' (events: pressed, released, axis)")},
		{TEXT("L_InputKeyAndAction"), TEXT("/inputScript/0"), TEXT("an entry names either a 'key' or an 'action'")},
		{TEXT("L_InputOutOfOrder"), TEXT("/inputScript/1/time"), TEXT("0.5 s comes before the entry above it (1.0 s): entries are in time order")},
		{TEXT("L_InputPressedAxis"), TEXT("/inputScript/0/event"), TEXT("'MouseX' is an axis: it takes the event 'axis' with a 'value'")},
		{TEXT("L_InputUnknownAction"), TEXT("/inputScript/0/action"), TEXT("no such asset: '/Game/Nowhere/IA_None'")},
		{TEXT("L_InputUnknownKey"), TEXT("/inputScript/0/key"), TEXT("unknown key 'Q2'")},
		{TEXT("L_InputValueDimensions"), TEXT("/inputScript/0/value"), TEXT("wrong type: expected an object of X and Y, got a number 2")},
		{TEXT("L_InputValueExtraAxis"), TEXT("/inputScript/0/value/Z"), TEXT("unknown field 'Z' (fields here: X, Y)")},
		{TEXT("L_InputValueNotAxis"), TEXT("/inputScript/0/value"), TEXT("a 'value' goes with the event 'axis' only")},
		{TEXT("L_InstanceWrongType"), TEXT("/actors/0/properties/Speed"), TEXT("wrong type: expected a number, got a boolean")},
		{TEXT("L_MissingName"), TEXT("/actors/0"), TEXT("missing field 'name'")},
		{TEXT("L_NoRootToPlace"), TEXT("/actors/0"), TEXT("'Bare' has no root component to place")},
		{TEXT("L_NotActorClass"), TEXT("/actors/0/class"), TEXT("not a subclass: '/Script/ContentTests.ContentStats' (UContentStats) is not a subclass of AActor")},
		{TEXT("L_ReferenceNotReference"), TEXT("/actors/0/references/Score"), TEXT("'Score' (IntProperty) is not a reference to an actor")},
		{TEXT("L_ReferenceNotWritable"), TEXT("/actors/0/references/Stats"), TEXT("not writable from placed instances: VisibleAnywhere")},
		{TEXT("L_ReferenceToUnknownClass"), TEXT("/actors/1/class"), TEXT("no such class: '/Script/ContentTests.Nope'")},
		{TEXT("L_ReferenceWrongClass"), TEXT("/actors/0/references/PatrolPoints/0"), TEXT("wrong class: 'Plain' is a AActor, not a AContentGadget")},
		{TEXT("L_UnknownClass"), TEXT("/actors/0/class"), TEXT("no such class: '/Script/ContentTests.Nope'")},
		{TEXT("L_UnknownReference"), TEXT("/actors/0/references/Partner"), TEXT("no placed actor named 'Nobody' in this level")},
		{TEXT("MissingKind"), TEXT(""), TEXT("missing field 'kind'")},
		{TEXT("NotUtf8"), TEXT(""), TEXT("the file is not UTF-8: byte 0xE9 at line 1, column 76")},
		{TEXT("NulInString"), TEXT("/kind"), TEXT("a string holds a NUL character")},
		{TEXT("NS_UnknownProperty"), TEXT("/properties/Duration"), TEXT("unknown name: UNiagaraSystem has no property 'Duration'")},
		{TEXT("RootArray"), TEXT(""), TEXT("wrong type: expected an object, got an array")},
		{TEXT("SK_BoundsUnknownField"), TEXT("/properties/ImportedBounds/Center"), TEXT("unknown name: FBoxSphereBounds has no property 'Center'")},
		{TEXT("SK_DuplicateSocket"), TEXT("/properties/Sockets/1/SocketName"), TEXT("the socket 'Primary_Weapon' is given more than once")},
		{TEXT("SK_ParentAfterChild"), TEXT("/properties/Bones/0/ParentBoneName"), TEXT("no bone 'pelvis' before this one: a parent comes before its children")},
		{TEXT("SK_UnknownSocketBone"), TEXT("/properties/Sockets/0/BoneName"), TEXT("no bone 'hand_l' in this mesh")},
		{TEXT("SM_BoundsNotAnObject"), TEXT("/properties/ImportedBounds/BoxExtent"), TEXT("wrong type: expected an object of the fields of FVector, got a number 50")},
		{TEXT("SM_NegativeExtent"), TEXT("/properties/ImportedBounds/BoxExtent/Y"), TEXT("a box extent is a half size, never negative: -10.0")},
		{TEXT("S_UnknownProperty"), TEXT("/properties/Volume"), TEXT("unknown name: USoundWave has no property 'Volume'")},
		{TEXT("SyntaxError"), TEXT(""), TEXT("JSON syntax error at line 1, column 32: syntax error while parsing object key - unexpected ','; expected string literal")},
		{TEXT("TooDeep"), TEXT("/properties/Duration/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0"), TEXT("values nest deeper than 64 levels")},
		{TEXT("Truncated"), TEXT("/properties/Duration"), TEXT("JSON syntax error at line 2, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal")},
		{TEXT("UnknownKind"), TEXT("/kind"), TEXT("unknown kind 'Texture' (kinds: Blueprint, WidgetBlueprint, AnimMontage, Sound, ParticleSystem, StaticMesh, SkeletalMesh, GeometryCollection, NiagaraSystem, InputAction, InputMappingContext, Level)")},
		{TEXT("UnknownTopField"), TEXT("/colour"), TEXT("unknown field 'colour' (fields here: kind, version, properties)")},
		{TEXT("VersionText"), TEXT("/version"), TEXT("wrong type: expected an integer, got a string \"1\"")},
		{TEXT("WBP_AbstractWidget"), TEXT("/root/class"), TEXT("'/Script/UMG.PanelWidget' is abstract")},
		{TEXT("WBP_BadWidgetName"), TEXT("/root/name"), TEXT("'Fill.Bar' cannot name a widget: a name holds no '.', ':' or '/'")},
		{TEXT("WBP_BlueprintWidgetClass"), TEXT("/root/class"),
			TEXT("'/Game/Good/WBP_Gauge' is not a native class path (/Script/Module.Class): a layout is made of native widgets")},
		{TEXT("WBP_ChildNotObject"), TEXT("/root/children/0"), TEXT("wrong type: expected a widget object, got a number 3")},
		{TEXT("WBP_ChildrenOnBar"), TEXT("/root/children/0/children"), TEXT("'Fill' is a UProgressBar, not a panel: only panels hold children")},
		{TEXT("WBP_DuplicateName"), TEXT("/root/children/1/name"), TEXT("the name 'fill' is taken by another widget of this layout")},
		{TEXT("WBP_NoneName"), TEXT("/root/children/0/name"), TEXT("'none' cannot name a widget: it is the empty name")},
		{TEXT("WBP_NotAWidget"), TEXT("/root/children/0/class"),
			TEXT("not a widget: '/Script/ContentTests.ContentStats' (UContentStats) is not a subclass of UWidget")},
		{TEXT("WBP_ParentNotUserWidget"), TEXT("/parent"),
			TEXT("not a user widget: '/Script/ContentTests.ContentGadget' (AContentGadget) is not a subclass of UUserWidget")},
		{TEXT("WBP_UnknownWidgetClass"), TEXT("/root/class"), TEXT("no such class: '/Script/UMG.Slider'")},
		{TEXT("WBP_UserWidgetInLayout"), TEXT("/root/children/0/class"),
			TEXT("'/Script/ContentTests.ContentGauge' is a user widget: a layout's widgets are native widgets")},
		{TEXT("WBP_WidgetUnknownField"), TEXT("/root/slot"), TEXT("unknown field 'slot' (fields here: name, class, properties, children)")},
		{TEXT("WBP_WidgetUnknownProperty"), TEXT("/root/properties/Percnt"), TEXT("unknown name: UProgressBar has no property 'Percnt'")},
		{TEXT("WrongVersion"), TEXT("/version"), TEXT("unsupported version 2: this loader reads version 1")},
	};

	// Writes a file into a folder of the test's own under the system's temporary folder.
	FString WriteGeneratedFile(const FString& Folder, const TCHAR* Name, const std::string& Text)
	{
		// Creates missing parent folders too and accepts a folder that exists, so several files
		// can be written to one folder in any order.
		std::filesystem::create_directories(TCHAR_TO_UTF8(*Folder));
		const FString Filename = Folder / Name;
		// Binary mode writes the bytes as given, which keeps the file size equal to the length of
		// the text. The stream is a temporary: it is flushed and closed at the end of this
		// statement, so the file is complete before the path is returned.
		std::ofstream(TCHAR_TO_UTF8(*Filename), std::ios::binary) << Text;
		// Callers keep this path, because the loader's errors are expected to name the file by it.
		return Filename;
	}
}

TEST(ContentMount, RegistersEveryFileBeforeTheEngineStarts)
{
	// The mount happened before any test ran, so its stored result is checked here. If this fails,
	// expect the tests that load from the folder to fail with it.
	EXPECT_TRUE(Mounted.bMounted);
	EXPECT_EQ(Mounted.Errors, TArray<FContentError>());
	EXPECT_TRUE(FContentRegistry::Get().IsRegistered(TEXT("/Game/Good/BP_Gadget")));
	// The package path mirrors the folder: what follows /Game/ is the path below the mounted
	// folder, without .json.
	EXPECT_EQ(FContentLoader::Get().GetFilename(TEXT("/Game/Good/BP_Gadget")), TestContentFolder() / TEXT("Good/BP_Gadget.json"));
}

TEST(ContentMount, RefusesAMissingFolderAndAPackageMountedTwice)
{
	TArray<FContentError> Errors;
	// The folder is checked when mounting, not at the first load. With no content file to blame,
	// the error carries the folder itself as its file and an empty pointer.
	EXPECT_FALSE(FContentLoader::Get().Mount(TEXT("/Game/Elsewhere/"), TestContentFolder() / TEXT("NoSuchFolder"), Errors));
	// The extra parentheses keep the commas inside the braces from being read as separators of the
	// macro's arguments.
	EXPECT_EQ(Errors, (TArray<FContentError>{{TestContentFolder() / TEXT("NoSuchFolder"), TEXT(""), TEXT("no such content folder")}}));

	Errors.Empty();
	// Mounting the subfolder under its own prefix gives the same package paths as the first mount
	// did: AM_Attack.json below Good becomes /Game/Good/AM_Attack either way, and that path is
	// taken.
	EXPECT_FALSE(FContentLoader::Get().Mount(TEXT("/Game/Good/"), TestContentFolder() / TEXT("Good"), Errors));
	// Stops the test here if there is no error, since the next lines read the first element.
	ASSERT_FALSE(Errors.IsEmpty());
	// Only the first error is compared, so files can be added to the folder freely as long as
	// AM_Attack is still reported first.
	EXPECT_EQ(Errors[0].File, TestContentFolder() / TEXT("Good") / TEXT("AM_Attack.json"));
	EXPECT_EQ(Errors[0].Reason,
		TEXT("the package '/Game/Good/AM_Attack' is mounted already from '") + (TestContentFolder() / TEXT("Good/AM_Attack.json")) + TEXT("'"));
}

TEST(MalformedContent, EachFileIsRejectedWithItsErrorAndLeavesNothing)
{
	// The loop below would pass on an empty table without checking anything; this floor catches a
	// table that has lost most of its rows.
	EXPECT_GE(std::size(MalformedCases), 40u);
	for (const FMalformedCase& Case : MalformedCases)
	{
		const FString PackagePath = FString(TEXT("/Game/Malformed/")) + Case.Asset;
		// The rows share the same checks and line numbers, so the trace adds the package path to a
		// failure's message to tell which row it came from.
		SCOPED_TRACE(TCHAR_TO_UTF8(*PackagePath));
		TArray<FContentError> Errors;
		EXPECT_EQ(FContentLoader::Get().LoadPackage(PackagePath, Errors), nullptr);
		// Error fields are file, pointer and reason. For AM_NoSections the file is
		// Malformed/AM_NoSections.json below the test folder, although the load was asked for by
		// package path.
		const FContentError Expected{TestContentFolder() / TEXT("Malformed") / (FString(Case.Asset) + TEXT(".json")), Case.Pointer, Case.Reason};
		// Compares the whole array, so a row also fails when the right error is followed by a
		// second one that merely results from it.
		EXPECT_EQ(Errors, TArray<FContentError>{Expected});
		EXPECT_TRUE(FContentRegistry::Get().HasFailed(PackagePath));
		// Looks for leftovers in three steps: the package object itself, then the generated class
		// by its full path, then anything else that belonged to the package. An object left half
		// built could otherwise be found by a later lookup and taken for a loaded asset.
		EXPECT_EQ(FindPackage(nullptr, *PackagePath), nullptr);
		// A null outer makes the name count as a full path, such as
		// /Game/Malformed/BP_WrongType.BP_WrongType_C. Kinds that generate no class pass this
		// trivially.
		EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, *(PackagePath + TEXT(".") + Case.Asset + TEXT("_C"))), nullptr);
		EXPECT_FALSE(IsAnythingOfPackageInMemory(PackagePath));
		// The errors outlive the call that returned them: the loader keeps its own list per failed
		// package, equal to what the caller received.
		const TArray<FContentError>* Kept = FContentLoader::Get().FindLoadErrors(PackagePath);
		// The pointer is dereferenced next. A failed ASSERT returns from the whole test, so the
		// rows after this one would go unchecked.
		ASSERT_NE(Kept, nullptr);
		EXPECT_EQ(*Kept, TArray<FContentError>{Expected});
	}
}

TEST(MalformedContent, AFailedLoadIsLoggedWithAllItsErrorsAndNotRetried)
{
	const TCHAR* Path = TEXT("/Game/Malformed/Errors/BP_ManyErrors");
	TArray<FContentError> Errors;
	// Has to exist before the load, so that the lines logged by it are captured.
	FLogCapture Log;
	EXPECT_EQ(FContentLoader::Get().LoadPackage(Path, Errors), nullptr);
	const FString File = TestContentFolder() / TEXT("Malformed/Errors/BP_ManyErrors.json");
	// One load is expected to report all five, so the loader carries on after an error instead of
	// stopping at the first. The order counts in the comparison: the unknown top-level field, then
	// the defaults, then the steps of the event. Stats/Lives is a member of a default subobject,
	// reached through its owner.
	const TArray<FContentError> Expected{
		{File, TEXT("/colour"), TEXT("unknown field 'colour' (fields here: kind, version, parent, interfaces, defaults, events)")},
		{File, TEXT("/defaults/Score"), TEXT("wrong type: expected an integer, got a string \"lots\"")},
		{File, TEXT("/defaults/Stats/Lives"), TEXT("out of range for int32: 1.5 is not a whole number")},
		{File, TEXT("/events/Poke/0/call"), TEXT("unknown function: ABP_ManyErrors_C has no function 'Jump'")},
		{File, TEXT("/events/Poke/1/value"), TEXT("wrong type: expected a boolean, got a number 3")},
	};
	EXPECT_EQ(Errors, Expected);
	// Five errors, but a single log entry at error level. It is an ASSERT because the loop below
	// reads the first captured line.
	ASSERT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 1);
	for (const FContentError& Error : Expected)
	{
		// Contains is used because the five messages share that one entry; each must appear in it
		// in the form that ToString gives.
		EXPECT_TRUE(Log.GetLines()[0].Text.Contains(Error.ToString())) << *Error.ToString();
	}

	// A fresh array, so that what it holds afterwards can only come from the second call. That
	// call hands out the recorded errors again, in the same order.
	TArray<FContentError> Again;
	EXPECT_EQ(FContentLoader::Get().LoadPackage(Path, Again), nullptr);
	EXPECT_EQ(Again, Expected);
	// Still the one entry from the first load: the second call neither reads the file anew nor
	// logs the failure again.
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 1) << "a failed load is not retried";
	// The engine's own lookup by class path must not get a class out of the failed package either.
	EXPECT_EQ(LoadClass<AActor>(nullptr, TEXT("/Game/Malformed/Errors/BP_ManyErrors.BP_ManyErrors_C"), nullptr, LOAD_NoWarn), nullptr);
}

TEST(MalformedContent, ACycleOfParentsFailsEveryBlueprintOnIt)
{
	TArray<FContentError> Errors;
	// Loading A needs its parent B, and B needs A, whose load is still under way. B therefore
	// fails first, with the whole chain in its message, and A then fails because its parent did.
	// That is why the error of B comes before that of A.
	EXPECT_EQ(FContentLoader::Get().LoadPackage(TEXT("/Game/Cycle/BP_CycleA"), Errors), nullptr);
	const TArray<FContentError> Expected{
		{TestContentFolder() / TEXT("Cycle/BP_CycleB.json"), TEXT("/parent"),
			TEXT("a cycle of Blueprint parents: /Game/Cycle/BP_CycleA -> /Game/Cycle/BP_CycleB -> /Game/Cycle/BP_CycleA")},
		{TestContentFolder() / TEXT("Cycle/BP_CycleA.json"), TEXT("/parent"), TEXT("'/Game/Cycle/BP_CycleB.BP_CycleB_C' failed to load")},
	};
	EXPECT_EQ(Errors, Expected);
	// Both are checked, because the load of B was started from within that of A and has to be
	// undone as well.
	EXPECT_FALSE(IsAnythingOfPackageInMemory(TEXT("/Game/Cycle/BP_CycleA")));
	EXPECT_FALSE(IsAnythingOfPackageInMemory(TEXT("/Game/Cycle/BP_CycleB")));
	// B was never asked for directly, yet it is recorded as failed in its own right.
	EXPECT_TRUE(FContentRegistry::Get().HasFailed(TEXT("/Game/Cycle/BP_CycleB")));
}

TEST(MalformedContent, FilesTooLargeUnreadableOrUnmountedAreErrors)
{
	// The process id in the name keeps test runs at the same time apart: process 4242 gets a
	// folder that ends in _4242.
	const FString Folder = FString(UTF8_TO_TCHAR(std::filesystem::temp_directory_path().c_str())) /
		FString::Printf(TEXT("MossgraveContentTests_%d"), static_cast<int32>(::getpid()));
	// Ids are reused, so a folder of that name may be left from an earlier run. Removing one that
	// does not exist is no error.
	std::filesystem::remove_all(TCHAR_TO_UTF8(*Folder));
	// Padding as long as the limit itself puts the file over it by the length of the JSON before
	// it. With the 1048576 bytes of the expected message, the 31 bytes of JSON make 1048607.
	const std::string Padding(static_cast<size_t>(FContentJsonReader::MaxFileBytes), ' ');
	// Spaces after the closing brace are valid JSON, so the size is the only thing wrong with this
	// file.
	const FString Large = WriteGeneratedFile(Folder, TEXT("S_Large.json"), "{\"kind\": \"Sound\", \"version\": 1}" + Padding);
	const FString Gone = WriteGeneratedFile(Folder, TEXT("S_Gone.json"), "{\"kind\": \"Sound\", \"version\": 1}");
	TArray<FContentError> Errors;
	// Both files must exist by now, because mounting registers what it finds in the folder. It
	// accepts the large file: the size matters only when the package is loaded.
	ASSERT_TRUE(FContentLoader::Get().Mount(TEXT("/Game/Generated/"), Folder, Errors));
	// Removed after the mount, so the package is registered while its file is gone. Removing it
	// earlier would give the error for an unmounted package instead.
	std::filesystem::remove(TCHAR_TO_UTF8(*Gone));

	// The three loads share one array and add to it, so the expected errors stand in the order of
	// the calls.
	EXPECT_EQ(FContentLoader::Get().LoadPackage(TEXT("/Game/Generated/S_Large"), Errors), nullptr);
	EXPECT_EQ(FContentLoader::Get().LoadPackage(TEXT("/Game/Generated/S_Gone"), Errors), nullptr);
	// No file of this name was ever written, so there is no file name to report, and the error
	// carries the package path in its place.
	EXPECT_EQ(FContentLoader::Get().LoadPackage(TEXT("/Game/Generated/S_Never"), Errors), nullptr);
	const TArray<FContentError> Expected{
		{Large, TEXT(""), TEXT("the file is larger than 1048576 bytes")},
		{Gone, TEXT(""), TEXT("the file cannot be read")},
		{TEXT("/Game/Generated/S_Never"), TEXT(""), TEXT("no content file is mounted for this package")},
	};
	EXPECT_EQ(Errors, Expected);
	// Failed EXPECT checks do not leave the test, so the folder is removed even after a mismatch
	// above.
	std::filesystem::remove_all(TCHAR_TO_UTF8(*Folder));
}
