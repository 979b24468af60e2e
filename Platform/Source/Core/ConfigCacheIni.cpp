/*
 * Reads ini text into a map from section to key to a list of values, and answers lookups from it.
 * Read loads a file and hands its text to Parse, which works line by line and carries the current
 * section along. Sections is not cleared between calls, so a later file overlays an earlier one.
 * Bad lines are reported and skipped, while the good ones around them are still stored.
 */
#include "Misc/ConfigCacheIni.h"
#include <fstream>
#include <sstream>

bool FConfigFile::Read(const FString& Filename, TArray<FString>& OutErrors)
{
	std::ifstream Stream(TCHAR_TO_UTF8(*Filename), std::ios::binary);
	if (!Stream)
	{
		OutErrors.Add(Filename + TEXT(": the file cannot be read"));
		return false;
	}
	std::stringstream Contents;
	Contents << Stream.rdbuf();
	return Parse(FString(UTF8_TO_TCHAR(Contents.str().c_str())), Filename, OutErrors);
}

bool FConfigFile::Parse(const FString& Text, const FString& Filename, TArray<FString>& OutErrors)
{
	// The caller's array may already hold errors, so success means that this call added none.
	const int32 ErrorsBefore = OutErrors.Num();
	TArray<FString> Lines;
	// Empty lines are kept so that Index + 1 is the true line number in error messages.
	Text.ParseIntoArray(Lines, TEXT("\n"), false);
	TMap<FString, TArray<FString>>* Section = nullptr;
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		const FString Line = Lines[Index].TrimStartAndEnd();
		const auto Error = [&](const TCHAR* Reason) { OutErrors.Add(FString::Printf(TEXT("%s:%d: %s"), *Filename, Index + 1, Reason)); };
		if (Line.IsEmpty() || Line.StartsWith(TEXT(";")) || Line.StartsWith(TEXT("#")))
		{
			continue;
		}
		if (Line.StartsWith(TEXT("[")))
		{
			if (!Line.EndsWith(TEXT("]")) || Line.Len() < 3)
			{
				Error(TEXT("a section header is a name in brackets: [Section]"));
				// Without this reset, the lines under a broken header would land in the section
				// before it.
				Section = nullptr;
				continue;
			}
			const FString Name = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd();
			if (!Sections.Contains(Name))
			{
				Sections.Add(Name, TMap<FString, TArray<FString>>());
			}
			// Looked up again after a possible Add; Sections does not change until the next
			// header, so the pointer holds for the lines between.
			Section = Sections.Find(Name);
			continue;
		}
		FString Key;
		FString Value;
		if (!Line.Split(TEXT("="), &Key, &Value))
		{
			Error(TEXT("a line is Key=Value"));
			continue;
		}
		Key = Key.TrimStartAndEnd();
		Value = Value.TrimStartAndEnd();
		const bool bAdd = Key.StartsWith(TEXT("+"));
		if (bAdd)
		{
			Key = Key.RightChop(1);
		}
		else if (Key.StartsWith(TEXT("-")) || Key.StartsWith(TEXT("!")) || Key.StartsWith(TEXT(".")))
		{
			Error(TEXT("only '+' may precede a key here"));
			continue;
		}
		if (Key.IsEmpty())
		{
			Error(TEXT("a key needs a name"));
			continue;
		}
		if (!Section)
		{
			Error(TEXT("a line outside any [Section]"));
			continue;
		}
		// Quotes go after trimming, so spaces inside them survive. The length test keeps a lone
		// quote character from counting as a pair.
		if (Value.Len() >= 2 && Value.StartsWith(TEXT("\"")) && Value.EndsWith(TEXT("\"")))
		{
			Value = Value.Mid(1, Value.Len() - 2);
		}
		TArray<FString>* Values = Section->Find(Key);
		if (!Values)
		{
			Section->Add(Key, TArray<FString>());
			Values = Section->Find(Key);
		}
		// A plain key replaces what was stored and '+' appends: A=1, +A=2 gives 1 and 2, and a
		// later A=3 leaves just 3.
		if (!bAdd)
		{
			Values->Empty();
		}
		Values->Add(Value);
	}
	return OutErrors.Num() == ErrorsBefore;
}

bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& OutValue) const
{
	const TArray<FString> Values = GetArray(Section, Key);
	if (Values.IsEmpty())
	{
		return false;
	}
	// With several values the last one wins; OutValue is untouched when the key is missing.
	OutValue = Values.Last();
	return true;
}

TArray<FString> FConfigFile::GetArray(const TCHAR* Section, const TCHAR* Key) const
{
	const TMap<FString, TArray<FString>>* Keys = Sections.Find(FString(Section));
	const TArray<FString>* Values = Keys ? Keys->Find(FString(Key)) : nullptr;
	return Values ? *Values : TArray<FString>();
}
