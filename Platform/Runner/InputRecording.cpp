#include "InputRecording.h"
#include "ContentErrorList.h"
#include "ContentJsonReader.h"
#include "ContentObjectReader.h"
#include "InputAction.h"
#include "UObject/UObjectGlobals.h"
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

const TCHAR* const FInputRecording::Format = TEXT("mossgrave input");

namespace
{
	using EPresence = FContentObjectReader::EPresence;

	// Far above any rate the game is tuned for, as --fps allows.
	constexpr int64 MaxFramesPerSecond = 1000;

	// Both bounds are included. On false the error is already reported, but OutValue may hold the
	// number that was out of range, so callers copy it only on true.
	bool ReadIntegerIn(FContentObjectReader& Reader, const TCHAR* Name, int64 Min, int64 Max, int64& OutValue)
	{
		if (!Reader.ReadInteger(Name, OutValue))
		{
			return false;
		}
		if (OutValue < Min || OutValue > Max)
		{
			Reader.GetErrors().Add(Reader.PointerOf(Name), FString::Printf(TEXT("%lld is out of range (%lld to %lld)"), static_cast<long long>(OutValue),
															 static_cast<long long>(Min), static_cast<long long>(Max)));
			return false;
		}
		return true;
	}

	void ReadHeader(FContentObjectReader& Reader, FInputRecording& Out)
	{
		FString Format;
		if (Reader.ReadString(TEXT("recording"), Format) && !Format.Equals(FInputRecording::Format, ESearchCase::CaseSensitive))
		{
			Reader.GetErrors().Add(Reader.PointerOf(TEXT("recording")),
				FString::Printf(TEXT("'%s' is not a recording of this runner's ('%s')"), *Format, FInputRecording::Format));
		}
		int64 Version = 0;
		if (Reader.ReadInteger(TEXT("version"), Version) && Version != FInputRecording::Version)
		{
			Reader.GetErrors().Add(Reader.PointerOf(TEXT("version")), FString::Printf(TEXT("unsupported version %lld: this runner reads version %lld"),
																		  static_cast<long long>(Version), static_cast<long long>(FInputRecording::Version)));
		}
		Reader.ReadString(TEXT("level"), Out.LevelPath);
		// Read as 64 bits and narrowed only after the range check, so that a seed of 3000000000 is
		// reported instead of wrapping to a negative one.
		int64 Number = 0;
		if (ReadIntegerIn(Reader, TEXT("seed"), std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max(), Number))
		{
			Out.Seed = static_cast<int32>(Number);
		}
		if (ReadIntegerIn(Reader, TEXT("fps"), 1, MaxFramesPerSecond, Number))
		{
			Out.FramesPerSecond = static_cast<int32>(Number);
		}
		if (ReadIntegerIn(Reader, TEXT("frames"), 0, std::numeric_limits<int32>::max(), Number))
		{
			Out.Frames = static_cast<int32>(Number);
		}
		Reader.RejectUnknownFields();
	}

	void ReadInput(FContentObjectReader& Reader, const FJsonObject& Fields, const FInputRecording& Recording, int32 LastFrame, FRecordedInput& Out)
	{
		FContentErrorList& Errors = Reader.GetErrors();
		int64 Frame = 0;
		if (Reader.ReadInteger(TEXT("frame"), Frame))
		{
			// An equal frame is fine, since several inputs can go in before the same frame. With
			// 180 frames in the header, the last one allowed is 179.
			if (Frame < LastFrame)
			{
				Errors.Add(Reader.PointerOf(TEXT("frame")),
					FString::Printf(TEXT("frame %lld comes before the line above's (%d): lines are in frame order"), static_cast<long long>(Frame), LastFrame));
			}
			else if (Frame < 0 || Frame >= Recording.Frames)
			{
				Errors.Add(Reader.PointerOf(TEXT("frame")), FString::Printf(TEXT("frame %lld is not one of the play's %d frames (0 to %d)"),
																static_cast<long long>(Frame), Recording.Frames, Recording.Frames - 1));
			}
			// Clamped before the cast so that a huge number cannot wrap: 5000000000 is kept as
			// 2147483647, and a negative frame as 0. The error is already reported; the value
			// still feeds the order check of the lines below.
			Out.Frame = static_cast<int32>(FMath::Clamp<int64>(Frame, 0, std::numeric_limits<int32>::max()));
		}
		if (Reader.ReadNumber(TEXT("time"), Out.Time) && Out.Time < 0.0)
		{
			Errors.Add(Reader.PointerOf(TEXT("time")), TEXT("a time is seconds from play start, not negative"));
		}
		// With none or several of the three, the line is reported once here. Reading goes on so
		// that its other fields are checked too, but the checks that depend on which one it is are
		// skipped.
		const int32 Named = (Fields.HasField(TEXT("key")) ? 1 : 0) + (Fields.HasField(TEXT("action")) ? 1 : 0) + (Fields.HasField(TEXT("note")) ? 1 : 0);
		if (Named != 1)
		{
			Errors.Add(Reader.GetPointer(), TEXT("a line holds one of 'key', 'action' or 'note'"));
		}
		FString Text;
		// What the event is checked against: 0 for a button, 1 for an axis key or an action,
		// INDEX_NONE when the line did not say which, in which case the button and axis checks
		// below are skipped.
		int32 Dimensions = INDEX_NONE;
		if (Reader.ReadString(TEXT("key"), Text, EPresence::Optional) && Named == 1)
		{
			Out.Key = FKey(*Text);
			if (!Out.Key.IsValid())
			{
				Errors.Add(Reader.PointerOf(TEXT("key")), FString::Printf(TEXT("unknown key '%s'"), *Text));
			}
			else
			{
				Dimensions = Out.Key.IsDigital() ? 0 : 1;
			}
		}
		if (Reader.ReadString(TEXT("action"), Out.ActionPath, EPresence::Optional) && Named == 1)
		{
			// An action may come with any of the three events: the axis check below also asks for
			// a valid key, which an action's line does not have.
			Dimensions = 1;
		}
		// A note has no event or value, so the line ends here, and leftover fields are rejected
		// before returning.
		if (Reader.ReadString(TEXT("note"), Out.Note, EPresence::Optional) && Named == 1)
		{
			Reader.RejectUnknownFields();
			return;
		}
		if (Reader.ReadString(TEXT("event"), Text))
		{
			const TPair<const TCHAR*, EInputEvent> Events[] = {{TEXT("pressed"), IE_Pressed}, {TEXT("released"), IE_Released}, {TEXT("axis"), IE_Axis}};
			const TPair<const TCHAR*, EInputEvent>* Known = nullptr;
			for (const TPair<const TCHAR*, EInputEvent>& Event : Events)
			{
				// Keeps an earlier match while the loop runs on, so Known stays null only if none
				// of the names fits exactly, case included.
				Known = Text.Equals(Event.Key, ESearchCase::CaseSensitive) ? &Event : Known;
			}
			if (!Known)
			{
				Errors.Add(Reader.PointerOf(TEXT("event")), FString::Printf(TEXT("unknown input event '%s' (events: pressed, released, axis)"), *Text));
			}
			else
			{
				Out.Event = Known->Value;
				if (Dimensions == 0 && Out.Event == IE_Axis)
				{
					Errors.Add(Reader.PointerOf(TEXT("event")), FString::Printf(TEXT("'%s' is a button: it is pressed or released"), *Out.Key.ToString()));
				}
				else if (Out.Key.IsValid() && Dimensions > 0 && Out.Event != IE_Axis)
				{
					Errors.Add(Reader.PointerOf(TEXT("event")), FString::Printf(TEXT("'%s' is an axis: its event is 'axis'"), *Out.Key.ToString()));
				}
			}
		}
		if (Out.Event == IE_Axis)
		{
			Reader.ReadVector(TEXT("value"), Out.Value, EPresence::Required);
		}
		else if (Reader.Read(TEXT("value"), EPresence::Optional))
		{
			Errors.Add(Reader.PointerOf(TEXT("value")), TEXT("a 'value' goes with the event 'axis' only"));
		}
		Reader.RejectUnknownFields();
	}

	// The JSON reader counts lines within the text it is given: here that is always line 1 of one line.
	FString WithoutLineOne(const FString& Reason)
	{
		return Reason.Replace(TEXT("at line 1, column"), TEXT("at column"));
	}
}

bool FInputRecording::Load(const FString& Filename, FInputRecording& Out, TArray<FString>& OutErrors)
{
	// Reset first, so nothing of an earlier load is left in Out, even when the file cannot be
	// opened.
	Out = FInputRecording();
	Out.Filename = Filename;
	std::ifstream File(TCHAR_TO_UTF8(*Filename), std::ios::binary);
	if (!File)
	{
		OutErrors.Add(FString::Printf(TEXT("%s: the file cannot be read: %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno))));
		return false;
	}
	int32 ErrorCount = 0;
	const auto AddErrors = [&OutErrors, &ErrorCount](const FContentErrorList& Errors) {
		for (const FContentError& Error : Errors.Get())
		{
			// Counts past the limit but stores only up to it: 25 errors give 20 texts, and the
			// summary at the end names the 25.
			if (++ErrorCount <= MaxErrors)
			{
				OutErrors.Add(Error.File + TEXT(":") + Error.Pointer + TEXT(": ") + WithoutLineOne(Error.Reason));
			}
		}
	};
	int32 LineNumber = 0;
	int32 LastFrame = 0;
	for (std::string Line; std::getline(File, Line);)
	{
		++LineNumber;
		// The list's file name already holds the line number, so that joining it with the pointer
		// gives FILE:LINE:/field.
		FContentErrorList Errors(FString::Printf(TEXT("%s:%d"), *Filename, LineNumber));
		FJsonValue Value;
		// The line break that ends the last line does not lead here, as getline yields no further
		// line after it; an extra blank line at the end does.
		if (Line.empty())
		{
			Errors.Add(TEXT(""), TEXT("an empty line: each line is one JSON object"));
		}
		else if (FContentJsonReader::Parse(Line, Value, Errors))
		{
			if (const FJsonObject* Fields = Value.TryGetObject())
			{
				FContentObjectReader Reader(*Fields, TEXT(""), Errors);
				if (LineNumber == 1)
				{
					ReadHeader(Reader, Out);
				}
				else
				{
					FRecordedInput Input;
					Input.Line = LineNumber;
					ReadInput(Reader, *Fields, Out, LastFrame, Input);
					// The highest frame so far, not the last one read, so a line that steps back
					// does not lower the bar: after frames 10 and 4, a 7 is reported as well.
					LastFrame = FMath::Max(LastFrame, Input.Frame);
					// Added even when the line had errors, so Out is fit for use only if Load
					// returns true.
					Out.Inputs.Add(MoveTemp(Input));
				}
			}
			else
			{
				Errors.Add(TEXT(""), FContentObjectReader::WrongType(TEXT("an object"), Value));
			}
		}
		AddErrors(Errors);
		// The lines below are read against the header: without it they would only add noise.
		if (LineNumber == 1 && ErrorCount > 0)
		{
			break;
		}
	}
	// Still 0 means that getline gave no line at all, so no error has been counted and the result
	// below would be true.
	if (LineNumber == 0)
	{
		OutErrors.Add(FString::Printf(TEXT("%s:1:: the file is empty: a recording starts with the line of what it played"), *Filename));
		return false;
	}
	if (ErrorCount > MaxErrors)
	{
		OutErrors.Add(FString::Printf(TEXT("%s: %d errors in all; the first %d are shown"), *Filename, ErrorCount, MaxErrors));
	}
	return ErrorCount == 0;
}

bool FInputRecording::ResolveActions(TArray<FString>& OutErrors)
{
	// OutErrors may already hold errors from elsewhere; only those added here decide the result.
	const int32 ErrorsBefore = OutErrors.Num();
	for (FRecordedInput& Input : Inputs)
	{
		if (Input.ActionPath.IsEmpty())
		{
			continue;
		}
		// Loaded with LOAD_NoWarn, as a missing action is reported below with the recording's file
		// and line. The loop goes on after a miss, so one call reports all of them.
		Input.Action = LoadObject<UInputAction>(nullptr, *Input.ActionPath, nullptr, LOAD_NoWarn);
		if (!Input.Action.IsValid())
		{
			OutErrors.Add(FString::Printf(TEXT("%s:%d:/action: no input action '%s'"), *Filename, Input.Line, *Input.ActionPath));
		}
	}
	return OutErrors.Num() == ErrorsBefore;
}
