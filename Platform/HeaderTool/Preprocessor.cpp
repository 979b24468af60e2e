/*
 * Turns a lexed header into the token list that parsing works on, in one pass that keeps a stack
 * of the open conditionals. Directive tokens change the stack or add to the include list and are
 * then dropped; other tokens are copied, with the editor conditions open around them joined into
 * their Condition. Markup inside an undecided conditional and unbalanced directives are reported,
 * and the pass goes on after an error.
 */
#include "Preprocessor.h"

namespace
{
	struct FConditional
	{
		int Line = 0;
		// Empty for a conditional the tool does not decide.
		std::string EditorMacro;
		bool bElse = false;
		// Limits an undecided conditional to one error however much markup it encloses; an #elif
		// resets it.
		bool bReported = false;
	};

	// Returns the directive's word and leaves the text after it in Rest: "#  if WITH_EDITOR" gives
	// "if" and "WITH_EDITOR". Position 0 is skipped as the "#".
	std::string Keyword(const std::string& Directive, std::string& Rest)
	{
		size_t Pos = 1;
		while (Pos < Directive.size() && std::isspace(static_cast<unsigned char>(Directive[Pos])))
		{
			++Pos;
		}
		const size_t Start = Pos;
		while (Pos < Directive.size() && std::isalpha(static_cast<unsigned char>(Directive[Pos])))
		{
			++Pos;
		}
		const std::string Word = Directive.substr(Start, Pos - Start);
		while (Pos < Directive.size() && std::isspace(static_cast<unsigned char>(Directive[Pos])))
		{
			++Pos;
		}
		Rest = Directive.substr(Pos);
		return Word;
	}
}

bool IsMarkup(const FToken& Token)
{
	if (Token.Kind != ETokenKind::Identifier)
	{
		return false;
	}
	const std::string& Text = Token.Text;
	return Text == "UCLASS" || Text == "USTRUCT" || Text == "UENUM" || Text == "UINTERFACE" || Text == "UPROPERTY" ||
		Text == "UFUNCTION" || Text == "GENERATED_BODY" || Text == "GENERATED_UCLASS_BODY" || Text == "GENERATED_USTRUCT_BODY" ||
		Text.rfind("DECLARE_DYNAMIC_", 0) == 0;
}

FPreprocessed Preprocess(const std::string& Path, const std::vector<FToken>& Tokens, FDiagnostics& Diagnostics)
{
	FPreprocessed Out;
	std::vector<FConditional> Stack;
	for (const FToken& Token : Tokens)
	{
		if (Token.Kind == ETokenKind::Directive)
		{
			std::string Rest;
			const std::string Word = Keyword(Token.Text, Rest);
			if (Word == "if" || Word == "ifdef" || Word == "ifndef")
			{
				FConditional Conditional;
				Conditional.Line = Token.Line;
				// Rest must match exactly, so "#if !WITH_EDITOR" stays undecided, as do #ifdef
				// WITH_EDITOR and an #ifndef include guard.
				if (Word == "if" && (Rest == "WITH_EDITOR" || Rest == "WITH_EDITORONLY_DATA"))
				{
					Conditional.EditorMacro = Rest;
				}
				Stack.push_back(Conditional);
			}
			else if (Word == "elif" || Word == "elifdef" || Word == "elifndef")
			{
				if (Stack.empty())
				{
					Diagnostics.Error(Path, Token.Line, "#" + Word + " without #if");
					continue;
				}
				// A chain of branches is no longer an editor-only block.
				Stack.back().EditorMacro.clear();
				// Markup in this branch is reported at the #elif, even if an earlier branch
				// already had its error.
				Stack.back().Line = Token.Line;
				Stack.back().bReported = false;
			}
			else if (Word == "else")
			{
				if (Stack.empty())
				{
					Diagnostics.Error(Path, Token.Line, "#else without #if");
					continue;
				}
				Stack.back().bElse = true;
			}
			else if (Word == "endif")
			{
				if (Stack.empty())
				{
					Diagnostics.Error(Path, Token.Line, "#endif without #if");
					continue;
				}
				Stack.pop_back();
			}
			else if (Word == "include")
			{
				Out.Includes.push_back(FIncludeLine{Token.Line, Rest.find(".generated.h") != std::string::npos});
			}
			continue;
		}
		FToken Kept = Token;
		if (Kept.Kind != ETokenKind::End && IsMarkup(Kept))
		{
			for (FConditional& Conditional : Stack)
			{
				if (Conditional.EditorMacro.empty() && !Conditional.bReported)
				{
					Diagnostics.Error(Path, Conditional.Line,
						"conditional compilation around reflection markup: only #if WITH_EDITOR and #if WITH_EDITORONLY_DATA blocks may enclose it");
					Conditional.bReported = true;
				}
			}
		}
		// Outermost first: a WITH_EDITORONLY_DATA block nested in the #else of WITH_EDITOR gives
		// "!WITH_EDITOR && WITH_EDITORONLY_DATA".
		for (const FConditional& Conditional : Stack)
		{
			if (!Conditional.EditorMacro.empty())
			{
				const std::string Term = (Conditional.bElse ? "!" : "") + Conditional.EditorMacro;
				Kept.Condition = Kept.Condition.empty() ? Term : Kept.Condition + " && " + Term;
			}
		}
		Out.Tokens.push_back(std::move(Kept));
	}
	for (const FConditional& Conditional : Stack)
	{
		Diagnostics.Error(Path, Conditional.Line, "#if without #endif");
	}
	return Out;
}
