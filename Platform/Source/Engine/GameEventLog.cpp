#include "Engine/GameEventLog.h"
#include "Engine/World.h"

FString FGameEventRecord::ToString() const
{
	FString Line = FString::Printf(TEXT("[%10.4f f%llu] %s %s: %s"), TimeSeconds, static_cast<unsigned long long>(Frame),
		*Category.ToString(), Source.IsEmpty() ? TEXT("-") : *Source, *Text);
	if (bHasLocation)
	{
		Line += FString::Printf(TEXT(" @ (%s)"), *Location.ToString());
	}
	return Line;
}

FGameEventLog::FGameEventLog(const UWorld* InOwningWorld)
	: OwningWorld(InOwningWorld)
{
}

void FGameEventLog::Record(FName Category, const UObject* Source, const FString& Text, const FVector* Location)
{
	FGameEventRecord& Entry = Records[Records.AddDefaulted()];
	Entry.TimeSeconds = OwningWorld ? OwningWorld->GetTimeSeconds() : 0.0;
	Entry.Frame = OwningWorld ? OwningWorld->GetFrameNumber() : 0;
	Entry.Category = Category;
	Entry.Source = Source ? Source->GetPathName() : FString();
	Entry.Text = Text;
	if (Location)
	{
		Entry.bHasLocation = true;
		Entry.Location = *Location;
	}
}

TArray<FGameEventRecord> FGameEventLog::GetRecordsOfCategory(FName Category) const
{
	return Records.FilterByPredicate([Category](const FGameEventRecord& Entry) { return Entry.Category == Category; });
}

int32 FGameEventLog::CountOfCategory(FName Category) const
{
	int32 Count = 0;
	for (const FGameEventRecord& Entry : Records)
	{
		Count += Entry.Category == Category ? 1 : 0;
	}
	return Count;
}

TArray<FString> FGameEventLog::ToLines() const
{
	TArray<FString> Lines;
	for (const FGameEventRecord& Entry : Records)
	{
		Lines.Add(Entry.ToString());
	}
	return Lines;
}

FString FGameEventLog::ToText() const
{
	FString Text;
	for (const FGameEventRecord& Entry : Records)
	{
		Text += Entry.ToString();
		Text += TEXT("\n");
	}
	return Text;
}
