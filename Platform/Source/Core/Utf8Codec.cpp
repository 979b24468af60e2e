/*
 * Converts between UTF-8 bytes and TCHARs, holding one code point in each TCHAR. Both directions
 * append to the caller's string and never fail: malformed input turns into the replacement
 * character and conversion goes on.
 */
#include "Utf8Codec.h"

namespace UE::Core::Private
{
	namespace
	{
		constexpr char32_t ReplacementCharacter = 0xFFFD;

		bool IsContinuationByte(unsigned char Byte) { return (Byte & 0xC0u) == 0x80u; }

		// Splits the code point into six-bit groups behind a lead byte that tells the length:
		// 0x20AC becomes E2 82 AC. Callers must have ruled out values above 0x10FFFF.
		void AppendCodePointAsUtf8(std::string& Out, char32_t CodePoint)
		{
			if (CodePoint < 0x80)
			{
				Out += static_cast<char>(CodePoint);
			}
			else if (CodePoint < 0x800)
			{
				Out += static_cast<char>(0xC0 | (CodePoint >> 6));
				Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
			}
			else if (CodePoint < 0x10000)
			{
				Out += static_cast<char>(0xE0 | (CodePoint >> 12));
				Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
				Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
			}
			else
			{
				Out += static_cast<char>(0xF0 | (CodePoint >> 18));
				Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
				Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
				Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
			}
		}
	}

	void AppendUtf8AsTChars(std::wstring& Out, const ANSICHAR* Source, size_t SourceLen)
	{
		const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Source);
		size_t Index = 0;
		while (Index < SourceLen)
		{
			const unsigned char Lead = Bytes[Index];
			size_t SequenceLen = 0;
			char32_t CodePoint = 0;
			char32_t MinCodePoint = 0;
			if (Lead < 0x80)
			{
				Out += static_cast<TCHAR>(Lead);
				++Index;
				continue;
			}
			if ((Lead & 0xE0u) == 0xC0u)
			{
				SequenceLen = 2;
				CodePoint = Lead & 0x1Fu;
				// The smallest value that needs this length, used below to reject overlong forms
				// such as C0 80.
				MinCodePoint = 0x80;
			}
			else if ((Lead & 0xF0u) == 0xE0u)
			{
				SequenceLen = 3;
				CodePoint = Lead & 0x0Fu;
				MinCodePoint = 0x800;
			}
			else if ((Lead & 0xF8u) == 0xF0u)
			{
				SequenceLen = 4;
				CodePoint = Lead & 0x07u;
				MinCodePoint = 0x10000;
			}
			else
			{
				// A stray continuation byte or an impossible lead costs one byte and one
				// replacement character.
				Out += static_cast<TCHAR>(ReplacementCharacter);
				++Index;
				continue;
			}

			size_t Consumed = 1;
			// The source bound is tested before the byte is read, and a byte that does not
			// continue the sequence is left for the next round.
			while (Consumed < SequenceLen && Index + Consumed < SourceLen && IsContinuationByte(Bytes[Index + Consumed]))
			{
				CodePoint = (CodePoint << 6) | (Bytes[Index + Consumed] & 0x3Fu);
				++Consumed;
			}

			const bool bComplete = Consumed == SequenceLen;
			const bool bValid = bComplete && CodePoint >= MinCodePoint && CodePoint <= 0x10FFFF
				&& !(CodePoint >= 0xD800 && CodePoint <= 0xDFFF);
			Out += static_cast<TCHAR>(bValid ? CodePoint : ReplacementCharacter);
			// Consumed is at least 1, so the loop always advances. E2 followed by 'A' yields a
			// replacement character and then keeps the 'A'.
			Index += Consumed;
		}
	}

	void AppendTCharsAsUtf8(std::string& Out, const TCHAR* Source, size_t SourceLen)
	{
		for (size_t Index = 0; Index < SourceLen; ++Index)
		{
			const char32_t CodePoint = static_cast<char32_t>(Source[Index]);
			// Surrogate values are not combined; each is replaced separately.
			const bool bValid = CodePoint <= 0x10FFFF && !(CodePoint >= 0xD800 && CodePoint <= 0xDFFF);
			AppendCodePointAsUtf8(Out, bValid ? CodePoint : ReplacementCharacter);
		}
	}
}
