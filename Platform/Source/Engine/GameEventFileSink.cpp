/*
 * Writes event records as lines of text to a file. Open is the way to get a sink: it returns one
 * only around a file that did open, and the destructor closes that file.
 */
#include "Headless/GameEventFileSink.h"
#include "Headless/GameEventRecord.h"
#include <cerrno>
#include <cstring>

std::unique_ptr<FGameEventFileSink> FGameEventFileSink::Open(const FString& Filename, FString& OutError)
{
	// Mode "w" empties a file that already exists.
	std::FILE* File = std::fopen(TCHAR_TO_UTF8(*Filename), "w");
	if (!File)
	{
		OutError = FString::Printf(TEXT("cannot write the event log to '%s': %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
		return nullptr;
	}
	return std::unique_ptr<FGameEventFileSink>(new FGameEventFileSink(File, Filename));
}

FGameEventFileSink::FGameEventFileSink(std::FILE* InFile, const FString& InFilename)
	: File(InFile)
	, Filename(InFilename)
{
}

FGameEventFileSink::~FGameEventFileSink()
{
	std::fclose(File);
}

void FGameEventFileSink::Receive(const FGameEventRecord& Record)
{
	// After a failure, later records are dropped without another attempt to write.
	if (!IsHealthy())
	{
		return;
	}
	const FString Line = Record.ToString() + TEXT("\n");
	if (std::fputs(TCHAR_TO_UTF8(*Line), File) < 0)
	{
		Error = FString::Printf(TEXT("writing the event log to '%s' failed: %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
	}
}
