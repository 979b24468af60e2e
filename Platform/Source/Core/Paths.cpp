/*
 * Holds the project file's path and derives the project folders from it; until a path is set, the
 * folders come back empty.
 */
#include "Misc/Paths.h"

namespace
{
	FString& ProjectFilePath()
	{
		static FString Path;
		return Path;
	}
}

FString FPaths::ProjectDir()
{
	FString Directory;
	FString Filename;
	// Splits at the last slash: "Games/Demo/Demo.uproject" gives "Games/Demo/", and a bare
	// "Demo.uproject" gives "./".
	if (!ProjectFilePath().Split(TEXT("/"), &Directory, &Filename, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
	{
		// A bare file name: the project sits in the working folder.
		return IsProjectFilePathSet() ? FString(TEXT("./")) : FString();
	}
	return Directory + TEXT("/");
}

FString FPaths::ProjectConfigDir()
{
	return IsProjectFilePathSet() ? ProjectDir() + TEXT("Config/") : FString();
}

bool FPaths::IsProjectFilePathSet()
{
	return !ProjectFilePath().IsEmpty();
}

const FString& FPaths::GetProjectFilePath()
{
	return ProjectFilePath();
}

void FPaths::SetProjectFilePath(const FString& NewGameProjectFilePath)
{
	ProjectFilePath() = NewGameProjectFilePath;
}
