#pragma once

#include "UObject/Object.h"

// Every live object of a class, in slot order: a new object may take the slot of a collected one.
class COREUOBJECT_API FObjectIterator
{
public:
	explicit FObjectIterator(UClass* InClass);
	explicit operator bool() const;
	FObjectIterator& operator++();
	UObject* operator*() const;
	UObject* operator->() const { return **this; }

private:
	void Advance();
	UClass* Class;
	int32 Index = -1;
};

template <class T>
class TObjectIterator : public FObjectIterator
{
public:
	TObjectIterator()
		: FObjectIterator(T::StaticClass())
	{
	}
	T* operator*() const { return static_cast<T*>(FObjectIterator::operator*()); }
	T* operator->() const { return **this; }
};
