#pragma once

#include "CoreTypes.h"
#include <memory>
#include <utility>

// Thread safety of a shared pointer's count; every count here is atomic, so the mode only names it.
enum class ESPMode : unsigned char
{
	NotThreadSafe,
	ThreadSafe
};

// Shared ownership of a plain C++ object (not a UObject): the last pointer to let go deletes it.
template <class T, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr
{
public:
	TSharedPtr() = default;
	TSharedPtr(std::nullptr_t) {}
	template <class U>
	TSharedPtr(const TSharedPtr<U, Mode>& Other)
		: Pointer(Other.Pointer)
	{
	}

	T* Get() const { return Pointer.get(); }
	T* operator->() const { return Pointer.get(); }
	T& operator*() const { return *Pointer; }
	bool IsValid() const { return Pointer != nullptr; }
	explicit operator bool() const { return IsValid(); }
	void Reset() { Pointer.reset(); }
	int32 GetSharedReferenceCount() const { return static_cast<int32>(Pointer.use_count()); }

	bool operator==(const TSharedPtr& Other) const { return Pointer == Other.Pointer; }
	bool operator==(std::nullptr_t) const { return Pointer == nullptr; }

private:
	template <class U, ESPMode OtherMode>
	friend class TSharedPtr;
	template <class U, ESPMode OtherMode, class... ArgTypes>
	friend TSharedPtr<U, OtherMode> MakeShared(ArgTypes&&... Args);

	explicit TSharedPtr(std::shared_ptr<T> InPointer)
		: Pointer(std::move(InPointer))
	{
	}

	std::shared_ptr<T> Pointer;
};

template <class T, ESPMode Mode = ESPMode::ThreadSafe, class... ArgTypes>
TSharedPtr<T, Mode> MakeShared(ArgTypes&&... Args)
{
	return TSharedPtr<T, Mode>(std::make_shared<T>(std::forward<ArgTypes>(Args)...));
}
