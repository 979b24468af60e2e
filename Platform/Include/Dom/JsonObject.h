#pragma once

#include "Dom/JsonValue.h"

// A JSON object: its fields in document order, so that whatever reads them reports in the order they were written.
class JSON_API FJsonObject
{
public:
	struct FField
	{
		FString Name;
		FJsonValue Value;
	};

	// Replaces the value of a field of that exact name, or adds the field.
	FJsonObject& SetField(const FString& Name, FJsonValue Value);
	// The field of that exact name, or null.
	const FJsonValue* TryGetField(const FString& Name) const;
	bool HasField(const FString& Name) const { return TryGetField(Name) != nullptr; }

	const TArray<FField>& GetFields() const { return Fields; }
	int32 Num() const { return Fields.Num(); }

private:
	TArray<FField> Fields;
};
