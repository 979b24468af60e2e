#pragma once

#include "CoreMinimal.h"
#include "Headless/GameEventSink.h"
#include <cstdio>
#include <memory>

// Writes each record as one line (FGameEventRecord::ToString, UTF-8) to a file, as it comes.
class ENGINE_API FGameEventFileSink : public IGameEventSink
{
public:
	// Null, with the reason in OutError, when the file cannot be opened for writing.
	static std::unique_ptr<FGameEventFileSink> Open(const FString& Filename, FString& OutError);
	~FGameEventFileSink() override;

	FGameEventFileSink(const FGameEventFileSink&) = delete;
	FGameEventFileSink& operator=(const FGameEventFileSink&) = delete;

	void Receive(const FGameEventRecord& Record) override;

	// False once a write has failed (a full disk, say); the reason is in GetError.
	bool IsHealthy() const { return Error.IsEmpty(); }
	const FString& GetError() const { return Error; }
	const FString& GetFilename() const { return Filename; }

private:
	FGameEventFileSink(std::FILE* InFile, const FString& InFilename);

	std::FILE* File;
	FString Filename;
	FString Error;
};
