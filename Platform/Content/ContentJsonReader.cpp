/*
 * Turns the bytes of a content file into a JSON value tree, or into errors that name the field or
 * text position at fault. ReadFile loads the file and hands its text to Parse, which checks size
 * and encoding and then runs the nlohmann SAX parser over it. The parser calls back into a builder
 * that keeps a stack of open objects and arrays; a finished value goes into the top one, or
 * becomes the root when the stack is empty. A callback that returns false ends the parse, so the
 * builder reports one problem per document.
 */
#include "CoreMinimal.h"
THIRD_PARTY_INCLUDES_START
#include <nlohmann/json.hpp>
THIRD_PARTY_INCLUDES_END

#include "ContentJsonReader.h"
#include "ContentErrorList.h"
#include "Dom/JsonObject.h"
#include "JsonPointer.h"
#include <fstream>
#include <vector>

namespace
{
	// The line and column (from 1) of a byte offset, for errors that concern the text rather than a field.
	FString DescribePosition(const std::string& Text, size_t Offset)
	{
		int32 Line = 1;
		int32 Column = 1;
		for (size_t Index = 0; Index < Offset && Index < Text.size(); ++Index)
		{
			if (Text[Index] == '\n')
			{
				++Line;
				Column = 1;
			}
			else if ((static_cast<unsigned char>(Text[Index]) & 0xC0) != 0x80)
			{
				// Bytes of the form 10xxxxxx continue a character and are not counted, so columns
				// are characters rather than bytes: in a line that starts with "é"x, where é takes
				// two bytes, x is at column 4.
				++Column;
			}
		}
		return FString::Printf(TEXT("line %d, column %d"), Line, Column);
	}

	// The offset of the first byte that is not part of well-formed UTF-8, or npos.
	size_t FindInvalidUtf8(const std::string& Text)
	{
		size_t Index = 0;
		while (Index < Text.size())
		{
			const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
			size_t Length = 0;
			uint32 CodePoint = 0;
			if (Lead < 0x80)
			{
				++Index;
				continue;
			}
			if ((Lead & 0xE0) == 0xC0)
			{
				Length = 2;
				CodePoint = Lead & 0x1F;
			}
			else if ((Lead & 0xF0) == 0xE0)
			{
				Length = 3;
				CodePoint = Lead & 0x0F;
			}
			else if ((Lead & 0xF8) == 0xF0)
			{
				Length = 4;
				CodePoint = Lead & 0x07;
			}
			else
			{
				return Index;
			}
			// A sequence cut off by the end of the text is refused before its bytes are read
			// below.
			if (Index + Length > Text.size())
			{
				return Index;
			}
			for (size_t Next = 1; Next < Length; ++Next)
			{
				const unsigned char Continuation = static_cast<unsigned char>(Text[Index + Next]);
				if ((Continuation & 0xC0) != 0x80)
				{
					return Index;
				}
				// Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then
				// 0x20AC.
				CodePoint = (CodePoint << 6) | (Continuation & 0x3F);
			}
			// Overlong forms, surrogates and values beyond Unicode are not UTF-8.
			static constexpr uint32 Minimum[] = {0, 0, 0x80, 0x800, 0x10000};
			// Minimum is indexed by sequence length, so its first two entries are not used. C0 80
			// decodes to 0, below the 0x80 that a two-byte form must reach. The offset returned is
			// the lead byte's, whichever byte is wrong.
			if (CodePoint < Minimum[Length] || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
			{
				return Index;
			}
			Index += Length;
		}
		return std::string::npos;
	}

	// Builds the value tree as the parser reads, and tracks the pointer of the value being read so that every
	// error names its field.
	class FValueTreeBuilder
	{
	public:
		using json = nlohmann::json;

		explicit FValueTreeBuilder(FContentErrorList& InErrors, const std::string& InText)
			: Errors(InErrors)
			, Text(InText)
		{
		}

		bool null() { return AddValue(FJsonValue::MakeNull()); }
		bool boolean(bool bValue) { return AddValue(FJsonValue::MakeBoolean(bValue)); }
		bool number_integer(json::number_integer_t Value) { return AddValue(FJsonValue::MakeInteger(Value)); }
		bool number_unsigned(json::number_unsigned_t Value) { return AddValue(FJsonValue::MakeUnsignedInteger(Value)); }
		bool number_float(json::number_float_t Value, const json::string_t&) { return AddValue(FJsonValue::MakeNumber(Value)); }
		bool binary(json::binary_t&) { return Fail(CurrentPointer(), TEXT("binary values are not JSON")); }

		bool string(json::string_t& Value)
		{
			if (Value.find('\0') != std::string::npos)
			{
				return Fail(CurrentPointer(), TEXT("a string holds a NUL character"));
			}
			return AddValue(FJsonValue::MakeString(FString(UTF8_TO_TCHAR(Value.c_str()))));
		}

		bool start_object(std::size_t) { return Open(true); }
		bool start_array(std::size_t) { return Open(false); }

		bool key(json::string_t& Name)
		{
			FFrame& Frame = Frames.back();
			const FString Key(UTF8_TO_TCHAR(Name.c_str()));
			const FString Pointer = FJsonPointer::Append(Frame.Pointer, Key);
			if (Name.find('\0') != std::string::npos)
			{
				return Fail(Pointer, TEXT("a field name holds a NUL character"));
			}
			if (Frame.Object.HasField(Key))
			{
				return Fail(Pointer, FString::Printf(TEXT("the field '%s' is given more than once"), *Key));
			}
			// The name is counted before its value arrives: the 10000th field passes with 9999
			// stored, and the next one fails.
			if (Frame.Object.Num() >= FContentJsonReader::MaxElements)
			{
				return Fail(Frame.Pointer, FString::Printf(TEXT("an object of more than %d fields"), FContentJsonReader::MaxElements));
			}
			Frame.Key = Key;
			Frame.bHasKey = true;
			return true;
		}

		bool end_object() { return Close(); }
		bool end_array() { return Close(); }

		bool parse_error(std::size_t Position, const std::string&, const nlohmann::detail::exception& Exception)
		{
			// "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..." without the
			// library's tag and position, which are given in the engine's own form.
			std::string What = Exception.what();
			const size_t Detail = What.find(": ");
			const size_t Tag = What.find("] ");
			// A number too large for a double is reported here as well; its message has no ": "
			// part, so only the tag is cut off.
			What = Detail != std::string::npos ? What.substr(Detail + 2) : Tag != std::string::npos ? What.substr(Tag + 2) : What;
			// The library counts bytes from 1, while DescribePosition takes an offset from 0. A
			// position of 0 is kept as it is, since subtracting would wrap around.
			Fail(CurrentPointer(), FString::Printf(TEXT("JSON syntax error at %s: %s"), *DescribePosition(Text, Position > 0 ? Position - 1 : 0),
				UTF8_TO_TCHAR(What.c_str())));
			return false;
		}

		bool HasFailed() const { return bFailed; }
		FJsonValue TakeRoot() { return MoveTemp(Root); }

	private:
		struct FFrame
		{
			bool bObject = false;
			bool bHasKey = false;
			FString Pointer;
			FString Key;
			FJsonObject Object;
			TArray<FJsonValue> Array;
		};

		// The pointer of the value the parser reads next.
		FString CurrentPointer() const
		{
			if (Frames.empty())
			{
				return FString();
			}
			const FFrame& Frame = Frames.back();
			if (Frame.bObject)
			{
				return Frame.bHasKey ? FJsonPointer::Append(Frame.Pointer, Frame.Key) : Frame.Pointer;
			}
			// The count of stored elements is the index of the next one: after two elements of /a
			// this is /a/2.
			return FJsonPointer::Append(Frame.Pointer, Frame.Array.Num());
		}

		bool Open(bool bObject)
		{
			if (static_cast<int32>(Frames.size()) >= FContentJsonReader::MaxDepth)
			{
				return Fail(CurrentPointer(), FString::Printf(TEXT("values nest deeper than %d levels"), FContentJsonReader::MaxDepth));
			}
			FFrame Frame;
			Frame.bObject = bObject;
			// Taken before the push, while the parent is still on top; afterwards CurrentPointer
			// would describe the new frame. The parent keeps its Key until Close stores the
			// finished value under it.
			Frame.Pointer = CurrentPointer();
			Frames.push_back(MoveTemp(Frame));
			return true;
		}

		bool Close()
		{
			// The frame leaves the stack first, so that AddValue puts the finished value into the
			// parent rather than into itself.
			FFrame Frame = MoveTemp(Frames.back());
			Frames.pop_back();
			return AddValue(Frame.bObject ? FJsonValue::MakeObject(MoveTemp(Frame.Object)) : FJsonValue::MakeArray(MoveTemp(Frame.Array)));
		}

		bool AddValue(FJsonValue Value)
		{
			if (Frames.empty())
			{
				Root = MoveTemp(Value);
				return true;
			}
			FFrame& Frame = Frames.back();
			if (Frame.bObject)
			{
				// The field limit was checked in key(), so only arrays are counted below.
				Frame.Object.SetField(Frame.Key, MoveTemp(Value));
				Frame.Key.Reset();
				Frame.bHasKey = false;
				return true;
			}
			if (Frame.Array.Num() >= FContentJsonReader::MaxElements)
			{
				return Fail(Frame.Pointer, FString::Printf(TEXT("an array of more than %d elements"), FContentJsonReader::MaxElements));
			}
			Frame.Array.Add(MoveTemp(Value));
			return true;
		}

		bool Fail(const FString& Pointer, const FString& Reason)
		{
			bFailed = true;
			Errors.Add(Pointer, Reason);
			return false;
		}

		FContentErrorList& Errors;
		const std::string& Text;
		std::vector<FFrame> Frames;
		FJsonValue Root;
		bool bFailed = false;
	};
}

bool FContentJsonReader::ReadFile(const FString& Filename, FJsonValue& OutValue, FContentErrorList& Errors)
{
	std::ifstream Stream(TCHAR_TO_UTF8(*Filename), std::ios::binary | std::ios::ate);
	if (!Stream)
	{
		Errors.Add(FString(), TEXT("the file cannot be read"));
		return false;
	}
	// The stream was opened at its end, so its position is the file's size.
	const std::streamoff Size = Stream.tellg();
	if (Size < 0 || Size > MaxFileBytes)
	{
		Errors.Add(FString(), FString::Printf(TEXT("the file is larger than %lld bytes"), static_cast<long long>(MaxFileBytes)));
		return false;
	}
	std::string Text(static_cast<size_t>(Size), '\0');
	Stream.seekg(0);
	if (!Stream.read(Text.data(), Size))
	{
		Errors.Add(FString(), TEXT("the file cannot be read"));
		return false;
	}
	return Parse(Text, OutValue, Errors);
}

bool FContentJsonReader::Parse(const std::string& Text, FJsonValue& OutValue, FContentErrorList& Errors)
{
	// Checked here too, because the loader passes in-memory text straight to Parse.
	if (static_cast<int64>(Text.size()) > MaxFileBytes)
	{
		Errors.Add(FString(), FString::Printf(TEXT("the file is larger than %lld bytes"), static_cast<long long>(MaxFileBytes)));
		return false;
	}
	// Runs before the parser, so that the error can name the exact byte.
	const size_t Invalid = FindInvalidUtf8(Text);
	if (Invalid != std::string::npos)
	{
		Errors.Add(FString(), FString::Printf(TEXT("the file is not UTF-8: byte 0x%02X at %s"), static_cast<unsigned char>(Text[Invalid]),
								  *DescribePosition(Text, Invalid)));
		return false;
	}
	FValueTreeBuilder Builder(Errors, Text);
	// The last two arguments make any text after the document an error and allow no comments.
	const bool bParsed = nlohmann::json::sax_parse(Text, &Builder, nlohmann::json::input_format_t::json, true, false);
	if (!bParsed || Builder.HasFailed())
	{
		return false;
	}
	// OutValue is assigned only here, so a failed parse leaves it as it was.
	OutValue = Builder.TakeRoot();
	return true;
}
