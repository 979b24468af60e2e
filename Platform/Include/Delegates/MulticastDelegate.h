#pragma once

#include <memory>
#include <utility>

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Delegates/DelegateSignature.h"
#include "Delegates/IDelegateInstance.h"

/**
 * Delegate with any number of void bindings. Broadcast calls the bindings from the most recently
 * added to the oldest, as the engine does. Bindings removed during a broadcast are not called
 * afterwards in it, and bindings added during a broadcast are first called by the next one.
 */
template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...)>;

	TMulticastDelegate() = default;
	TMulticastDelegate(TMulticastDelegate&&) noexcept = default;
	TMulticastDelegate& operator=(TMulticastDelegate&&) noexcept = default;
	~TMulticastDelegate() = default;

	TMulticastDelegate(const TMulticastDelegate& Other) { CopyBindingsFrom(Other); }

	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			Clear();
			CopyBindingsFrom(Other);
		}
		return *this;
	}

	FDelegateHandle Add(const FDelegate& InNewDelegate) { return AddEntry(std::make_unique<FDelegate>(InNewDelegate)); }
	FDelegateHandle Add(FDelegate&& InNewDelegate) { return AddEntry(std::make_unique<FDelegate>(std::move(InNewDelegate))); }

	FDelegateHandle AddStatic(void (*InFunc)(ParamTypes...)) { return Add(FDelegate::CreateStatic(InFunc)); }

	template <typename FunctorType>
	FDelegateHandle AddLambda(FunctorType&& InFunctor)
	{
		return Add(FDelegate::CreateLambda(std::forward<FunctorType>(InFunctor)));
	}

	template <typename UserClass>
		requires(!std::is_const_v<UserClass>)
	FDelegateHandle AddRaw(UserClass* InUserObject, void (std::type_identity_t<UserClass>::*InFunc)(ParamTypes...))
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc));
	}

	template <typename UserClass>
	FDelegateHandle AddRaw(const UserClass* InUserObject, void (std::type_identity_t<UserClass>::*InFunc)(ParamTypes...) const)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc));
	}

	/** Returns whether a binding with this handle was found and removed. */
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		return RemoveEntriesWhere([&Handle](const FEntry& Entry) { return Entry.Handle == Handle; }) > 0;
	}

	/** Removes every binding made with this object identity; returns how many were removed. */
	int32 RemoveAll(const void* InUserObject)
	{
		if (InUserObject == nullptr)
		{
			return 0;
		}
		return RemoveEntriesWhere([InUserObject](const FEntry& Entry) { return Entry.Delegate->UserObject == InUserObject; });
	}

	void Clear()
	{
		RemoveEntriesWhere([](const FEntry&) { return true; });
	}

	bool IsBound() const
	{
		return Entries.ContainsByPredicate([](const FEntry& Entry) { return !Entry.bRemoved && Entry.Delegate->IsBound(); });
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		return Entries.ContainsByPredicate(
			[InUserObject](const FEntry& Entry) { return !Entry.bRemoved && Entry.Delegate->IsBoundToObject(InUserObject); });
	}

	void Broadcast(ParamTypes... Params) const
	{
		++BroadcastDepth;
		for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
		{
			// Entries are only marked while broadcasting, so indices stay put; the delegate lives on the
			// heap, so a binding added by a callee cannot move the one that is running.
			if (Entries[Index].bRemoved)
			{
				continue;
			}
			const FDelegate& Delegate = *Entries[Index].Delegate;
			if (Delegate.IsBound())
			{
				Delegate.Execute(Params...);
			}
		}
		if (--BroadcastDepth == 0 && bHasRemovedEntries)
		{
			Entries.RemoveAll([](const FEntry& Entry) { return Entry.bRemoved; });
			bHasRemovedEntries = false;
		}
	}

private:
	struct FEntry
	{
		FDelegateHandle Handle;
		std::unique_ptr<FDelegate> Delegate;
		bool bRemoved = false;
	};

	FDelegateHandle AddEntry(std::unique_ptr<FDelegate> Delegate)
	{
		if (!Delegate->IsBound())
		{
			return FDelegateHandle();
		}
		const FDelegateHandle Handle(FDelegateHandle::GenerateNewHandle);
		Entries.Add(FEntry{Handle, std::move(Delegate), false});
		return Handle;
	}

	template <typename PredicateType>
	int32 RemoveEntriesWhere(const PredicateType& Predicate)
	{
		if (BroadcastDepth == 0)
		{
			return Entries.RemoveAll([&Predicate](const FEntry& Entry) { return Entry.bRemoved || Predicate(Entry); });
		}

		int32 NumRemoved = 0;
		for (FEntry& Entry : Entries)
		{
			if (!Entry.bRemoved && Predicate(Entry))
			{
				Entry.bRemoved = true;
				++NumRemoved;
			}
		}
		bHasRemovedEntries = bHasRemovedEntries || NumRemoved > 0;
		return NumRemoved;
	}

	void CopyBindingsFrom(const TMulticastDelegate& Other)
	{
		for (const FEntry& Entry : Other.Entries)
		{
			if (!Entry.bRemoved)
			{
				Entries.Add(FEntry{Entry.Handle, std::make_unique<FDelegate>(*Entry.Delegate), false});
			}
		}
	}

	mutable TArray<FEntry> Entries;
	mutable int32 BroadcastDepth = 0;
	mutable bool bHasRemovedEntries = false;
};
