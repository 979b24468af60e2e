#pragma once

#include "CoreMinimal.h"
#include "Headless/GameEventSink.h"
#include <memory>

// Counts the records of each category and passes them on to the sink it owns, if any.
class FGameEventTally : public IGameEventSink
{
public:
	explicit FGameEventTally(std::unique_ptr<IGameEventSink> InInner = nullptr);

	void Receive(const FGameEventRecord& Record) override;

	IGameEventSink* GetInner() const { return Inner.get(); }
	int64 Num() const { return Total; }
	// (category, count) in the order the categories first came.
	const TArray<TPair<FName, int64>>& GetCounts() const { return Counts; }

private:
	std::unique_ptr<IGameEventSink> Inner;
	TArray<TPair<FName, int64>> Counts;
	int64 Total = 0;
};
