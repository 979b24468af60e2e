/*
 * Turns a play's inputs into JSON text lines and appends them to one file that stays open as long
 * as the recorder lives. Open creates the file and writes the header; Write then makes a line of
 * each input with ToJsonLine. Both go through WriteLine, which keeps the first failure in Error
 * and writes nothing after it. The destructor closes the file without reporting, so call Flush
 * first to learn whether the lines went out.
 */
#include "InputRecorder.h"
#include "InputRecording.h"
#include "Headless/JsonLineText.h"
#include <cerrno>
#include <cstring>

namespace
{
	void AppendField(std::string& Out, const char* Name)
	{
		// A size of 1 means that only the opening brace is there, so the first field gets no
		// comma: "{" becomes {"frame": and the next call adds ,"time": to it.
		Out += Out.size() > 1 ? ",\"" : "\"";
		Out += Name;
		Out += "\":";
	}
}

std::unique_ptr<FInputRecorder> FInputRecorder::Open(const FString& Filename, const FInputRecording& Header, FString& OutError)
{
	std::FILE* File = std::fopen(TCHAR_TO_UTF8(*Filename), "w");
	if (!File)
	{
		OutError = FString::Printf(TEXT("cannot write the recording to '%s': %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
		return nullptr;
	}
	std::unique_ptr<FInputRecorder> Recorder(new FInputRecorder(File, Filename));
	std::string Line = "{";
	AppendField(Line, "recording");
	FJsonLineText::AppendString(Line, FInputRecording::Format);
	AppendField(Line, "version");
	Line += std::to_string(FInputRecording::Version);
	AppendField(Line, "level");
	FJsonLineText::AppendString(Line, Header.LevelPath);
	AppendField(Line, "seed");
	Line += std::to_string(Header.Seed);
	AppendField(Line, "fps");
	Line += std::to_string(Header.FramesPerSecond);
	AppendField(Line, "frames");
	Line += std::to_string(Header.Frames);
	Line += "}";
	// A failure here does not make Open return null: it stays in Error, where Flush and GetError
	// show it.
	Recorder->WriteLine(Line);
	return Recorder;
}

FInputRecorder::FInputRecorder(std::FILE* InFile, const FString& InFilename)
	: File(InFile)
	, Filename(InFilename)
{
}

FInputRecorder::~FInputRecorder()
{
	std::fclose(File);
}

std::string FInputRecorder::ToJsonLine(const FRecordedInput& Input)
{
	std::string Line = "{";
	AppendField(Line, "frame");
	Line += std::to_string(Input.Frame);
	AppendField(Line, "time");
	FJsonLineText::AppendNumber(Line, Input.Time);
	// A note's line ends here, since the reader takes no key, action, event or value beside a
	// note.
	if (!Input.Note.IsEmpty())
	{
		AppendField(Line, "note");
		FJsonLineText::AppendString(Line, Input.Note);
		return Line + "}";
	}
	AppendField(Line, Input.Key.IsValid() ? "key" : "action");
	FJsonLineText::AppendString(Line, Input.Key.IsValid() ? Input.Key.ToString() : Input.ActionPath);
	AppendField(Line, "event");
	FJsonLineText::AppendString(Line, Input.Event == IE_Pressed ? TEXT("pressed") : Input.Event == IE_Released ? TEXT("released") : TEXT("axis"));
	// Only an axis line carries a value: the reader requires it there and reports it as an error
	// with the other events.
	if (Input.Event == IE_Axis)
	{
		AppendField(Line, "value");
		Line += "{\"X\":";
		FJsonLineText::AppendNumber(Line, Input.Value.X);
		Line += ",\"Y\":";
		FJsonLineText::AppendNumber(Line, Input.Value.Y);
		Line += ",\"Z\":";
		FJsonLineText::AppendNumber(Line, Input.Value.Z);
		Line += "}";
	}
	return Line + "}";
}

void FInputRecorder::Write(const FRecordedInput& Input)
{
	WriteLine(ToJsonLine(Input));
	++Written;
}

void FInputRecorder::WriteLine(const std::string& Line)
{
	if (!Error.IsEmpty())
	{
		return;
	}
	if (std::fwrite(Line.data(), 1, Line.size(), File) != Line.size() || std::fputc('\n', File) == EOF)
	{
		Error = FString::Printf(TEXT("cannot write the recording to '%s': %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
	}
}

bool FInputRecorder::Flush()
{
	if (Error.IsEmpty() && std::fflush(File) != 0)
	{
		Error = FString::Printf(TEXT("cannot write the recording to '%s': %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
	}
	return Error.IsEmpty();
}
