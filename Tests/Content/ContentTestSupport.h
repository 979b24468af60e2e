#pragma once

#include "ContentError.h"
#include "ContentLoader.h"
#include "CoreMinimal.h"
#include "UObject/UObjectIterator.h"
#include <gtest/gtest.h>
#include <ostream>

// The suite's content folder, mounted at "/Game/" during static initialisation as the runner mounts the
// project's content before the engine starts.
inline const FString& TestContentFolder()
{
	static const FString Folder(MOSSGRAVE_CONTENT_TEST_DATA);
	return Folder;
}

inline void PrintTo(const FContentError& Error, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Error.ToString());
}

inline void PrintTo(const TArray<FContentError>& Errors, std::ostream* Stream)
{
	for (const FContentError& Error : Errors)
	{
		*Stream << "\n  " << TCHAR_TO_UTF8(*Error.ToString());
	}
}

// Whether any object of the package is still in memory, the package included.
inline bool IsAnythingOfPackageInMemory(const FString& PackagePath)
{
	for (TObjectIterator<UObject> It; It; ++It)
	{
		const FString Path = It->GetPathName();
		if (Path.Equals(PackagePath) || Path.StartsWith(PackagePath + TEXT(".")))
		{
			return true;
		}
	}
	return false;
}
