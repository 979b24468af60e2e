#pragma once

#include "UObject/Object.h"

// Base of the reflected type objects (structs, classes, functions, enums). Holds their metadata.
class COREUOBJECT_API UField : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UField;

	UField();
	static UClass* StaticClass();

	const FString* FindMetaData(FName Key) const { return MetaData.Find(Key); }
	bool HasMetaData(FName Key) const { return MetaData.Contains(Key); }
	void SetMetaData(FName Key, const FString& Value) { MetaData.Add(Key, Value); }
	const TMap<FName, FString>& GetMetaDataMap() const { return MetaData; }

private:
	TMap<FName, FString> MetaData;
};
