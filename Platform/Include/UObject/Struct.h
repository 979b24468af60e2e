#pragma once

#include "UObject/Field.h"

class FProperty;

// A reflected type with properties: the base of script structs, classes and functions.
class COREUOBJECT_API UStruct : public UField
{
public:
	using Super = UField;
	using ThisClass = UStruct;

	UStruct();
	~UStruct() override;
	static UClass* StaticClass();

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* InSuper)
	{
		SuperStruct = InSuper;
		bReferencePropertiesBuilt = false;
	}
	bool IsChildOf(const UStruct* SomeBase) const;
	template <class T>
	bool IsChildOf() const { return IsChildOf(T::StaticClass()); }

	// Properties declared by this struct itself, in declaration order.
	const TArray<FProperty*>& GetOwnProperties() const { return OwnProperties; }
	// Takes ownership.
	void AddOwnProperty(FProperty* Property);
	// Shares a property owned elsewhere (a Blueprint override reuses the signature of the function it overrides).
	void AddSharedProperty(FProperty* Property);
	FProperty* FindPropertyByName(FName InName) const;
	// The properties of this struct and its supers whose values can hold object references, found once: a
	// type is complete before values of it are walked.
	const TArray<FProperty*>& GetReferenceProperties() const;

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	void SetPropertiesSize(int32 InSize, int32 InAlignment)
	{
		PropertiesSize = InSize;
		MinAlignment = InAlignment;
	}

	void InitializeStruct(void* Dest) const;
	void DestroyStruct(void* Dest) const;

private:
	UStruct* SuperStruct = nullptr;
	TArray<FProperty*> OwnProperties;
	TArray<FProperty*> OwnedProperties;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	mutable TArray<FProperty*> ReferenceProperties;
	mutable bool bReferencePropertiesBuilt = false;
};
