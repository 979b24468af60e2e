#pragma once

#include "CoreMinimal.h"
#include "Headless/GameEventSink.h"
#include <cstdio>
#include <memory>
#include <string>

// Writes each record as one JSON object a line (UTF-8), as it comes, for tools that read the log back:
// {"frame":3,"time":0.05,"actor":"/Game/Maps/Arena.Arena:PersistentLevel.Sword_Rack","kind":"Spawn",
//  "values":{"text":"BP_Sword_C","location":{"X":400,"Y":150,"Z":40}}}
// "actor" is null for a record about no object; "location" is there only when the record has one. Numbers
// are written in their shortest exact form, so a log is the same bytes wherever the same play runs.
class ENGINE_API FGameEventJsonLinesSink : public IGameEventSink
{
public:
	// Null, with the reason in OutError, when the file cannot be opened for writing.
	static std::unique_ptr<FGameEventJsonLinesSink> Open(const FString& Filename, FString& OutError);
	~FGameEventJsonLinesSink() override;

	FGameEventJsonLinesSink(const FGameEventJsonLinesSink&) = delete;
	FGameEventJsonLinesSink& operator=(const FGameEventJsonLinesSink&) = delete;

	// The record's line, without the line break.
	static std::string ToJsonLine(const FGameEventRecord& Record);

	void Receive(const FGameEventRecord& Record) override;

	// Writes what is buffered; false (the reason in GetError) if that or an earlier write failed.
	bool Flush();
	// False once a write has failed (a full disk, say); the reason is in GetError.
	bool IsHealthy() const { return Error.IsEmpty(); }
	const FString& GetError() const { return Error; }
	const FString& GetFilename() const { return Filename; }

private:
	FGameEventJsonLinesSink(std::FILE* InFile, const FString& InFilename);

	void NoteWriteError();

	std::FILE* File;
	FString Filename;
	FString Error;
};
