/*
 * Runs montages from a list of instances, each with an id, a position and a rate. Every update
 * moves them on, calls the notifies passed and ends those that reach their length; a stop, or a
 * play that displaces others, ends them early as interrupted. Notify functions and end handlers
 * may call back in and change the list, so loops collect ids first and look each instance up
 * again. Plays, jumps, stops, notifies and ends are also written to the event log.
 */
#include "Animation/AnimInstance.h"
#include "AnimNotifyDispatch.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "Headless/GameEventLog.h"

DEFINE_LOG_CATEGORY_STATIC(LogAnimMontage, Log, All);

namespace
{
	const FName NAME_Montage(TEXT("Montage"));

	FString DescribeRate(float Rate)
	{
		return FString::SanitizeFloat(static_cast<double>(Rate));
	}
}

UAnimInstance::UAnimInstance() = default;

AActor* UAnimInstance::GetOwningActor() const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	return Component ? Component->GetOwner() : nullptr;
}

USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
	// Walks up the outer chain; an instance created outside a mesh component has no component, and
	// so no actor or pawn.
	return GetTypedOuter<USkeletalMeshComponent>();
}

APawn* UAnimInstance::TryGetPawnOwner() const
{
	return Cast<APawn>(GetOwningActor());
}

float UAnimInstance::Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate, EMontagePlayReturnType ReturnValueType,
	float InTimeToStartMontageAt, bool bStopAllMontages)
{
	// The refusals come before the interruption loop, so a refused play leaves running montages
	// untouched.
	if (!MontageToPlay)
	{
		return 0.f;
	}
	const float Length = MontageToPlay->GetPlayLength();
	if (Length <= 0.f)
	{
		return 0.f;
	}
	if (InPlayRate < 0.f)
	{
		UE_LOG(LogAnimMontage, Warning, TEXT("Montage_Play of %s at rate %s: the stand-in does not play montages backward"),
			*MontageToPlay->GetName(), *DescribeRate(InPlayRate));
		return 0.f;
	}

	// Every montage that gives way ends before the new one starts, so its end handlers see the old state.
	TArray<int32> Interrupted;
	for (const FAnimMontageInstance& Instance : MontageInstances)
	{
		// Even without bStopAllMontages, a running instance of the same montage gives way.
		if (bStopAllMontages || Instance.Montage == MontageToPlay)
		{
			Interrupted.Add(Instance.InstanceID);
		}
	}
	for (int32 InstanceID : Interrupted)
	{
		EndInstance(InstanceID, true);
	}

	// Taken only after the end handlers have run: they may change the array and leave an earlier
	// reference dangling.
	FAnimMontageInstance& Instance = MontageInstances[MontageInstances.AddDefaulted()];
	Instance.Montage = MontageToPlay;
	Instance.PlayRate = InPlayRate;
	// A start at or past the end is clamped to Length, so the next advance completes the montage.
	Instance.Position = FMath::Clamp(InTimeToStartMontageAt, 0.f, Length);
	Instance.InstanceID = NextMontageInstanceID++;
	RecordMontageEvent(FString::Printf(TEXT("Play %s rate %s"), *MontageToPlay->GetName(), *DescribeRate(InPlayRate)));

	if (ReturnValueType == EMontagePlayReturnType::MontageLength)
	{
		return Length;
	}
	// Playing time of the whole montage, whatever the start position: length 3 at rate 1.5 and
	// RateScale 2 gives 1 second. A rate of zero returns 0 instead of dividing by it.
	const float EffectiveRate = InPlayRate * MontageToPlay->RateScale;
	return EffectiveRate > 0.f ? Length / EffectiveRate : 0.f;
}

void UAnimInstance::Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage)
{
	TArray<int32> Stopped;
	for (const FAnimMontageInstance& Instance : MontageInstances)
	{
		// A null montage selects every instance.
		if (!Montage || Instance.Montage == Montage)
		{
			Stopped.Add(Instance.InstanceID);
		}
	}
	for (int32 InstanceID : Stopped)
	{
		StopInstance(InstanceID, InBlendOutTime);
	}
}

void UAnimInstance::StopAllMontages(float BlendOut)
{
	Montage_Stop(BlendOut, nullptr);
}

void UAnimInstance::Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage)
{
	FAnimMontageInstance* Instance = FindActiveInstance(Montage);
	if (!Instance || !Instance->Montage)
	{
		return;
	}
	const int32 SectionIndex = Instance->Montage->GetSectionIndex(SectionName);
	if (SectionIndex == INDEX_NONE)
	{
		return;
	}
	float StartTime = 0.f;
	float EndTime = 0.f;
	Instance->Montage->GetSectionStartAndEndTime(SectionIndex, StartTime, EndTime);
	Instance->Position = StartTime;
	// Tells an advance in progress that a handler jumped: it drops its remaining due notifies and
	// does not end the instance, even if it had reached the end.
	++Instance->PositionGeneration;
	RecordMontageEvent(FString::Printf(TEXT("Section %s %s"), *Instance->Montage->GetName(),
		*Instance->Montage->GetSectionName(SectionIndex).ToString()));
}

bool UAnimInstance::Montage_IsPlaying(const UAnimMontage* Montage) const
{
	return FindActiveInstance(Montage) != nullptr;
}

bool UAnimInstance::IsAnyMontagePlaying() const
{
	return FindActiveInstance(nullptr) != nullptr;
}

UAnimMontage* UAnimInstance::GetCurrentActiveMontage() const
{
	const FAnimMontageInstance* Instance = FindActiveInstance(nullptr);
	return Instance ? Instance->Montage : nullptr;
}

FName UAnimInstance::Montage_GetCurrentSection(const UAnimMontage* Montage) const
{
	const FAnimMontageInstance* Instance = FindActiveInstance(Montage);
	return Instance ? Instance->GetCurrentSection() : NAME_None;
}

float UAnimInstance::Montage_GetPosition(const UAnimMontage* Montage) const
{
	// Null is no wildcard here, unlike in the other queries: it gives 0.
	const FAnimMontageInstance* Instance = Montage ? FindActiveInstance(Montage) : nullptr;
	return Instance ? Instance->Position : 0.f;
}

void UAnimInstance::InitializeAnimation()
{
	NativeInitializeAnimation();
	BlueprintInitializeAnimation();
}

void UAnimInstance::UpdateAnimation(float DeltaSeconds, bool bNeedsValidRootMotion)
{
	(void)bNeedsValidRootMotion;
	NativeUpdateAnimation(DeltaSeconds);
	BlueprintUpdateAnimation(DeltaSeconds);
	// Last, so both update events see positions from before this step, and a montage they start
	// already moves in this update.
	Montage_Advance(DeltaSeconds);
}

void UAnimInstance::UninitializeAnimation()
{
	StopAllMontages(0.f);
}

void UAnimInstance::Montage_Advance(float DeltaSeconds)
{
	// Handlers may play, stop or jump montages: work from ids and look each instance up again after them.
	TArray<int32> Playing;
	for (const FAnimMontageInstance& Instance : MontageInstances)
	{
		// A montage started by a handler during this pass is not in the list and waits for the
		// next update.
		Playing.Add(Instance.InstanceID);
	}
	for (int32 InstanceID : Playing)
	{
		const int32 Index = FindInstanceIndex(InstanceID);
		if (Index == INDEX_NONE)
		{
			continue;
		}
		FAnimMontageInstance& Instance = MontageInstances[Index];
		UAnimMontage* Montage = Instance.Montage;
		if (!Montage)
		{
			MontageInstances.RemoveAt(Index);
			continue;
		}
		const float Length = Montage->GetPlayLength();
		const float Previous = Instance.Position;
		// Never negative, as a position moving backward would turn the notify range below around.
		const float Step = FMath::Max(0.f, DeltaSeconds * Instance.PlayRate * Montage->RateScale);
		Instance.Position = FMath::Min(Previous + Step, Length);
		const float Current = Instance.Position;
		const bool bReachedEnd = Current >= Length;
		const int32 Generation = Instance.PositionGeneration;

		// Due: passed in [Previous, Current), and at the end the notifies on it too. In time order.
		TArray<const FAnimNotifyEvent*> Due;
		for (const FAnimNotifyEvent& Notify : Montage->Notifies)
		{
			const float Time = Notify.GetTriggerTime();
			// A step from 0.5 to 0.6 takes a notify at 0.5 but leaves one at 0.6 to the next step,
			// which starts there, so neither is called twice. If the length is 0.6, no step
			// follows, so it is taken now.
			if (Time >= Previous && (Time < Current || (bReachedEnd && Time <= Length)))
			{
				Due.Add(&Notify);
			}
		}
		// TArray dereferences pointers for the predicate; notifies at equal times keep their order
		// in the montage.
		Due.StableSort([](const FAnimNotifyEvent& A, const FAnimNotifyEvent& B) { return A.GetTriggerTime() < B.GetTriggerTime(); });

		// The due list points into the montage, which handlers do not change.
		bool bStillPlaying = true;
		for (const FAnimNotifyEvent* Notify : Due)
		{
			const int32 Now = FindInstanceIndex(InstanceID);
			// Checked before each notify, as the one before may have stopped the montage or
			// jumped.
			bStillPlaying = Now != INDEX_NONE && MontageInstances[Now].PositionGeneration == Generation;
			if (!bStillPlaying)
			{
				break;
			}
			TriggerNotify(*Montage, *Notify);
		}
		const int32 After = FindInstanceIndex(InstanceID);
		// Looked up once more, as the last notify's handler may also have ended or moved it.
		if (bReachedEnd && After != INDEX_NONE && MontageInstances[After].PositionGeneration == Generation)
		{
			EndInstance(InstanceID, false);
		}
	}
}

int32 UAnimInstance::FindInstanceIndex(int32 InstanceID) const
{
	return MontageInstances.IndexOfByPredicate([InstanceID](const FAnimMontageInstance& Instance) { return Instance.InstanceID == InstanceID; });
}

const FAnimMontageInstance* UAnimInstance::FindActiveInstance(const UAnimMontage* Montage) const
{
	// Finds the earliest started match, as removal keeps the order; null matches any instance that
	// has a montage.
	return MontageInstances.FindByPredicate(
		[Montage](const FAnimMontageInstance& Instance) { return Instance.Montage && (!Montage || Instance.Montage == Montage); });
}

FAnimMontageInstance* UAnimInstance::FindActiveInstance(const UAnimMontage* Montage)
{
	return const_cast<FAnimMontageInstance*>(static_cast<const UAnimInstance*>(this)->FindActiveInstance(Montage));
}

void UAnimInstance::StopInstance(int32 InstanceID, float BlendOutTime)
{
	const int32 Index = FindInstanceIndex(InstanceID);
	if (Index == INDEX_NONE)
	{
		return;
	}
	if (const UAnimMontage* Montage = MontageInstances[Index].Montage)
	{
		RecordMontageEvent(FString::Printf(TEXT("Stop %s blend-out %s"), *Montage->GetName(), *DescribeRate(BlendOutTime)));
	}
	// The blend-out time is only logged: the instance ends at once.
	EndInstance(InstanceID, true);
}

void UAnimInstance::EndInstance(int32 InstanceID, bool bInterrupted)
{
	const int32 Index = FindInstanceIndex(InstanceID);
	if (Index == INDEX_NONE)
	{
		return;
	}
	UAnimMontage* Montage = MontageInstances[Index].Montage;
	// Removed before the broadcast, so handlers no longer find it playing and a repeated end of
	// this id does nothing.
	MontageInstances.RemoveAt(Index);
	if (!Montage)
	{
		return;
	}
	RecordMontageEvent(FString::Printf(TEXT("End %s %s"), *Montage->GetName(), bInterrupted ? TEXT("interrupted") : TEXT("completed")));
	OnMontageEnded.Broadcast(Montage, bInterrupted);
}

void UAnimInstance::TriggerNotify(const UAnimMontage& Montage, const FAnimNotifyEvent& Notify)
{
	// Logged before the owner is looked up, so a notify without an actor still shows.
	RecordMontageEvent(FString::Printf(TEXT("Notify %s %s"), *Montage.GetName(), *AnimNotifyDispatch::Describe(Notify)));
	AActor* Actor = GetOwningActor();
	if (!Actor)
	{
		return;
	}
	FString Error;
	if (!AnimNotifyDispatch::CallNotifyFunction(*Actor, Notify, Error))
	{
		UE_LOG(LogAnimMontage, Warning, TEXT("Notify of %s at %s: %s"), *Montage.GetName(),
			*FString::SanitizeFloat(static_cast<double>(Notify.GetTriggerTime())), *Error);
	}
}

void UAnimInstance::RecordMontageEvent(const FString& Text) const
{
	const AActor* Actor = GetOwningActor();
	// Filed under the actor, or under this instance when it has none.
	FGameEventLog::Record(GetWorld(), NAME_Montage, Actor ? static_cast<const UObject*>(Actor) : this, Text);
}
