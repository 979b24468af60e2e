/*
 * Turns text into names made of a table index and a number, and back again. A trailing number is
 * split off first, so "Text_1" and "Text_2" share one table entry. The table compares text without
 * regard to case and keeps the spelling it saw first, which is what later comes back from
 * ToString. Construction may add an entry, whereas EqualsString only looks one up.
 */
#include "UObject/NameTypes.h"

#include <limits>
#include <memory>
#include <vector>

#include "Misc/Char.h"

namespace
{
	/** A name's text as given: a view, so a lookup of an existing name copies nothing. */
	struct FNameView
	{
		const TCHAR* Chars;
		// The length rules, not a terminator: SplitNumber returns views that end in the middle of
		// a string.
		int32 Len;
	};

	// Must fold case just as EqualsIgnoringCase does, or equal names would start probing at
	// different slots and be stored twice.
	uint32 HashIgnoringCase(FNameView View)
	{
		// FNV-1a over the lower-cased characters.
		uint32 Hash = 2166136261u;
		for (int32 Index = 0; Index < View.Len; ++Index)
		{
			Hash ^= static_cast<uint32>(FChar::ToLower(View.Chars[Index]));
			Hash *= 16777619u;
		}
		return Hash;
	}

	bool EqualsIgnoringCase(FNameView A, FNameView B)
	{
		if (A.Len != B.Len)
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Len; ++Index)
		{
			if (FChar::ToLower(A.Chars[Index]) != FChar::ToLower(B.Chars[Index]))
			{
				return false;
			}
		}
		return true;
	}

	// Empty text and "None" in any case are the none name. Entry 0 is never put in Slots, so this
	// test is the way to reach it.
	bool IsNoneText(FNameView View)
	{
		static const TCHAR NoneText[] = TEXT("None");
		return View.Len == 0 || EqualsIgnoringCase(View, FNameView{NoneText, 4});
	}

	int32 Length(const TCHAR* Chars)
	{
		int32 Len = 0;
		while (Chars && Chars[Len])
		{
			++Len;
		}
		return Len;
	}

	/** Splits "Text_12" into "Text" and the internal number 13; text without a valid number keeps it whole. */
	FNameView SplitNumber(FNameView View, int32& OutNumber)
	{
		OutNumber = NAME_NO_NUMBER_INTERNAL;
		int32 FirstDigit = View.Len;
		while (FirstDigit > 0 && FChar::IsDigit(View.Chars[FirstDigit - 1]))
		{
			--FirstDigit;
		}
		const int32 NumDigits = View.Len - FirstDigit;
		// At least one character must precede the underscore, so "_12" stays whole.
		const bool bHasSeparator = NumDigits > 0 && FirstDigit >= 2 && View.Chars[FirstDigit - 1] == TEXT('_');
		// A leading zero would be lost on the way back to text, so "Text_007" stays whole; a
		// single "0" is a valid number.
		const bool bLeadingZero = NumDigits > 1 && View.Chars[FirstDigit] == TEXT('0');
		// Ten digits are enough for any int32 and keep the 64-bit sum below from overflowing.
		if (!bHasSeparator || bLeadingZero || NumDigits > 10)
		{
			return View;
		}
		int64 Value = 0;
		for (int32 Index = FirstDigit; Index < View.Len; ++Index)
		{
			Value = Value * 10 + (View.Chars[Index] - TEXT('0'));
		}
		// The stored number is one more, so it must fit too.
		if (Value >= std::numeric_limits<int32>::max())
		{
			return View;
		}
		OutNumber = NAME_EXTERNAL_TO_INTERNAL(static_cast<int32>(Value));
		return FNameView{View.Chars, FirstDigit - 1};
	}

	/**
	 * The global name table: entry 0 is the none name. An open-addressing hash of entry indices finds a
	 * name from its characters without building a string; entries never move once added.
	 */
	class FNameTable
	{
	public:
		FNameTable()
		{
			// The size must be a power of two, since Size - 1 serves as the bit mask; Grow doubles
			// it and so keeps this true.
			Slots.assign(1024, INDEX_NONE);
			Entries.push_back(std::make_unique<FEntry>(FEntry{FString(TEXT("None")), 0}));
		}

		int32 FindOrAdd(FNameView View)
		{
			if (IsNoneText(View))
			{
				return static_cast<int32>(NAME_None);
			}
			const uint32 Hash = HashIgnoringCase(View);
			size_t Slot = FindSlot(View, Hash);
			if (Slots[Slot] != INDEX_NONE)
			{
				return Slots[Slot];
			}
			const int32 NewIndex = static_cast<int32>(Entries.size());
			Entries.push_back(std::make_unique<FEntry>(FEntry{FString(View.Len, View.Chars), Hash}));
			Slots[Slot] = NewIndex;
			// At most half the slots stay in use, so a probe always meets an empty one and ends.
			// With 1024 slots, the 513th entry triggers growth.
			if (Entries.size() * 2 > Slots.size())
			{
				Grow();
			}
			return NewIndex;
		}

		int32 Find(FNameView View) const
		{
			if (IsNoneText(View))
			{
				return static_cast<int32>(NAME_None);
			}
			// An empty slot holds INDEX_NONE, so that is the answer for an unknown name.
			return Slots[FindSlot(View, HashIgnoringCase(View))];
		}

		int32 Num() const { return static_cast<int32>(Entries.size()); }
		const FString& GetString(int32 Index) const { return Entries[static_cast<size_t>(Index)]->Text; }
		bool IsValidIndex(int32 Index) const { return Index >= 0 && static_cast<size_t>(Index) < Entries.size(); }

	private:
		struct FEntry
		{
			FString Text;
			// Kept so that Grow need not hash the text again and FindSlot can pass over most
			// mismatches without comparing characters.
			uint32 Hash;
		};

		// The slot holding the name, or the empty slot where it would go.
		size_t FindSlot(FNameView View, uint32 Hash) const
		{
			const size_t Mask = Slots.size() - 1;
			for (size_t Slot = Hash & Mask;; Slot = (Slot + 1) & Mask)
			{
				const int32 Index = Slots[Slot];
				if (Index == INDEX_NONE)
				{
					return Slot;
				}
				const FEntry& Entry = *Entries[static_cast<size_t>(Index)];
				if (Entry.Hash == Hash && EqualsIgnoringCase(View, FNameView{*Entry.Text, Entry.Text.Len()}))
				{
					return Slot;
				}
			}
		}

		void Grow()
		{
			std::vector<int32> Old = std::move(Slots);
			Slots.assign(Old.size() * 2, INDEX_NONE);
			const size_t Mask = Slots.size() - 1;
			for (int32 Index : Old)
			{
				if (Index != INDEX_NONE)
				{
					// The stored names are all different, so each needs just the next free slot,
					// with no text comparison.
					size_t Slot = Entries[static_cast<size_t>(Index)]->Hash & Mask;
					while (Slots[Slot] != INDEX_NONE)
					{
						Slot = (Slot + 1) & Mask;
					}
					Slots[Slot] = Index;
				}
			}
		}

		std::vector<int32> Slots;
		std::vector<std::unique_ptr<FEntry>> Entries;
	};

	// Function-local so generated code may create names from any translation unit's static initialisers.
	FNameTable& GetNameTable()
	{
		static FNameTable Table;
		return Table;
	}

	void InitFromText(FNameView View, int32& OutIndex, int32& OutNumber)
	{
		const FNameView Plain = SplitNumber(View, OutNumber);
		OutIndex = GetNameTable().FindOrAdd(Plain);
	}
}

FName::FName(const TCHAR* Name)
{
	InitFromText(FNameView{Name, Length(Name)}, ComparisonIndex, Number);
}

FName::FName(const ANSICHAR* Name)
{
	// Holds the widened characters for as long as the view is in use; a new table entry makes its
	// own copy.
	const FString Text(Name);
	InitFromText(FNameView{*Text, Text.Len()}, ComparisonIndex, Number);
}

FName::FName(const FString& Name)
{
	InitFromText(FNameView{*Name, Name.Len()}, ComparisonIndex, Number);
}

// The text is not split here, and InNumber is the internal number: "Text" with 13 prints as
// "Text_12".
FName::FName(const TCHAR* Name, int32 InNumber)
	: ComparisonIndex(GetNameTable().FindOrAdd(FNameView{Name, Length(Name)}))
	, Number(InNumber)
{
}

int32 FName::GetNumNameEntries()
{
	return GetNameTable().Num();
}

bool FName::IsValid() const
{
	return GetNameTable().IsValidIndex(ComparisonIndex);
}

FString FName::GetPlainNameString() const
{
	return GetNameTable().GetString(ComparisonIndex);
}

FString FName::ToString() const
{
	if (Number == NAME_NO_NUMBER_INTERNAL)
	{
		return GetPlainNameString();
	}
	return FString::Printf(TEXT("%s_%d"), *GetPlainNameString(), NAME_INTERNAL_TO_EXTERNAL(Number));
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

bool FName::LexicalLess(const FName& Other) const
{
	const int32 Order = GetPlainNameString().Compare(Other.GetPlainNameString(), ESearchCase::IgnoreCase);
	// Numbers compare as numbers, so "Item_2" sorts before "Item_10".
	return Order != 0 ? Order < 0 : Number < Other.Number;
}

bool FName::EqualsString(const TCHAR* Other) const
{
	int32 OtherNumber = NAME_NO_NUMBER_INTERNAL;
	const FNameView Plain = SplitNumber(FNameView{Other, Length(Other)}, OtherNumber);
	// Find adds nothing, so comparing against unknown text does not grow the table.
	return OtherNumber == Number && GetNameTable().Find(Plain) == ComparisonIndex;
}
