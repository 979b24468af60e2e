/*
 * Holds the latest event records in a ring of fixed capacity and hands them out as records or
 * text. Until the ring is full, records are appended and Head stays 0; after that Head marks the
 * oldest record, which the next one replaces. Readers for which order matters go through At
 * instead of reading the ring directly.
 */
#include "Headless/GameEventBuffer.h"

// The capacity is at least 1, so a full ring has a slot to overwrite and the modulo in Receive
// does not divide by zero.
FGameEventBuffer::FGameEventBuffer(int32 InCapacity)
	: Capacity(FMath::Max(InCapacity, 1))
{
}

void FGameEventBuffer::Receive(const FGameEventRecord& Record)
{
	if (Ring.Num() < Capacity)
	{
		Ring.Add(Record);
		return;
	}
	// With capacity 3, the fourth record replaces slot 0, Head moves to 1 and Dropped becomes 1.
	Ring[Head] = Record;
	Head = (Head + 1) % Capacity;
	++Dropped;
}

void FGameEventBuffer::SetCapacity(int32 InCapacity)
{
	const int32 NewCapacity = FMath::Max(InCapacity, 1);
	TArray<FGameEventRecord> Kept = GetRecords();
	// Shrinking from 5 records to 3 drops the first 2 and keeps indices 2 to 4. Growing drops
	// none.
	const int32 NumToDrop = FMath::Max(Kept.Num() - NewCapacity, 0);
	Ring.Empty();
	Ring.Reserve(Kept.Num() - NumToDrop);
	for (int32 Index = NumToDrop; Index < Kept.Num(); ++Index)
	{
		Ring.Add(MoveTemp(Kept[Index]));
	}
	// The ring was rebuilt from its start with the oldest record first, so Head has to go back to
	// 0.
	Head = 0;
	Capacity = NewCapacity;
	Dropped += NumToDrop;
}

// Capacity and the Dropped count stay as they are; the records removed here are not counted as
// dropped.
void FGameEventBuffer::Empty()
{
	Ring.Empty();
	Head = 0;
}

TArray<FGameEventRecord> FGameEventBuffer::GetRecords() const
{
	TArray<FGameEventRecord> Records;
	Records.Reserve(Ring.Num());
	for (int32 Index = 0; Index < Ring.Num(); ++Index)
	{
		Records.Add(At(Index));
	}
	return Records;
}

TArray<FGameEventRecord> FGameEventBuffer::GetRecordsOfCategory(FName Category) const
{
	TArray<FGameEventRecord> Records;
	for (int32 Index = 0; Index < Ring.Num(); ++Index)
	{
		if (At(Index).Category == Category)
		{
			Records.Add(At(Index));
		}
	}
	return Records;
}

int32 FGameEventBuffer::CountOfCategory(FName Category) const
{
	int32 Count = 0;
	// A count does not depend on order, so the raw ring will do.
	for (const FGameEventRecord& Record : Ring)
	{
		Count += Record.Category == Category ? 1 : 0;
	}
	return Count;
}

TArray<FString> FGameEventBuffer::ToLines() const
{
	TArray<FString> Lines;
	Lines.Reserve(Ring.Num());
	for (int32 Index = 0; Index < Ring.Num(); ++Index)
	{
		Lines.Add(At(Index).ToString());
	}
	return Lines;
}

FString FGameEventBuffer::ToText() const
{
	FString Text;
	for (int32 Index = 0; Index < Ring.Num(); ++Index)
	{
		Text += At(Index).ToString();
		Text += TEXT("\n");
	}
	return Text;
}
