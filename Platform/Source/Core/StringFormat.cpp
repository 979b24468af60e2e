/*
 * Expands printf-style wide format strings into a std::wstring. FormatStringV walks the format
 * once, copies plain text, parses each directive into an FDirective and then picks a helper by
 * conversion letter. Numbers and pointers are rebuilt as a narrow directive for snprintf, while
 * strings and characters are cut and padded here. The helpers share one va_list by reference, so
 * arguments must be fetched in exactly the order the directives name them.
 */
#include "StringFormat.h"

#include <cstdio>
#include <string>

#include "Utf8Codec.h"

namespace UE::Core::Private
{
	namespace
	{
		enum class ELengthModifier
		{
			None,
			Char,      // hh
			Short,     // h
			Long,      // l
			LongLong,  // ll
			LongDouble,// L
			Size,      // z
			IntMax,    // j
			PtrDiff,   // t
		};

		// One parsed directive. Width and Precision use -1 for "not given", which keeps an
		// explicit precision of 0 distinct from none.
		struct FDirective
		{
			std::string Flags;
			int32 Width = -1;
			int32 Precision = -1;
			// Repeats the '-' already stored in Flags, because AppendPadded looks at this field
			// and not at Flags.
			bool bLeftJustify = false;
			ELengthModifier Length = ELengthModifier::None;
		};

		/** printf on one already-fetched value; numbers come out as ASCII, so widening is exact. */
		template <typename ValueType>
		void AppendFormattedNumber(std::wstring& Out, const FDirective& Directive, const char* LengthText, char Conversion, ValueType Value)
		{
			std::string NarrowFormat = "%" + Directive.Flags;
			if (Directive.Width >= 0)
			{
				NarrowFormat += std::to_string(Directive.Width);
			}
			if (Directive.Precision >= 0)
			{
				NarrowFormat += "." + std::to_string(Directive.Precision);
			}
			NarrowFormat += LengthText;
			NarrowFormat += Conversion;

			char StackBuffer[128];
			const int Needed = std::snprintf(StackBuffer, sizeof(StackBuffer), NarrowFormat.c_str(), Value);
			if (Needed < 0)
			{
				return;
			}
			// The returned count leaves out the terminator, so the comparison is strict: 127
			// characters fit the 128-byte buffer, while 128 need the heap path.
			if (static_cast<size_t>(Needed) < sizeof(StackBuffer))
			{
				Out.append(StackBuffer, StackBuffer + Needed);
				return;
			}
			// The extra byte is for snprintf's terminator, which is then left out of the append.
			// The value can be printed a second time because it was fetched before this call.
			std::string HeapBuffer(static_cast<size_t>(Needed) + 1, '\0');
			std::snprintf(HeapBuffer.data(), HeapBuffer.size(), NarrowFormat.c_str(), Value);
			Out.append(HeapBuffer.begin(), HeapBuffer.begin() + Needed);
		}

		// Pads with spaces only and never truncates: width 5 and "abc" give two spaces on the
		// left, or on the right when left-justified. The other flags have no effect here, so
		// "%05s" also pads with spaces.
		void AppendPadded(std::wstring& Out, const FDirective& Directive, const std::wstring& Text)
		{
			const size_t Width = Directive.Width > 0 ? static_cast<size_t>(Directive.Width) : 0;
			const size_t Padding = Text.size() < Width ? Width - Text.size() : 0;
			if (!Directive.bLeftJustify)
			{
				Out.append(Padding, L' ');
			}
			Out += Text;
			if (Directive.bLeftJustify)
			{
				Out.append(Padding, L' ');
			}
		}

		// Args is a reference so that the caller's position moves on with each fetch; after a
		// by-value va_list is read by a callee, the caller could not go on using its own.
		void AppendSignedInteger(std::wstring& Out, const FDirective& Directive, char Conversion, va_list& Args)
		{
			switch (Directive.Length)
			{
			// Variadic calls promote char and short to int, so int is the type to fetch. The "hh"
			// text makes snprintf narrow the value again.
			case ELengthModifier::Char:
				AppendFormattedNumber(Out, Directive, "hh", Conversion, va_arg(Args, int));
				break;
			case ELengthModifier::Short:
				AppendFormattedNumber(Out, Directive, "h", Conversion, va_arg(Args, int));
				break;
			case ELengthModifier::Long:
				AppendFormattedNumber(Out, Directive, "l", Conversion, va_arg(Args, long));
				break;
			case ELengthModifier::LongLong:
				AppendFormattedNumber(Out, Directive, "ll", Conversion, va_arg(Args, long long));
				break;
			case ELengthModifier::Size:
				AppendFormattedNumber(Out, Directive, "z", Conversion, va_arg(Args, size_t));
				break;
			case ELengthModifier::IntMax:
				AppendFormattedNumber(Out, Directive, "j", Conversion, va_arg(Args, intmax_t));
				break;
			case ELengthModifier::PtrDiff:
				AppendFormattedNumber(Out, Directive, "t", Conversion, va_arg(Args, ptrdiff_t));
				break;
			default:
				AppendFormattedNumber(Out, Directive, "", Conversion, va_arg(Args, int));
				break;
			}
		}

		// Unsigned twin of AppendSignedInteger; the fetched type has to match what the caller
		// passed, as va_arg cannot check it.
		void AppendUnsignedInteger(std::wstring& Out, const FDirective& Directive, char Conversion, va_list& Args)
		{
			switch (Directive.Length)
			{
			case ELengthModifier::Char:
				AppendFormattedNumber(Out, Directive, "hh", Conversion, va_arg(Args, unsigned int));
				break;
			case ELengthModifier::Short:
				AppendFormattedNumber(Out, Directive, "h", Conversion, va_arg(Args, unsigned int));
				break;
			case ELengthModifier::Long:
				AppendFormattedNumber(Out, Directive, "l", Conversion, va_arg(Args, unsigned long));
				break;
			case ELengthModifier::LongLong:
				AppendFormattedNumber(Out, Directive, "ll", Conversion, va_arg(Args, unsigned long long));
				break;
			case ELengthModifier::Size:
				AppendFormattedNumber(Out, Directive, "z", Conversion, va_arg(Args, size_t));
				break;
			case ELengthModifier::IntMax:
				AppendFormattedNumber(Out, Directive, "j", Conversion, va_arg(Args, uintmax_t));
				break;
			case ELengthModifier::PtrDiff:
				AppendFormattedNumber(Out, Directive, "t", Conversion, va_arg(Args, ptrdiff_t));
				break;
			default:
				AppendFormattedNumber(Out, Directive, "", Conversion, va_arg(Args, unsigned int));
				break;
			}
		}

		// Decodes or copies the whole source before applying the precision, so the source must be
		// terminated even when a precision is given. Precision therefore counts TCHARs, not UTF-8
		// bytes, and cannot cut through a multi-byte sequence.
		void AppendString(std::wstring& Out, const FDirective& Directive, bool bNarrow, va_list& Args)
		{
			std::wstring Text;
			if (bNarrow)
			{
				const ANSICHAR* Source = va_arg(Args, const ANSICHAR*);
				if (Source)
				{
					AppendUtf8AsTChars(Text, Source, std::char_traits<char>::length(Source));
				}
				else
				{
					Text = L"(null)";
				}
			}
			else
			{
				const TCHAR* Source = va_arg(Args, const TCHAR*);
				Text = Source ? Source : L"(null)";
			}
			// The null placeholder is cut as well: "%.3s" with a null pointer prints "(nu".
			if (Directive.Precision >= 0 && Text.size() > static_cast<size_t>(Directive.Precision))
			{
				Text.resize(static_cast<size_t>(Directive.Precision));
			}
			AppendPadded(Out, Directive, Text);
		}

		// Reads digits and leaves Cursor on the first non-digit. With no digits it returns 0, so
		// "%.f" means precision 0, as in C.
		int32 ParseDigits(const TCHAR*& Cursor)
		{
			int32 Value = 0;
			while (*Cursor >= L'0' && *Cursor <= L'9')
			{
				// Stops accumulating once nine significant digits are held, which keeps the result
				// at 999999999 or less and inside int32. Further digits are still skipped:
				// "12345678901" yields 123456789.
				if (Value < 100000000)
				{
					Value = Value * 10 + static_cast<int32>(*Cursor - L'0');
				}
				++Cursor;
			}
			return Value;
		}
	}

	std::wstring FormatStringV(const TCHAR* Format, va_list InArgs)
	{
		std::wstring Out;
		if (Format == nullptr)
		{
			return Out;
		}

		// Working on a copy leaves the caller's list untouched. It also gives the helpers a real
		// va_list to bind to, since a va_list parameter decays to a pointer on platforms where the
		// type is an array.
		va_list Args;
		va_copy(Args, InArgs);

		const TCHAR* Cursor = Format;
		while (*Cursor)
		{
			if (*Cursor != L'%')
			{
				Out += *Cursor++;
				continue;
			}

			// Remembers where the '%' stands so that a cut-off or unknown directive can be echoed
			// in full.
			const TCHAR* const DirectiveStart = Cursor++;
			if (*Cursor == L'%')
			{
				Out += L'%';
				++Cursor;
				continue;
			}

			FDirective Directive;
			// Zeros are taken here as flags, so a literal width starts with a non-zero digit:
			// "%08d" gives flag '0' and width 8.
			while (*Cursor == L'-' || *Cursor == L'+' || *Cursor == L' ' || *Cursor == L'#' || *Cursor == L'0')
			{
				Directive.bLeftJustify = Directive.bLeftJustify || *Cursor == L'-';
				Directive.Flags += static_cast<char>(*Cursor++);
			}

			if (*Cursor == L'*')
			{
				++Cursor;
				Directive.Width = va_arg(Args, int);
				// A negative '*' width means left-justify with the absolute width, so -6 becomes
				// flag '-' and width 6.
				if (Directive.Width < 0)
				{
					Directive.bLeftJustify = true;
					Directive.Flags += '-';
					Directive.Width = -Directive.Width;
				}
			}
			else if (*Cursor >= L'0' && *Cursor <= L'9')
			{
				Directive.Width = ParseDigits(Cursor);
			}

			if (*Cursor == L'.')
			{
				++Cursor;
				if (*Cursor == L'*')
				{
					++Cursor;
					// A negative '*' precision needs no special case, because the helpers apply a
					// precision only when it is at least 0.
					Directive.Precision = va_arg(Args, int);
				}
				else
				{
					Directive.Precision = ParseDigits(Cursor);
				}
			}

			switch (*Cursor)
			{
			case L'h':
				++Cursor;
				Directive.Length = ELengthModifier::Short;
				if (*Cursor == L'h')
				{
					++Cursor;
					Directive.Length = ELengthModifier::Char;
				}
				break;
			case L'l':
				++Cursor;
				Directive.Length = ELengthModifier::Long;
				if (*Cursor == L'l')
				{
					++Cursor;
					Directive.Length = ELengthModifier::LongLong;
				}
				break;
			case L'L':
				++Cursor;
				Directive.Length = ELengthModifier::LongDouble;
				break;
			case L'z':
				++Cursor;
				Directive.Length = ELengthModifier::Size;
				break;
			case L'j':
				++Cursor;
				Directive.Length = ELengthModifier::IntMax;
				break;
			case L't':
				++Cursor;
				Directive.Length = ELengthModifier::PtrDiff;
				break;
			default:
				break;
			}

			const TCHAR Conversion = *Cursor;
			if (Conversion == 0)
			{
				// A directive cut off by the end of the format is printed as written.
				Out.append(DirectiveStart, Cursor);
				break;
			}
			// Steps past the conversion letter before dispatch, so the default case echoes the
			// letter too.
			++Cursor;

			switch (Conversion)
			{
			case L'd':
			case L'i':
				AppendSignedInteger(Out, Directive, static_cast<char>(Conversion), Args);
				break;
			case L'u':
			case L'x':
			case L'X':
			case L'o':
				AppendUnsignedInteger(Out, Directive, static_cast<char>(Conversion), Args);
				break;
			case L'f':
			case L'F':
			case L'e':
			case L'E':
			case L'g':
			case L'G':
			case L'a':
			case L'A':
				// Only 'L' changes the fetched type. A float argument arrives promoted to double,
				// and "%lf" reads a double as well.
				if (Directive.Length == ELengthModifier::LongDouble)
				{
					AppendFormattedNumber(Out, Directive, "L", static_cast<char>(Conversion), va_arg(Args, long double));
				}
				else
				{
					AppendFormattedNumber(Out, Directive, "", static_cast<char>(Conversion), va_arg(Args, double));
				}
				break;
			case L'c':
			{
				const int Value = va_arg(Args, int);
				// Going through unsigned char keeps a negative narrow character in range: -23
				// becomes 233 and not a huge wide value.
				const TCHAR Char = Directive.Length == ELengthModifier::Short
					? static_cast<TCHAR>(static_cast<unsigned char>(Value))
					: static_cast<TCHAR>(Value);
				AppendPadded(Out, Directive, std::wstring(1, Char));
				break;
			}
			case L's':
				// Only a single 'h' selects UTF-8 input, so "%s" and "%ls" both read a const
				// TCHAR*.
				AppendString(Out, Directive, Directive.Length == ELengthModifier::Short, Args);
				break;
			case L'S':
				AppendString(Out, Directive, true, Args);
				break;
			case L'p':
				AppendFormattedNumber(Out, Directive, "", 'p', va_arg(Args, void*));
				break;
			// The argument is still fetched so that later directives read their own values.
			case L'n':
				// Never write through a caller's pointer from a format string.
				(void)va_arg(Args, void*);
				break;
			// Unknown conversions are echoed as written and fetch no value of their own; "%5%"
			// comes out as "%5%".
			default:
				Out.append(DirectiveStart, Cursor);
				break;
			}
		}

		va_end(Args);
		return Out;
	}
}
