#include "SeamCheck.h"
#include "SourceScanner.h"
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
	bool ReadFile(const fs::path& Path, std::string& OutText)
	{
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			return false;
		}
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		OutText = Buffer.str();
		return true;
	}

	// The result is sorted because directory iteration has no fixed order and the report should
	// not change between runs. Root must be a folder, or the iterator throws. Extensions carry
	// their dot and are compared exactly.
	std::vector<fs::path> FilesUnder(const fs::path& Root, std::initializer_list<const char*> Extensions)
	{
		std::vector<fs::path> Files;
		for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Root))
		{
			const std::string Extension = Entry.path().extension().string();
			if (Entry.is_regular_file() && std::find(Extensions.begin(), Extensions.end(), Extension) != Extensions.end())
			{
				Files.push_back(Entry.path());
			}
		}
		std::sort(Files.begin(), Files.end());
		return Files;
	}

	// Whether Path is Folder or lies under it; both absolute and normal.
	bool IsWithin(const fs::path& Path, const fs::path& Folder)
	{
		// Against /a/b, the path /a/b/c gives "c" and /a/b itself ".", both within; /a/bc gives
		// "../bc", which a plain prefix test would let in. Paths with no common root give an empty
		// result.
		const fs::path Relative = Path.lexically_relative(Folder);
		return !Relative.empty() && *Relative.begin() != "..";
	}

	// Works on the path's text and the current folder, so the path need not exist; IsWithin
	// depends on both sides having this form.
	fs::path Normal(const fs::path& Path)
	{
		return fs::absolute(Path).lexically_normal();
	}

	// Words that can stand before a parenthesis without naming a function, or before a call
	// without being its return type, as in "return Foo(".
	bool IsKeywordBeforeParenthesis(const std::string& Word)
	{
		static const std::set<std::string> Keywords{"return", "sizeof", "alignof", "alignas", "decltype", "static_assert", "noexcept",
			"operator", "requires", "if", "while", "for", "switch", "throw", "co_return", "co_await", "co_yield"};
		return Keywords.count(Word) > 0;
	}

	// Type, free function and macro definitions at namespace scope of one stand-in-only header.
	void CollectDefinitions(const std::vector<FSourceToken>& Tokens, const fs::path& Header, std::vector<FStandInName>& OutNames)
	{
		// Whether each open brace is a namespace's: only there do definitions count.
		std::vector<bool> BraceIsNamespace;
		int ParenDepth = 0;
		bool bNamespacePending = false;
		// With no brace open, all_of is true, so file scope counts as namespace scope.
		auto AtNamespaceScope = [&] {
			return ParenDepth == 0 && std::all_of(BraceIsNamespace.begin(), BraceIsNamespace.end(), [](bool b) { return b; });
		};
		for (size_t Index = 0; Index < Tokens.size(); ++Index)
		{
			const FSourceToken& Token = Tokens[Index];
			if (Token.Kind == ESourceTokenKind::Directive)
			{
				// The directive's text lacks its '#', so scanning it again gives plain words:
				// "define CHECK(X)" yields CHECK. Braces in a macro's body stay inside the one
				// token and cannot upset the brace stack.
				const std::vector<FSourceToken> Words = ScanSource(Token.Text);
				if (Words.size() >= 2 && Words[0].Text == "define" && Words[1].Kind == ESourceTokenKind::Identifier)
				{
					OutNames.push_back({Words[1].Text, Header});
				}
				continue;
			}
			if (Token.Kind == ESourceTokenKind::Punctuation)
			{
				if (Token.Text == "{")
				{
					// A function or class body pushes false, which hides its contents until the
					// matching brace.
					BraceIsNamespace.push_back(bNamespacePending);
					bNamespacePending = false;
				}
				else if (Token.Text == "}" && !BraceIsNamespace.empty())
				{
					BraceIsNamespace.pop_back();
				}
				else if (Token.Text == "(")
				{
					++ParenDepth;
				}
				else if (Token.Text == ")" && ParenDepth > 0)
				{
					--ParenDepth;
				}
				else if (Token.Text == ";")
				{
					// Ends a namespace alias or a using directive, which open no brace; otherwise
					// the next brace would pass for a namespace's.
					bNamespacePending = false;
				}
				continue;
			}
			if (Token.Text == "namespace")
			{
				bNamespacePending = true;
				continue;
			}
			if (!AtNamespaceScope())
			{
				continue;
			}
			if (Token.Text == "class" || Token.Text == "struct" || Token.Text == "union" || Token.Text == "enum")
			{
				// Steps over the second word of "enum class" and over export macros, so for "class
				// CORE_API FFoo final" Next stops at FFoo.
				size_t Next = Index + 1;
				while (Next < Tokens.size() && Tokens[Next].Kind == ESourceTokenKind::Identifier
					&& (Tokens[Next].Text == "class" || Tokens[Next].Text == "struct" || Tokens[Next].Text.ends_with("_API")))
				{
					++Next;
				}
				if (Next + 1 < Tokens.size() && Tokens[Next].Kind == ESourceTokenKind::Identifier)
				{
					const FSourceToken& After = Tokens[Next + 1];
					// A body, a base or "final" marks a definition; "class AActor;" and the T of
					// "template <class T>" fail here.
					if (After.Text == "{" || After.Text == ":" || After.Text == "final")
					{
						OutNames.push_back({Tokens[Next].Text, Header});
					}
				}
				Index = Next;
				continue;
			}
			const bool bCallFollows = Index + 1 < Tokens.size() && Tokens[Index + 1].Text == "(";
			if (bCallFollows && Index > 0 && !IsKeywordBeforeParenthesis(Token.Text))
			{
				const FSourceToken& Before = Tokens[Index - 1];
				// "float Clamp(" counts, as does "TArray<int> Make(". In "void FFoo::Bar(" a colon
				// comes before the name, and a macro call after a semicolon has no type before it,
				// so neither is taken.
				const bool bAfterAType = (Before.Kind == ESourceTokenKind::Identifier && !IsKeywordBeforeParenthesis(Before.Text))
					|| Before.Text == "*" || Before.Text == "&" || Before.Text == ">";
				if (bAfterAType)
				{
					OutNames.push_back({Token.Text, Header});
				}
			}
		}
	}

	struct FInclude
	{
		std::string Path;
		bool bAngled = false;
		bool bComputed = false;
	};

	// The header an include directive names; false when the directive is no include.
	bool ParseInclude(const std::string& Directive, FInclude& Out)
	{
		size_t Pos = Directive.find_first_not_of(" \t");
		// The longest keyword comes first: "include" also begins "include_next", and the '_' left
		// over would pass for a computed include.
		for (const char* Keyword : {"include_next", "include", "import"})
		{
			if (Pos != std::string::npos && Directive.compare(Pos, std::char_traits<char>::length(Keyword), Keyword) == 0)
			{
				Pos = Directive.find_first_not_of(" \t", Pos + std::char_traits<char>::length(Keyword));
				if (Pos == std::string::npos || (Directive[Pos] != '"' && Directive[Pos] != '<'))
				{
					Out.bComputed = true;
					return true;
				}
				const char Close = Directive[Pos] == '"' ? '"' : '>';
				const size_t End = Directive.find(Close, Pos + 1);
				Out.bAngled = Close == '>';
				// For the text include "A.h", Pos is 8 and End 12, which gives 3 characters.
				// Without a closing mark the rest of the text is taken.
				Out.Path = Directive.substr(Pos + 1, End == std::string::npos ? std::string::npos : End - Pos - 1);
				return true;
			}
		}
		return false;
	}

	class FModuleChecker
	{
	public:
		FModuleChecker(const FSeamRules& InRules, std::vector<FSeamProblem>& OutProblems)
			: ModuleRoot(Normal(InRules.ModuleRoot))
			, EngineRoot(Normal(InRules.EngineIncludeRoot))
			, Problems(OutProblems)
		{
			for (const fs::path& Folder : InRules.StandInOnlyFolders)
			{
				StandInFolders.push_back(Normal(Folder));
			}
			for (const FStandInName& Name : CollectStandInNames(InRules))
			{
				// When several headers define one name, emplace keeps the first.
				Names.emplace(Name.Name, Name.Header);
			}
		}

		void CheckFile(const fs::path& File)
		{
			std::string Text;
			if (!ReadFile(File, Text))
			{
				Problems.push_back({File, 0, "cannot be read"});
				return;
			}
			for (const FSourceToken& Token : ScanSource(Text))
			{
				if (Token.Kind == ESourceTokenKind::Identifier)
				{
					CheckName(File, Token.Line, Token.Text);
				}
				else if (Token.Kind == ESourceTokenKind::Directive)
				{
					CheckDirective(File, Token);
				}
			}
		}

	private:
		void CheckDirective(const fs::path& File, const FSourceToken& Directive)
		{
			FInclude Include;
			if (!ParseInclude(Directive.Text, Include))
			{
				for (const FSourceToken& Word : ScanSource(Directive.Text))
				{
					if (Word.Kind == ESourceTokenKind::Identifier)
					{
						CheckName(File, Directive.Line, Word.Text);
					}
				}
				return;
			}
			if (Include.bComputed)
			{
				Problems.push_back({File, Directive.Line, "includes a header named by a macro, which cannot be checked"});
				return;
			}
			// The header tool makes these, so they are let through before any search for a file.
			if (Include.Path.ends_with(".generated.h"))
			{
				return;
			}
			const fs::path Resolved = Resolve(File, Include);
			const std::string Quoted = "\"" + Include.Path + "\"";
			// A file found beside the including one can still lie outside both roots, as
			// "../../Other/X.h" might, so finding it is not enough.
			if (Resolved.empty() || (!IsWithin(Resolved, ModuleRoot) && !IsWithin(Resolved, EngineRoot)))
			{
				Problems.push_back({File, Directive.Line,
					"includes " + Quoted + ", which is neither a header of the module nor on the engine include paths"});
				return;
			}
			for (const fs::path& Folder : StandInFolders)
			{
				if (IsWithin(Resolved, Folder))
				{
					Problems.push_back({File, Directive.Line,
						"includes the stand-in-only header " + Quoted + ": the module may use only what the real engine has"});
					return;
				}
			}
		}

		void CheckName(const fs::path& File, int Line, const std::string& Word)
		{
			const auto Found = Names.find(Word);
			if (Found != Names.end())
			{
				Problems.push_back({File, Line,
					"names " + Word + ", which only the stand-in declares (" + Found->second.lexically_relative(EngineRoot).generic_string() + ")"});
			}
		}

		// Where the compiler would find the header: beside the file for quotes, then the include paths.
		fs::path Resolve(const fs::path& File, const FInclude& Include) const
		{
			// Order matters: the first candidate that exists wins, so a module header hides an
			// engine header of the same path.
			std::vector<fs::path> Candidates;
			if (!Include.bAngled)
			{
				Candidates.push_back(File.parent_path() / Include.Path);
			}
			Candidates.push_back(ModuleRoot / Include.Path);
			Candidates.push_back(EngineRoot / Include.Path);
			for (const fs::path& Candidate : Candidates)
			{
				if (fs::is_regular_file(Candidate))
				{
					return Normal(Candidate);
				}
			}
			return {};
		}

		fs::path ModuleRoot;
		fs::path EngineRoot;
		std::vector<fs::path> StandInFolders;
		std::map<std::string, fs::path> Names;
		// Belongs to the caller and must outlive the checker.
		std::vector<FSeamProblem>& Problems;
	};
}

std::string FSeamProblem::ToString() const
{
	return File.string() + ":" + std::to_string(Line) + ": error: " + Reason;
}

std::vector<FStandInName> CollectStandInNames(const FSeamRules& Rules)
{
	std::vector<FStandInName> Names;
	for (const fs::path& Folder : Rules.StandInOnlyFolders)
	{
		// CheckModule reports such a folder itself; a direct caller simply gets no names from it.
		if (!fs::is_directory(Folder))
		{
			continue;
		}
		for (const fs::path& Header : FilesUnder(Folder, {".h", ".hpp", ".inl"}))
		{
			std::string Text;
			if (ReadFile(Header, Text))
			{
				CollectDefinitions(ScanSource(Text), Normal(Header), Names);
			}
		}
	}
	return Names;
}

std::vector<FSeamProblem> CheckModule(const FSeamRules& Rules)
{
	std::vector<FSeamProblem> Problems;
	if (!fs::is_directory(Rules.ModuleRoot))
	{
		Problems.push_back({Rules.ModuleRoot, 0, "the module folder does not exist"});
	}
	if (!fs::is_directory(Rules.EngineIncludeRoot))
	{
		Problems.push_back({Rules.EngineIncludeRoot, 0, "the engine include folder does not exist"});
	}
	for (const fs::path& Folder : Rules.StandInOnlyFolders)
	{
		if (!fs::is_directory(Folder) || !IsWithin(Normal(Folder), Normal(Rules.EngineIncludeRoot)))
		{
			Problems.push_back({Folder, 0, "the stand-in-only folder is not a folder of the engine include tree"});
		}
	}
	// Going on would make the directory walk throw on a missing folder, or test includes against
	// wrong roots.
	if (!Problems.empty())
	{
		return Problems;
	}
	FModuleChecker Checker(Rules, Problems);
	for (const fs::path& File : FilesUnder(Rules.ModuleRoot, {".h", ".hpp", ".cpp", ".inl"}))
	{
		Checker.CheckFile(File);
	}
	return Problems;
}
