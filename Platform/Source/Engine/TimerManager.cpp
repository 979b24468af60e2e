#include "TimerManager.h"
#include "Engine/World.h"

FTimerManager::FTimerManager(const UWorld* InOwningWorld)
	: OwningWorld(InOwningWorld)
	// Frame 0 counts as ticked: timers set before a world's first tick count from time 0.
	, LastTickedFrame(0)
{
}

uint64 FTimerManager::CurrentFrame() const
{
	return OwningWorld ? OwningWorld->GetFrameNumber() : TicksDone;
}

bool FTimerManager::HasBeenTickedThisFrame() const
{
	return LastTickedFrame == CurrentFrame();
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerDelegate const& InDelegate, float InRate, bool InbLoop,
	float InFirstDelay)
{
	ClearTimer(InOutHandle);
	if (InRate <= 0.f || !InDelegate.IsBound())
	{
		return;
	}
	FTimerData Data;
	Data.Delegate = InDelegate;
	Data.Rate = InRate;
	Data.bLoop = InbLoop;
	const double FirstDelay = InFirstDelay >= 0.f ? InFirstDelay : InRate;
	if (HasBeenTickedThisFrame())
	{
		Data.ExpireTime = InternalTime + FirstDelay;
		Data.Status = ETimerStatus::Active;
	}
	else
	{
		Data.ExpireTime = FirstDelay;
		Data.Status = ETimerStatus::Pending;
	}
	InOutHandle.Handle = ++LastHandleSerial;
	Timers.emplace(InOutHandle.Handle, MoveTemp(Data));
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	if (InHandle.IsValid())
	{
		Timers.erase(InHandle.Handle);
	}
	InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(void const* Object)
{
	if (!Object)
	{
		return;
	}
	for (auto It = Timers.begin(); It != Timers.end();)
	{
		It = It->second.Delegate.IsBoundToObject(Object) ? Timers.erase(It) : std::next(It);
	}
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const auto It = Timers.find(InHandle.Handle);
	return It == Timers.end() ? nullptr : &It->second;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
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
		return static_cast<float>(Data->Rate - (Data->ExpireTime - InternalTime));
	case ETimerStatus::Pending:
	default:
		return static_cast<float>(Data->Rate - Data->ExpireTime);
	}
}

uint64 FTimerManager::FindNextDueTimer() const
{
	uint64 Best = 0;
	double BestTime = 0.0;
	for (const auto& [Serial, Data] : Timers)
	{
		if (Data.Status == ETimerStatus::Active && InternalTime > Data.ExpireTime && (Best == 0 || Data.ExpireTime < BestTime))
		{
			Best = Serial;
			BestTime = Data.ExpireTime;
		}
	}
	return Best;
}

void FTimerManager::Tick(float DeltaTime)
{
	if (OwningWorld && HasBeenTickedThisFrame())
	{
		return;
	}
	InternalTime += DeltaTime;
	while (const uint64 Serial = FindNextDueTimer())
	{
		FTimerData* Timer = &Timers.at(Serial);
		// A timer whose object has been destroyed never fires.
		if (!Timer->Delegate.IsBound())
		{
			Timers.erase(Serial);
			continue;
		}
		Timer->Status = ETimerStatus::Executing;
		// A long tick can pass several periods of a looping timer: it fires for each.
		const int32 CallCount = Timer->bLoop ? FMath::TruncToInt((InternalTime - Timer->ExpireTime) / Timer->Rate) + 1 : 1;
		const FTimerDelegate Delegate = Timer->Delegate;
		for (int32 Call = 0; Call < CallCount; ++Call)
		{
			Delegate.ExecuteIfBound();
			// The delegate may have cleared or replaced this timer, or destroyed its object.
			const auto It = Timers.find(Serial);
			Timer = It == Timers.end() ? nullptr : &It->second;
			if (!Timer || Timer->Status != ETimerStatus::Executing || !Timer->Delegate.IsBound())
			{
				break;
			}
		}
		if (!Timer)
		{
			continue;
		}
		if (Timer->bLoop && Timer->Delegate.IsBound())
		{
			Timer->ExpireTime += CallCount * static_cast<double>(Timer->Rate);
			Timer->Status = ETimerStatus::Active;
		}
		else
		{
			Timers.erase(Serial);
		}
	}
	++TicksDone;
	LastTickedFrame = CurrentFrame();
	for (auto& [Serial, Data] : Timers)
	{
		if (Data.Status == ETimerStatus::Pending)
		{
			Data.ExpireTime += InternalTime;
			Data.Status = ETimerStatus::Active;
		}
	}
}
