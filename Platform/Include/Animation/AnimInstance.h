#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Animation/AnimMontage.h"
#include "AnimInstance.generated.h"

class AActor;
class APawn;
class USkeletalMeshComponent;

UENUM()
enum class EMontagePlayReturnType : uint8
{
	// The montage's play length.
	MontageLength,
	// The time it takes to play at the given rate.
	Duration,
};

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnMontageEndedMCDelegate, UAnimMontage* /*Montage*/, bool /*bInterrupted*/);

// The animation of one skeletal mesh component, its outer: here, the montages it plays. Montage time runs
// with the world's time, so time dilation slows it, at the play rate times the montage's rate scale.
// The stand-in poses no bones, so blending is not simulated: a stopped montage ends at once and its
// blend-out time is only recorded.
UCLASS(transient, Blueprintable, hideCategories = AnimInstance, BlueprintType, Within = SkeletalMeshComponent)
class ENGINE_API UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	UAnimInstance();

	UFUNCTION(BlueprintCallable, Category = "Animation")
	AActor* GetOwningActor() const;

	UFUNCTION(BlueprintCallable, Category = "Animation")
	USkeletalMeshComponent* GetOwningComponent() const;

	// The owning actor when it is a pawn.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	APawn* TryGetPawnOwner() const;

	// Returns the montage's length (or its duration at the rate), 0 when nothing plays: a null or empty
	// montage, or a negative rate, which the stand-in does not play. The montage starts at
	// InTimeToStartMontageAt, clamped to its length; bStopAllMontages interrupts every other montage.
	// A montage played again interrupts its playing instance in any case.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate = 1.f,
		EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength, float InTimeToStartMontageAt = 0.f,
		bool bStopAllMontages = true);

	// A null montage stops every playing montage.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage = nullptr);

	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void StopAllMontages(float BlendOut);

	// Moves a playing montage (the first playing one for a null montage) to the start of the section, from
	// where it plays on; notifies it passes over are skipped. An unknown section does nothing.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage = nullptr);

	// For a null montage, whether any montage plays.
	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	bool Montage_IsPlaying(const UAnimMontage* Montage) const;

	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	bool IsAnyMontagePlaying() const;

	// The first of the playing montages, in the order they started.
	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	UAnimMontage* GetCurrentActiveMontage() const;

	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	FName Montage_GetCurrentSection(const UAnimMontage* Montage = nullptr) const;

	// 0 when the montage does not play.
	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	float Montage_GetPosition(const UAnimMontage* Montage) const;

	// Every montage end, with whether it was stopped or replaced before reaching its end.
	FOnMontageEndedMCDelegate OnMontageEnded;

	void InitializeAnimation();
	// Native update, then the Blueprint update, then the montages.
	void UpdateAnimation(float DeltaSeconds, bool bNeedsValidRootMotion = false);
	// Stops every montage; the instance can be initialised again.
	void UninitializeAnimation();
	// Advances every playing montage, fires the notifies passed and ends those that reach their end.
	void Montage_Advance(float DeltaSeconds);

	virtual void NativeInitializeAnimation() {}
	virtual void NativeUpdateAnimation(float DeltaSeconds) { (void)DeltaSeconds; }
	virtual void NativeBeginPlay() {}

	UFUNCTION(BlueprintImplementableEvent)
	void BlueprintInitializeAnimation();

	UFUNCTION(BlueprintImplementableEvent)
	void BlueprintUpdateAnimation(float DeltaTimeX);

	UFUNCTION(BlueprintImplementableEvent)
	void BlueprintBeginPlay();

private:
	int32 FindInstanceIndex(int32 InstanceID) const;
	// The playing instance of the montage; the first playing one for a null montage.
	const FAnimMontageInstance* FindActiveInstance(const UAnimMontage* Montage) const;
	FAnimMontageInstance* FindActiveInstance(const UAnimMontage* Montage);
	void StopInstance(int32 InstanceID, float BlendOutTime);
	void EndInstance(int32 InstanceID, bool bInterrupted);
	void TriggerNotify(const UAnimMontage& Montage, const FAnimNotifyEvent& Notify);
	void RecordMontageEvent(const FString& Text) const;

	UPROPERTY(Transient)
	TArray<FAnimMontageInstance> MontageInstances;

	int32 NextMontageInstanceID = 0;
};
