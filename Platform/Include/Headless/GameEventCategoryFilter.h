#pragma once

#include "CoreMinimal.h"
#include "Headless/GameEventSink.h"
#include <memory>

// Passes the records of the given categories on to the sink it owns and drops the rest unmade.
class ENGINE_API FGameEventCategoryFilter : public IGameEventSink
{
public:
	FGameEventCategoryFilter(const TArray<FName>& InCategories, std::unique_ptr<IGameEventSink> InInner);

	void Receive(const FGameEventRecord& Record) override;
	bool WantsCategory(FName Category) const override;

	IGameEventSink& GetInner() const { return *Inner; }

private:
	TSet<FName> Categories;
	std::unique_ptr<IGameEventSink> Inner;
};
