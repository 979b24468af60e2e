/*
 * Builds an animation montage from a content file in two phases: everything is read and checked
 * first, and the object is made only if that added no error. Sections come before notifies,
 * because a notify finds its section by name and its time is turned into one on the whole
 * montage's timeline. Checking goes on after most errors, so that one load can report several. An
 * owner class, when it resolves, is the starting point for checking what the notifies call.
 */
#include "AnimMontageContent.h"
#include "Animation/AnimMontage.h"
#include "ContentAsset.h"
#include "ContentErrorList.h"
#include "ContentLoader.h"
#include "ContentObjectReader.h"
#include "ContentTarget.h"
#include "JsonPointer.h"
#include "UObject/Function.h"
#include "UObject/Package.h"
#include "UObject/PropertyImport.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include <cmath>

namespace
{
	using EPresence = FContentObjectReader::EPresence;

	// Section starts are given for readability; they must agree with the lengths before them.
	constexpr double StartTolerance = 1e-4;

	// Takes either a short Blueprint path or a full object path. A null result leaves the
	// notifies' calls unchecked.
	UClass* ResolveOwnerClass(const FString& Path, const FString& Pointer, FContentErrorList& Errors)
	{
		// A short path names the asset, but the class is wanted: "/Game/Characters/Hero" becomes
		// "/Game/Characters/Hero.Hero_C". A path with a dot names its object already and is loaded
		// as it stands below.
		if (Path.StartsWith(TEXT("/Game/")) && !Path.Contains(TEXT(".")))
		{
			FString Directory;
			FString AssetName;
			// Searched from the end, so that the name is what follows the last slash, however deep
			// the folders go.
			Path.Split(TEXT("/"), &Directory, &AssetName, ESearchCase::IgnoreCase, ESearchDir::FromEnd);
			return static_cast<UClass*>(
				FContentLoader::Get().LoadReferencedAsset(Path + TEXT(".") + AssetName + TEXT("_C"), UClass::StaticClass(), Pointer, Errors));
		}
		UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
		if (!Class)
		{
			Errors.Add(Pointer, FString::Printf(TEXT("no such class: '%s'"), *Path));
		}
		return Class;
	}

	// The function's arguments, checked by the import that fills the function's parameters when the notify fires.
	void CheckNotifyCall(const UClass& Class, const FString& FunctionName, const TArray<FJsonValue>& Arguments, const FString& Pointer,
		FContentErrorList& Errors)
	{
		const UFunction* Function = Class.FindFunctionByName(FName(*FunctionName));
		if (!Function)
		{
			Errors.Add(FJsonPointer::Append(Pointer, TEXT("function")),
				FString::Printf(TEXT("unknown function: %s%s has no function '%s'"), *Class.GetPrefixCPP(), *Class.GetName(), *FunctionName));
			return;
		}
		// A trial import into a throwaway buffer: only its errors are kept. The buffer has at
		// least one byte, so that a function without parameters still gets a real address.
		TArray<uint8> Parms;
		Parms.SetNumZeroed(FMath::Max(Function->GetParmsSize(), 1));
		Function->InitializeStruct(Parms.GetData());
		const FPropertyImportResult Result = ImportFunctionArgumentsInOrder(*Function, Arguments, Parms.GetData());
		// Parameters such as strings may own memory, so they are initialized before the import and
		// destroyed after it, whether or not it succeeded.
		Function->DestroyStruct(Parms.GetData());
		Errors.AddImportErrors(FJsonPointer::Append(Pointer, TEXT("args")), Result);
	}
}

void FAnimMontageContent::Load(const FContentAsset& Asset)
{
	FContentObjectReader& Root = Asset.Root;
	FContentErrorList& Errors = Asset.Errors;
	// The list may hold errors from before this call, so the test at the end compares counts
	// instead of asking for an empty list.
	const int32 ErrorsBefore = Errors.Num();
	double RateScale = 1.0;
	// Written as a negated comparison so that NaN is refused along with zero and negative numbers.
	if (Root.ReadNumber(TEXT("rateScale"), RateScale, EPresence::Optional) && !(RateScale > 0.0))
	{
		Errors.Add(TEXT("/rateScale"), TEXT("the rate scale must be greater than 0"));
	}
	FString OwnerPath;
	const bool bHasOwnerClass = Root.ReadString(TEXT("ownerClass"), OwnerPath, EPresence::Optional);
	// Whether a class was named and whether it resolved are kept apart: after a failed lookup the
	// notifies skip their class checks instead of also claiming that no 'ownerClass' was given.
	UClass* Owner = bHasOwnerClass ? ResolveOwnerClass(OwnerPath, TEXT("/ownerClass"), Errors) : nullptr;
	const TArray<FJsonValue>* SectionValues = Root.ReadArray(TEXT("sections"));
	const TArray<FJsonValue>* NotifyValues = Root.ReadArray(TEXT("notifies"), EPresence::Optional);
	// Comes after all the reads, since a field not asked for by then counts as unknown.
	Root.RejectUnknownFields();

	TArray<FCompositeSection> Sections;
	// Runs parallel to Sections: both get an entry at the same point of the loop, so one index
	// serves for both.
	TArray<double> Starts;
	if (SectionValues)
	{
		if (SectionValues->IsEmpty())
		{
			Errors.Add(TEXT("/sections"), TEXT("a montage needs at least one section"));
		}
		// The sum of the lengths so far. After sections of 0.5 and 0.75 s, the next one must give
		// a start of 1.25, within the tolerance.
		double End = 0.0;
		for (int32 Index = 0; Index < SectionValues->Num(); ++Index)
		{
			const FString Pointer = FJsonPointer::Append(TEXT("/sections"), Index);
			const FJsonObject* Fields = (*SectionValues)[Index].TryGetObject();
			if (!Fields)
			{
				Errors.Add(Pointer, FContentObjectReader::WrongType(TEXT("a section object"), (*SectionValues)[Index]));
				continue;
			}
			FContentObjectReader Reader(*Fields, Pointer, Errors);
			FString Name;
			double Start = 0.0;
			double Length = 0.0;
			const bool bHasName = Reader.ReadString(TEXT("name"), Name);
			const bool bHasStart = Reader.ReadNumber(TEXT("start"), Start);
			const bool bHasLength = Reader.ReadNumber(TEXT("length"), Length);
			Reader.RejectUnknownFields();
			// Sections holds just the earlier ones here, so the error lands on the repetition and
			// not on the first use of the name.
			if (bHasName && Sections.ContainsByPredicate([&Name](const FCompositeSection& Section) { return Section.SectionName == FName(*Name); }))
			{
				Errors.Add(Reader.PointerOf(TEXT("name")), FString::Printf(TEXT("the section '%s' is given more than once"), *Name));
			}
			if (bHasLength && !(Length > 0.0))
			{
				Errors.Add(Reader.PointerOf(TEXT("length")), TEXT("a section's length must be greater than 0"));
			}
			if (bHasStart && std::fabs(Start - End) > StartTolerance)
			{
				Errors.Add(Reader.PointerOf(TEXT("start")), FString::Printf(TEXT("the section starts at %s, but the sections before it end at %s"),
																*FString::SanitizeFloat(Start), *FString::SanitizeFloat(End)));
			}
			// Added even when a field was wrong, so that notifies naming this section do not cause
			// further errors about a missing one.
			FCompositeSection Section;
			Section.SectionName = FName(*Name);
			Section.Length = static_cast<float>(Length);
			Sections.Add(Section);
			// The computed end is stored, not the start from the file: after 0.5 s, a given start
			// of 0.50005 is accepted but 0.5 is used, so rounding in the file does not add up.
			Starts.Add(End);
			// A negative length counts as zero, so that it cannot move later sections back.
			End += FMath::Max(Length, 0.0);
		}
	}

	TArray<FAnimNotifyEvent> Notifies;
	for (int32 Index = 0; NotifyValues && Index < NotifyValues->Num(); ++Index)
	{
		const FString Pointer = FJsonPointer::Append(TEXT("/notifies"), Index);
		const FJsonObject* Fields = (*NotifyValues)[Index].TryGetObject();
		if (!Fields)
		{
			Errors.Add(Pointer, FContentObjectReader::WrongType(TEXT("a notify object"), (*NotifyValues)[Index]));
			continue;
		}
		FContentObjectReader Reader(*Fields, Pointer, Errors);
		FString SectionName;
		FString FunctionName;
		FString TargetText;
		double Time = 0.0;
		const bool bHasSection = Reader.ReadString(TEXT("section"), SectionName);
		const bool bHasTime = Reader.ReadNumber(TEXT("time"), Time);
		const bool bHasFunction = Reader.ReadString(TEXT("function"), FunctionName);
		const bool bHasTarget = Reader.ReadString(TEXT("target"), TargetText, EPresence::Optional);
		const TArray<FJsonValue>* Arguments = Reader.ReadArray(TEXT("args"), EPresence::Optional);
		Reader.RejectUnknownFields();

		FAnimNotifyEvent Notify;
		Notify.NotifyName = FName(*FunctionName);
		if (Arguments)
		{
			Notify.Arguments = *Arguments;
		}
		// The class whose function the notify calls, when the montage names its owner's.
		UClass* Called = Owner;
		if (bHasTarget && !bHasOwnerClass)
		{
			Errors.Add(Reader.PointerOf(TEXT("target")),
				TEXT("a target starts from the montage's owner, and this montage names no 'ownerClass' to check it against"));
		}
		else if (bHasTarget && Owner)
		{
			// With a target, the function is looked up on the class that the path leads to, and no
			// longer on the owner. If that is null, the check of the call below is skipped.
			Called = FContentTarget::Compile(*Owner, TargetText, Reader.PointerOf(TEXT("target")), Errors, Notify.Target);
		}
		const int32 SectionIndex =
			Sections.IndexOfByPredicate([&SectionName](const FCompositeSection& Section) { return Section.SectionName == FName(*SectionName); });
		if (bHasSection && SectionIndex == INDEX_NONE)
		{
			Errors.Add(Reader.PointerOf(TEXT("section")), FString::Printf(TEXT("no section '%s' in this montage"), *SectionName));
		}
		else if (bHasSection && bHasTime)
		{
			// Both ends of the section are allowed. The tolerance also absorbs the narrowing of
			// the length to float: 0.7 is stored as about 0.69999999, and a notify at exactly 0.7
			// would otherwise fall outside.
			if (Time < 0.0 || Time > Sections[SectionIndex].Length + StartTolerance)
			{
				Errors.Add(Reader.PointerOf(TEXT("time")), FString::Printf(TEXT("%s s is outside the section '%s' (0 to %s s)"), *FString::SanitizeFloat(Time),
															   *SectionName, *FString::SanitizeFloat(Sections[SectionIndex].Length)));
			}
			// From section time to montage time: 0.25 s into a section that starts at 0.5 gives
			// 0.75.
			Notify.TriggerTime = static_cast<float>(Starts[SectionIndex] + Time);
		}
		if (Called && bHasFunction)
		{
			// Checked without 'args' too: the list is then empty, and the import judges whether
			// the function can be called that way.
			CheckNotifyCall(*Called, FunctionName, Notify.Arguments, Pointer, Errors);
		}
		Notifies.Add(Notify);
	}

	// All or nothing: returning before NewObject means that a faulty file puts no half-filled
	// montage into the package.
	if (Errors.Num() != ErrorsBefore)
	{
		return;
	}
	// RF_Public makes the montage available to references from other packages.
	UAnimMontage* Montage = NewObject<UAnimMontage>(&Asset.Package, UAnimMontage::StaticClass(), FName(*Asset.AssetName), RF_Public | RF_Standalone);
	Montage->CompositeSections = MoveTemp(Sections);
	Montage->Notifies = MoveTemp(Notifies);
	Montage->RateScale = static_cast<float>(RateScale);
}
