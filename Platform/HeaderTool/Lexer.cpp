/*
 * Turns header text into a flat token vector in one forward pass, dispatching on the character at
 * the cursor. The branches run in a fixed order, with whitespace and comments tried first, so the
 * later ones see real code. The line counter and the line-start flag carry over from one token to
 * the next. Text that ends inside a comment or literal raises no fault here; the pass just stops.
 */
#include "Lexer.h"
#include <cctype>

namespace
{
	bool IsIdentStart(char C) { return std::isalpha(static_cast<unsigned char>(C)) || C == '_'; }
	bool IsIdentChar(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; }
}

std::vector<FToken> Tokenize(const std::string& Source)
{
	std::vector<FToken> Tokens;
	size_t Pos = 0;
	int Line = 1;
	// Whitespace and comments leave this flag alone, so an indented '#' still opens a directive;
	// after any other token on the line, '#' is a plain symbol.
	bool bLineStart = true;
	const size_t Size = Source.size();
	while (Pos < Size)
	{
		const char C = Source[Pos];
		if (C == '\n')
		{
			++Line;
			++Pos;
			bLineStart = true;
			continue;
		}
		if (std::isspace(static_cast<unsigned char>(C)))
		{
			++Pos;
			continue;
		}
		if (C == '/' && Pos + 1 < Size && Source[Pos + 1] == '/')
		{
			while (Pos < Size && Source[Pos] != '\n')
			{
				++Pos;
			}
			continue;
		}
		if (C == '/' && Pos + 1 < Size && Source[Pos + 1] == '*')
		{
			Pos += 2;
			while (Pos + 1 < Size && !(Source[Pos] == '*' && Source[Pos + 1] == '/'))
			{
				Line += Source[Pos] == '\n' ? 1 : 0;
				++Pos;
			}
			Pos += 2;
			continue;
		}
		if (C == '#' && bLineStart)
		{
			FToken Token{ETokenKind::Directive, "", Line, ""};
			while (Pos < Size && Source[Pos] != '\n')
			{
				if (Source[Pos] == '\\' && Pos + 1 < Size && Source[Pos + 1] == '\n')
				{
					Pos += 2;
					++Line;
					continue;
				}
				if (Source[Pos] == '/' && Pos + 1 < Size && Source[Pos + 1] == '/')
				{
					while (Pos < Size && Source[Pos] != '\n')
					{
						++Pos;
					}
					break;
				}
				if (Source[Pos] == '/' && Pos + 1 < Size && Source[Pos + 1] == '*')
				{
					Pos += 2;
					while (Pos + 1 < Size && !(Source[Pos] == '*' && Source[Pos + 1] == '/'))
					{
						Line += Source[Pos] == '\n' ? 1 : 0;
						++Pos;
					}
					Pos += 2;
					Token.Text += ' ';
					continue;
				}
				Token.Text += Source[Pos++];
			}
			while (!Token.Text.empty() && std::isspace(static_cast<unsigned char>(Token.Text.back())))
			{
				Token.Text.pop_back();
			}
			Tokens.push_back(Token);
			continue;
		}
		bLineStart = false;
		if (IsIdentStart(C))
		{
			const size_t Start = Pos;
			while (Pos < Size && IsIdentChar(Source[Pos]))
			{
				++Pos;
			}
			Tokens.push_back(FToken{ETokenKind::Identifier, Source.substr(Start, Pos - Start), Line, ""});
			continue;
		}
		if (std::isdigit(static_cast<unsigned char>(C)) || (C == '.' && Pos + 1 < Size && std::isdigit(static_cast<unsigned char>(Source[Pos + 1]))))
		{
			const size_t Start = Pos;
			// A sign belongs to the number just after an exponent letter: "1.5e-3f" is one token,
			// "1-3" is three.
			while (Pos < Size && (IsIdentChar(Source[Pos]) || Source[Pos] == '.' ||
					((Source[Pos] == '+' || Source[Pos] == '-') && (Source[Pos - 1] == 'e' || Source[Pos - 1] == 'E'))))
			{
				++Pos;
			}
			Tokens.push_back(FToken{ETokenKind::Number, Source.substr(Start, Pos - Start), Line, ""});
			continue;
		}
		if (C == '"' || C == '\'')
		{
			const size_t Start = Pos++;
			while (Pos < Size && Source[Pos] != C)
			{
				Pos += Source[Pos] == '\\' ? 2 : 1;
			}
			++Pos;
			Tokens.push_back(FToken{ETokenKind::String, Source.substr(Start, Pos - Start), Line, ""});
			continue;
		}
		// Kept whole so that the parser's tests for a single ':' do not match a scope qualifier.
		if (C == ':' && Pos + 1 < Size && Source[Pos + 1] == ':')
		{
			Tokens.push_back(FToken{ETokenKind::Symbol, "::", Line, ""});
			Pos += 2;
			continue;
		}
		// Each character stands alone, so ">>" arrives as two closings and bracket depth counts
		// correctly.
		Tokens.push_back(FToken{ETokenKind::Symbol, std::string(1, C), Line, ""});
		++Pos;
	}
	Tokens.push_back(FToken{ETokenKind::End, "", Line, ""});
	return Tokens;
}
