#pragma once

#include <cstddef>
#include <type_traits>

/**
 * A reflected object reference with the layout of a raw pointer: usable wherever a `T*` member is, and
 * reflected as the same object property.
 */
template <class T>
class TObjectPtr
{
public:
	using ElementType = T;

	TObjectPtr() = default;
	TObjectPtr(std::nullptr_t) {}
	template <class U>
		requires std::is_convertible_v<U*, T*>
	TObjectPtr(U* Object)
		: Pointer(Object)
	{
	}
	template <class U>
		requires std::is_convertible_v<U*, T*>
	TObjectPtr(const TObjectPtr<U>& Other)
		: Pointer(Other.Get())
	{
	}

	T* Get() const { return Pointer; }
	operator T*() const { return Pointer; }
	T* operator->() const { return Pointer; }
	T& operator*() const { return *Pointer; }
	explicit operator bool() const { return Pointer != nullptr; }

	bool operator==(const TObjectPtr& Other) const = default;
	template <class U>
	bool operator==(U* Other) const
	{
		return Pointer == Other;
	}
	bool operator==(std::nullptr_t) const { return Pointer == nullptr; }

private:
	T* Pointer = nullptr;
};

template <class T>
T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
	return Ptr.Get();
}
