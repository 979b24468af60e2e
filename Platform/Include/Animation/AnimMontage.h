#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Animation/AnimNotifyEvent.h"
#include "AnimMontage.generated.h"

// A named part of a montage. Sections follow each other in their order on the montage's timeline: each
// starts where the one before it ends.
USTRUCT(BlueprintType)
struct ENGINE_API FCompositeSection
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Section)
	FName SectionName;

	// Seconds; a negative length counts as 0.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Section)
	float Length = 0.f;

	bool operator==(const FCompositeSection&) const = default;
};

// An animation asset played on a skeletal mesh's animation instance: a timeline of named sections with
// notifies on it. Its play length is the sum of its sections' lengths.
UCLASS(config = Engine, hidecategories = (UObject, Length), BlueprintType)
class ENGINE_API UAnimMontage : public UObject
{
	GENERATED_BODY()

public:
	UAnimMontage();

	UPROPERTY(EditAnywhere, Category = Montage)
	TArray<FCompositeSection> CompositeSections;

	UPROPERTY(EditAnywhere, Category = Animation)
	TArray<FAnimNotifyEvent> Notifies;

	// Scales every play rate the montage is played at.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Animation)
	float RateScale = 1.f;

	UFUNCTION(BlueprintPure, Category = "Animation")
	float GetPlayLength() const;

	int32 GetNumSections() const { return CompositeSections.Num(); }
	// INDEX_NONE for an unknown name; names compare without case.
	int32 GetSectionIndex(FName InSectionName) const;
	FName GetSectionName(int32 SectionIndex) const;
	bool IsValidSectionName(FName InSectionName) const { return GetSectionIndex(InSectionName) != INDEX_NONE; }
	bool IsValidSectionIndex(int32 SectionIndex) const { return CompositeSections.IsValidIndex(SectionIndex); }
	void GetSectionStartAndEndTime(int32 SectionIndex, float& OutStartTime, float& OutEndTime) const;
	float GetSectionLength(int32 SectionIndex) const;
	// The section that holds the position: a section holds its start, not its end, except the last one,
	// which also holds the end of the montage. INDEX_NONE outside the montage.
	int32 GetSectionIndexFromPosition(float Position) const;
};

// One playing of a montage on an animation instance. Only the animation instance changes it.
USTRUCT()
struct ENGINE_API FAnimMontageInstance
{
	GENERATED_BODY()

	// Cleared by the collector if the montage goes while it plays; the instance then ends unannounced.
	UPROPERTY()
	UAnimMontage* Montage = nullptr;

	float Position = 0.f;
	float PlayRate = 1.f;
	int32 InstanceID = INDEX_NONE;
	// Counts the jumps of the position: a notify due before a jump is not due after it.
	int32 PositionGeneration = 0;

	float GetPosition() const { return Position; }
	float GetPlayRate() const { return PlayRate; }
	FName GetCurrentSection() const;

	bool operator==(const FAnimMontageInstance&) const = default;
};
