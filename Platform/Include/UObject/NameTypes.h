#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

/** Names with a fixed meaning; only the none name is needed here. */
enum EName
{
	NAME_None = 0,
};

/**
 * Case-insensitive interned name. All names live in one global table keyed without regard to case;
 * the spelling registered first is the one every later spelling displays. The empty string and
 * "None" (any case) are the none name. Safe to construct during static initialisation.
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

	bool IsNone() const { return ComparisonIndex == static_cast<int32>(NAME_None); }
	/** True for any name built through the constructors, the none name included. */
	bool IsValid() const;

	/** "None" for the none name. */
	FString ToString() const;
	void ToString(FString& Out) const;

	friend bool operator==(const FName& Lhs, const FName& Rhs) { return Lhs.ComparisonIndex == Rhs.ComparisonIndex; }
	/** Ignores case and does not add Rhs to the name table. */
	friend bool operator==(const FName& Lhs, const TCHAR* Rhs) { return Lhs.EqualsString(Rhs); }

	/** Orders by the names' text, ignoring case. */
	bool LexicalLess(const FName& Other) const;
	/** Orders by table index: cheap and stable for one run, but not alphabetical. */
	bool FastLess(const FName& Other) const { return ComparisonIndex < Other.ComparisonIndex; }

	int32 GetComparisonIndex() const { return ComparisonIndex; }

	friend uint32 GetTypeHash(const FName& Name) { return static_cast<uint32>(Name.ComparisonIndex); }

private:
	bool EqualsString(const TCHAR* Other) const;

	int32 ComparisonIndex = static_cast<int32>(NAME_None);
};
