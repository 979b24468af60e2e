#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/SubclassOf.h"

// Finds assets from class default object constructors, loading their packages when needed.
struct COREUOBJECT_API ConstructorHelpers
{
	// Finds a class by asset path: "/Game/Path/BP_Name" means the Blueprint's class
	// "/Game/Path/BP_Name.BP_Name_C". Logs an error when there is no such class of T. Use it from a
	// constructor only, in a function-local static so the lookup runs once.
	template <class T>
	struct FClassFinder
	{
		TSubclassOf<T> Class;

		explicit FClassFinder(const TCHAR* ClassToFind)
		{
			CheckIfIsInConstructor(ClassToFind);
			FString PathName(ClassToFind);
			StripObjectClass(PathName, true);
			Class = FindOrLoadClass(PathName);
			if (!*Class)
			{
				FailedToFind(*PathName);
			}
		}

		bool Succeeded() const { return *Class != nullptr; }
	};

	// Removes a "Class'...'" wrapper around a path.
	static void StripObjectClass(FString& PathName, bool bAssertOnBadPath = false);
	// Appends ".Name_C" to a path without an object name, then loads that class.
	static UClass* FindOrLoadClass(FString& PathName);
	static void CheckIfIsInConstructor(const TCHAR* ObjectToFind);
	static void FailedToFind(const TCHAR* ObjectToFind);
};
