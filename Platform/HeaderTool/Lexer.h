#pragma once

#include <string>
#include <vector>

enum class ETokenKind
{
	Identifier,
	Number,
	String,
	Symbol,
	Directive,
	End
};

struct FToken
{
	ETokenKind Kind = ETokenKind::End;
	std::string Text;
	int Line = 0;

	bool Is(const char* InText) const { return Text == InText && Kind != ETokenKind::String; }
};

// Splits a header into tokens. Comments vanish; each preprocessor line becomes one Directive token.
std::vector<FToken> Tokenize(const std::string& Source);
