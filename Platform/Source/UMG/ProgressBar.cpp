#include "Components/ProgressBar.h"
#include "Headless/GameEventLog.h"

namespace
{
	const FName NAME_ProgressBarRecord(TEXT("ProgressBar"));
}

UProgressBar::UProgressBar(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UProgressBar::SetPercent(float InPercent)
{
	// What the player sees changes only with the fill; bars set every frame would flood the log.
	if (InPercent == Percent)
	{
		return;
	}
	Percent = InPercent;
	const UWorld* World = GetWorld();
	if (FGameEventLog::IsRecording(World, NAME_ProgressBarRecord))
	{
		FGameEventLog::Record(World, NAME_ProgressBarRecord, this, FString::Printf(TEXT("%s %s"), *GetName(), *FString::SanitizeFloat(Percent)));
	}
}
