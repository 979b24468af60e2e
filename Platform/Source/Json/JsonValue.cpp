/*
 * Builds JSON values and reads them back, with a type tag that says which member holds the
 * content. Numbers carry a second tag, for they are kept as a double, a signed or an unsigned
 * integer, so that 64-bit integers lose no digits. The Make functions set the tags together with
 * the content, and the TryGet functions check the tags first and leave the output untouched when
 * they refuse. Arrays and objects sit behind shared pointers to const content.
 */
#include "Dom/JsonValue.h"
#include "Dom/JsonObject.h"
#include <charconv>
#include <cmath>
#include <string>

FJsonValue FJsonValue::MakeString(const FString& Value)
{
	FJsonValue Result;
	Result.JsonType = EJson::String;
	Result.StringValue = Value;
	return Result;
}

FJsonValue FJsonValue::MakeNumber(double Value)
{
	FJsonValue Result;
	Result.JsonType = EJson::Number;
	Result.NumberForm = ENumberForm::Float;
	Result.FloatValue = Value;
	return Result;
}

FJsonValue FJsonValue::MakeInteger(int64 Value)
{
	FJsonValue Result;
	Result.JsonType = EJson::Number;
	Result.NumberForm = ENumberForm::Integer;
	Result.IntegerValue = Value;
	return Result;
}

FJsonValue FJsonValue::MakeUnsignedInteger(uint64 Value)
{
	// Values that fit in int64 take the signed form, so UnsignedInteger holds just those from 2^63
	// up: 5 is stored as Integer, 9223372036854775808 as UnsignedInteger. TryGetInt64 relies on
	// this when it refuses the unsigned form unread.
	if (Value <= static_cast<uint64>(INT64_MAX))
	{
		return MakeInteger(static_cast<int64>(Value));
	}
	FJsonValue Result;
	Result.JsonType = EJson::Number;
	Result.NumberForm = ENumberForm::UnsignedInteger;
	Result.UnsignedValue = Value;
	return Result;
}

FJsonValue FJsonValue::MakeBoolean(bool bValue)
{
	FJsonValue Result;
	Result.JsonType = EJson::Boolean;
	Result.bBoolean = bValue;
	return Result;
}

FJsonValue FJsonValue::MakeArray(TArray<FJsonValue> Values)
{
	FJsonValue Result;
	Result.JsonType = EJson::Array;
	Result.ArrayValue = std::make_shared<const TArray<FJsonValue>>(MoveTemp(Values));
	return Result;
}

FJsonValue FJsonValue::MakeObject(FJsonObject Object)
{
	FJsonValue Result;
	Result.JsonType = EJson::Object;
	Result.ObjectValue = std::make_shared<const FJsonObject>(MoveTemp(Object));
	return Result;
}

bool FJsonValue::TryGetString(FString& OutValue) const
{
	if (JsonType != EJson::String)
	{
		return false;
	}
	OutValue = StringValue;
	return true;
}

bool FJsonValue::TryGetBool(bool& bOutValue) const
{
	if (JsonType != EJson::Boolean)
	{
		return false;
	}
	bOutValue = bBoolean;
	return true;
}

bool FJsonValue::TryGetNumber(double& OutValue) const
{
	if (JsonType != EJson::Number)
	{
		return false;
	}
	// Integers beyond 2^53 may round here: 9007199254740993 comes out as 9007199254740992.
	OutValue = NumberForm == ENumberForm::Float ? FloatValue
		: NumberForm == ENumberForm::Integer	? static_cast<double>(IntegerValue)
												: static_cast<double>(UnsignedValue);
	return true;
}

bool FJsonValue::TryGetInt64(int64& OutValue) const
{
	if (JsonType != EJson::Number || NumberForm == ENumberForm::UnsignedInteger)
	{
		return false;
	}
	if (NumberForm == ENumberForm::Integer)
	{
		OutValue = IntegerValue;
		return true;
	}
	// 2^63 is exactly representable; anything at or above it does not fit.
	if (!std::isfinite(FloatValue) || std::trunc(FloatValue) != FloatValue || FloatValue < -9223372036854775808.0
		|| FloatValue >= 9223372036854775808.0)
	{
		return false;
	}
	// What gets here is whole and in range: 3.0 gives 3, while 3.5, NaN and 2^63 were refused.
	// Casting a double outside the range would be undefined.
	OutValue = static_cast<int64>(FloatValue);
	return true;
}

bool FJsonValue::TryGetUInt64(uint64& OutValue) const
{
	if (JsonType != EJson::Number)
	{
		return false;
	}
	switch (NumberForm)
	{
	case ENumberForm::UnsignedInteger:
		OutValue = UnsignedValue;
		return true;
	case ENumberForm::Integer:
		// Without this check -1 would turn into 18446744073709551615.
		if (IntegerValue < 0)
		{
			return false;
		}
		OutValue = static_cast<uint64>(IntegerValue);
		return true;
	case ENumberForm::Float:
		// The upper bound is 2^64, which a double holds exactly, whereas UINT64_MAX would round up
		// to it; hence >= and not >.
		if (!std::isfinite(FloatValue) || std::trunc(FloatValue) != FloatValue || FloatValue < 0.0
			|| FloatValue >= 18446744073709551616.0)
		{
			return false;
		}
		OutValue = static_cast<uint64>(FloatValue);
		return true;
	}
	return false;
}

const TArray<FJsonValue>* FJsonValue::TryGetArray() const
{
	// An empty array still gives a pointer; null means another type. The pointer is good for as
	// long as a value holds the array.
	return JsonType == EJson::Array ? ArrayValue.get() : nullptr;
}

const FJsonObject* FJsonValue::TryGetObject() const
{
	return JsonType == EJson::Object ? ObjectValue.get() : nullptr;
}

const TCHAR* FJsonValue::DescribeType() const
{
	switch (JsonType)
	{
	case EJson::Null:
		return TEXT("null");
	case EJson::String:
		return TEXT("a string");
	case EJson::Number:
		return TEXT("a number");
	case EJson::Boolean:
		return TEXT("a boolean");
	case EJson::Array:
		return TEXT("an array");
	case EJson::Object:
		return TEXT("an object");
	}
	return TEXT("a value");
}

FString FJsonValue::ToString() const
{
	switch (JsonType)
	{
	case EJson::Null:
		return TEXT("null");
	case EJson::String:
		return TEXT("\"") + StringValue + TEXT("\"");
	case EJson::Boolean:
		return bBoolean ? TEXT("true") : TEXT("false");
	case EJson::Number:
		if (NumberForm == ENumberForm::Integer)
		{
			return FString::Printf(TEXT("%lld"), static_cast<long long>(IntegerValue));
		}
		if (NumberForm == ENumberForm::UnsignedInteger)
		{
			return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(UnsignedValue));
		}
		{
			// The shortest text that reads back as the same double.
			char Buffer[32];
			// The shortest form of a double needs at most 24 characters, as in
			// -2.2250738585072014e-308, so 32 are enough. to_chars writes no terminator, so the
			// text ends at Written.ptr.
			const std::to_chars_result Written = std::to_chars(Buffer, Buffer + sizeof(Buffer), FloatValue);
			return FString(UTF8_TO_TCHAR(std::string(Buffer, Written.ptr).c_str()));
		}
	case EJson::Array:
		return TEXT("[...]");
	case EJson::Object:
		return TEXT("{...}");
	}
	return FString();
}
