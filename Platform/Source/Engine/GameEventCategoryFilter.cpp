/*
 * Passes on to an inner sink, which it owns, only the records of the listed categories.
 */
#include "Headless/GameEventCategoryFilter.h"
#include "Headless/GameEventRecord.h"

FGameEventCategoryFilter::FGameEventCategoryFilter(const TArray<FName>& InCategories, std::unique_ptr<IGameEventSink> InInner)
	: Inner(std::move(InInner))
{
	check(Inner);
	for (FName Category : InCategories)
	{
		Categories.Add(Category);
	}
}

void FGameEventCategoryFilter::Receive(const FGameEventRecord& Record)
{
	if (WantsCategory(Record.Category))
	{
		Inner->Receive(Record);
	}
}

bool FGameEventCategoryFilter::WantsCategory(FName Category) const
{
	// The inner sink has its say too, so nested filters can only narrow the choice.
	return Categories.Contains(Category) && Inner->WantsCategory(Category);
}
