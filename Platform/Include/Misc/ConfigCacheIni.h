#pragma once

#include "CoreMinimal.h"

// A configuration file as the engine reads it ("Config/DefaultEngine.ini", "Config/DefaultInput.ini"):
// [Section] headers, Key=Value lines, "+Key=Value" adding a value to a key's list, ";" and "#" comment lines.
// A key given twice without "+" keeps the last value.
class CORE_API FConfigFile
{
public:
	// False, with one error per bad line ("Config/DefaultEngine.ini:7: a line outside any [Section]").
	bool Read(const FString& Filename, TArray<FString>& OutErrors);
	bool Parse(const FString& Text, const FString& Filename, TArray<FString>& OutErrors);

	// The key's value (its last one, for a list); false when the section has no such key.
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& OutValue) const;
	// Every value of the key, in order.
	TArray<FString> GetArray(const TCHAR* Section, const TCHAR* Key) const;
	bool HasSection(const TCHAR* Section) const { return Sections.Contains(FString(Section)); }

private:
	// Section and key names compare without case, as the engine's do.
	TMap<FString, TMap<FString, TArray<FString>>> Sections;
};
