#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include <memory>
#include <type_traits>

class FTimerObjectIndex;
class UObject;
class UWorld;

// Runs delegates after a delay, once or in a loop, in the time of the world that owns it (so time
// dilation slows timers too). Timers due in one tick fire in the order of their due times; a timer is
// due once the manager's time has reached its due time.
//
// Timers live in a pool of fixed-size blocks (addresses stay put while a callback sets more timers),
// reused through a free list; a handle carries its timer's slot and serial, so a handle to a timer that
// has gone names nothing even once the slot is reused. A binary heap by due time (then by serial, the
// order set) holds the active timers; entries of cleared or replaced timers stay in it, are skipped
// when they come up and are dropped when they outnumber the live ones. Each object's timers form a list
// through their slots, found from the object's address, so clearing an object's timers costs what it has.
class ENGINE_API FTimerManager
{
public:
	// A world's timer manager reads the world's frame: a timer set in a frame before the manager ticked
	// in it starts counting at the end of that tick, as though set at the frame's time.
	explicit FTimerManager(const UWorld* InOwningWorld = nullptr);
	~FTimerManager();

	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Replaces the timer the handle names, if any. A rate <= 0 only clears it (and invalidates the handle).
	// The first call comes after InFirstDelay seconds when it is >= 0, else after InRate.
	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (std::type_identity_t<UserClass>::*InTimerMethod)(), float InRate,
		bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
	}
	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, const UserClass* InObj, void (std::type_identity_t<UserClass>::*InTimerMethod)() const,
		float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
	}
	void SetTimer(FTimerHandle& InOutHandle, FTimerDelegate const& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerDelegate(InDelegate), InRate, InbLoop, InFirstDelay);
	}

	// Removes the timer and invalidates the handle.
	void ClearTimer(FTimerHandle& InHandle);
	// Removes every timer whose delegate is bound to Object.
	void ClearAllTimersForObject(void const* Object);

	bool TimerExists(FTimerHandle InHandle) const;
	bool IsTimerActive(FTimerHandle InHandle) const;
	float GetTimerRate(FTimerHandle InHandle) const;
	// -1 for a handle that names no timer.
	float GetTimerElapsed(FTimerHandle InHandle) const;
	float GetTimerRemaining(FTimerHandle InHandle) const;

	void Tick(float DeltaTime);

private:
	enum class ETimerStatus : uint8
	{
		Free,
		// Set before the manager ticked this frame: ExpireTime holds the delay until it is activated.
		Pending,
		Active,
		Executing,
	};

	struct FTimerData
	{
		FTimerDelegate Delegate;
		const void* ObjectKey = nullptr;
		double ExpireTime = 0.0;
		// The handle serial; 0 while the slot is free.
		uint64 Serial = 0;
		float Rate = 0.f;
		// Links of the object's list of timers, and of the free list (NextForObject).
		int32 PrevForObject = INDEX_NONE;
		int32 NextForObject = INDEX_NONE;
		bool bLoop = false;
		// Cleared from its own call: the slot is freed once the call returns.
		bool bRemovedWhileExecuting = false;
		ETimerStatus Status = ETimerStatus::Free;
	};

	struct FHeapEntry
	{
		double ExpireTime;
		uint64 Serial;
		int32 Slot;
	};

	struct FPendingEntry
	{
		uint64 Serial;
		int32 Slot;
	};

	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerDelegate&& InDelegate, float InRate, bool InbLoop,
		float InFirstDelay);
	static constexpr int32 SlotsPerBlockLog2 = 8;
	static constexpr int32 SlotsPerBlock = 1 << SlotsPerBlockLog2;
	FTimerData& SlotAt(int32 Slot) const { return Blocks[Slot >> SlotsPerBlockLog2][Slot & (SlotsPerBlock - 1)]; }
	int32 AllocateSlot();
	void RemoveTimer(int32 Slot);
	void FreeSlot(int32 Slot);
	void LinkToObject(int32 Slot);
	void UnlinkFromObject(int32 Slot);
	int32 FindSlot(FTimerHandle InHandle) const;
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	// A timer whose object is gone (collected or marked as garbage) never fires.
	bool IsTimerBound(const FTimerData& Timer) const;
	// A debug validation: a timer bound to an object that has been destroyed (or to a component of an actor
	// being destroyed) is noted as a warning in the log and the world's event log ("Timer") when it comes
	// due, and not called.
	bool IsDueForDestroyedObject(const FTimerData& Timer) const;
	void NoteDueForDestroyedObject(const FTimerData& Timer) const;
	void PushToHeap(int32 Slot);
	bool IsHeapEntryLive(const FHeapEntry& Entry) const;
	void DropStaleHeapEntries();
	void ExecuteTimer(int32 Slot);
	bool HasBeenTickedThisFrame() const;
	uint64 CurrentFrame() const;

	const UWorld* OwningWorld;
	TArray<std::unique_ptr<FTimerData[]>> Blocks;
	int32 NumSlots = 0;
	int32 FirstFreeSlot = INDEX_NONE;
	int32 NumActive = 0;
	TArray<FHeapEntry> Heap;
	TArray<FPendingEntry> PendingTimers;
	std::unique_ptr<FTimerObjectIndex> ObjectIndex;
	double InternalTime = 0.0;
	uint64 LastHandleSerial = 0;
	uint64 LastTickedFrame;
	uint64 TicksDone = 0;
	int32 ExecutingSlot = INDEX_NONE;
};
