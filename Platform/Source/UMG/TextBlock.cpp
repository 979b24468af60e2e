/*
 * Stores the text and, while its kind of record is being logged, writes one for each change.
 */
#include "Components/TextBlock.h"
#include "Headless/GameEventLog.h"

namespace
{
	const FName NAME_TextBlockRecord(TEXT("TextBlock"));
}

UTextBlock::UTextBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UTextBlock::SetText(FText InText)
{
	// Setting equal text again adds no record, even when done every frame.
	if (InText.EqualTo(Text))
	{
		return;
	}
	Text = MoveTemp(InText);
	const UWorld* World = GetWorld();
	if (FGameEventLog::IsRecording(World, NAME_TextBlockRecord))
	{
		FGameEventLog::Record(World, NAME_TextBlockRecord, this, FString::Printf(TEXT("%s \"%s\""), *GetName(), *Text.ToString()));
	}
}
