/*
 * Lays the montage's sections end to end on one timeline and converts between section names,
 * indices and positions. No start time is stored: a query that needs one sums the lengths before
 * it, and a negative length counts as 0 in all of them, so the play length, the section times and
 * the position lookup agree. A miss gives INDEX_NONE, NAME_None or zeros, which lets
 * GetCurrentSection chain two lookups with no check between them.
 */
#include "Animation/AnimMontage.h"

UAnimMontage::UAnimMontage() = default;

float UAnimMontage::GetPlayLength() const
{
	float Length = 0.f;
	for (const FCompositeSection& Section : CompositeSections)
	{
		Length += FMath::Max(0.f, Section.Length);
	}
	return Length;
}

int32 UAnimMontage::GetSectionIndex(FName InSectionName) const
{
	if (InSectionName.IsNone())
	{
		return INDEX_NONE;
	}
	return CompositeSections.IndexOfByPredicate([InSectionName](const FCompositeSection& Section) { return Section.SectionName == InSectionName; });
}

FName UAnimMontage::GetSectionName(int32 SectionIndex) const
{
	return CompositeSections.IsValidIndex(SectionIndex) ? CompositeSections[SectionIndex].SectionName : NAME_None;
}

void UAnimMontage::GetSectionStartAndEndTime(int32 SectionIndex, float& OutStartTime, float& OutEndTime) const
{
	OutStartTime = 0.f;
	OutEndTime = 0.f;
	if (!CompositeSections.IsValidIndex(SectionIndex))
	{
		return;
	}
	for (int32 Index = 0; Index < SectionIndex; ++Index)
	{
		OutStartTime += FMath::Max(0.f, CompositeSections[Index].Length);
	}
	OutEndTime = OutStartTime + FMath::Max(0.f, CompositeSections[SectionIndex].Length);
}

float UAnimMontage::GetSectionLength(int32 SectionIndex) const
{
	return CompositeSections.IsValidIndex(SectionIndex) ? FMath::Max(0.f, CompositeSections[SectionIndex].Length) : 0.f;
}

int32 UAnimMontage::GetSectionIndexFromPosition(float Position) const
{
	float Start = 0.f;
	for (int32 Index = 0; Index < CompositeSections.Num(); ++Index)
	{
		const float End = Start + FMath::Max(0.f, CompositeSections[Index].Length);
		// Ranges are half-open: with lengths 1 and 2, position 1.0 belongs to section 1, and a
		// section of length 0 cannot match.
		if (Position >= Start && Position < End)
		{
			return Index;
		}
		Start = End;
	}
	// Start now holds the total, summed in the same order as in GetPlayLength, so the exact
	// comparison holds for a position set from that length.
	if (Position == Start && Position > 0.f)
	{
		// The end of the montage: the last section that has any length.
		for (int32 Index = CompositeSections.Num() - 1; Index >= 0; --Index)
		{
			if (CompositeSections[Index].Length > 0.f)
			{
				return Index;
			}
		}
	}
	return INDEX_NONE;
}

FName FAnimMontageInstance::GetCurrentSection() const
{
	return Montage ? Montage->GetSectionName(Montage->GetSectionIndexFromPosition(Position)) : NAME_None;
}
