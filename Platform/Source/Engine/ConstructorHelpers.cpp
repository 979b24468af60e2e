/*
 * Prepares the asset paths that constructor-time finders are given and reports misuse and failed
 * searches. StripObjectClass cuts a quoted reference down to its path, and FindOrLoadClass
 * completes a short path and loads the class. Both path functions change the caller's string in
 * place.
 */
#include "UObject/ConstructorHelpers.h"

void ConstructorHelpers::StripObjectClass(FString& PathName, bool bAssertOnBadPath)
{
	int32 NameStart = PathName.Find(TEXT("'"));
	if (NameStart == INDEX_NONE)
	{
		return;
	}
	const int32 NameEnd = PathName.Find(TEXT("'"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// A lone quote is found by both searches, so the two positions are equal and the path counts
	// as malformed.
	if (NameEnd > NameStart)
	{
		// For Blueprint'/Game/A.A' the quotes are at 9 and 19, so 9 characters from position 10
		// are kept: /Game/A.A.
		PathName = PathName.Mid(NameStart + 1, NameEnd - NameStart - 1);
	}
	else
	{
		checkf(!bAssertOnBadPath, TEXT("Bad path name: %s, missing ' or an incorrect format"), *PathName);
	}
}

UClass* ConstructorHelpers::FindOrLoadClass(FString& PathName)
{
	if (!PathName.Contains(TEXT(".")))
	{
		FString Directory;
		FString ObjectName;
		if (PathName.Split(TEXT("/"), &Directory, &ObjectName, ESearchCase::IgnoreCase, ESearchDir::FromEnd))
		{
			// /Game/Foo becomes /Game/Foo.Foo_C, the name of the class generated for a blueprint.
			// A path that already has a dot is used as it stands.
			PathName += TEXT(".") + ObjectName + TEXT("_C");
		}
	}
	// Any class is taken: whether it is the one the finder wants is the finder's check, with its own message.
	return StaticLoadClass(UObject::StaticClass(), nullptr, *PathName, nullptr, LOAD_NoWarn);
}

void ConstructorHelpers::CheckIfIsInConstructor(const TCHAR* ObjectToFind)
{
	checkf(FObjectInitializer::IsConstructing(), TEXT("FObjectFinders can't be used outside of constructors to find %s"), ObjectToFind);
}

void ConstructorHelpers::FailedToFind(const TCHAR* ObjectToFind)
{
	UClass* Constructing = FObjectInitializer::IsConstructing() ? FObjectInitializer::Get().GetClass() : nullptr;
	UE_LOG(LogUObjectGlobals, Error, TEXT("CDO Constructor (%s): Failed to find %s"), Constructing ? *Constructing->GetName() : TEXT("Unknown"),
		ObjectToFind);
}
