#pragma once

#include <utility>

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Delegates/DelegateSignature.h"
#include "Delegates/IDelegateInstance.h"

/**
 * Delegate with any number of void bindings, held inline in one array. Broadcast calls the bindings
 * from the most recently added to the oldest, as the engine does. While a broadcast runs the array
 * neither moves nor shrinks: removals are marks, and bindings added wait in a list of their own until
 * the outermost broadcast ends, so they are first called by the next one.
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

	FDelegateHandle Add(const FDelegate& InNewDelegate) { return AddEntry(FDelegate(InNewDelegate)); }
	FDelegateHandle Add(FDelegate&& InNewDelegate) { return AddEntry(std::move(InNewDelegate)); }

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

	// Held weakly: skipped once the object is destroyed, and dropped by the broadcast that finds it gone.
	template <typename UserClass>
		requires(!std::is_const_v<UserClass>)
	FDelegateHandle AddUObject(UserClass* InUserObject, void (std::type_identity_t<UserClass>::*InFunc)(ParamTypes...))
	{
		return Add(FDelegate::CreateUObject(InUserObject, InFunc));
	}

	template <typename UserClass>
	FDelegateHandle AddUObject(const UserClass* InUserObject, void (std::type_identity_t<UserClass>::*InFunc)(ParamTypes...) const)
	{
		return Add(FDelegate::CreateUObject(InUserObject, InFunc));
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
		return RemoveEntriesWhere([InUserObject](const FEntry& Entry) { return Entry.Delegate.HasSameObject(InUserObject); });
	}

	void Clear()
	{
		RemoveEntriesWhere([](const FEntry&) { return true; });
	}

	bool IsBound() const
	{
		const auto IsLive = [](const FEntry& Entry) { return !Entry.bRemoved && Entry.Delegate.IsBound(); };
		return Entries.ContainsByPredicate(IsLive) || AddedDuringBroadcast.ContainsByPredicate(IsLive);
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		const auto IsBoundTo = [InUserObject](const FEntry& Entry) { return !Entry.bRemoved && Entry.Delegate.IsBoundToObject(InUserObject); };
		return Entries.ContainsByPredicate(IsBoundTo) || AddedDuringBroadcast.ContainsByPredicate(IsBoundTo);
	}

	void Broadcast(ParamTypes... Params) const
	{
		++BroadcastDepth;
		for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
		{
			const FEntry& Entry = Entries[Index];
			if (Entry.bRemoved)
			{
				continue;
			}
			if (Entry.Delegate.IsBound())
			{
				Entry.Delegate.Execute(Params...);
			}
			else
			{
				// Its object is gone: drop it once the array may change.
				Entry.bRemoved = true;
				bHasRemovedEntries = true;
			}
		}
		if (--BroadcastDepth == 0)
		{
			Compact();
		}
	}

private:
	struct FEntry
	{
		FDelegateHandle Handle;
		FDelegate Delegate;
		mutable bool bRemoved = false;
	};

	FDelegateHandle AddEntry(FDelegate&& Delegate)
	{
		if (!Delegate.IsBound())
		{
			return FDelegateHandle();
		}
		const FDelegateHandle Handle(FDelegateHandle::GenerateNewHandle);
		(BroadcastDepth == 0 ? Entries : AddedDuringBroadcast).Add(FEntry{Handle, std::move(Delegate), false});
		return Handle;
	}

	template <typename PredicateType>
	int32 RemoveEntriesWhere(const PredicateType& Predicate)
	{
		// Bindings added during this broadcast have not run yet: they can go at once.
		int32 NumRemoved = AddedDuringBroadcast.RemoveAll(Predicate);
		if (BroadcastDepth == 0)
		{
			return NumRemoved + Entries.RemoveAll([&Predicate](const FEntry& Entry) { return !Entry.bRemoved && Predicate(Entry); });
		}
		for (const FEntry& Entry : Entries)
		{
			if (!Entry.bRemoved && Predicate(Entry))
			{
				Entry.bRemoved = true;
				bHasRemovedEntries = true;
				++NumRemoved;
			}
		}
		return NumRemoved;
	}

	void Compact() const
	{
		if (bHasRemovedEntries)
		{
			Entries.RemoveAll([](const FEntry& Entry) { return Entry.bRemoved; });
			bHasRemovedEntries = false;
		}
		if (!AddedDuringBroadcast.IsEmpty())
		{
			for (FEntry& Entry : AddedDuringBroadcast)
			{
				Entries.Add(std::move(Entry));
			}
			AddedDuringBroadcast.Reset();
		}
	}

	void CopyBindingsFrom(const TMulticastDelegate& Other)
	{
		const auto CopyLive = [this](const TArray<FEntry>& From) {
			for (const FEntry& Entry : From)
			{
				if (!Entry.bRemoved)
				{
					Entries.Add(FEntry{Entry.Handle, Entry.Delegate, false});
				}
			}
		};
		CopyLive(Other.Entries);
		CopyLive(Other.AddedDuringBroadcast);
	}

	mutable TArray<FEntry> Entries;
	mutable TArray<FEntry> AddedDuringBroadcast;
	mutable int32 BroadcastDepth = 0;
	mutable bool bHasRemovedEntries = false;
};
