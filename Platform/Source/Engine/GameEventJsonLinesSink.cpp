#include "Headless/GameEventJsonLinesSink.h"
#include "Headless/GameEventRecord.h"
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace
{
	void AppendJsonString(std::string& Out, const FString& Text)
	{
		static const char* const Hex = "0123456789abcdef";
		const std::string Utf8 = TCHAR_TO_UTF8(*Text);
		Out += '"';
		for (const char Byte : Utf8)
		{
			const unsigned char Char = static_cast<unsigned char>(Byte);
			switch (Char)
			{
			case '"': Out += "\\\""; break;
			case '\\': Out += "\\\\"; break;
			case '\n': Out += "\\n"; break;
			case '\r': Out += "\\r"; break;
			case '\t': Out += "\\t"; break;
			case '\b': Out += "\\b"; break;
			case '\f': Out += "\\f"; break;
			default:
				if (Char < 0x20)
				{
					Out += "\\u00";
					Out += Hex[Char >> 4];
					Out += Hex[Char & 0xf];
				}
				else
				{
					Out += static_cast<char>(Char);
				}
			}
		}
		Out += '"';
	}

	// JSON has no infinities or NaN; they are written as null rather than as a line no reader accepts.
	void AppendJsonNumber(std::string& Out, double Value)
	{
		if (!std::isfinite(Value))
		{
			Out += "null";
			return;
		}
		char Buffer[32];
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		Out.append(Buffer, Result.ptr);
	}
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

std::string FGameEventJsonLinesSink::ToJsonLine(const FGameEventRecord& Record)
{
	std::string Line = "{\"frame\":" + std::to_string(Record.Frame) + ",\"time\":";
	AppendJsonNumber(Line, Record.TimeSeconds);
	Line += ",\"actor\":";
	if (Record.Source.IsEmpty())
	{
		Line += "null";
	}
	else
	{
		AppendJsonString(Line, Record.Source);
	}
	Line += ",\"kind\":";
	AppendJsonString(Line, Record.Category.ToString());
	Line += ",\"values\":{\"text\":";
	AppendJsonString(Line, Record.Text);
	if (Record.bHasLocation)
	{
		Line += ",\"location\":{\"X\":";
		AppendJsonNumber(Line, Record.Location.X);
		Line += ",\"Y\":";
		AppendJsonNumber(Line, Record.Location.Y);
		Line += ",\"Z\":";
		AppendJsonNumber(Line, Record.Location.Z);
		Line += '}';
	}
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
	if (std::fwrite(Line.data(), 1, Line.size(), File) != Line.size())
	{
		NoteWriteError();
	}
}

bool FGameEventJsonLinesSink::Flush()
{
	if (IsHealthy() && std::fflush(File) != 0)
	{
		NoteWriteError();
	}
	return IsHealthy();
}

void FGameEventJsonLinesSink::NoteWriteError()
{
	Error = FString::Printf(TEXT("writing the event log to '%s' failed: %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
}
