/*
 * Compiles JSON steps into a bound list and later runs that list on an object. Compile passes each
 * step to CompileStep, which hands guards, calls and sets to their own checkers; they share one
 * error list, and a step counts as good when that list has not grown. Call arguments and set
 * values are imported twice: at compile time into scratch storage or the class default object to
 * find errors, and at each run from the stored JSON. Running relies on the compile checks for its
 * casts and property offsets, so Self must be an instance of the class compiled against.
 */
#include "ContentEventGraph.h"
#include "ContentErrorList.h"
#include "ContentObjectReader.h"
#include "ContentTarget.h"
#include "GameFramework/Actor.h"
#include "JsonPointer.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundBase.h"
#include "UObject/Class.h"
#include "UObject/Function.h"
#include "UObject/PropertyImport.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include <new>

DEFINE_LOG_CATEGORY_STATIC(LogContentEventGraph, Log, All);

namespace
{
	using EPresence = FContentObjectReader::EPresence;

	// Error texts use the C++ spelling: the class named Actor is reported as "AActor".
	FString ClassNameOf(const UClass& Class)
	{
		return Class.GetPrefixCPP() + Class.GetName();
	}

	// An enum can sit in an FEnumProperty or in a numeric property that carries an enum, such as a
	// byte. Null means that the property is not an enum, which includes plain numbers.
	const UEnum* EnumOf(const FProperty& Property)
	{
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(&Property))
		{
			return EnumProperty->GetEnum();
		}
		const FNumericProperty* Numeric = CastField<FNumericProperty>(&Property);
		return Numeric ? Numeric->GetIntPropertyEnum() : nullptr;
	}

	// A parameter block of a function, constructed and destroyed with the function's parameters.
	class FParameterBlock
	{
	public:
		explicit FParameterBlock(const UFunction& InFunction)
			: Function(InFunction)
		{
			// At least one byte is allocated, so GetStorage has an address even for a function
			// without parameters. Zeroing comes first, then InitializeStruct constructs the
			// parameters that need more than zeroes.
			Memory.SetNumZeroed(FMath::Max(Function.GetParmsSize(), 1));
			Function.InitializeStruct(Memory.GetData());
		}
		// Parameters such as strings own heap memory that freeing the byte array alone would not
		// release.
		~FParameterBlock() { Function.DestroyStruct(Memory.GetData()); }

		// A copy would duplicate the raw bytes, and both blocks would then destroy the same
		// strings and arrays.
		FParameterBlock(const FParameterBlock&) = delete;
		FParameterBlock& operator=(const FParameterBlock&) = delete;

		// This is the form for ProcessEvent, null when there are no parameters; imports and reads
		// of the return value use GetStorage instead.
		void* Get() { return Function.GetParmsSize() > 0 ? Memory.GetData() : nullptr; }
		void* GetStorage() { return Memory.GetData(); }

	private:
		// Held by reference, because the destructor still needs the function's layout; the
		// function must outlive the block.
		const UFunction& Function;
		TArray<uint8> Memory;
	};
}

std::shared_ptr<const FContentEventGraph> FContentEventGraph::Compile(UClass& Class, const FJsonValue& StepsValue, const FString& Pointer,
	FContentErrorList& Errors)
{
	const TArray<FJsonValue>* StepValues = StepsValue.TryGetArray();
	if (!StepValues)
	{
		Errors.Add(Pointer, FContentObjectReader::WrongType(TEXT("an array of steps"), StepsValue));
		return nullptr;
	}
	// The list may already hold errors from elsewhere in the same file, so only growth from here
	// on counts against this graph.
	const int32 ErrorsBefore = Errors.Num();
	std::shared_ptr<FContentEventGraph> Graph = std::make_shared<FContentEventGraph>();
	for (int32 Index = 0; Index < StepValues->Num(); ++Index)
	{
		const FString StepPointer = FJsonPointer::Append(Pointer, Index);
		const FJsonObject* Fields = (*StepValues)[Index].TryGetObject();
		if (!Fields)
		{
			Errors.Add(StepPointer, FContentObjectReader::WrongType(TEXT("a step object"), (*StepValues)[Index]));
			// A bad step does not end the loop, so that one load reports the problems of the later
			// steps too.
			continue;
		}
		FStep Step;
		if (CompileStep(Class, *Fields, StepPointer, Errors, Step))
		{
			Graph->Steps.Add(MoveTemp(Step));
		}
	}
	// One bad step discards the whole graph, so a partly bound list never reaches Run. An empty
	// array adds no error and gives a graph that does nothing.
	if (Errors.Num() != ErrorsBefore)
	{
		return nullptr;
	}
	return Graph;
}

// Finds the step's single action first, since that decides which other fields are read, then binds
// the guard and the action. Within an action, checks carry on after an error where they can, to
// report more at once.
bool FContentEventGraph::CompileStep(UClass& Class, const FJsonObject& Fields, const FString& Pointer, FContentErrorList& Errors, FStep& OutStep)
{
	const int32 ErrorsBefore = Errors.Num();
	FContentObjectReader Reader(Fields, Pointer, Errors);
	static const TCHAR* const Actions[] = {TEXT("call"), TEXT("set"), TEXT("playSound"), TEXT("spawnEmitter"), TEXT("setGlobalTimeDilation")};
	int32 Found = 0;
	// The index becomes the step kind, so the Actions array must keep the order of EStepKind:
	// "playSound" is at index 2, and EStepKind::PlaySound has the value 2. A new kind needs an
	// entry in both and a higher loop bound.
	for (int32 Index = 0; Index < 5; ++Index)
	{
		if (Fields.HasField(Actions[Index]))
		{
			OutStep.Kind = static_cast<EStepKind>(Index);
			++Found;
		}
	}
	// With no action or several, the meaning of the remaining fields is unclear, so the step ends
	// here before they are checked.
	if (Found != 1)
	{
		Errors.Add(Pointer, Found == 0 ? FString(TEXT("a step needs one of 'call', 'set', 'playSound', 'spawnEmitter' or 'setGlobalTimeDilation'"))
									   : FString(TEXT("a step does one thing: only one of 'call', 'set', 'playSound', 'spawnEmitter' or 'setGlobalTimeDilation'")));
		return false;
	}

	if (const FJsonValue* Condition = Reader.Read(TEXT("if"), EPresence::Optional))
	{
		OutStep.bHasCondition = CompileCondition(Class, *Condition, Reader.PointerOf(TEXT("if")), Errors, OutStep.Condition);
	}

	FString Name;
	switch (OutStep.Kind)
	{
	case EStepKind::Call:
	{
		// Read ahead of the function name, so that "args" has been read even when "call" turns out
		// not to be a string.
		const FJsonObject* Arguments = Reader.ReadObject(TEXT("args"), EPresence::Optional);
		FString TargetText;
		// Without a target the function is looked up on the graph's own class. With one, it is
		// looked up on the class the path leads to, and a null class skips the check of the call.
		UClass* Called = &Class;
		if (Reader.ReadString(TEXT("target"), TargetText, EPresence::Optional))
		{
			Called = FContentTarget::Compile(Class, TargetText, Reader.PointerOf(TEXT("target")), Errors, OutStep.Target);
		}
		if (Reader.ReadString(TEXT("call"), Name))
		{
			OutStep.Name = FName(*Name);
			if (Arguments)
			{
				OutStep.Arguments = *Arguments;
			}
			if (Called)
			{
				CompileCall(*Called, Name, OutStep.Arguments, Pointer, Errors);
			}
		}
		break;
	}
	case EStepKind::Set:
	{
		// Read before the test below, whose && would otherwise skip "value" when "set" is
		// unreadable.
		const FJsonValue* Value = Reader.Read(TEXT("value"));
		if (Reader.ReadString(TEXT("set"), Name) && Value)
		{
			OutStep.Name = FName(*Name);
			OutStep.Value = *Value;
			CompileSet(Class, Name, *Value, Pointer, Errors);
		}
		break;
	}
	case EStepKind::PlaySound:
	case EStepKind::SpawnEmitter:
	{
		const bool bSound = OutStep.Kind == EStepKind::PlaySound;
		const TCHAR* Field = bSound ? TEXT("playSound") : TEXT("spawnEmitter");
		UClass* AssetClass = bSound ? USoundBase::StaticClass() : UParticleSystem::StaticClass();
		// The asset is still checked after this error, so a step with both faults reports both.
		if (!Class.IsChildOf(AActor::StaticClass()))
		{
			Errors.Add(Reader.PointerOf(Field), FString::Printf(TEXT("%s happens at the actor's place, and %s is no actor"),
													bSound ? TEXT("a sound") : TEXT("an emitter"), *ClassNameOf(Class)));
		}
		if (Reader.ReadString(Field, Name))
		{
			// Loading as plain UObject separates a missing asset from one of the wrong class, each
			// with its own message. LOAD_NoWarn keeps the loader quiet, as the error list reports
			// the failure.
			UObject* Asset = StaticLoadObject(UObject::StaticClass(), nullptr, *Name, nullptr, LOAD_NoWarn);
			if (!Asset)
			{
				Errors.Add(Reader.PointerOf(Field), FString::Printf(TEXT("no such asset: '%s'"), *Name));
			}
			else if (!Asset->IsA(AssetClass))
			{
				Errors.Add(Reader.PointerOf(Field), FString::Printf(TEXT("wrong class: '%s' is a %s, not a %s"), *Asset->GetPathName(),
														*ClassNameOf(*Asset->GetClass()), *ClassNameOf(*AssetClass)));
			}
			// A null or wrongly typed asset may be stored here, but the error added above keeps
			// the graph from being returned.
			OutStep.Asset = Asset;
		}
		break;
	}
	case EStepKind::SetGlobalTimeDilation:
	{
		double Dilation = 1.0;
		if (!Class.IsChildOf(AActor::StaticClass()))
		{
			Errors.Add(Reader.PointerOf(TEXT("setGlobalTimeDilation")),
				FString::Printf(TEXT("the time dilation is its world's, and %s is no actor in one"), *ClassNameOf(Class)));
		}
		// The range is open at 0 and closed at 20: 0 is refused, 20 is accepted and 20.5 is
		// refused. Negating the whole range also refuses NaN, for which both comparisons are
		// false.
		if (Reader.ReadNumber(TEXT("setGlobalTimeDilation"), Dilation) && !(Dilation > 0.0 && Dilation <= 20.0))
		{
			Errors.Add(Reader.PointerOf(TEXT("setGlobalTimeDilation")),
				FString::Printf(TEXT("a time dilation is more than 0 and at most 20, not %s"), *FString::SanitizeFloat(Dilation)));
		}
		OutStep.TimeDilation = static_cast<float>(Dilation);
		break;
	}
	}
	Reader.RejectUnknownFields();
	// Compared with the count at entry, so errors of earlier steps do not make this one fail.
	return Errors.Num() == ErrorsBefore;
}

// Binds a guard in three parts: the operator, the property or getter that supplies the left side,
// and the literal converted to the kind of that property. The literal comes last because its
// conversion depends on the property found. The kinds accepted here must match the branches of
// Compares.
bool FContentEventGraph::CompileCondition(UClass& Class, const FJsonValue& Value, const FString& Pointer, FContentErrorList& Errors,
	FCondition& OutCondition)
{
	const FJsonObject* Fields = Value.TryGetObject();
	if (!Fields)
	{
		Errors.Add(Pointer, FContentObjectReader::WrongType(TEXT("a condition object"), Value));
		return false;
	}
	const int32 ErrorsBefore = Errors.Num();
	FContentObjectReader Reader(*Fields, Pointer, Errors);
	FString PropertyName;
	FString Operator;
	const bool bByGetter = Fields->HasField(TEXT("call"));
	if (bByGetter && Fields->HasField(TEXT("property")))
	{
		Errors.Add(Pointer, TEXT("a condition compares a 'property' or what a 'call' returns, not both"));
	}
	FString TargetText;
	UClass* Called = &Class;
	if (Reader.ReadString(TEXT("target"), TargetText, EPresence::Optional))
	{
		if (!bByGetter)
		{
			Errors.Add(Reader.PointerOf(TEXT("target")), TEXT("a condition's 'target' is what its 'call' is made on, and it has no 'call'"));
		}
		Called = FContentTarget::Compile(Class, TargetText, Reader.PointerOf(TEXT("target")), Errors, OutCondition.Target);
	}
	const bool bHasProperty = Reader.ReadString(bByGetter ? TEXT("call") : TEXT("property"), PropertyName);
	if (bByGetter)
	{
		// The result is dropped on purpose: having both fields is already an error, and reading
		// this one keeps it from being reported again as unknown.
		Reader.Read(TEXT("property"), EPresence::Optional);
	}
	const bool bHasOperator = Reader.ReadString(TEXT("op"), Operator);
	const FJsonValue* Literal = Reader.Read(TEXT("value"));
	Reader.RejectUnknownFields();

	static const TCHAR* const Operators[] = {TEXT("=="), TEXT("!="), TEXT("<"), TEXT("<="), TEXT(">"), TEXT(">=")};
	int32 OperatorIndex = INDEX_NONE;
	for (int32 Index = 0; bHasOperator && Index < 6; ++Index)
	{
		if (Operator.Equals(Operators[Index], ESearchCase::CaseSensitive))
		{
			OperatorIndex = Index;
		}
	}
	if (bHasOperator && OperatorIndex == INDEX_NONE)
	{
		Errors.Add(Reader.PointerOf(TEXT("op")), FString::Printf(TEXT("unknown comparison '%s' (comparisons: ==, !=, <, <=, >, >=)"), *Operator));
	}
	// With no match the index is -1, which Max turns into 0, Equal, to keep the enum in range.
	// Such a condition is refused below.
	OutCondition.Comparison = static_cast<EComparison>(FMath::Max(OperatorIndex, 0));

	// The chain below looks the property up inside its second test. The assignment there runs only
	// for a readable "property" name, and the third test then checks the flags of what was found.
	const FProperty* Property = nullptr;
	if (bByGetter)
	{
		Property = bHasProperty && Called ? CompileGetter(*Called, PropertyName, Reader.PointerOf(TEXT("call")), Errors, OutCondition) : nullptr;
	}
	else if (bHasProperty && !(Property = Class.FindPropertyByName(FName(*PropertyName))))
	{
		Errors.Add(Reader.PointerOf(TEXT("property")), FString::Printf(TEXT("unknown name: %s has no property '%s'"), *ClassNameOf(Class), *PropertyName));
	}
	else if (Property && !Property->HasAnyPropertyFlags(CPF_BlueprintVisible))
	{
		Errors.Add(Reader.PointerOf(TEXT("property")),
			FString::Printf(TEXT("not readable from event graphs: '%s' is neither BlueprintReadOnly nor BlueprintReadWrite"), *PropertyName));
		// Cleared so that the literal is not also checked against a property that may not be read.
		Property = nullptr;
	}
	OutCondition.Property = Property;
	if (!Property || !Literal || OperatorIndex == INDEX_NONE)
	{
		return false;
	}

	const FString ValuePointer = Reader.PointerOf(TEXT("value"));
	// Less and greater are refused for enums, booleans and text; only the plain number branch
	// leaves this flag unused.
	const bool bOrdered = OutCondition.Comparison != EComparison::Equal && OutCondition.Comparison != EComparison::NotEqual;
	// Enums are tested before numbers, because a byte that carries an enum is numeric too and
	// would otherwise take a bare number as its literal.
	if (const UEnum* Enum = EnumOf(*Property))
	{
		FString ValueName;
		// The enum's own name lookup goes first; only if it finds nothing does the loop try the
		// short names, with exact case. A literal that is not a string finds no index and gets the
		// wrong-type message.
		const int32 Index = Literal->TryGetString(ValueName) ? Enum->GetIndexByName(FName(*ValueName)) : INDEX_NONE;
		int32 ShortIndex = INDEX_NONE;
		for (int32 Candidate = 0; Index == INDEX_NONE && Candidate < Enum->NumEnums(); ++Candidate)
		{
			if (Enum->GetNameStringByIndex(Candidate).Equals(ValueName, ESearchCase::CaseSensitive))
			{
				ShortIndex = Candidate;
			}
		}
		if (Index == INDEX_NONE && ShortIndex == INDEX_NONE)
		{
			Errors.Add(ValuePointer, Literal->Type() == EJson::String
										 ? FString::Printf(TEXT("no value '%s' in %s"), *ValueName, *Enum->GetName())
										 : FContentObjectReader::WrongType(*(TEXT("the name of a value of ") + Enum->GetName()), *Literal));
		}
		else
		{
			// The value is stored, not the index: an entry at index 1 with the value 4 gives 4.0,
			// which is what Compares reads from the property.
			OutCondition.Number = static_cast<double>(Enum->GetValueByIndex(Index != INDEX_NONE ? Index : ShortIndex));
		}
		if (bOrdered)
		{
			Errors.Add(Reader.PointerOf(TEXT("op")), TEXT("enum values compare only with == and !="));
		}
	}
	else if (CastField<FNumericProperty>(Property))
	{
		if (!Literal->TryGetNumber(OutCondition.Number))
		{
			Errors.Add(ValuePointer, FContentObjectReader::WrongType(TEXT("a number"), *Literal));
		}
	}
	else if (CastField<FBoolProperty>(Property))
	{
		bool bValue = false;
		if (!Literal->TryGetBool(bValue))
		{
			Errors.Add(ValuePointer, FContentObjectReader::WrongType(TEXT("a boolean"), *Literal));
		}
		// Booleans become 1 or 0 so that they share the numeric comparison in Compares.
		OutCondition.Number = bValue ? 1.0 : 0.0;
		if (bOrdered)
		{
			Errors.Add(Reader.PointerOf(TEXT("op")), TEXT("booleans compare only with == and !="));
		}
	}
	else if (CastField<FNameProperty>(Property) || CastField<FStrProperty>(Property))
	{
		if (!Literal->TryGetString(OutCondition.Text))
		{
			Errors.Add(ValuePointer, FContentObjectReader::WrongType(TEXT("a string"), *Literal));
		}
		if (bOrdered)
		{
			Errors.Add(Reader.PointerOf(TEXT("op")), TEXT("names and strings compare only with == and !="));
		}
	}
	else
	{
		Errors.Add(Reader.PointerOf(TEXT("property")),
			FString::Printf(TEXT("a condition compares a number, boolean, enum, name or string, and '%s' is a %s"), *PropertyName,
				Property->GetKindName()));
	}
	return Errors.Num() == ErrorsBefore;
}

// Checks that a function can serve as the left side of a guard, and records it in OutCondition
// only once all checks pass. A set Getter is what makes Holds call a function instead of reading a
// property.
const FProperty* FContentEventGraph::CompileGetter(UClass& Class, const FString& Name, const FString& Pointer, FContentErrorList& Errors,
	FCondition& OutCondition)
{
	const UFunction* Function = Class.FindFunctionByName(FName(*Name));
	if (!Function)
	{
		Errors.Add(Pointer, FString::Printf(TEXT("unknown function: %s has no function '%s'"), *ClassNameOf(Class), *Name));
		return nullptr;
	}
	if (!Function->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure))
	{
		Errors.Add(Pointer, FString::Printf(TEXT("not callable from event graphs: '%s' is not BlueprintCallable"), *Name));
		return nullptr;
	}
	const FProperty* Return = Function->GetReturnProperty();
	// NumParms counts the return value as well, so a getter has exactly 1. A function with one
	// input and a return value has 2 and is refused.
	if (!Return || Function->NumParms() != 1)
	{
		Errors.Add(Pointer, FString::Printf(TEXT("a condition calls a getter: '%s' must take no parameters and return a value"), *Name));
		return nullptr;
	}
	OutCondition.Getter = Function;
	return Return;
}

// Checks a call without making it. The lookup and flags come first, as the arguments can be
// checked only against a known function.
bool FContentEventGraph::CompileCall(UClass& Class, const FString& Name, const FJsonObject& Arguments, const FString& Pointer,
	FContentErrorList& Errors)
{
	const FString CallPointer = FJsonPointer::Append(Pointer, TEXT("call"));
	UFunction* Function = Class.FindFunctionByName(FName(*Name));
	if (!Function)
	{
		Errors.Add(CallPointer, FString::Printf(TEXT("unknown function: %s has no function '%s'"), *ClassNameOf(Class), *Name));
		return false;
	}
	if (!Function->HasAnyFunctionFlags(FUNC_BlueprintCallable))
	{
		Errors.Add(CallPointer, FString::Printf(TEXT("not callable from event graphs: '%s' is not BlueprintCallable"), *Name));
		return false;
	}
	// A throwaway block: the import proves that the arguments fit, and the values are destroyed on
	// return. RunStep imports them again for the real call.
	FParameterBlock Parms(*Function);
	const FPropertyImportResult Result = ImportFunctionArguments(*Function, Arguments, Parms.GetStorage());
	Errors.AddImportErrors(FJsonPointer::Append(Pointer, TEXT("args")), Result);
	return Result.IsSuccess();
}

// Tries the write for real on the default object, using the same import and write context as
// RunStep, then undoes it. Errors are moved from property paths to the step's "set" or "value"
// field.
bool FContentEventGraph::CompileSet(UClass& Class, const FString& Name, const FJsonValue& Value, const FString& Pointer, FContentErrorList& Errors)
{
	const FString SetPointer = FJsonPointer::Append(Pointer, TEXT("set"));
	FProperty* Property = Class.FindPropertyByName(FName(*Name));
	if (!Property)
	{
		Errors.Add(SetPointer, FString::Printf(TEXT("unknown name: %s has no property '%s'"), *ClassNameOf(Class), *Name));
		return false;
	}
	// This has to come before the trial write: the restore below copies back the object pointer
	// only, so changes made inside the held object would remain.
	if (CastField<FObjectProperty>(Property) && Value.TryGetObject())
	{
		Errors.Add(FJsonPointer::Append(Pointer, TEXT("value")), TEXT("a set step writes the property's own value, not into the object it holds"));
		return false;
	}
	// The import is checked on the class's default object, whose value is put back afterwards.
	UObject* Defaults = Class.GetDefaultObject();
	void* Current = Property->ContainerPtrToValuePtr(Defaults);
	// The property's own size and alignment are used, as its type is known only at run time.
	// InitializeValue must precede the copy, which assigns to a value that is already constructed.
	void* Saved = ::operator new(static_cast<size_t>(Property->GetSize()), std::align_val_t(static_cast<size_t>(Property->GetMinAlignment())));
	Property->InitializeValue(Saved);
	Property->CopyCompleteValue(Saved, Current);
	const FPropertyImportResult Result = ImportPropertyByName(*Defaults, Name, Value, EPropertyWriteContext::EventGraph);
	// Done whether or not the import succeeded, since a failed one may have written part of the
	// value.
	Property->CopyCompleteValue(Current, Saved);
	// The saved value is destroyed before its storage is freed, to release any heap memory it
	// owns, and the delete must name the same alignment as the new.
	Property->DestroyValue(Saved);
	::operator delete(Saved, std::align_val_t(static_cast<size_t>(Property->GetMinAlignment())));
	// The import's paths start at the property, which the step names in "set"; below it they are in "value".
	for (const FPropertyImportMessage& Message : Result.Errors)
	{
		// Finds where the property's own name ends in the path. For "Stats.Health" End is 5 and
		// ".Health" is left to place under "value"; for "Tags[2]" it is 4 and "[2]" is left.
		int32 End = 0;
		while (End < Message.Path.Len() && Message.Path[End] != TEXT('.') && Message.Path[End] != TEXT('['))
		{
			++End;
		}
		// A refusal to write the property itself concerns the name in "set". Any other error, or a
		// refusal deeper in the path, concerns the value given.
		const bool bRefusal = End == Message.Path.Len() && Message.Reason.StartsWith(TEXT("not writable"));
		Errors.Add(bRefusal ? SetPointer : FJsonPointer::FromPropertyPath(FJsonPointer::Append(Pointer, TEXT("value")), Message.Path.RightChop(End)),
			Message.Reason);
	}
	return Result.IsSuccess();
}

// Each guard is evaluated just before its step, so it sees what earlier steps did: after a step
// sets Health to 0, a guard of Health <= 0 holds. A step that fails or is skipped does not stop
// those after it.
void FContentEventGraph::Run(UObject& Self) const
{
	for (const FStep& Step : Steps)
	{
		if (!Step.bHasCondition || Step.Condition.Holds(Self))
		{
			RunStep(Self, Step);
		}
	}
}

void FContentEventGraph::RunStep(UObject& Self, const FStep& Step) const
{
	switch (Step.Kind)
	{
	case EStepKind::Call:
	{
		FString TargetError;
		// Resolved at each run, as the objects along the path may change between events.
		UObject* Target = Step.Target.IsEmpty() ? &Self : Step.Target.Resolve(Self, TargetError);
		if (!Target)
		{
			UE_LOG(LogContentEventGraph, Warning, TEXT("%s: %s is not called"), *TargetError, *Step.Name.ToString());
			return;
		}
		// Looked up by name on the actual object, whose class may derive from the one checked at
		// compile time and override the function.
		UFunction* Function = Target->FindFunction(Step.Name);
		if (!Function)
		{
			UE_LOG(LogContentEventGraph, Error, TEXT("%s has no function %s"), *Target->GetName(), *Step.Name.ToString());
			return;
		}
		// Built anew for each call, so changes the function makes to its parameters do not carry
		// over to the next run.
		FParameterBlock Parms(*Function);
		const FPropertyImportResult Result = ImportFunctionArguments(*Function, Step.Arguments, Parms.GetStorage());
		if (!Result.IsSuccess())
		{
			// The call is dropped rather than made with arguments that are only partly filled in.
			UE_LOG(LogContentEventGraph, Error, TEXT("%s: %s"), *Step.Name.ToString(), *Result.ToString());
			return;
		}
		Target->ProcessEvent(Function, Parms.Get());
		return;
	}
	case EStepKind::Set:
	{
		const FPropertyImportResult Result = ImportPropertyByName(Self, Step.Name.ToString(), Step.Value, EPropertyWriteContext::EventGraph);
		if (!Result.IsSuccess())
		{
			UE_LOG(LogContentEventGraph, Error, TEXT("%s: %s"), *Self.GetName(), *Result.ToString());
		}
		return;
	}
	case EStepKind::PlaySound:
	case EStepKind::SpawnEmitter:
	{
		// A self that is no actor or an asset that is no longer loaded ends the step without a log
		// line.
		const AActor* Actor = Cast<AActor>(&Self);
		UObject* Asset = Step.Asset.Get();
		if (!Actor || !Asset)
		{
			return;
		}
		if (Step.Kind == EStepKind::PlaySound)
		{
			// The unchecked casts here and below rely on CompileStep having tested the asset's
			// class for this kind of step.
			UGameplayStatics::PlaySoundAtLocation(Actor, static_cast<USoundBase*>(Asset), Actor->GetActorLocation(), Actor->GetActorRotation());
		}
		else
		{
			UGameplayStatics::SpawnEmitterAtLocation(Actor, static_cast<UParticleSystem*>(Asset), Actor->GetActorLocation(), Actor->GetActorRotation());
		}
		return;
	}
	case EStepKind::SetGlobalTimeDilation:
		// Self serves only as the context from which the world is found.
		UGameplayStatics::SetGlobalTimeDilation(&Self, Step.TimeDilation);
		return;
	}
}

// Gets the address of the left-hand value, in the object itself or in a getter's parameter block,
// and leaves the comparison to Compares.
bool FContentEventGraph::FCondition::Holds(UObject& Self) const
{
	if (!Getter)
	{
		return Compares(Property->ContainerPtrToValuePtr(&Self));
	}
	FString TargetError;
	UObject* Called = Target.IsEmpty() ? &Self : Target.Resolve(Self, TargetError);
	UFunction* Function = Called ? Called->FindFunction(Getter->GetFName()) : nullptr;
	if (!Function)
	{
		UE_LOG(LogContentEventGraph, Warning, TEXT("%s: %s is not called, and its step does not run"),
			TargetError.IsEmpty() ? *Self.GetName() : *TargetError, *Getter->GetName());
		// A guard that cannot be evaluated counts as false, so its step is skipped instead of
		// running unguarded.
		return false;
	}
	// The return value lives inside this block, so the block must last until Compares has finished
	// reading it.
	FParameterBlock Parms(*Function);
	Called->ProcessEvent(Function, Parms.Get());
	return Compares(Function->GetReturnProperty()->ContainerPtrToValuePtr(Parms.GetStorage()));
}

// Reads the value by the kind of Property and compares it with the Number or Text that
// CompileCondition stored. Value points at the value itself, not at the object or block around it.
bool FContentEventGraph::FCondition::Compares(const void* Value) const
{
	double Current = 0.0;
	// An FEnumProperty keeps its integer in an underlying property, so it needs its own branch. A
	// byte with an enum goes through the numeric branch below and gives the same kind of number.
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		Current = static_cast<double>(EnumProperty->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value));
	}
	else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
	{
		Current = Numeric->IsFloatingPoint() ? Numeric->GetFloatingPointPropertyValue(Value)
											 : static_cast<double>(Numeric->GetSignedIntPropertyValue(Value));
	}
	else if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
	{
		Current = Bool->GetPropertyValue(Value) ? 1.0 : 0.0;
	}
	else
	{
		// Names and strings compare without case, as the engine compares them.
		const FString CurrentText = CastField<FNameProperty>(Property) ? FNameProperty::GetPropertyValue(Value).ToString()
																	   : FStrProperty::GetPropertyValue(Value);
		const bool bEqual = CurrentText.Equals(Text, ESearchCase::IgnoreCase);
		// Anything but Equal is NotEqual here, because ordered comparisons of text were refused at
		// compile time.
		return Comparison == EComparison::Equal ? bEqual : !bEqual;
	}
	switch (Comparison)
	{
	case EComparison::Equal:
		return Current == Number;
	case EComparison::NotEqual:
		return Current != Number;
	case EComparison::Less:
		return Current < Number;
	case EComparison::LessOrEqual:
		return Current <= Number;
	case EComparison::Greater:
		return Current > Number;
	case EComparison::GreaterOrEqual:
		return Current >= Number;
	}
	// Reached only if Comparison holds none of the six values above; the guard then fails.
	return false;
}
