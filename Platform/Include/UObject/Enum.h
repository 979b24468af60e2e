#pragma once

#include "UObject/Field.h"

// A reflected enum. Names are stored as the engine forms them: "EEnum::Value" for enum classes and
// namespaced enums, the bare value name for plain enums.
class COREUOBJECT_API UEnum : public UField
{
public:
	using Super = UField;
	using ThisClass = UEnum;

	enum class ECppForm : uint8
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum();
	static UClass* StaticClass();

	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InForm, const FString& InCppType);

	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	FName GetNameByValue(int64 Value) const;
	int64 GetValueByName(FName InName) const;
	int32 GetIndexByName(FName InName) const;
	int32 GetIndexByValue(int64 Value) const;
	bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }
	// The value's name without the "EEnum::" part.
	FString GetNameStringByIndex(int32 Index) const;
	FString GetNameStringByValue(int64 Value) const;
	ECppForm GetCppForm() const { return CppForm; }
	const FString& CppType() const { return CppTypeName; }

	// Finds a value by either form of its name ("EEnum::Value" or "Value"), ignoring case.
	int64 GetValueByNameString(const FString& InName) const;

private:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
	FString CppTypeName;
};

// Reflected enum of a native enum type; the header tool emits the specialisations.
template <typename T>
UEnum* StaticEnum();
