/*
 * Writes event records to a file as JSON, one object to a line. Open returns a sink only when the
 * file could be opened, and the destructor closes it. Receive and Flush both note a failed write
 * in Error, and a sink that is no longer healthy writes nothing more.
 */
#include "Headless/GameEventJsonLinesSink.h"
#include "Headless/GameEventRecord.h"
#include "Headless/JsonLineText.h"
#include <cerrno>
#include <cstring>

namespace
{
}

std::unique_ptr<FGameEventJsonLinesSink> FGameEventJsonLinesSink::Open(const FString& Filename, FString& OutError)
{
	std::FILE* File = std::fopen(TCHAR_TO_UTF8(*Filename), "w");
	if (!File)
	{
		OutError = FString::Printf(TEXT("cannot write the event log to '%s': %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
		return nullptr;
	}
	return std::unique_ptr<FGameEventJsonLinesSink>(new FGameEventJsonLinesSink(File, Filename));
}

FGameEventJsonLinesSink::FGameEventJsonLinesSink(std::FILE* InFile, const FString& InFilename)
	: File(InFile)
	, Filename(InFilename)
{
}

FGameEventJsonLinesSink::~FGameEventJsonLinesSink()
{
	std::fclose(File);
}

// Builds the object by hand in a fixed key order: frame, time, actor, kind, values. Values holds
// the text and, if there is one, the location. The line break is left to the caller.
std::string FGameEventJsonLinesSink::ToJsonLine(const FGameEventRecord& Record)
{
	std::string Line = "{\"frame\":" + std::to_string(Record.Frame) + ",\"time\":";
	FJsonLineText::AppendNumber(Line, Record.TimeSeconds);
	Line += ",\"actor\":";
	// A record without a source gets a JSON null, which readers can tell from a name.
	if (Record.Source.IsEmpty())
	{
		Line += "null";
	}
	else
	{
		FJsonLineText::AppendString(Line, Record.Source);
	}
	Line += ",\"kind\":";
	FJsonLineText::AppendString(Line, Record.Category.ToString());
	Line += ",\"values\":{\"text\":";
	FJsonLineText::AppendString(Line, Record.Text);
	// Without a location the key is left out altogether, so readers must not expect it.
	if (Record.bHasLocation)
	{
		Line += ",\"location\":{\"X\":";
		FJsonLineText::AppendNumber(Line, Record.Location.X);
		Line += ",\"Y\":";
		FJsonLineText::AppendNumber(Line, Record.Location.Y);
		Line += ",\"Z\":";
		FJsonLineText::AppendNumber(Line, Record.Location.Z);
		Line += '}';
	}
	// The first brace closes values, the second the whole record.
	Line += "}}";
	return Line;
}

void FGameEventJsonLinesSink::Receive(const FGameEventRecord& Record)
{
	if (!IsHealthy())
	{
		return;
	}
	const std::string Line = ToJsonLine(Record) + "\n";
	// With an element size of 1 the result is the number of bytes written, so any lower number is
	// a failed write.
	if (std::fwrite(Line.data(), 1, Line.size(), File) != Line.size())
	{
		NoteWriteError();
	}
}

bool FGameEventJsonLinesSink::Flush()
{
	// Written bytes may still sit in the stream's buffer, so an error such as a full disk may show
	// up only here.
	if (IsHealthy() && std::fflush(File) != 0)
	{
		NoteWriteError();
	}
	// An earlier failed write also gives false, not just a failed flush.
	return IsHealthy();
}

// Must be called straight after the failing call, as errno may be changed by the next library
// call.
void FGameEventJsonLinesSink::NoteWriteError()
{
	Error = FString::Printf(TEXT("writing the event log to '%s' failed: %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
}
