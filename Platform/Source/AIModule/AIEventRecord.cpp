/*
 * Writes AI events to the world's event log under one shared name, with the subject's location at
 * that moment; IsRecording, which also rejects a null subject, lets callers skip building the
 * text.
 */
#include "AIEventRecord.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Headless/GameEventLog.h"

namespace
{
	const FName NAME_AIRecord(TEXT("AI"));
}

bool FAIEventRecord::IsRecording(const AActor* Subject)
{
	return Subject && FGameEventLog::IsRecording(Subject->GetWorld(), NAME_AIRecord);
}

void FAIEventRecord::Record(const AActor& Subject, const FString& Text)
{
	const FVector Location = Subject.GetActorLocation();
	FGameEventLog::Record(Subject.GetWorld(), NAME_AIRecord, &Subject, Text, &Location);
}
