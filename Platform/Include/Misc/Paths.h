#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

// Where the running project's files are: the folder of the project file the game was started with, which
// holds its Config/ and Content/.
class CORE_API FPaths
{
public:
	// The project's folder, ending in '/'; empty while no project file is set.
	static FString ProjectDir();
	// The project's Config/ folder, ending in '/'; empty while no project file is set.
	static FString ProjectConfigDir();

	static bool IsProjectFilePathSet();
	static const FString& GetProjectFilePath();
	// The project file ("/Games/Mossgrave/Mossgrave.uproject"); only its folder is read. Empty sets none.
	static void SetProjectFilePath(const FString& NewGameProjectFilePath);
};
