#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"

class FContentErrorList;

// Reads the fields of one object of a content file by the format's names. Every problem becomes an error at
// the field's pointer; fields that no read asked for are errors too (RejectUnknownFields), so a misspelt
// field is never ignored.
class FContentObjectReader
{
public:
	enum class EPresence : uint8
	{
		Required,
		Optional,
	};

	FContentObjectReader(const FJsonObject& InObject, FString InPointer, FContentErrorList& InErrors);

	// Null when the field is absent; an error too if it is required.
	const FJsonValue* Read(const TCHAR* Name, EPresence Presence = EPresence::Required);

	// True when the field is present and of the type; otherwise an error unless it is optional and absent.
	bool ReadString(const TCHAR* Name, FString& OutValue, EPresence Presence = EPresence::Required);
	bool ReadNumber(const TCHAR* Name, double& OutValue, EPresence Presence = EPresence::Required);
	bool ReadInteger(const TCHAR* Name, int64& OutValue, EPresence Presence = EPresence::Required);
	const FJsonObject* ReadObject(const TCHAR* Name, EPresence Presence = EPresence::Required);
	const TArray<FJsonValue>* ReadArray(const TCHAR* Name, EPresence Presence = EPresence::Required);
	// {"X": 1, "Y": 2, "Z": 3}; components not given are 0.
	bool ReadVector(const TCHAR* Name, FVector& OutValue, EPresence Presence = EPresence::Optional);
	// {"Pitch": 0, "Yaw": 90, "Roll": 0}; components not given are 0.
	bool ReadRotator(const TCHAR* Name, FRotator& OutValue, EPresence Presence = EPresence::Optional);

	// An error for each field that no read asked for, naming the fields the object may have.
	void RejectUnknownFields();

	FString PointerOf(const FString& Name) const;
	const FString& GetPointer() const { return Pointer; }
	FContentErrorList& GetErrors() const { return Errors; }

	// "expected a string, got a number 3" for an error's reason.
	static FString WrongType(const TCHAR* Expected, const FJsonValue& Value);

private:
	bool ReadComponents(const TCHAR* Name, const TCHAR* const (&Components)[3], double (&OutValues)[3], EPresence Presence);

	const FJsonObject& Object;
	FString Pointer;
	FContentErrorList& Errors;
	TArray<FString> Known;
};
