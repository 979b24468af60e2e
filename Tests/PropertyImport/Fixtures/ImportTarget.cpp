/*
 * Creates the subobject that nested writes go into, and defines a function with inputs, an output
 * and a return value.
 */
#include "ImportTarget.h"

AImportTarget::AImportTarget()
{
	Attributes = CreateDefaultSubobject<UImportAttributes>(TEXT("Attributes"));
}

int32 AImportTarget::Configure(int32 Amount, const FVector& Direction, EImportStance NewStance, FString& OutNote)
{
	Count = Amount;
	BoxTraceExtent = Direction;
	Stance = NewStance;
	OutNote = TEXT("configured");
	return Count;
}
