/*
 * Builds JSON values from nested calls, so that a test table reads much like the JSON it stands
 * for. The scalar helpers make the leaves, Arr and Obj combine them, and Fields gives the bare
 * object that the import functions take.
 */
#pragma once

#include "Dom/JsonObject.h"
#include <initializer_list>

// Short forms for writing JSON values in test tables.
namespace JsonBuild
{
	struct FField
	{
		const TCHAR* Name;
		FJsonValue Value;
	};

	inline FJsonValue Int(int64 Value) { return FJsonValue::MakeInteger(Value); }
	inline FJsonValue UInt(uint64 Value) { return FJsonValue::MakeUnsignedInteger(Value); }
	inline FJsonValue Num(double Value) { return FJsonValue::MakeNumber(Value); }
	inline FJsonValue Str(const TCHAR* Value) { return FJsonValue::MakeString(Value); }
	inline FJsonValue Bool(bool bValue) { return FJsonValue::MakeBoolean(bValue); }
	inline FJsonValue Null() { return FJsonValue::MakeNull(); }

	// An initializer list gives const access to its elements, so they are copied into an array,
	// which is then moved into the value.
	inline FJsonValue Arr(std::initializer_list<FJsonValue> Elements)
	{
		TArray<FJsonValue> Values;
		for (const FJsonValue& Element : Elements)
		{
			Values.Add(Element);
		}
		return FJsonValue::MakeArray(MoveTemp(Values));
	}

	inline FJsonObject Fields(std::initializer_list<FField> InFields)
	{
		FJsonObject Object;
		for (const FField& Field : InFields)
		{
			Object.SetField(Field.Name, Field.Value);
		}
		return Object;
	}

	// Wraps the object of Fields as a value, so that it can nest inside another object or an
	// array.
	inline FJsonValue Obj(std::initializer_list<FField> InFields) { return FJsonValue::MakeObject(Fields(InFields)); }
}
