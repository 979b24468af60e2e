#pragma once

#include "CoreMinimal.h"
#include <cstdio>
#include <memory>
#include <string>

struct FInputRecording;
struct FRecordedInput;

// Writes a play's input as it goes in, in the format FInputRecording reads: its header line when opened, then
// a line for each input.
class FInputRecorder
{
public:
	// Null, with the reason in OutError, when the file cannot be opened for writing. Header's inputs are not
	// written: only what the play is.
	static std::unique_ptr<FInputRecorder> Open(const FString& Filename, const FInputRecording& Header, FString& OutError);
	~FInputRecorder();

	FInputRecorder(const FInputRecorder&) = delete;
	FInputRecorder& operator=(const FInputRecorder&) = delete;

	// The input's line, without the line break.
	static std::string ToJsonLine(const FRecordedInput& Input);

	void Write(const FRecordedInput& Input);
	// Writes what is buffered; false (the reason in GetError) if that or an earlier write failed.
	bool Flush();
	const FString& GetError() const { return Error; }
	int32 Num() const { return Written; }

private:
	FInputRecorder(std::FILE* InFile, const FString& InFilename);

	void WriteLine(const std::string& Line);

	std::FILE* File;
	FString Filename;
	FString Error;
	int32 Written = 0;
};
