#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include <map>

class UWorld;

// Runs delegates after a delay, once or in a loop, in the time of the world that owns it (so time
// dilation slows timers too). Timers due in one tick fire in the order of their due times.
class ENGINE_API FTimerManager
{
public:
	// A world's timer manager reads the world's frame: a timer set in a frame before the manager ticked
	// in it starts counting at the end of that tick, as though set at the frame's time.
	explicit FTimerManager(const UWorld* InOwningWorld = nullptr);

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
		InternalSetTimer(InOutHandle, InDelegate, InRate, InbLoop, InFirstDelay);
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
		// Set before the manager ticked this frame: ExpireTime holds the delay until it is activated.
		Pending,
		Active,
		Executing,
	};

	struct FTimerData
	{
		FTimerDelegate Delegate;
		float Rate = 0.f;
		bool bLoop = false;
		double ExpireTime = 0.0;
		ETimerStatus Status = ETimerStatus::Active;
	};

	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerDelegate const& InDelegate, float InRate, bool InbLoop, float InFirstDelay);
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	bool HasBeenTickedThisFrame() const;
	uint64 CurrentFrame() const;
	// The active timer due first (by due time, then by when it was set) that is due at InternalTime.
	uint64 FindNextDueTimer() const;

	const UWorld* OwningWorld;
	// Keyed by handle serial, which grows with each timer set: ties in due time fire in the order set.
	std::map<uint64, FTimerData> Timers;
	double InternalTime = 0.0;
	uint64 LastHandleSerial = 0;
	uint64 LastTickedFrame;
	uint64 TicksDone = 0;
	uint64 ExecutingHandle = 0;
};
