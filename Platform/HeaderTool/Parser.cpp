/*
 * Builds the FHeaderDecl of one header from its preprocessed tokens by recursive descent.
 * ParseHeader creates a parser whose main loop steps through file scope and hands each markup
 * macro to the routine for enums, classes or delegates; class bodies are then read member by
 * member. These routines share one cursor into the token vector and add a finished declaration to
 * the header as their last step. A fault is thrown with its line, caught around the member or the
 * file-scope declaration, reported to the diagnostics, and parsing resumes beyond it. Native
 * interface classes carry no macro, so they are recognised by an earlier UINTERFACE.
 */
#include "Parser.h"
#include <algorithm>
#include <stdexcept>

bool FSpecifierList::Has(const std::string& Key) const
{
	return Find(Key) != nullptr;
}

// Compares without regard to case and returns the first match, or null. The sizes are compared
// first because std::equal reads as many characters from Key as Item.Key has. The result points
// into Items, so it is good until Items changes. Meta entries are not searched.
const FSpecifier* FSpecifierList::Find(const std::string& Key) const
{
	for (const FSpecifier& Item : Items)
	{
		if (Item.Key.size() == Key.size() && std::equal(Item.Key.begin(), Item.Key.end(), Key.begin(),
				[](char A, char B) { return std::tolower(static_cast<unsigned char>(A)) == std::tolower(static_cast<unsigned char>(B)); }))
		{
			return &Item;
		}
	}
	return nullptr;
}

// Exact, case-sensitive match against the names that SkipMember and ParseFunctionDeclaration
// collected.
bool FClassDecl::Declares(const std::string& Member) const
{
	return std::find(DeclaredMembers.begin(), DeclaredMembers.end(), Member) != DeclaredMembers.end();
}

namespace
{
	// A fault at a line; thrown inside the parser and caught at the declaration it spoils.
	struct FParseError : std::runtime_error
	{
		// Kept apart from the message because Diagnostics takes path, line and text separately.
		int Line;
		FParseError(int InLine, const std::string& Message)
			: std::runtime_error(Message)
			, Line(InLine)
		{
		}
	};

	bool IsIdentifierLike(const FToken& Token)
	{
		// Two neighbours of these kinds would run together without a space between them, which is
		// what both joining functions test for.
		return Token.Kind == ETokenKind::Identifier || Token.Kind == ETokenKind::Number;
	}

	// Forward declarations inside a type ("class UParticleSystem*", "TSubclassOf<class APickups>") name the
	// same type without the keyword.
	bool IsElaboratedKeyword(const FToken& Token)
	{
		return Token.Is("class") || Token.Is("struct") || Token.Is("enum");
	}

	// Joins type tokens the way they are written: "TArray<TSubclassOf<AWeapon>>", "const FVector&".
	std::string JoinTokens(const std::vector<FToken>& Tokens, size_t Begin, size_t End)
	{
		std::string Out;
		const FToken* Previous = nullptr;
		for (size_t Index = Begin; Index < End; ++Index)
		{
			const FToken& Token = Tokens[Index];
			// Previous is left as it was, so the spacing works across the dropped word: "const
			// class AWeapon*" becomes "const AWeapon*".
			if (IsElaboratedKeyword(Token))
			{
				continue;
			}
			if (Previous && IsIdentifierLike(Token) && IsIdentifierLike(*Previous))
			{
				Out += ' ';
			}
			Out += Token.Text;
			if (Token.Is(",") && Index + 1 < End)
			{
				Out += ' ';
			}
			Previous = &Token;
		}
		return Out;
	}

	// A specifier value as written: "-1", "/Game/Path.Asset", "A.B", "Combat|Attack".
	std::string JoinExpression(const std::vector<FToken>& Tokens, size_t Begin, size_t End)
	{
		// A lone string literal loses its quotes, while escapes inside it stay as written. In a
		// longer expression the literals keep their quotes.
		if (End == Begin + 1 && Tokens[Begin].Kind == ETokenKind::String)
		{
			const std::string& Text = Tokens[Begin].Text;
			return Text.size() >= 2 ? Text.substr(1, Text.size() - 2) : Text;
		}
		std::string Out;
		for (size_t Index = Begin; Index < End; ++Index)
		{
			if (Index > Begin && IsIdentifierLike(Tokens[Index]) && IsIdentifierLike(Tokens[Index - 1]))
			{
				Out += ' ';
			}
			Out += Tokens[Index].Text;
		}
		return Out;
	}

	// The prefix test accepts any DECLARE_DYNAMIC_ name, so an unsupported one reaches
	// ParseDelegate and is reported there instead of being stepped over in silence.
	bool IsTypeMacro(const FToken& Token)
	{
		return Token.Is("UCLASS") || Token.Is("UINTERFACE") || Token.Is("USTRUCT") || Token.Is("UENUM") ||
			(Token.Kind == ETokenKind::Identifier && Token.Text.rfind("DECLARE_DYNAMIC_", 0) == 0);
	}

	bool IsMemberMacro(const FToken& Token)
	{
		return Token.Is("UPROPERTY") || Token.Is("UFUNCTION") || Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY") ||
			Token.Is("GENERATED_USTRUCT_BODY");
	}

	// The index is the number of parameters: "_TwoParams" sits at 2. ParseDelegate takes its limit
	// from the array's size, so a new entry extends the range, but the wording of its error
	// message has to follow by hand.
	const char* const ParamCounts[] = {"", "_OneParam", "_TwoParams", "_ThreeParams", "_FourParams", "_FiveParams", "_SixParams"};

	// Parses one header per instance. The tokens are copied, since an End token may have to be
	// appended, but the includes are held by reference, so the FPreprocessed passed in must
	// outlive the parser. Nothing changes the vector after construction, which is why token
	// references stay valid while the cursor moves on.
	class FParser
	{
	public:
		FParser(const std::string& InPath, const FPreprocessed& InSource, FDiagnostics& InDiagnostics)
			: Tokens(InSource.Tokens)
			, Includes(InSource.Includes)
			, Diagnostics(InDiagnostics)
		{
			Header.Path = InPath;
			// The last token must be End: Peek clamps to it, Next stops on it, and the loops
			// recognise the end of input by it.
			if (Tokens.empty() || Tokens.back().Kind != ETokenKind::End)
			{
				Tokens.push_back(FToken{ETokenKind::End, "", Tokens.empty() ? 1 : Tokens.back().Line, ""});
			}
		}

		FHeaderDecl Parse()
		{
			for (const FIncludeLine& Include : Includes)
			{
				Header.bIncludesGenerated |= Include.bGenerated;
			}
			while (Peek().Kind != ETokenKind::End)
			{
				const FToken& Token = Peek();
				// Remembered because a fault may be thrown far into a declaration, and Recover
				// works from where the declaration began.
				const size_t Start = Pos;
				try
				{
					if (IsTypeMacro(Token))
					{
						// Checked before anything is parsed, so a conditional type is reported
						// once and its contents are not examined.
						if (!Token.Condition.empty())
						{
							throw FParseError(Token.Line, Token.Text + " under #if " + Token.Condition +
								": reflected types and delegates cannot be editor-only");
						}
						RequireGeneratedInclude(Token.Line);
						if (Token.Is("UENUM"))
						{
							ParseEnum();
						}
						else if (Token.Is("UCLASS") || Token.Is("UINTERFACE") || Token.Is("USTRUCT"))
						{
							ParseClass();
						}
						else
						{
							ParseDelegate();
						}
						continue;
					}
					if ((Token.Is("class") || Token.Is("struct")) && IsNativeInterfaceAhead())
					{
						ParseNativeInterface();
						continue;
					}
					if (IsMemberMacro(Token))
					{
						Next();
						throw FParseError(Token.Line, Token.Text + " outside a reflected class");
					}
					// Unmarked code is passed one token at a time, its bodies included. That is
					// how a markup type inside a namespace is found, and how a UPROPERTY in an
					// unmarked class comes to be reported above.
					++Pos;
				}
				catch (const FParseError& Fault)
				{
					Diagnostics.Error(Header.Path, Fault.Line, Fault.what());
					Recover(Start);
				}
			}
			return Header;
		}

	private:
		std::vector<FToken> Tokens;
		const std::vector<FIncludeLine>& Includes;
		FDiagnostics& Diagnostics;
		size_t Pos = 0;
		FHeaderDecl Header;
		bool bIncludeReported = false;

		const FToken& Peek(size_t Ahead = 0) const
		{
			// Clamping makes a look past the end yield End, so callers can look ahead without a
			// bounds check.
			const size_t Index = std::min(Pos + Ahead, Tokens.size() - 1);
			return Tokens[Index];
		}
		const FToken& Next()
		{
			const FToken& Token = Peek();
			// The cursor stays on End however often this is called. A loop that calls it must
			// therefore test for End, or throw on an unexpected token, to finish.
			if (Pos < Tokens.size() - 1)
			{
				++Pos;
			}
			return Token;
		}
		static std::string Describe(const FToken& Token)
		{
			return Token.Kind == ETokenKind::End ? std::string("end of file") : Token.Text;
		}
		const FToken& Expect(const char* Text, const std::string& Context)
		{
			// The token is consumed even when it does not match, so after a fault the cursor
			// stands behind the offending token.
			const FToken& Token = Next();
			if (!Token.Is(Text))
			{
				throw FParseError(Token.Line, std::string("expected '") + Text + "' " + Context + ", found '" + Describe(Token) + "'");
			}
			return Token;
		}
		std::string ExpectIdentifier(const char* Context)
		{
			const FToken& Token = Next();
			if (Token.Kind != ETokenKind::Identifier)
			{
				throw FParseError(Token.Line, std::string("expected a name ") + Context + ", found '" + Describe(Token) + "'");
			}
			return Token.Text;
		}

		// After a fault in a type: past the type's body if it has one, else on to the next markup.
		void Recover(size_t Start)
		{
			// Goes back to the token after the macro, wherever the fault arose, so at least one
			// token is consumed and the main loop makes progress. For a class without
			// GENERATED_BODY() the already parsed body is then skipped as one group, and its
			// members are not reported as markup outside a class.
			Pos = Start + 1;
			while (Peek().Kind != ETokenKind::End && !IsTypeMacro(Peek()) && !Peek().Is("{") && !Peek().Is(";"))
			{
				++Pos;
			}
			if (Peek().Is("{"))
			{
				SkipGroupQuietly();
				if (Peek().Is(";"))
				{
					Next();
				}
			}
		}

		// After a fault in a member: past its ';' unless the next markup or the class's end comes first.
		void RecoverMember()
		{
			// Starts from where the fault left the cursor. Markup and the closing '}' are left in
			// place for ParseClassBody to handle.
			while (Peek().Kind != ETokenKind::End && !IsMemberMacro(Peek()) && !IsTypeMacro(Peek()) && !Peek().Is("}"))
			{
				// Groups are skipped whole, so a ';' inside a function body is not taken for the
				// end of the member.
				if (Peek().Is("(") || Peek().Is("{"))
				{
					SkipGroupQuietly();
					continue;
				}
				if (Next().Is(";"))
				{
					return;
				}
			}
		}

		// Matches brackets as SkipGroup does but returns at the end of input instead of throwing.
		// It runs inside catch handlers, where another FParseError would escape the try block that
		// the handler belongs to.
		void SkipGroupQuietly()
		{
			const std::string Open = Peek().Text;
			const std::string Close = Open == "(" ? ")" : Open == "{" ? "}" : Open == "[" ? "]" : ">";
			int Depth = 0;
			do
			{
				const FToken& Token = Next();
				if (Token.Kind == ETokenKind::End)
				{
					return;
				}
				Depth += Token.Is(Open.c_str()) ? 1 : Token.Is(Close.c_str()) ? -1 : 0;
			} while (Depth > 0);
		}

		void RequireGeneratedInclude(int Line)
		{
			int LastIncludeLine = 0;
			bool bGeneratedSeen = false;
			bool bLastIsGenerated = false;
			for (const FIncludeLine& Include : Includes)
			{
				if (Include.Line < Line)
				{
					LastIncludeLine = Include.Line;
					bLastIsGenerated = Include.bGenerated;
					bGeneratedSeen |= Include.bGenerated;
				}
			}
			// One include error per header is enough; without the flag each reflected type would
			// repeat it.
			if (bIncludeReported)
			{
				return;
			}
			if (!bGeneratedSeen)
			{
				// Throwing gives up the current type. The misplaced include below is reported
				// without a throw, so that type is still parsed.
				bIncludeReported = true;
				throw FParseError(Line, "reflected type in a header that does not include its .generated.h");
			}
			if (!bLastIsGenerated)
			{
				bIncludeReported = true;
				Diagnostics.Error(Header.Path, LastIncludeLine, "the .generated.h include must be the last include of the header");
			}
		}

		// Skips a balanced (...), {...} or <...> group starting at the current token.
		void SkipGroup()
		{
			// Counts just the bracket kind it starts on, so "(A < B)" is balanced by its
			// parentheses alone. The cursor must be on the opening bracket and ends up just behind
			// the matching one. An unclosed group is reported at its opening line, not at the end
			// of the file.
			const std::string Open = Peek().Text;
			const std::string Close = Open == "(" ? ")" : Open == "{" ? "}" : Open == "[" ? "]" : ">";
			const int Line = Peek().Line;
			int Depth = 0;
			do
			{
				const FToken& Token = Next();
				if (Token.Kind == ETokenKind::End)
				{
					throw FParseError(Line, "unbalanced '" + Open + "'");
				}
				if (Token.Is(Open.c_str()))
				{
					++Depth;
				}
				else if (Token.Is(Close.c_str()))
				{
					--Depth;
				}
			} while (Depth > 0);
		}

		// Index past the end of a value: the next ',' or ')' outside brackets.
		size_t ValueEnd(const std::string& Macro, int Line) const
		{
			// Commas inside parentheses belong to the value: from "A(B, C), D" the result is the
			// index of the comma before D. The cursor does not move; the caller does that after
			// reading the value.
			int Depth = 0;
			for (size_t Index = Pos; Index < Tokens.size(); ++Index)
			{
				const FToken& Token = Tokens[Index];
				if (Token.Kind == ETokenKind::End)
				{
					throw FParseError(Line, "unterminated " + Macro + " specifiers");
				}
				if (Depth == 0 && (Token.Is(",") || Token.Is(")")))
				{
					return Index;
				}
				Depth += Token.Is("(") ? 1 : Token.Is(")") ? -1 : 0;
			}
			return Tokens.size() - 1;
		}

		// (Key, Key=Value, Key="Text", Key=(...), meta=(K=V, ...))
		FSpecifierList ParseSpecifiers(const std::string& Macro)
		{
			FSpecifierList List;
			const int Line = Peek().Line;
			Expect("(", "after " + Macro);
			while (!Peek().Is(")"))
			{
				const FToken& KeyToken = Next();
				if (KeyToken.Kind != ETokenKind::Identifier)
				{
					throw FParseError(KeyToken.Line, "malformed " + Macro + " specifier '" + Describe(KeyToken) + "'");
				}
				FSpecifier Item{KeyToken.Text, ""};
				if (Peek().Is("="))
				{
					Next();
					if (Peek().Is("("))
					{
						// Start is the first token inside the parentheses. After SkipGroup the
						// cursor is behind ')', so Pos - 1 is the exclusive end of the contents.
						const size_t Start = Pos + 1;
						SkipGroup();
						// The entries go into List.Meta, and the group as joined text still
						// becomes an ordinary item below, so Has("meta") is true as well.
						if (Item.Key == "meta" || Item.Key == "Meta")
						{
							ParseMeta(Start, Pos - 1, List, Line);
						}
						Item.Value = JoinTokens(Tokens, Start, Pos - 1);
					}
					else
					{
						const size_t End = ValueEnd(Macro, Line);
						// Nothing stands between '=' and the next ',' or ')', as in "Key=,".
						if (End == Pos)
						{
							throw FParseError(Peek().Line, "missing value for " + Macro + " specifier '" + Item.Key + "'");
						}
						Item.Value = JoinExpression(Tokens, Pos, End);
						Pos = End;
					}
				}
				List.Items.push_back(Item);
				// The loop tests for ')' right after this, so a trailing comma is accepted.
				if (Peek().Is(","))
				{
					Next();
				}
				else if (!Peek().Is(")"))
				{
					// At the end of input the useful place is where the specifiers opened, not the
					// last line.
					throw FParseError(Peek().Kind == ETokenKind::End ? Line : Peek().Line,
						"expected ',' or ')' in " + Macro + " specifiers, found '" + Describe(Peek()) + "'");
				}
			}
			Next();
			return List;
		}

		void ParseMeta(size_t Begin, size_t End, FSpecifierList& List, int Line) const
		{
			for (size_t Index = Begin; Index < End;)
			{
				if (Tokens[Index].Kind != ETokenKind::Identifier)
				{
					throw FParseError(Tokens[Index].Line, "malformed meta key '" + Tokens[Index].Text + "'");
				}
				const std::string Key = Tokens[Index].Text;
				// A key without '=' is a flag: "A, B=2" stores A as "true" and B as "2".
				std::string Value = "true";
				++Index;
				if (Index < End && Tokens[Index].Is("="))
				{
					++Index;
					size_t ValueStop = Index;
					int Depth = 0;
					while (ValueStop < End && !(Depth == 0 && Tokens[ValueStop].Is(",")))
					{
						Depth += Tokens[ValueStop].Is("(") ? 1 : Tokens[ValueStop].Is(")") ? -1 : 0;
						++ValueStop;
					}
					if (ValueStop == Index)
					{
						throw FParseError(Line, "missing value for meta key '" + Key + "'");
					}
					Value = JoinExpression(Tokens, Index, ValueStop);
					Index = ValueStop;
				}
				// A repeated key keeps its last value, unlike Items, where duplicates stay and
				// Find returns the first.
				List.Meta[Key] = Value;
				if (Index < End && Tokens[Index].Is(","))
				{
					++Index;
				}
				else if (Index < End)
				{
					throw FParseError(Tokens[Index].Line, "expected ',' between meta entries, found '" + Tokens[Index].Text + "'");
				}
			}
		}

		// Pure lookahead. After an optional API macro the name must be 'I' and a capital, and must
		// equal an already parsed UINTERFACE apart from the first letter: IDamageable matches
		// UDamageable. The UINTERFACE therefore has to come first in the header.
		bool IsNativeInterfaceAhead() const
		{
			// class [API] IName ... { GENERATED_BODY
			size_t Ahead = 1;
			if (Peek(Ahead).Kind == ETokenKind::Identifier && Peek(Ahead).Text.size() > 4 &&
				Peek(Ahead).Text.compare(Peek(Ahead).Text.size() - 4, 4, "_API") == 0)
			{
				++Ahead;
			}
			const std::string& Name = Peek(Ahead).Text;
			if (Name.size() < 2 || Name[0] != 'I' || !std::isupper(static_cast<unsigned char>(Name[1])))
			{
				return false;
			}
			for (const FClassDecl& Class : Header.Classes)
			{
				if (Class.Kind == ETypeKind::Interface && Class.Name.substr(1) == Name.substr(1))
				{
					return true;
				}
			}
			return false;
		}

		// Shares the head and body parsing with ParseClass but has no specifiers to read.
		// GENERATED_BODY() is not demanded here; without it GeneratedBodyLine stays 0.
		void ParseNativeInterface()
		{
			FClassDecl Class;
			Class.Kind = ETypeKind::NativeInterface;
			Class.Line = Peek().Line;
			ParseClassHead(Class);
			ParseClassBody(Class);
			Header.Classes.push_back(Class);
		}

		// The class is added at the very end, so a fault in its head or a missing GENERATED_BODY()
		// leaves it out. Faults in single members are caught inside ParseClassBody, and the class
		// is then kept without them.
		void ParseClass()
		{
			const FToken& Macro = Next();
			FClassDecl Class;
			Class.Kind = Macro.Is("UINTERFACE") ? ETypeKind::Interface : Macro.Is("USTRUCT") ? ETypeKind::Struct : ETypeKind::Class;
			Class.Specifiers = ParseSpecifiers(Macro.Text);
			Class.Line = Macro.Line;
			if (!Peek().Is("class") && !Peek().Is("struct"))
			{
				throw FParseError(Peek().Line, Macro.Text + " must be followed by a class or struct declaration");
			}
			ParseClassHead(Class);
			ParseClassBody(Class);
			if (Class.GeneratedBodyLine == 0)
			{
				throw FParseError(Class.Line, Class.Name + " has no GENERATED_BODY()");
			}
			Header.Classes.push_back(Class);
		}

		void ParseClassHead(FClassDecl& Class)
		{
			// Consumes the "class" or "struct" that both callers have already checked.
			Next();
			std::string Name = ExpectIdentifier("for the class");
			// In "class GAME_API AWeapon" the first name ends in _API, so the class is marked
			// exported and the next name is the real one.
			if (Name.size() > 4 && Name.compare(Name.size() - 4, 4, "_API") == 0)
			{
				Class.bExported = true;
				Name = ExpectIdentifier("for the class");
			}
			Class.Name = Name;
			if (Peek().Is("final"))
			{
				Next();
			}
			if (Peek().Is(":"))
			{
				Next();
				bool bFirst = true;
				// Needs no test for End: Next would return it, and since it is not an identifier
				// the loop throws.
				while (!Peek().Is("{"))
				{
					if (Peek().Is("public") || Peek().Is("protected") || Peek().Is("private") || Peek().Is("virtual"))
					{
						Next();
						continue;
					}
					const FToken& Base = Next();
					if (Base.Kind != ETokenKind::Identifier)
					{
						throw FParseError(Base.Line, "malformed base list of " + Class.Name);
					}
					// "AGun : public AActor, public IUsable" gives SuperName AActor and one native
					// interface, IUsable. The first base is taken as the super whatever its name
					// looks like.
					if (bFirst)
					{
						Class.SuperName = Base.Text;
					}
					else if (Base.Text.size() > 1 && Base.Text[0] == 'I' && std::isupper(static_cast<unsigned char>(Base.Text[1])))
					{
						Class.NativeInterfaces.push_back(Base.Text);
					}
					else
					{
						throw FParseError(Base.Line, Class.Name + ": only interfaces may follow the base class");
					}
					bFirst = false;
					if (Peek().Is(","))
					{
						Next();
					}
				}
			}
			// Also catches a markup macro placed on a mere forward declaration.
			if (!Peek().Is("{"))
			{
				throw FParseError(Peek().Line, "expected the body of " + Class.Name);
			}
			if ((Class.Kind == ETypeKind::Class || Class.Kind == ETypeKind::Interface) && Class.SuperName.empty())
			{
				throw FParseError(Class.Line, Class.Name + " must derive from a reflected class");
			}
		}

		void ParseClassBody(FClassDecl& Class)
		{
			// The language's default: struct members are public until a label says otherwise,
			// class members private.
			EAccess Access = Class.Kind == ETypeKind::Struct ? EAccess::Public : EAccess::Private;
			Expect("{", "to open the class body");
			while (!Peek().Is("}"))
			{
				const FToken& Token = Peek();
				if (Token.Kind == ETokenKind::End)
				{
					throw FParseError(Class.Line, "unterminated body of " + Class.Name);
				}
				if ((Token.Is("public") || Token.Is("protected") || Token.Is("private")) && Peek(1).Is(":"))
				{
					Access = Token.Is("public") ? EAccess::Public : Token.Is("protected") ? EAccess::Protected : EAccess::Private;
					Pos += 2;
					continue;
				}
				// Caught per member, so one bad declaration does not hide the problems or the
				// results of those after it.
				try
				{
					ParseMember(Class, Access);
				}
				catch (const FParseError& Fault)
				{
					Diagnostics.Error(Header.Path, Fault.Line, Fault.what());
					RecoverMember();
				}
			}
			Next();
			Expect(";", "after the body of " + Class.Name);
		}

		void ParseMember(FClassDecl& Class, EAccess Access)
		{
			const FToken& Token = Peek();
			if (Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY") || Token.Is("GENERATED_USTRUCT_BODY"))
			{
				const int Line = Token.Line;
				// Copied before the cursor moves on; the check waits until the parentheses are
				// consumed, so recovery starts behind them.
				const std::string Condition = Token.Condition;
				Next();
				Expect("(", "after GENERATED_BODY");
				Expect(")", "after GENERATED_BODY(");
				if (!Condition.empty())
				{
					throw FParseError(Line, "GENERATED_BODY() under #if " + Condition + ": it must always be compiled");
				}
				Class.GeneratedBodyLine = Line;
				return;
			}
			if (Token.Is("UPROPERTY"))
			{
				const int Line = Token.Line;
				const std::string Condition = Token.Condition;
				Next();
				FPropertyDecl Property;
				Property.Line = Line;
				Property.Condition = Condition;
				Property.Specifiers = ParseSpecifiers("UPROPERTY");
				Property.Access = Access;
				std::vector<FPropertyDecl> Declared = ParsePropertyDeclarators(Property);
				if (Class.Kind == ETypeKind::NativeInterface || Class.Kind == ETypeKind::Interface)
				{
					throw FParseError(Line, "interfaces cannot have properties");
				}
				// One UPROPERTY can yield several members, which are appended in declaration
				// order.
				Class.Properties.insert(Class.Properties.end(), Declared.begin(), Declared.end());
				return;
			}
			if (Token.Is("UFUNCTION"))
			{
				const int Line = Token.Line;
				FFunctionDecl Function;
				Function.Line = Line;
				Function.Condition = Token.Condition;
				Next();
				Function.Specifiers = ParseSpecifiers("UFUNCTION");
				Function.Access = Access;
				ParseFunctionDeclaration(Function, Class);
				if (Class.Kind == ETypeKind::Struct)
				{
					throw FParseError(Line, "structs cannot have reflected functions");
				}
				Class.Functions.push_back(Function);
				return;
			}
			if (IsTypeMacro(Token))
			{
				// Must consume the macro before throwing. RecoverMember stops on type macros, so
				// with the cursor still on it ParseClassBody would meet the same token again and
				// loop forever.
				Next();
				throw FParseError(Token.Line, "nested reflected types are not supported");
			}
			SkipMember(Class);
		}

		// Any other member: note the names it declares (constructors, _Implementation bodies).
		void SkipMember(FClassDecl& Class)
		{
			while (!Peek().Is(";") && !Peek().Is("}"))
			{
				const FToken& Token = Peek();
				if (Token.Kind == ETokenKind::End || ((IsMemberMacro(Token) || IsTypeMacro(Token))))
				{
					// Markup reached before a ';' is left unconsumed, so ParseClassBody handles it
					// as the next member.
					return;
				}
				if (Token.Is("{"))
				{
					SkipGroup();
					// A function body or a nested type's body ends the member unless a ';' follows.
					if (Peek().Is(";"))
					{
						Next();
					}
					return;
				}
				if (Token.Is("("))
				{
					SkipGroup();
					continue;
				}
				// Any name directly before '(' is noted, so the list can also hold macros and the
				// entries of a constructor's initialiser list. It answers whether a name occurs,
				// not what it is.
				if (Token.Kind == ETokenKind::Identifier && Peek(1).Is("("))
				{
					Class.DeclaredMembers.push_back(Token.Text);
					if (Token.Text == Class.Name)
					{
						// Start is the constructor's '('. Once the group is skipped, its tokens
						// are searched for FObjectInitializer, which tells this constructor form
						// from one without it.
						const size_t Start = Pos + 1;
						Next();
						SkipGroup();
						for (size_t Index = Start; Index < Pos; ++Index)
						{
							if (Tokens[Index].Is("FObjectInitializer"))
							{
								Class.bObjectInitializerConstructor = true;
							}
						}
						continue;
					}
				}
				Next();
			}
			if (Peek().Is(";"))
			{
				Next();
			}
		}

		// Just for splitting property declarations, where '<' counts as a bracket.
		// ParsePropertyDeclarators drops that meaning once an initialiser has begun.
		static bool IsGroupOpen(const FToken& Token) { return Token.Is("(") || Token.Is("{") || Token.Is("[") || Token.Is("<"); }
		static bool IsGroupClose(const FToken& Token) { return Token.Is(")") || Token.Is("}") || Token.Is("]") || Token.Is(">"); }

		// "int32 A, B = 2;" declares two members of one type; each is reflected on its own.
		std::vector<FPropertyDecl> ParsePropertyDeclarators(const FPropertyDecl& Property)
		{
			// The declaration's tokens up to its ';', split at the commas outside brackets.
			std::vector<std::pair<size_t, size_t>> Segments;
			size_t SegmentBegin = Pos;
			int Depth = 0;
			while (true)
			{
				const FToken& Token = Peek();
				// A '}' or new markup outside brackets means the ';' is missing. Stopping here
				// keeps the following member from being swallowed.
				if (Token.Kind == ETokenKind::End || (Depth == 0 && (Token.Is("}") || IsMemberMacro(Token) || IsTypeMacro(Token))))
				{
					throw FParseError(Property.Line, "UPROPERTY must be followed by a member declaration ending in ';'");
				}
				if (Depth == 0 && (Token.Is(";") || Token.Is(",")))
				{
					// "TMap<FName, int32> A, B = 2;" gives two segments, "TMap<FName, int32> A"
					// and "B = 2", since the first comma is met at depth 1. Token still refers to
					// the separator after Next, which the test below relies on.
					Segments.emplace_back(SegmentBegin, Pos);
					Next();
					if (Token.Is(";"))
					{
						break;
					}
					SegmentBegin = Pos;
					continue;
				}
				// '<' opens a group only in the type, before any initialiser.
				if (IsGroupOpen(Token) && !(Token.Is("<") && IsInInitializer(SegmentBegin)))
				{
					++Depth;
				}
				else if (IsGroupClose(Token) && Depth > 0 && !(Token.Is(">") && IsInInitializer(SegmentBegin)))
				{
					--Depth;
				}
				Next();
			}

			std::vector<FPropertyDecl> Declared;
			// At least one segment exists, because the loop above is left normally only after
			// storing one. Leading keywords that are not part of the reflected type are dropped.
			size_t TypeBegin = Segments[0].first;
			while (TypeBegin < Segments[0].second && (Tokens[TypeBegin].Is("class") || Tokens[TypeBegin].Is("struct") ||
					Tokens[TypeBegin].Is("enum") || Tokens[TypeBegin].Is("mutable")))
			{
				++TypeBegin;
			}
			const size_t NameIndex = DeclaratorName(Property, TypeBegin, Segments[0].second, true);
			FPropertyDecl First = Property;
			First.Name = Tokens[NameIndex].Text;
			// What precedes the name is the type: "TArray<AActor*> Items = {}" gives the type
			// "TArray<AActor*>" and the name Items.
			First.Type = JoinTokens(Tokens, TypeBegin, NameIndex);
			Declared.push_back(First);
			for (size_t Index = 1; Index < Segments.size(); ++Index)
			{
				const auto [Begin, End] = Segments[Index];
				if (Begin == End)
				{
					throw FParseError(Tokens[Begin].Line, "empty declarator after ',' in the declaration of " + First.Name);
				}
				// In C++ the '*' of "int32* A, B" belongs to A alone, so copying A's type to B
				// would be wrong. A pointer inside template arguments, as in "TArray<AActor*> A,
				// B", is part of the shared type and passes.
				if (Tokens[Begin].Is("*") || Tokens[Begin].Is("&") || HasTopLevelPointer(TypeBegin, NameIndex))
				{
					throw FParseError(Tokens[Begin].Line, "several declarators with pointers or references in one UPROPERTY declaration cannot be "
						"reflected: declare " + First.Name + " and the others one per declaration");
				}
				const size_t Name = DeclaratorName(Property, Begin, End, false);
				// Copies the type, specifiers, access, condition and line of the first member.
				// This local hides the Next method for the rest of the loop body.
				FPropertyDecl Next = First;
				Next.Name = Tokens[Name].Text;
				Declared.push_back(Next);
			}
			return Declared;
		}

		// Looks for '=' between the segment's start and the cursor. In "bool A = X < Y, B;" the
		// '<' is then a comparison, the depth stays 0 and the comma still separates two members.
		bool IsInInitializer(size_t SegmentBegin) const
		{
			for (size_t Index = SegmentBegin; Index < Pos; ++Index)
			{
				if (Tokens[Index].Is("="))
				{
					return true;
				}
			}
			return false;
		}

		bool HasTopLevelPointer(size_t Begin, size_t End) const
		{
			int Depth = 0;
			for (size_t Index = Begin; Index < End; ++Index)
			{
				// Depth changes before the test, so a '*' between '<' and '>' is ignored.
				Depth += Tokens[Index].Is("<") ? 1 : Tokens[Index].Is(">") ? -1 : 0;
				if (Depth == 0 && (Tokens[Index].Is("*") || Tokens[Index].Is("&")))
				{
					return true;
				}
			}
			return false;
		}

		// The name of a declarator: the last name before its initialiser. The first declarator carries the type.
		size_t DeclaratorName(const FPropertyDecl& Property, size_t Begin, size_t End, bool bWithType) const
		{
			// End stands for "no name found". Each identifier outside template arguments
			// overwrites the previous one, so "EMode::Type Mode" ends at Mode and "TArray<int32>
			// Items" at Items.
			size_t NameIndex = End;
			int Depth = 0;
			for (size_t Index = Begin; Index < End; ++Index)
			{
				const FToken& Token = Tokens[Index];
				if (Depth == 0 && (Token.Is("=") || Token.Is("{")))
				{
					break;
				}
				if (Depth == 0 && Token.Is(":"))
				{
					throw FParseError(Token.Line, "bit-field properties are not supported; declare a plain bool");
				}
				if (Depth == 0 && Token.Is("["))
				{
					throw FParseError(Token.Line, "fixed-size array properties are not supported; use TArray");
				}
				if (Depth == 0 && Token.Is("("))
				{
					throw FParseError(Token.Line, "UPROPERTY must be followed by a member declaration, not a function");
				}
				Depth += Token.Is("<") ? 1 : Token.Is(">") ? -1 : 0;
				if (Depth == 0 && Token.Kind == ETokenKind::Identifier && !Token.Is("const"))
				{
					NameIndex = Index;
				}
			}
			// When the type is expected too, a name in the first position means that nothing
			// precedes it.
			if (NameIndex == End || (bWithType && NameIndex == Begin))
			{
				throw FParseError(Property.Line, "UPROPERTY declaration has no type or no name");
			}
			// Later declarators share the first one's type, so their name must come first: "int32
			// A, const B" is refused.
			if (!bWithType && NameIndex != Begin)
			{
				throw FParseError(Tokens[Begin].Line, "unexpected '" + Tokens[Begin].Text + "' before the declarator " + Tokens[NameIndex].Text);
			}
			return NameIndex;
		}

		// Splits one parameter, given as the range from Begin up to but not including End, at its
		// '='. "const FVector& Dir = X" yields the name Dir, declared type "const FVector&" and
		// storage type "FVector", with the const, reference and default flags set. ParseDelegate
		// uses it as well, with a small token vector of its own.
		static FParamDecl MakeParam(const std::vector<FToken>& Source, size_t Begin, size_t End, int Line)
		{
			FParamDecl Param;
			size_t DefaultAt = End;
			for (size_t Index = Begin; Index < End; ++Index)
			{
				if (Source[Index].Is("="))
				{
					DefaultAt = Index;
					break;
				}
			}
			Param.bHasDefault = DefaultAt != End;
			// The first test keeps the second from reading the token before the range when there
			// is nothing ahead of the '='.
			if (DefaultAt == Begin || Source[DefaultAt - 1].Kind != ETokenKind::Identifier)
			{
				throw FParseError(Line, "reflected function parameters need a name");
			}
			Param.Name = Source[DefaultAt - 1].Text;
			size_t TypeBegin = Begin;
			while (TypeBegin < DefaultAt - 1 && (Source[TypeBegin].Is("class") || Source[TypeBegin].Is("struct")))
			{
				++TypeBegin;
			}
			Param.DeclaredType = JoinTokens(Source, TypeBegin, DefaultAt - 1);
			std::vector<FToken> Storage;
			for (size_t Index = TypeBegin; Index < DefaultAt - 1; ++Index)
			{
				if (!IsElaboratedKeyword(Source[Index]))
				{
					Storage.push_back(Source[Index]);
				}
			}
			// A parameter block holds a value, so '&' is dropped, and with it a leading const.
			if (!Storage.empty() && Storage.back().Is("&"))
			{
				Param.bReference = true;
				Storage.pop_back();
				if (!Storage.empty() && Storage.front().Is("const"))
				{
					Param.bConst = true;
					Storage.erase(Storage.begin());
				}
			}
			else if (!Storage.empty() && Storage.front().Is("const") && !(Storage.size() > 1 && Storage.back().Is("*")))
			{
				// "const int32 Count" is stored as "int32". "const AActor* Target" does not come
				// here: its const belongs to the object pointed to, so it stays in the storage
				// type and bConst stays false.
				Param.bConst = true;
				Storage.erase(Storage.begin());
			}
			Param.StorageType = JoinTokens(Storage, 0, Storage.size());
			return Param;
		}

		void ParseFunctionDeclaration(FFunctionDecl& Function, FClassDecl& Class)
		{
			const size_t Start = Pos;
			while (!Peek().Is("("))
			{
				if (Peek().Kind == ETokenKind::End || Peek().Is(";") || Peek().Is("}"))
				{
					throw FParseError(Function.Line, "UFUNCTION must be followed by a function declaration");
				}
				// Template arguments of the return type may contain a '(' of their own, which must
				// not pass for the parameter list.
				if (Peek().Is("<"))
				{
					SkipGroup();
					continue;
				}
				Next();
			}
			if (Pos == Start || Tokens[Pos - 1].Kind != ETokenKind::Identifier)
			{
				throw FParseError(Function.Line, "UFUNCTION declaration has no name");
			}
			Function.Name = Tokens[Pos - 1].Text;
			size_t TypeBegin = Start;
			// Strips the leading words that are not part of the return type, noting two of them as
			// flags. The bound keeps the function's name out of it.
			while (TypeBegin < Pos - 1 && (Tokens[TypeBegin].Is("virtual") || Tokens[TypeBegin].Is("static") ||
					Tokens[TypeBegin].Is("inline") || Tokens[TypeBegin].Is("FORCEINLINE")))
			{
				Function.bVirtual |= Tokens[TypeBegin].Is("virtual");
				Function.bStatic |= Tokens[TypeBegin].Is("static");
				++TypeBegin;
			}
			if (TypeBegin == Pos - 1)
			{
				throw FParseError(Function.Line, "UFUNCTION " + Function.Name + " has no return type");
			}
			Function.ReturnType = JoinTokens(Tokens, TypeBegin, Pos - 1);
			// An empty ReturnType is how the model says "returns nothing".
			if (Function.ReturnType == "void")
			{
				Function.ReturnType.clear();
			}
			// ParseMember does not pass reflected functions through SkipMember, so the name is
			// noted here for Declares.
			Class.DeclaredMembers.push_back(Function.Name);

			const size_t ParamsBegin = Pos + 1;
			SkipGroup();
			const size_t ParamsEnd = Pos - 1;
			size_t ItemBegin = ParamsBegin;
			int Depth = 0;
			// Runs up to and including the closing ')', which ends the last parameter. "(int32 A,
			// TMap<FName, int32> B)" gives two, as the inner comma is met at depth 1; "()" and
			// "(void)" give none.
			for (size_t Index = ParamsBegin; Index <= ParamsEnd; ++Index)
			{
				const FToken& Token = Tokens[Index];
				if (Token.Is("<") || Token.Is("(") || Token.Is("{"))
				{
					++Depth;
				}
				else if (Token.Is(">") || Token.Is(")") || Token.Is("}"))
				{
					--Depth;
				}
				if ((Token.Is(",") && Depth == 0) || Index == ParamsEnd)
				{
					if (Index > ItemBegin && !(Index - ItemBegin == 1 && Tokens[ItemBegin].Is("void")))
					{
						Function.Params.push_back(MakeParam(Tokens, ItemBegin, Index, Function.Line));
					}
					ItemBegin = Index + 1;
				}
			}
			while (!Peek().Is(";") && !Peek().Is("{"))
			{
				if (Peek().Kind == ETokenKind::End)
				{
					throw FParseError(Function.Line, "unterminated declaration of " + Function.Name);
				}
				Function.bConst |= Peek().Is("const");
				// An override is virtual even without the keyword in front. Other trailing tokens,
				// such as "= 0", are stepped over.
				Function.bVirtual |= Peek().Is("override") || Peek().Is("final");
				Next();
			}
			if (Peek().Is("{"))
			{
				// An inline body is skipped whole, together with a ';' that may follow it.
				SkipGroup();
				if (Peek().Is(";"))
				{
					Next();
				}
			}
			else
			{
				Next();
			}
		}

		void ParseEnum()
		{
			const FToken& Macro = Next();
			FEnumDecl Enum;
			Enum.Line = Macro.Line;
			Enum.Specifiers = ParseSpecifiers("UENUM");
			if (Peek().Is("namespace"))
			{
				Next();
				// The namespace's name becomes the enum's name, as in "namespace EMode { enum Type
				// : int { A }; }", which is recorded as EMode. The inner name must be present but
				// is not kept.
				Enum.Form = EEnumForm::Namespaced;
				Enum.Name = ExpectIdentifier("for the enum namespace");
				Expect("{", "to open the enum namespace");
				Expect("enum", "inside the enum namespace");
				ExpectIdentifier("for the namespaced enum");
			}
			else
			{
				Expect("enum", "after UENUM");
				if (Peek().Is("class"))
				{
					Next();
				}
				else
				{
					Enum.Form = EEnumForm::Regular;
				}
				Enum.Name = ExpectIdentifier("for the enum");
			}
			if (Peek().Is(":"))
			{
				Next();
				Enum.UnderlyingType = ExpectIdentifier("for the enum's underlying type");
			}
			// Just the plain "enum" form may leave the type out.
			if (Enum.Form != EEnumForm::Regular && Enum.UnderlyingType.empty())
			{
				throw FParseError(Enum.Line, Enum.Name + " needs an explicit underlying type");
			}
			Expect("{", "to open the enum");
			while (!Peek().Is("}"))
			{
				const FToken& Value = Next();
				if (Value.Kind != ETokenKind::Identifier)
				{
					throw FParseError(Value.Line, "malformed value in enum " + Enum.Name);
				}
				Enum.Values.push_back(Value.Text);
				// Skips what follows the name up to the next separator. Parentheses are skipped as
				// a group, so a comma inside them does not end the value: "A = 2 UMETA(X, Y), B"
				// gives A and B.
				while (!Peek().Is(",") && !Peek().Is("}"))
				{
					if (Peek().Kind == ETokenKind::End)
					{
						throw FParseError(Enum.Line, "unterminated enum " + Enum.Name);
					}
					if (Peek().Is("("))
					{
						SkipGroup();
						continue;
					}
					Next();
				}
				if (Peek().Is(","))
				{
					Next();
				}
			}
			Next();
			Expect(";", ("after enum " + Enum.Name).c_str());
			if (Enum.Form == EEnumForm::Namespaced)
			{
				Expect("}", "to close the enum namespace");
			}
			Header.Enums.push_back(Enum);
		}

		// DECLARE_DYNAMIC[_MULTICAST]_DELEGATE[_<N>Param(s)](FName, T1, N1, ...);
		void ParseDelegate()
		{
			const FToken& Macro = Next();
			FDelegateDecl Delegate;
			Delegate.Line = Macro.Line;
			std::string Rest;
			if (Macro.Text.rfind("DECLARE_DYNAMIC_MULTICAST_DELEGATE", 0) == 0)
			{
				Delegate.bMulticast = true;
				Rest = Macro.Text.substr(std::string("DECLARE_DYNAMIC_MULTICAST_DELEGATE").size());
			}
			else if (Macro.Text.rfind("DECLARE_DYNAMIC_DELEGATE", 0) == 0)
			{
				Rest = Macro.Text.substr(std::string("DECLARE_DYNAMIC_DELEGATE").size());
			}
			else
			{
				throw FParseError(Macro.Line, "unknown delegate macro " + Macro.Text);
			}
			if (Rest.rfind("_RetVal", 0) == 0)
			{
				throw FParseError(Macro.Line, Delegate.bMulticast ? "a dynamic multicast delegate cannot return a value"
																  : "dynamic delegates with a return value are not supported");
			}
			// Starts at the array's size, which is no valid index and so means that no suffix
			// matched.
			size_t Count = sizeof(ParamCounts) / sizeof(ParamCounts[0]);
			for (size_t Index = 0; Index < sizeof(ParamCounts) / sizeof(ParamCounts[0]); ++Index)
			{
				if (Rest == ParamCounts[Index])
				{
					Count = Index;
				}
			}
			if (Count == sizeof(ParamCounts) / sizeof(ParamCounts[0]))
			{
				throw FParseError(Macro.Line, "unknown delegate macro " + Macro.Text + " (up to six parameters)");
			}
			const size_t ArgsBegin = Pos + 1;
			if (!Peek().Is("("))
			{
				throw FParseError(Macro.Line, "expected '(' after " + Macro.Text);
			}
			SkipGroup();
			const size_t ArgsEnd = Pos - 1;
			std::vector<std::pair<size_t, size_t>> Args;
			size_t ItemBegin = ArgsBegin;
			int Depth = 0;
			for (size_t Index = ArgsBegin; Index <= ArgsEnd; ++Index)
			{
				const FToken& Token = Tokens[Index];
				// The closing ')' ends the last argument. Commas inside "TMap<FName, int32>" do
				// not split, but the macro's own comma between type and name does.
				if ((Token.Is(",") && Depth == 0) || Index == ArgsEnd)
				{
					Args.emplace_back(ItemBegin, Index);
					ItemBegin = Index + 1;
					continue;
				}
				Depth += (Token.Is("<") || Token.Is("(")) ? 1 : (Token.Is(">") || Token.Is(")")) ? -1 : 0;
			}
			// One name plus a type and a name per parameter: "_TwoParams" needs 1 + 2 * 2 = 5
			// arguments. The delegate's name must be a single identifier.
			if (Args.size() != 1 + 2 * Count || Args[0].second != Args[0].first + 1 || Tokens[Args[0].first].Kind != ETokenKind::Identifier)
			{
				throw FParseError(Macro.Line, Macro.Text + " takes the delegate's name and " + std::to_string(Count) + " type and name pair" +
					(Count == 1 ? "" : "s"));
			}
			Delegate.Name = Tokens[Args[0].first].Text;
			for (size_t Index = 0; Index < Count; ++Index)
			{
				const auto [TypeBegin, TypeEnd] = Args[1 + 2 * Index];
				const auto [NameBegin, NameEnd] = Args[2 + 2 * Index];
				if (TypeBegin == TypeEnd || NameEnd != NameBegin + 1 || Tokens[NameBegin].Kind != ETokenKind::Identifier)
				{
					throw FParseError(Macro.Line, Delegate.Name + ": parameter " + std::to_string(Index + 1) + " needs a type and a name");
				}
				// Joins the type and the name, which the macro separates by a comma, into the
				// "type name" form that MakeParam expects from a function's parameter.
				std::vector<FToken> Param(Tokens.begin() + static_cast<std::ptrdiff_t>(TypeBegin), Tokens.begin() + static_cast<std::ptrdiff_t>(TypeEnd));
				Param.push_back(Tokens[NameBegin]);
				Delegate.Params.push_back(MakeParam(Param, 0, Param.size(), Macro.Line));
			}
			// The macro's ';' is optional here.
			if (Peek().Is(";"))
			{
				Next();
			}
			Header.Delegates.push_back(Delegate);
		}
	};
}

FHeaderDecl ParseHeader(const std::string& Path, const FPreprocessed& Source, FDiagnostics& Diagnostics)
{
	FParser Parser(Path, Source, Diagnostics);
	return Parser.Parse();
}

FHeaderDecl ParseHeader(const std::string& Path, const std::string& Source, FDiagnostics& Diagnostics)
{
	// Runs the stages in order. The preprocessed result is a temporary that lives until the whole
	// expression ends, so the parser's reference to its includes holds throughout the parse.
	return ParseHeader(Path, Preprocess(Path, Tokenize(Source), Diagnostics), Diagnostics);
}
