#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include <string>

class FContentErrorList;

// Reads a content file into the JSON value tree, within limits that keep a hostile file from exhausting the
// process: its size, the nesting of its values and the length of its arrays and objects. The text must be
// UTF-8 with no duplicate field names and no number beyond what a double holds.
class FContentJsonReader
{
public:
	static constexpr int64 MaxFileBytes = 1 << 20;
	static constexpr int32 MaxDepth = 64;
	static constexpr int32 MaxElements = 10000;

	// False, with the errors added, when the file cannot be read or is not such a document.
	static bool ReadFile(const FString& Filename, FJsonValue& OutValue, FContentErrorList& Errors);
	static bool Parse(const std::string& Text, FJsonValue& OutValue, FContentErrorList& Errors);
};
