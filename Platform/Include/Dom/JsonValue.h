#pragma once

#include "CoreMinimal.h"
#include <memory>

#ifndef JSON_API
#define JSON_API
#endif

class FJsonObject;

enum class EJson : uint8
{
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object
};

// One value of a JSON document, as the content loader hands it to the object system. A number keeps the form
// it was written in, so that 64-bit integers keep every digit and "1.5" is known not to be an integer.
class JSON_API FJsonValue
{
public:
	FJsonValue() = default;

	static FJsonValue MakeNull() { return FJsonValue(); }
	static FJsonValue MakeString(const FString& Value);
	static FJsonValue MakeNumber(double Value);
	static FJsonValue MakeInteger(int64 Value);
	static FJsonValue MakeUnsignedInteger(uint64 Value);
	static FJsonValue MakeBoolean(bool bValue);
	static FJsonValue MakeArray(TArray<FJsonValue> Values);
	static FJsonValue MakeObject(FJsonObject Object);

	EJson Type() const { return JsonType; }
	bool IsNull() const { return JsonType == EJson::Null; }

	bool TryGetString(FString& OutValue) const;
	bool TryGetBool(bool& bOutValue) const;
	// Any number, integers converted (and rounded beyond 2^53).
	bool TryGetNumber(double& OutValue) const;
	// Only a number with an integral value that fits.
	bool TryGetInt64(int64& OutValue) const;
	bool TryGetUInt64(uint64& OutValue) const;
	// Null when the value is not of that type.
	const TArray<FJsonValue>* TryGetArray() const;
	const FJsonObject* TryGetObject() const;

	// "a string", "a number", "null", ... for messages about a value of the wrong type.
	const TCHAR* DescribeType() const;
	// The value as JSON text (numbers, strings and literals), for messages.
	FString ToString() const;

private:
	enum class ENumberForm : uint8
	{
		Integer,
		UnsignedInteger,
		Float
	};

	EJson JsonType = EJson::Null;
	ENumberForm NumberForm = ENumberForm::Integer;
	bool bBoolean = false;
	int64 IntegerValue = 0;
	uint64 UnsignedValue = 0;
	double FloatValue = 0.0;
	FString StringValue;
	// Shared and immutable once made: copying a value tree copies no elements.
	std::shared_ptr<const TArray<FJsonValue>> ArrayValue;
	std::shared_ptr<const FJsonObject> ObjectValue;
};
