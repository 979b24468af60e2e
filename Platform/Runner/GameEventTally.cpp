/*
 * Each record raises the total and its category's count before it moves on, so the counting works
 * the same with or without an inner sink.
 */
#include "GameEventTally.h"
#include "Headless/GameEventRecord.h"

FGameEventTally::FGameEventTally(std::unique_ptr<IGameEventSink> InInner)
	: Inner(std::move(InInner))
{
}

void FGameEventTally::Receive(const FGameEventRecord& Record)
{
	++Total;
	// A handful of categories: a scan beats a map here.
	TPair<FName, int64>* Count = Counts.FindByPredicate([&Record](const TPair<FName, int64>& Entry) { return Entry.Key == Record.Category; });
	if (Count)
	{
		++Count->Value;
	}
	else
	{
		// Appending a new category at the end keeps GetCounts in first-seen order.
		Counts.Add(TPair<FName, int64>(Record.Category, 1));
	}
	if (Inner)
	{
		Inner->Receive(Record);
	}
}
