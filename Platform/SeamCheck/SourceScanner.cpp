/*
 * Splits C++ text into identifiers, single punctuation characters and whole directives, each with
 * its line, and drops comments, numbers and literals, so that a word inside those is not taken for
 * a name. Run looks at the character at Pos and hands over to the method for that kind of text,
 * which must move Pos forward or the loop would not end. The methods share Pos, Line and Tokens,
 * so a scanner is good for one run.
 */
#include "SourceScanner.h"
#include <cctype>

namespace
{
	bool IsIdentifierStart(char C) { return std::isalpha(static_cast<unsigned char>(C)) || C == '_'; }
	bool IsIdentifierChar(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; }

	class FScanner
	{
	public:
		explicit FScanner(const std::string& InSource)
			: Source(InSource)
		{
		}

		std::vector<FSourceToken> Run()
		{
			// Spaces and comments leave this flag alone, so a '#' behind them still starts a
			// directive; other text clears it until the next newline.
			bool bLineStart = true;
			while (Pos < Source.size())
			{
				const char C = Source[Pos];
				if (C == '\n')
				{
					++Line;
					++Pos;
					bLineStart = true;
				}
				else if (std::isspace(static_cast<unsigned char>(C)))
				{
					++Pos;
				}
				else if (StartsWith("//"))
				{
					SkipLineComment();
				}
				else if (StartsWith("/*"))
				{
					SkipBlockComment();
				}
				else if (C == '#' && bLineStart)
				{
					ScanDirective();
				}
				else
				{
					bLineStart = false;
					if (IsIdentifierStart(C))
					{
						ScanIdentifierOrPrefixedLiteral();
					}
					else if (std::isdigit(static_cast<unsigned char>(C)) || (C == '.' && Pos + 1 < Source.size() && std::isdigit(static_cast<unsigned char>(Source[Pos + 1]))))
					{
						SkipNumber();
					}
					else if (C == '"' || C == '\'')
					{
						SkipQuoted(C);
					}
					else
					{
						// "::" becomes two tokens, so callers compare with one character.
						Tokens.push_back({ESourceTokenKind::Punctuation, std::string(1, C), Line});
						++Pos;
					}
				}
			}
			return std::move(Tokens);
		}

	private:
		bool StartsWith(const char* Text) const { return Source.compare(Pos, std::char_traits<char>::length(Text), Text) == 0; }

		void SkipLineComment()
		{
			while (Pos < Source.size() && Source[Pos] != '\n')
			{
				// A backslash at the end of a line comment continues it.
				if (Source[Pos] == '\\' && Pos + 1 < Source.size() && Source[Pos + 1] == '\n')
				{
					++Line;
					++Pos;
				}
				++Pos;
			}
		}

		void SkipBlockComment()
		{
			Pos += 2;
			while (Pos < Source.size() && !StartsWith("*/"))
			{
				Line += Source[Pos] == '\n' ? 1 : 0;
				++Pos;
			}
			// An unclosed comment leaves Pos beyond the end, which is why the loops test with <
			// and not !=.
			Pos += 2;
		}

		void ScanDirective()
		{
			// Continued lines move Line on, but the directive is reported where it starts.
			const int StartLine = Line;
			std::string Text;
			++Pos;
			while (Pos < Source.size() && Source[Pos] != '\n')
			{
				if (Source[Pos] == '\\' && Pos + 1 < Source.size() && Source[Pos + 1] == '\n')
				{
					++Line;
					Pos += 2;
					Text += ' ';
				}
				else if (StartsWith("//"))
				{
					SkipLineComment();
				}
				else if (StartsWith("/*"))
				{
					SkipBlockComment();
					Text += ' ';
				}
				else
				{
					Text += Source[Pos++];
				}
			}
			Tokens.push_back({ESourceTokenKind::Directive, Text, StartLine});
		}

		void ScanIdentifierOrPrefixedLiteral()
		{
			const size_t Start = Pos;
			while (Pos < Source.size() && IsIdentifierChar(Source[Pos]))
			{
				++Pos;
			}
			const std::string Word = Source.substr(Start, Pos - Start);
			// L"Foo" is one literal, so its prefix must not come out as an identifier. A raw
			// string needs its own method because quotes and backslashes inside it have no special
			// meaning.
			const bool bQuoteFollows = Pos < Source.size() && (Source[Pos] == '"' || Source[Pos] == '\'');
			if (bQuoteFollows && (Word == "R" || Word == "LR" || Word == "uR" || Word == "UR" || Word == "u8R"))
			{
				SkipRawString();
			}
			else if (bQuoteFollows && (Word == "L" || Word == "u" || Word == "U" || Word == "u8"))
			{
				SkipQuoted(Source[Pos]);
			}
			else
			{
				Tokens.push_back({ESourceTokenKind::Identifier, Word, Line});
			}
		}

		void SkipNumber()
		{
			// A pp-number: digits, letters, dots, digit separators and exponent signs.
			while (Pos < Source.size())
			{
				const char C = Source[Pos];
				// Takes in the sign of 1e+5, while in 1+5 the sign ends the number.
				const bool bExponentSign = (C == '+' || C == '-') && Pos > 0 && std::string("eEpP").find(Source[Pos - 1]) != std::string::npos;
				if (!IsIdentifierChar(C) && C != '.' && C != '\'' && !bExponentSign)
				{
					return;
				}
				++Pos;
			}
		}

		void SkipQuoted(char Quote)
		{
			++Pos;
			while (Pos < Source.size() && Source[Pos] != Quote && Source[Pos] != '\n')
			{
				// An escaped quote is skipped along with its backslash and does not end the
				// literal.
				Pos += Source[Pos] == '\\' ? 2 : 1;
			}
			++Pos;
		}

		void SkipRawString()
		{
			const size_t Open = Source.find('(', Pos);
			if (Open == std::string::npos)
			{
				Pos = Source.size();
				return;
			}
			// For R"x(a)b)x" this is )x", so the first ) inside does not end the string.
			const std::string Close = ")" + Source.substr(Pos + 1, Open - Pos - 1) + "\"";
			const size_t End = Source.find(Close, Open);
			const size_t Stop = End == std::string::npos ? Source.size() : End + Close.size();
			for (; Pos < Stop; ++Pos)
			{
				Line += Source[Pos] == '\n' ? 1 : 0;
			}
		}

		// Only a reference: the text must outlive the scanner, as it does in ScanSource.
		const std::string& Source;
		size_t Pos = 0;
		int Line = 1;
		std::vector<FSourceToken> Tokens;
	};
}

std::vector<FSourceToken> ScanSource(const std::string& Source)
{
	return FScanner(Source).Run();
}
