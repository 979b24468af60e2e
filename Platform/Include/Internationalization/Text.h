#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"

/** Display text. Built only through the static factories; there is no public constructor from a literal. */
class FText
{
public:
	FText() = default;

	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(const FName& Name);
	/** Plain decimal digits, without digit grouping. */
	static FText AsNumber(int32 Value);
	static const FText& GetEmpty();

	const FString& ToString() const { return DisplayString; }
	bool IsEmpty() const { return DisplayString.IsEmpty(); }
	/** Exact, case-sensitive comparison of the displayed strings. */
	bool EqualTo(const FText& Other) const;

private:
	explicit FText(FString&& InDisplayString);

	FString DisplayString;
};
