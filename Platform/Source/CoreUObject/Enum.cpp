/*
 * Holds an enum's name and value pairs in order and converts between name, value and index by
 * linear search. The first match wins, so of two names with one value the earlier is returned. The
 * by-name and by-value conversions go through an index, and a miss passes INDEX_NONE on to the
 * second lookup, which answers with an empty name or INDEX_NONE.
 */
#include "UObject/Enum.h"

UEnum::UEnum() = default;

void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InForm, const FString& InCppType)
{
	Names = InNames;
	CppForm = InForm;
	CppTypeName = InCppType;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 UEnum::GetIndexByName(FName InName) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Key == InName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
	return GetNameByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetValueByName(FName InName) const
{
	return GetValueByIndex(GetIndexByName(InName));
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index))
	{
		return FString();
	}
	const FString Full = Names[Index].Key.ToString();
	FString Scope;
	FString Short;
	// Drops the enum's scope: EColor::Red gives Red, and a name without a scope is returned whole.
	return Full.Split(TEXT("::"), &Scope, &Short) ? Short : Full;
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
	return GetNameStringByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetValueByNameString(const FString& InName) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// Both the scoped and the short spelling are accepted.
		if (Names[Index].Key.ToString() == InName || GetNameStringByIndex(Index) == InName)
		{
			return Names[Index].Value;
		}
	}
	return INDEX_NONE;
}
