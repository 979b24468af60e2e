#include "UObject/NameTypes.h"

#include <mutex>

#include "Containers/Map.h"

namespace
{
	/** The global name table: entry 0 is the none name; lookups go through FString's case-insensitive hash and ==. */
	class FNameTable
	{
	public:
		FNameTable()
		{
			Entries.Add(FString(TEXT("None")));
			IndexByName.Add(Entries[0], 0);
		}

		int32 FindOrAdd(const FString& Name)
		{
			if (IsNoneString(Name))
			{
				return static_cast<int32>(NAME_None);
			}
			std::lock_guard<std::mutex> Lock(Mutex);
			if (const int32* Existing = IndexByName.Find(Name))
			{
				return *Existing;
			}
			const int32 NewIndex = Entries.Add(Name);
			IndexByName.Add(Name, NewIndex);
			return NewIndex;
		}

		FString GetString(int32 Index)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return Entries[Index];
		}

		bool IsValidIndex(int32 Index)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return Entries.IsValidIndex(Index);
		}

		static bool IsNoneString(const FString& Name) { return Name.IsEmpty() || Name == TEXT("None"); }

	private:
		std::mutex Mutex;
		TArray<FString> Entries;
		TMap<FString, int32> IndexByName;
	};

	// Function-local so generated code may create names from any translation unit's static initialisers.
	FNameTable& GetNameTable()
	{
		static FNameTable Table;
		return Table;
	}
}

FName::FName(const TCHAR* Name) : ComparisonIndex(GetNameTable().FindOrAdd(FString(Name)))
{
}

FName::FName(const ANSICHAR* Name) : ComparisonIndex(GetNameTable().FindOrAdd(FString(Name)))
{
}

FName::FName(const FString& Name) : ComparisonIndex(GetNameTable().FindOrAdd(Name))
{
}

bool FName::IsValid() const
{
	return GetNameTable().IsValidIndex(ComparisonIndex);
}

FString FName::ToString() const
{
	return GetNameTable().GetString(ComparisonIndex);
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

bool FName::LexicalLess(const FName& Other) const
{
	return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase) < 0;
}

bool FName::EqualsString(const TCHAR* Other) const
{
	const FString OtherString(Other);
	if (FNameTable::IsNoneString(OtherString))
	{
		return IsNone();
	}
	return !IsNone() && ToString() == OtherString;
}
