#pragma once

#include "Diagnostics.h"
#include "Lexer.h"
#include <string>
#include <vector>

struct FIncludeLine
{
	int Line = 0;
	bool bGenerated = false;
};

// A header's tokens with its preprocessor lines taken out: each token carries the editor-only condition it
// is compiled under, and the includes are kept in order.
struct FPreprocessed
{
	std::vector<FToken> Tokens;
	std::vector<FIncludeLine> Includes;
};

// Editor-only blocks (#if WITH_EDITOR, #if WITH_EDITORONLY_DATA, with #else) are understood; any other
// conditional that encloses reflection markup is an error at its line, since the tool cannot know which
// branch the compiler takes. Other directives (#pragma, #define, ...) are statements of their own.
FPreprocessed Preprocess(const std::string& Path, const std::vector<FToken>& Tokens, FDiagnostics& Diagnostics);

// Whether the token is reflection markup: a U* macro, GENERATED_BODY or a dynamic delegate declaration.
bool IsMarkup(const FToken& Token);
