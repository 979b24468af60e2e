#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

/** Names with a fixed meaning; only the none name is needed here. */
enum EName
{
	NAME_None = 0,
};

// A name's number is stored plus one, so that 0 means "no number" and "Enemy_0" stays distinct from "Enemy".
#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_EXTERNAL_TO_INTERNAL(Number) ((Number) + 1)
#define NAME_INTERNAL_TO_EXTERNAL(Number) ((Number) - 1)

/**
 * Case-insensitive interned name: an entry of the global name table plus a number. "Weapon_C_12" is the
 * entry "Weapon_C" with the number 12, so names that differ only by a number share one entry. A trailing
 * "_digits" splits off when the digits fit in int32 and have no leading zero ("_0" itself does). The
 * spelling registered first is the one every later spelling displays. The empty string and "None" (any
 * case) are the none name. Safe to construct during static initialisation; the table is not locked, so
 * names are made on the game thread only.
 */
class FName
{
public:
	constexpr FName() = default;
	constexpr FName(EName InName) : ComparisonIndex(static_cast<int32>(InName)) {}
	FName(const TCHAR* Name);
	/** Decodes the name as UTF-8. */
	FName(const ANSICHAR* Name);
	FName(const FString& Name);
	/** The name of Name's text taken whole, with an internal number (NAME_EXTERNAL_TO_INTERNAL of the visible one). */
	FName(const TCHAR* Name, int32 InNumber);
	/** Other's entry with another internal number. */
	FName(FName Other, int32 InNumber) : ComparisonIndex(Other.ComparisonIndex), Number(InNumber) {}

	bool IsNone() const { return ComparisonIndex == static_cast<int32>(NAME_None) && Number == NAME_NO_NUMBER_INTERNAL; }
	/** True for any name built through the constructors, the none name included. */
	bool IsValid() const;

	/** "None" for the none name; the number, if any, after an underscore. */
	FString ToString() const;
	void ToString(FString& Out) const;
	/** The entry's text, without the number. */
	FString GetPlainNameString() const;

	/** The internal number: NAME_NO_NUMBER_INTERNAL, or the visible number plus one. */
	int32 GetNumber() const { return Number; }
	void SetNumber(int32 InNumber) { Number = InNumber; }

	friend bool operator==(const FName& Lhs, const FName& Rhs)
	{
		return Lhs.ComparisonIndex == Rhs.ComparisonIndex && Lhs.Number == Rhs.Number;
	}
	/** Ignores case and does not add Rhs to the name table. */
	friend bool operator==(const FName& Lhs, const TCHAR* Rhs) { return Lhs.EqualsString(Rhs); }

	/** Orders by the entries' text, ignoring case, then by number. */
	bool LexicalLess(const FName& Other) const;
	/** Orders by table index, then number: cheap and stable for one run, but not alphabetical. */
	bool FastLess(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number;
	}

	int32 GetComparisonIndex() const { return ComparisonIndex; }
	// Entries keep their first spelling, so the entry compared is also the one displayed.
	int32 GetDisplayIndex() const { return ComparisonIndex; }

	/** How many entries the name table holds: what memory names take grows with this, not with numbers used. */
	static int32 GetNumNameEntries();

	friend uint32 GetTypeHash(const FName& Name)
	{
		return static_cast<uint32>(Name.ComparisonIndex) + static_cast<uint32>(Name.Number) * 0x9E3779B9u;
	}

private:
	bool EqualsString(const TCHAR* Other) const;

	int32 ComparisonIndex = static_cast<int32>(NAME_None);
	int32 Number = NAME_NO_NUMBER_INTERNAL;
};
