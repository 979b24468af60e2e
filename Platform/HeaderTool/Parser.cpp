#include "Parser.h"
#include <algorithm>
#include <set>

bool FSpecifierList::Has(const std::string& Key) const
{
	return Find(Key) != nullptr;
}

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

bool FClassDecl::Declares(const std::string& Member) const
{
	return std::find(DeclaredMembers.begin(), DeclaredMembers.end(), Member) != DeclaredMembers.end();
}

namespace
{
	bool IsIdentifierLike(const FToken& Token)
	{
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

	class FParser
	{
	public:
		FParser(const std::string& InPath, std::vector<FToken> InTokens)
			: Tokens(std::move(InTokens))
		{
			Header.Path = InPath;
		}

		FHeaderDecl Parse()
		{
			int LastIncludeLine = 0;
			int GeneratedIncludeLine = 0;
			while (Peek().Kind != ETokenKind::End)
			{
				const FToken& Token = Peek();
				if (Token.Kind == ETokenKind::End)
				{
					break;
				}
				if (Token.Kind == ETokenKind::Directive)
				{
					if (Token.Text.find("include") != std::string::npos)
					{
						LastIncludeLine = Token.Line;
						if (Token.Text.find(".generated.h") != std::string::npos)
						{
							GeneratedIncludeLine = Token.Line;
						}
					}
					++Pos;
					continue;
				}
				if (Token.Is("UCLASS") || Token.Is("UINTERFACE") || Token.Is("USTRUCT"))
				{
					RequireGeneratedInclude(Token.Line, GeneratedIncludeLine, LastIncludeLine);
					ParseClass();
					continue;
				}
				if (Token.Is("UENUM"))
				{
					RequireGeneratedInclude(Token.Line, GeneratedIncludeLine, LastIncludeLine);
					ParseEnum();
					continue;
				}
				if ((Token.Is("class") || Token.Is("struct")) && IsNativeInterfaceAhead())
				{
					ParseNativeInterface();
					continue;
				}
				if (Token.Is("UPROPERTY") || Token.Is("UFUNCTION"))
				{
					throw FParseError(Token.Line, Token.Text + " outside a reflected class");
				}
				++Pos;
			}
			Header.bIncludesGenerated = GeneratedIncludeLine != 0;
			return Header;
		}

	private:
		std::vector<FToken> Tokens;
		size_t Pos = 0;
		FHeaderDecl Header;

		const FToken& Peek(size_t Ahead = 0) const
		{
			const size_t Index = std::min(Pos + Ahead, Tokens.size() - 1);
			return Tokens[Index];
		}
		const FToken& Next()
		{
			const FToken& Token = Peek();
			if (Pos < Tokens.size() - 1)
			{
				++Pos;
			}
			return Token;
		}
		const FToken& Expect(const char* Text, const char* Context)
		{
			const FToken& Token = Next();
			if (!Token.Is(Text))
			{
				throw FParseError(Token.Line, std::string("expected '") + Text + "' " + Context + ", found '" +
					(Token.Kind == ETokenKind::End ? std::string("end of file") : Token.Text) + "'");
			}
			return Token;
		}
		std::string ExpectIdentifier(const char* Context)
		{
			const FToken& Token = Next();
			if (Token.Kind != ETokenKind::Identifier)
			{
				throw FParseError(Token.Line, std::string("expected a name ") + Context + ", found '" + Token.Text + "'");
			}
			return Token.Text;
		}

		void RequireGeneratedInclude(int Line, int GeneratedIncludeLine, int LastIncludeLine) const
		{
			if (GeneratedIncludeLine == 0)
			{
				throw FParseError(Line, "reflected type in a header that does not include its .generated.h");
			}
			if (GeneratedIncludeLine != LastIncludeLine)
			{
				throw FParseError(LastIncludeLine, "the .generated.h include must be the last include of the header");
			}
		}

		// Skips a balanced (...), {...} or <...> group starting at the current token.
		void SkipGroup()
		{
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

		// (Key, Key=Value, Key="Text", Key=(...), meta=(K=V, ...))
		FSpecifierList ParseSpecifiers(const std::string& Macro)
		{
			FSpecifierList List;
			const int Line = Peek().Line;
			Expect("(", ("after " + Macro).c_str());
			while (!Peek().Is(")"))
			{
				const FToken& KeyToken = Next();
				if (KeyToken.Kind != ETokenKind::Identifier)
				{
					throw FParseError(KeyToken.Line, "malformed " + Macro + " specifier '" + KeyToken.Text + "'");
				}
				FSpecifier Item{KeyToken.Text, ""};
				if (Peek().Is("="))
				{
					Next();
					if (Peek().Is("("))
					{
						const size_t Start = Pos + 1;
						SkipGroup();
						if (Item.Key == "meta" || Item.Key == "Meta")
						{
							ParseMeta(Start, Pos - 1, List);
						}
						Item.Value = JoinTokens(Tokens, Start, Pos - 1);
					}
					else
					{
						const FToken& Value = Next();
						if (Value.Kind == ETokenKind::Symbol || Value.Kind == ETokenKind::End)
						{
							throw FParseError(Value.Line, "missing value for " + Macro + " specifier '" + Item.Key + "'");
						}
						Item.Value = Unquote(Value.Text);
						while (Peek().Is("|") || Peek().Is("::"))
						{
							Item.Value += Next().Text;
							Item.Value += Next().Text;
						}
					}
				}
				List.Items.push_back(Item);
				if (Peek().Is(","))
				{
					Next();
				}
				else if (!Peek().Is(")"))
				{
					throw FParseError(Peek().Kind == ETokenKind::End ? Line : Peek().Line,
						"expected ',' or ')' in " + Macro + " specifiers, found '" + Peek().Text + "'");
				}
			}
			Next();
			return List;
		}

		static std::string Unquote(const std::string& Text)
		{
			if (Text.size() >= 2 && (Text.front() == '"' || Text.front() == '\''))
			{
				return Text.substr(1, Text.size() - 2);
			}
			return Text;
		}

		void ParseMeta(size_t Begin, size_t End, FSpecifierList& List) const
		{
			for (size_t Index = Begin; Index < End;)
			{
				const std::string Key = Tokens[Index].Text;
				std::string Value = "true";
				++Index;
				if (Index < End && Tokens[Index].Is("="))
				{
					Value = Unquote(Tokens[Index + 1].Text);
					Index += 2;
				}
				List.Meta[Key] = Value;
				if (Index < End && Tokens[Index].Is(","))
				{
					++Index;
				}
			}
		}

		bool IsNativeInterfaceAhead() const
		{
			// class [API] IName ... { GENERATED_BODY
			size_t Index = Pos + 1;
			if (Tokens[Index].Kind == ETokenKind::Identifier && Tokens[Index].Text.size() > 4 &&
				Tokens[Index].Text.compare(Tokens[Index].Text.size() - 4, 4, "_API") == 0)
			{
				++Index;
			}
			const std::string& Name = Tokens[Index].Text;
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

		void ParseNativeInterface()
		{
			FClassDecl Class;
			Class.Kind = ETypeKind::NativeInterface;
			Class.Line = Peek().Line;
			ParseClassHead(Class);
			ParseClassBody(Class);
			Header.Classes.push_back(Class);
		}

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
			Next();
			std::string Name = ExpectIdentifier("for the class");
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
				if (Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY") || Token.Is("GENERATED_USTRUCT_BODY"))
				{
					Class.GeneratedBodyLine = Token.Line;
					Next();
					Expect("(", "after GENERATED_BODY");
					Expect(")", "after GENERATED_BODY(");
					continue;
				}
				if (Token.Is("UPROPERTY"))
				{
					if (Class.Kind == ETypeKind::NativeInterface || Class.Kind == ETypeKind::Interface)
					{
						throw FParseError(Token.Line, "interfaces cannot have properties");
					}
					Next();
					FPropertyDecl Property;
					Property.Line = Token.Line;
					Property.Specifiers = ParseSpecifiers("UPROPERTY");
					Property.Access = Access;
					ParsePropertyDeclaration(Property);
					Class.Properties.push_back(Property);
					continue;
				}
				if (Token.Is("UFUNCTION"))
				{
					if (Class.Kind == ETypeKind::Struct)
					{
						throw FParseError(Token.Line, "structs cannot have reflected functions");
					}
					Next();
					FFunctionDecl Function;
					Function.Line = Token.Line;
					Function.Specifiers = ParseSpecifiers("UFUNCTION");
					Function.Access = Access;
					ParseFunctionDeclaration(Function, Class);
					Class.Functions.push_back(Function);
					continue;
				}
				if (Token.Is("UCLASS") || Token.Is("USTRUCT") || Token.Is("UENUM") || Token.Is("UINTERFACE"))
				{
					throw FParseError(Token.Line, "nested reflected types are not supported");
				}
				SkipMember(Class);
			}
			Next();
			Expect(";", ("after the body of " + Class.Name).c_str());
		}

		// Any other member: note the names it declares (constructors, _Implementation bodies).
		void SkipMember(FClassDecl& Class)
		{
			while (!Peek().Is(";") && !Peek().Is("}"))
			{
				const FToken& Token = Peek();
				if (Token.Kind == ETokenKind::End)
				{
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
				if (Token.Kind == ETokenKind::Identifier && Peek(1).Is("("))
				{
					Class.DeclaredMembers.push_back(Token.Text);
					if (Token.Text == Class.Name)
					{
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

		void ParsePropertyDeclaration(FPropertyDecl& Property)
		{
			const size_t Start = Pos;
			size_t NameIndex = 0;
			while (!Peek().Is(";") && !Peek().Is("=") && !Peek().Is("{"))
			{
				if (Peek().Kind == ETokenKind::End || Peek().Is("}"))
				{
					throw FParseError(Property.Line, "UPROPERTY must be followed by a member declaration");
				}
				if (Peek().Is(":"))
				{
					throw FParseError(Peek().Line, "bit-field properties are not supported; declare a plain bool");
				}
				if (Peek().Is("["))
				{
					throw FParseError(Peek().Line, "fixed-size array properties are not supported; use TArray");
				}
				if (Peek().Is("(") )
				{
					throw FParseError(Peek().Line, "UPROPERTY must be followed by a member declaration, not a function");
				}
				if (Peek().Is("<"))
				{
					SkipGroup();
					continue;
				}
				if (Peek().Kind == ETokenKind::Identifier)
				{
					NameIndex = Pos;
				}
				Next();
			}
			if (NameIndex == 0 || NameIndex == Start)
			{
				throw FParseError(Property.Line, "UPROPERTY declaration has no type or no name");
			}
			Property.Name = Tokens[NameIndex].Text;
			size_t TypeStart = Start;
			while (TypeStart < NameIndex && (Tokens[TypeStart].Is("class") || Tokens[TypeStart].Is("struct") ||
					Tokens[TypeStart].Is("enum") || Tokens[TypeStart].Is("mutable")))
			{
				++TypeStart;
			}
			Property.Type = JoinTokens(Tokens, TypeStart, NameIndex);
			if (Peek().Is("{"))
			{
				SkipGroup();
			}
			while (!Peek().Is(";"))
			{
				if (Peek().Kind == ETokenKind::End)
				{
					throw FParseError(Property.Line, "unterminated declaration of " + Property.Name);
				}
				if (Peek().Is("(") || Peek().Is("{") || Peek().Is("<"))
				{
					SkipGroup();
					continue;
				}
				Next();
			}
			Next();
		}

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
			if (Function.ReturnType == "void")
			{
				Function.ReturnType.clear();
			}
			Class.DeclaredMembers.push_back(Function.Name);

			const size_t ParamsBegin = Pos + 1;
			SkipGroup();
			const size_t ParamsEnd = Pos - 1;
			size_t ItemBegin = ParamsBegin;
			int Depth = 0;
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
				Function.bVirtual |= Peek().Is("override") || Peek().Is("final");
				Next();
			}
			if (Peek().Is("{"))
			{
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
	};
}

FHeaderDecl ParseHeader(const std::string& Path, const std::string& Source)
{
	FParser Parser(Path, Tokenize(Source));
	return Parser.Parse();
}
