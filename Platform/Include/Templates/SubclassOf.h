#pragma once

#include "UObject/Class.h"

// A class reference limited to T and the classes derived from it; yields null for any other class.
template <class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* InClass)
		: Class(InClass)
	{
	}
	template <class U>
		requires std::is_base_of_v<T, U>
	TSubclassOf(const TSubclassOf<U>& Other)
		: Class(*Other)
	{
	}

	UClass* Get() const
	{
		return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
	}
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	T* GetDefaultObject() const
	{
		UClass* Valid = Get();
		return Valid ? static_cast<T*>(Valid->GetDefaultObject()) : nullptr;
	}

	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }
	bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
	UClass* Class = nullptr;
};
