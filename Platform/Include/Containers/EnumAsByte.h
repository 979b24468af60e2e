/*
 * Stores an enum as a uint8, casting on the way in and back again on the way out, so a value above
 * 255 loses its high bits: 256 reads back as 0.
 */
#pragma once

#include "CoreTypes.h"

// An enum stored in one byte.
template <class TEnum>
class TEnumAsByte
{
public:
	using EnumType = TEnum;

	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	explicit TEnumAsByte(int32 InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}

	operator TEnum() const { return static_cast<TEnum>(Value); }
	TEnum GetValue() const { return static_cast<TEnum>(Value); }
	uint8 GetIntValue() const { return Value; }
	bool operator==(TEnum Other) const { return Value == static_cast<uint8>(Other); }
	bool operator==(const TEnumAsByte& Other) const { return Value == Other.Value; }

private:
	uint8 Value = 0;
};
