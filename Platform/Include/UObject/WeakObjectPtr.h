#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"
#include <type_traits>

class UObject;

/**
 * Names an object by its slot in the object array and the serial number the slot had when the object
 * was stored: it reads null once the object is collected, and stays null when the slot is reused.
 */
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	FWeakObjectPtr& operator=(const UObject* Object);

	// Null once the object is collected, and while it is marked as garbage unless bEvenIfPendingKill.
	UObject* Get(bool bEvenIfPendingKill = false) const;
	bool IsValid(bool bEvenIfPendingKill = false) const { return Get(bEvenIfPendingKill) != nullptr; }
	// Set once, and its object is gone (or, with bIncludingIfPendingKill, marked as garbage).
	bool IsStale(bool bIncludingIfPendingKill = true) const;
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }
	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	bool operator==(const FWeakObjectPtr& Other) const = default;
	friend uint32 GetTypeHash(const FWeakObjectPtr& Weak)
	{
		return static_cast<uint32>(Weak.ObjectIndex) ^ (static_cast<uint32>(Weak.ObjectSerialNumber) * 0x9E3779B9u);
	}

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};

template <class T>
class TWeakObjectPtr
{
public:
	using ElementType = T;

	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	template <class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(U* Object)
		: Weak(static_cast<const UObject*>(static_cast<const T*>(Object)))
	{
	}
	template <class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: Weak(Other.Weak)
	{
	}

	template <class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr& operator=(U* Object)
	{
		Weak = static_cast<const UObject*>(static_cast<const T*>(Object));
		return *this;
	}

	T* Get(bool bEvenIfPendingKill = false) const { return static_cast<T*>(Weak.Get(bEvenIfPendingKill)); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	bool IsValid(bool bEvenIfPendingKill = false) const { return Weak.IsValid(bEvenIfPendingKill); }
	bool IsStale(bool bIncludingIfPendingKill = true) const { return Weak.IsStale(bIncludingIfPendingKill); }
	bool IsExplicitlyNull() const { return Weak.IsExplicitlyNull(); }
	explicit operator bool() const { return IsValid(); }
	void Reset() { Weak.Reset(); }

	bool operator==(const TWeakObjectPtr& Other) const = default;
	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.Weak); }

private:
	template <class U>
	friend class TWeakObjectPtr;

	FWeakObjectPtr Weak;
};
