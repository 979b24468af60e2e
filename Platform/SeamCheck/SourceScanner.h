#pragma once

#include <string>
#include <vector>

enum class ESourceTokenKind
{
	Identifier,
	Punctuation,
	// A whole preprocessor line (continuations joined), without the '#'.
	Directive,
};

struct FSourceToken
{
	ESourceTokenKind Kind = ESourceTokenKind::Punctuation;
	std::string Text;
	int Line = 0;
};

// Splits C++ source into identifiers, punctuation and directives. Comments, string and character
// literals (raw ones too) and numbers vanish, so that a name in them is never taken for a use.
std::vector<FSourceToken> ScanSource(const std::string& Source);
