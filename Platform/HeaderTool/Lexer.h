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
	// Set by the preprocessing stage: the editor-only condition the token is compiled under, if any.
	std::string Condition;

	bool Is(const char* InText) const { return Text == InText && Kind != ETokenKind::String; }
};

// Splits a header into tokens. Comments vanish; each preprocessor line, with its continuations and without
// its comments, becomes one Directive token at the line it starts on.
std::vector<FToken> Tokenize(const std::string& Source);
