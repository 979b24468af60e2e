/*
 * Builds JSON text by appending to the caller's string: strings as quoted, escaped UTF-8, and
 * numbers in the shortest decimal form that reads back as the same double.
 */
#include "Headless/JsonLineText.h"
#include <charconv>
#include <cmath>

void FJsonLineText::AppendString(std::string& Out, const FString& Text)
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

void FJsonLineText::AppendNumber(std::string& Out, double Value)
{
	// JSON has no infinity or NaN.
	if (!std::isfinite(Value))
	{
		Out += "null";
		return;
	}
	char Buffer[32];
	const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
	Out.append(Buffer, Result.ptr);
}
