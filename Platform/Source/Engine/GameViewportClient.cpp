/*
 * Keeps the objects shown in the game viewport in a list sorted by rising z-order, and records
 * additions and removals in the world's event log. Entries whose content has become null are
 * cleared out at each addition or removal, so readers in between have to skip them.
 */
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "Headless/GameEventLog.h"

namespace
{
	const FName NAME_ViewportRecord(TEXT("Viewport"));
}

UGameViewportClient::UGameViewportClient() = default;

void UGameViewportClient::AddViewportWidgetContent(UObject* Content, const int32 ZOrder)
{
	if (!Content)
	{
		return;
	}
	RemoveCollectedContent();
	// Above everything of its z-order or lower that is there already.
	int32 Index = ViewportContent.Num();
	// With z-orders 0, 5 and 10 present, a new 5 steps below the 10 and stops at the old 5, so it
	// goes in at index 2.
	while (Index > 0 && ViewportContent[Index - 1].ZOrder > ZOrder)
	{
		--Index;
	}
	ViewportContent.Insert(FViewportContentEntry{Content, ZOrder}, Index);
	// Asked before the text is formatted, which would be wasted work if nobody records it.
	if (FGameEventLog::IsRecording(GetWorld(), NAME_ViewportRecord))
	{
		FGameEventLog::Record(GetWorld(), NAME_ViewportRecord, Content,
			FString::Printf(TEXT("Add %s at z-order %d"), *Content->GetClass()->GetName(), ZOrder));
	}
}

void UGameViewportClient::RemoveViewportWidgetContent(UObject* Content)
{
	RemoveCollectedContent();
	// All entries of the object go at once. If there were none, nothing is recorded.
	if (!Content || ViewportContent.RemoveAll([Content](const FViewportContentEntry& Entry) { return Entry.Content == Content; }) == 0)
	{
		return;
	}
	if (FGameEventLog::IsRecording(GetWorld(), NAME_ViewportRecord))
	{
		FGameEventLog::Record(GetWorld(), NAME_ViewportRecord, Content, FString::Printf(TEXT("Remove %s"), *Content->GetClass()->GetName()));
	}
}

void UGameViewportClient::RemoveCollectedContent()
{
	ViewportContent.RemoveAll([](const FViewportContentEntry& Entry) { return Entry.Content == nullptr; });
}
