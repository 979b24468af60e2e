/*
 * Runs delegates when their time comes, keeping timers in reusable slots that a handle names by
 * slot and serial. InternalSetTimer fills a slot, links it to its delegate's object and puts it on
 * the heap, or on the pending list if this frame's Tick is still to come. Tick advances
 * InternalTime, runs due timers earliest first through ExecuteTimer, then moves pending timers to
 * the heap. Removing a timer leaves its heap or pending entry behind, to be recognised as stale
 * later.
 */
#include "TimerManager.h"
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Headless/GameEventLog.h"
#include "TimerObjectIndex.h"
#include <algorithm>

namespace
{
	// A handle is (serial << SlotBits) | slot.
	constexpr int32 SlotBits = 24;
	constexpr uint64 SlotMask = (uint64(1) << SlotBits) - 1;

	DEFINE_LOG_CATEGORY_STATIC(LogTimerManager, Log, All);

	const FName NAME_TimerRecord(TEXT("Timer"));

	// The actor an object's timer belongs to: the object itself, or the owner of a component.
	const AActor* OwningActorOf(const UObject* Object)
	{
		if (const AActor* Actor = Cast<AActor>(Object))
		{
			return Actor;
		}
		const UActorComponent* Component = Cast<UActorComponent>(Object);
		return Component ? Component->GetOwner() : nullptr;
	}
}

FTimerManager::FTimerManager(const UWorld* InOwningWorld)
	: OwningWorld(InOwningWorld)
	, ObjectIndex(std::make_unique<FTimerObjectIndex>())
	// Frame 0 counts as ticked: timers set before a world's first tick count from time 0.
	, LastTickedFrame(0)
{
}

FTimerManager::~FTimerManager() = default;

uint64 FTimerManager::CurrentFrame() const
{
	// Without a world, the count of finished ticks serves as the frame number, so after a Tick new
	// timers go straight to the heap.
	return OwningWorld ? OwningWorld->GetFrameNumber() : TicksDone;
}

bool FTimerManager::HasBeenTickedThisFrame() const
{
	return LastTickedFrame == CurrentFrame();
}


int32 FTimerManager::AllocateSlot()
{
	// Free slots are chained through NextForObject, and the one freed last is reused first.
	if (FirstFreeSlot != INDEX_NONE)
	{
		const int32 Slot = FirstFreeSlot;
		FirstFreeSlot = SlotAt(Slot).NextForObject;
		return Slot;
	}
	checkf(static_cast<uint64>(NumSlots) < SlotMask, TEXT("Too many timers"));
	// True when the existing blocks are full; the mask works only if SlotsPerBlock is a power of
	// two. Blocks are allocated separately, so growth never moves a timer, and ExecuteTimer relies
	// on that when a delegate sets new timers.
	if ((NumSlots & (SlotsPerBlock - 1)) == 0)
	{
		Blocks.Add(std::make_unique<FTimerData[]>(SlotsPerBlock));
	}
	return NumSlots++;
}

void FTimerManager::LinkToObject(int32 Slot)
{
	FTimerData& Timer = SlotAt(Slot);
	Timer.PrevForObject = INDEX_NONE;
	Timer.NextForObject = INDEX_NONE;
	if (!Timer.ObjectKey)
	{
		return;
	}
	// The new timer becomes the head of its object's list, which avoids a walk to the end.
	const int32 Head = ObjectIndex->FindHead(Timer.ObjectKey);
	if (Head != INDEX_NONE)
	{
		Timer.NextForObject = Head;
		SlotAt(Head).PrevForObject = Slot;
	}
	ObjectIndex->SetHead(Timer.ObjectKey, Slot);
}

void FTimerManager::UnlinkFromObject(int32 Slot)
{
	FTimerData& Timer = SlotAt(Slot);
	if (!Timer.ObjectKey)
	{
		return;
	}
	if (Timer.NextForObject != INDEX_NONE)
	{
		SlotAt(Timer.NextForObject).PrevForObject = Timer.PrevForObject;
	}
	// No previous entry means this slot is the head: the next timer takes over, or the object
	// leaves the index if this was its only one.
	if (Timer.PrevForObject != INDEX_NONE)
	{
		SlotAt(Timer.PrevForObject).NextForObject = Timer.NextForObject;
	}
	else if (Timer.NextForObject != INDEX_NONE)
	{
		ObjectIndex->SetHead(Timer.ObjectKey, Timer.NextForObject);
	}
	else
	{
		ObjectIndex->Remove(Timer.ObjectKey);
	}
	Timer.PrevForObject = INDEX_NONE;
	Timer.NextForObject = INDEX_NONE;
}

void FTimerManager::RemoveTimer(int32 Slot)
{
	FTimerData& Timer = SlotAt(Slot);
	if (Timer.Status == ETimerStatus::Free || Timer.bRemovedWhileExecuting)
	{
		return;
	}
	UnlinkFromObject(Slot);
	if (Timer.Status == ETimerStatus::Active)
	{
		// Its heap entry is now stale.
		--NumActive;
	}
	if (Slot == ExecutingSlot)
	{
		// Its delegate is running: freeing it now would destroy the callable under the call.
		Timer.bRemovedWhileExecuting = true;
		// With the serial gone, the old handle stops matching at once, though ExecuteTimer frees
		// the slot only after the call returns.
		Timer.Serial = 0;
		return;
	}
	FreeSlot(Slot);
}

void FTimerManager::FreeSlot(int32 Slot)
{
	FTimerData& Timer = SlotAt(Slot);
	Timer.Delegate.Unbind();
	Timer.ObjectKey = nullptr;
	// Heap and pending entries may still name this slot. Their serial no longer matches, even
	// after reuse, because each new timer takes a fresh one.
	Timer.Serial = 0;
	Timer.bRemovedWhileExecuting = false;
	Timer.Status = ETimerStatus::Free;
	Timer.PrevForObject = INDEX_NONE;
	Timer.NextForObject = FirstFreeSlot;
	FirstFreeSlot = Slot;
}

int32 FTimerManager::FindSlot(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return INDEX_NONE;
	}
	const int32 Slot = static_cast<int32>(InHandle.Handle & SlotMask);
	const uint64 Serial = InHandle.Handle >> SlotBits;
	// The serial check rejects a handle whose slot has since been given to another timer.
	return Slot < NumSlots && SlotAt(Slot).Serial == Serial ? Slot : INDEX_NONE;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	const int32 Slot = FindSlot(InHandle);
	return Slot == INDEX_NONE ? nullptr : &SlotAt(Slot);
}

bool FTimerManager::IsTimerBound(const FTimerData& Timer) const
{
	// An object binding holds its object weakly: a collected object reads as unbound, never touched.
	return Timer.Delegate.IsBound();
}

bool FTimerManager::IsDueForDestroyedObject(const FTimerData& Timer) const
{
	if (!Timer.ObjectKey)
	{
		return false;
	}
	// The key says the delegate was tied to an object; being unbound now means that object is
	// gone. Timers without a key are left to the plain bound check in Tick.
	if (!IsTimerBound(Timer))
	{
		return true;
	}
	const UObject* Object = Timer.Delegate.GetUObject();
	const AActor* Actor = OwningActorOf(Object);
	return (Actor && (Actor->IsActorBeingDestroyed() || !IsValid(Actor))) || (Object && !IsValid(Object));
}

void FTimerManager::NoteDueForDestroyedObject(const FTimerData& Timer) const
{
	// Destroying an actor clears its timers and its components'; one that still comes due was set past
	// that clean-up, which is a fault of whoever set it. It is not called, and the log says so.
	const UObject* Object = Timer.Delegate.GetUObject();
	UE_LOG(LogTimerManager, Warning, TEXT("A timer came due for %s: it is not called"),
		Object ? *(Object->GetPathName() + TEXT(", which is destroyed")) : TEXT("an object that is gone"));
	if (FGameEventLog::IsRecording(OwningWorld, NAME_TimerRecord))
	{
		const AActor* Actor = OwningActorOf(Object);
		FGameEventLog::Record(OwningWorld, NAME_TimerRecord, Actor ? static_cast<const UObject*>(Actor) : Object,
			Object ? FString::Printf(TEXT("Due for %s, which is destroyed: not called"), *Object->GetName()) : FString(TEXT("Due for an object that is gone: not called")));
	}
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerDelegate&& InDelegate, float InRate,
	bool InbLoop, float InFirstDelay)
{
	// Comes before the checks, so a rate of zero or an unbound delegate still clears the old timer
	// and leaves the handle invalid.
	ClearTimer(InOutHandle);
	if (InRate <= 0.f || !InDelegate.IsBound())
	{
		return;
	}
	const int32 Slot = AllocateSlot();
	FTimerData& Timer = SlotAt(Slot);
	Timer.Delegate = MoveTemp(InDelegate);
	// Read from the stored delegate, since InDelegate has been moved from.
	Timer.ObjectKey = Timer.Delegate.GetObjectForTimerManager();
	Timer.Rate = InRate;
	Timer.bLoop = InbLoop;
	Timer.Serial = ++LastHandleSerial;
	LinkToObject(Slot);
	// A negative first delay means one full period; zero is kept as a real delay.
	const double FirstDelay = InFirstDelay >= 0.f ? InFirstDelay : InRate;
	// If Tick is still to come this frame, its DeltaTime must not count against the new timer, so
	// only the delay is stored. With InternalTime 10, a delay of 2 and a coming tick of 0.5, the
	// timer expires at 12.5, not 12.
	if (HasBeenTickedThisFrame())
	{
		Timer.ExpireTime = InternalTime + FirstDelay;
		Timer.Status = ETimerStatus::Active;
		PushToHeap(Slot);
	}
	else
	{
		Timer.ExpireTime = FirstDelay;
		Timer.Status = ETimerStatus::Pending;
		PendingTimers.Add(FPendingEntry{Timer.Serial, Slot});
	}
	// Serial 3 in slot 5 gives 3 * 16777216 + 5 = 50331653.
	InOutHandle.Handle = (Timer.Serial << SlotBits) | static_cast<uint64>(Slot);
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	const int32 Slot = FindSlot(InHandle);
	if (Slot != INDEX_NONE)
	{
		RemoveTimer(Slot);
	}
	InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(void const* Object)
{
	if (!Object)
	{
		return;
	}
	for (int32 Slot = ObjectIndex->FindHead(Object); Slot != INDEX_NONE;)
	{
		// Read before RemoveTimer, which overwrites the link when it unlinks or frees the slot.
		const int32 Next = SlotAt(Slot).NextForObject;
		RemoveTimer(Slot);
		Slot = Next;
	}
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	// Pending and executing timers count as active too.
	return FindTimer(InHandle) != nullptr;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data ? Data->Rate : -1.f;
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	if (!Data)
	{
		return -1.f;
	}
	switch (Data->Status)
	{
	case ETimerStatus::Active:
		return static_cast<float>(Data->ExpireTime - InternalTime);
	case ETimerStatus::Executing:
		return 0.f;
	case ETimerStatus::Pending:
	default:
		// A pending timer's ExpireTime is still a delay, so InternalTime is not subtracted.
		return static_cast<float>(Data->ExpireTime);
	}
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	if (!Data)
	{
		return -1.f;
	}
	switch (Data->Status)
	{
	case ETimerStatus::Active:
	case ETimerStatus::Executing:
		// For a rate of 5, due at 12 with the time at 10, 2 remain and 3 have elapsed.
		return static_cast<float>(Data->Rate - (Data->ExpireTime - InternalTime));
	case ETimerStatus::Pending:
	default:
		return static_cast<float>(Data->Rate - Data->ExpireTime);
	}
}

namespace
{
	// std heap functions keep the greatest on top: "greater" puts the earliest due (then first set) there.
	// An object, not a function pointer, so that the heap operations inline it.
	struct FIsDueLater
	{
		template <class EntryType>
		bool operator()(const EntryType& A, const EntryType& B) const
		{
			return A.ExpireTime != B.ExpireTime ? A.ExpireTime > B.ExpireTime : A.Serial > B.Serial;
		}
	};
}

void FTimerManager::PushToHeap(int32 Slot)
{
	// The entry copies ExpireTime and the serial, so both must be final before this call; a later
	// change would make the entry stale.
	const FTimerData& Timer = SlotAt(Slot);
	Heap.Add(FHeapEntry{Timer.ExpireTime, Timer.Serial, Slot});
	std::push_heap(Heap.begin(), Heap.end(), FIsDueLater());
	++NumActive;
	DropStaleHeapEntries();
}

bool FTimerManager::IsHeapEntryLive(const FHeapEntry& Entry) const
{
	const FTimerData& Timer = SlotAt(Entry.Slot);
	return Timer.Serial == Entry.Serial && Timer.Status == ETimerStatus::Active && Timer.ExpireTime == Entry.ExpireTime;
}

void FTimerManager::DropStaleHeapEntries()
{
	// Stale entries are tolerated up to a limit, so the full rebuild is rare: with 10 active
	// timers it starts at the 85th entry.
	if (Heap.Num() <= 2 * NumActive + 64)
	{
		return;
	}
	Heap.RemoveAll([this](const FHeapEntry& Entry) { return !IsHeapEntryLive(Entry); });
	std::make_heap(Heap.begin(), Heap.end(), FIsDueLater());
}

void FTimerManager::ExecuteTimer(int32 Slot)
{
	FTimerData* Timer = &SlotAt(Slot);
	// A long tick can pass several periods of a looping timer: it fires for each.
	const int32 CallCount = Timer->bLoop ? FMath::TruncToInt((InternalTime - Timer->ExpireTime) / Timer->Rate) + 1 : 1;
	Timer->Status = ETimerStatus::Executing;
	ExecutingSlot = Slot;
	for (int32 Call = 0; Call < CallCount; ++Call)
	{
		Timer->Delegate.ExecuteIfBound();
		// The delegate may have cleared or replaced this timer, or destroyed its object.
		if (Timer->bRemovedWhileExecuting || !IsTimerBound(*Timer))
		{
			break;
		}
	}
	// Reset before the branches below, or RemoveTimer would only mark the slot as removed and
	// never free it.
	ExecutingSlot = INDEX_NONE;
	if (Timer->bRemovedWhileExecuting)
	{
		// RemoveTimer has already unlinked it from its object, so only the slot remains to be
		// released.
		FreeSlot(Slot);
	}
	else if (Timer->bLoop && IsTimerBound(*Timer))
	{
		// Counts on from the due time rather than the current time, so a loop does not drift. With
		// rate 2, due at 10 and the time at 15, it fires 3 times, for 10, 12 and 14, and is next
		// due at 16.
		Timer->ExpireTime += CallCount * static_cast<double>(Timer->Rate);
		Timer->Status = ETimerStatus::Active;
		PushToHeap(Slot);
	}
	else
	{
		// Not Active any more, so RemoveTimer does not count it out of the heap again.
		RemoveTimer(Slot);
	}
}

void FTimerManager::Tick(float DeltaTime)
{
	// With a world, a second call in the same frame does nothing; without one, each call advances
	// time.
	if (OwningWorld && HasBeenTickedThisFrame())
	{
		return;
	}
	InternalTime += DeltaTime;
	// The top is read afresh each round because delegates can add or remove timers.
	while (!Heap.IsEmpty() && Heap[0].ExpireTime <= InternalTime)
	{
		std::pop_heap(Heap.begin(), Heap.end(), FIsDueLater());
		const FHeapEntry Entry = Heap.Pop();
		if (!IsHeapEntryLive(Entry))
		{
			continue;
		}
		--NumActive;
		FTimerData& Timer = SlotAt(Entry.Slot);
		// Out of the heap: not Active while it is dealt with.
		Timer.Status = ETimerStatus::Executing;
		if (IsDueForDestroyedObject(Timer))
		{
			NoteDueForDestroyedObject(Timer);
			RemoveTimer(Entry.Slot);
			continue;
		}
		if (!IsTimerBound(Timer))
		{
			RemoveTimer(Entry.Slot);
			continue;
		}
		ExecuteTimer(Entry.Slot);
	}
	++TicksDone;
	// Set after the loop, so in a world's tick the timers that delegates set go to PendingTimers
	// and are not run in this same tick.
	LastTickedFrame = CurrentFrame();
	for (const FPendingEntry& Pending : PendingTimers)
	{
		FTimerData& Timer = SlotAt(Pending.Slot);
		// Skips timers cleared while waiting, including those whose slot now holds a newer timer.
		if (Timer.Serial == Pending.Serial && Timer.Status == ETimerStatus::Pending)
		{
			// Turns the stored delay into an absolute time, counted from the end of this tick.
			Timer.ExpireTime += InternalTime;
			Timer.Status = ETimerStatus::Active;
			PushToHeap(Pending.Slot);
		}
	}
	PendingTimers.Reset();
}
