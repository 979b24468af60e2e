/*
 * Judges parsed header declarations against what the reflection supports and reports mismatches at
 * the declaration's line. FTypeReader turns a type's spelling into an FTypeRef tree, and WhyNot
 * walks that tree against the table of reflected types. Reasons travel as strings in which empty
 * means acceptable, so callers can put the member's name in front. CheckHeader applies this to
 * properties, parameters and return types, along with the specifier and event rules. The table
 * must already hold the types a header uses, because a name it lacks is reported as an error.
 */
#include "Checker.h"
#include "Lexer.h"
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace
{
	std::string Lower(std::string Text)
	{
		// The lambda takes unsigned char because std::tolower is undefined for negative values,
		// which a plain char may hold.
		std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
		return Text;
	}

	// The specifiers the engine knows that this stand-in honours, per macro, in lower case.
	const std::set<std::string> KnownClassSpecifiers = {"abstract", "minimalapi", "config", "defaultconfig", "transient",
		"nontransient", "notplaceable", "placeable", "editinlinenew", "noteditinlinenew", "defaulttoinstanced", "const",
		"collapsecategories", "dontcollapsecategories", "hidedropdown", "blueprintable", "notblueprintable", "blueprinttype",
		"notblueprinttype", "meta", "classgroup", "hidecategories", "showcategories", "hidefunctions", "autoexpandcategories",
		"autocollapsecategories", "customconstructor", "within", "conversionroot", "advancedclassdisplay"};
	const std::set<std::string> KnownInterfaceSpecifiers = {"minimalapi", "blueprintable", "notblueprintable", "blueprinttype", "meta"};
	const std::set<std::string> KnownStructSpecifiers = {"blueprinttype", "atomic", "immutable", "meta", "noexport"};
	const std::set<std::string> KnownEnumSpecifiers = {"blueprinttype", "meta", "flags"};
	const std::set<std::string> KnownPropertySpecifiers = {"editanywhere", "editdefaultsonly", "editinstanceonly",
		"visibleanywhere", "visibledefaultsonly", "visibleinstanceonly", "blueprintreadwrite", "blueprintreadonly",
		"blueprintassignable", "blueprintcallable", "category", "meta", "transient", "instanced", "savegame", "noclear",
		"advanceddisplay", "editfixedsize", "simpledisplay", "interp", "export", "config"};
	const std::set<std::string> KnownFunctionSpecifiers = {"blueprintcallable", "blueprintpure", "blueprintnativeevent",
		"blueprintimplementableevent", "category", "meta", "exec", "blueprintauthorityonly", "blueprintcosmetic",
		"callineditor"};

	// Keys are compared in lower case, so EditAnywhere and editanywhere are the same specifier,
	// while the message keeps the header's spelling. Known must therefore hold lower-case entries
	// only.
	void CheckSpecifiers(const std::string& Path, const FSpecifierList& List, const std::set<std::string>& Known, const char* Macro,
		int Line, FDiagnostics& Diagnostics)
	{
		for (const FSpecifier& Item : List.Items)
		{
			if (!Known.count(Lower(Item.Key)))
			{
				Diagnostics.Error(Path, Line, std::string("unknown ") + Macro + " specifier '" + Item.Key + "'");
			}
		}
	}

	// One node of a parsed type. "TArray<const UFoo*>" becomes the name TArray with one argument,
	// whose name is UFoo and whose Pointers is 1; const is not kept.
	struct FTypeRef
	{
		std::string Name;
		std::vector<FTypeRef> Args;
		int Pointers = 0;
		bool bReference = false;
	};

	// A recursive descent reader for a single type. It relies on the token list ending in an End
	// token, which matches none of the loops and so keeps Pos in range. Pos is not reset, so each
	// instance reads once.
	class FTypeReader
	{
	public:
		explicit FTypeReader(const std::string& Type)
			: Tokens(Tokenize(Type))
		{
		}

		bool Read(FTypeRef& Out)
		{
			// The whole text must be used up: in "int32 5" the type itself reads well, but the
			// leftover number makes the result false.
			return ReadType(Out) && Tokens[Pos].Kind == ETokenKind::End;
		}

	private:
		std::vector<FToken> Tokens;
		size_t Pos = 0;

		// Reads, in order, leading const, the name, template arguments and the trailing *, & and
		// const. On false, Out may be partly filled.
		bool ReadType(FTypeRef& Out)
		{
			SkipConst();
			if (Tokens[Pos].Kind != ETokenKind::Identifier)
			{
				return false;
			}
			Out.Name = Tokens[Pos++].Text;
			// "unsigned int", "long long": no reflected kind, but read them whole for the message.
			while (Tokens[Pos].Kind == ETokenKind::Identifier && !Tokens[Pos].Is("const"))
			{
				// The loop stops at const, so "unsigned int const*" gives the name "unsigned int"
				// and one pointer instead of taking const into the name.
				Out.Name += " " + Tokens[Pos++].Text;
			}
			// A qualified name such as EFoo::Type stays one string, because the type table is
			// asked for it whole.
			while (Tokens[Pos].Is("::") && Tokens[Pos + 1].Kind == ETokenKind::Identifier)
			{
				Out.Name += "::" + Tokens[Pos + 1].Text;
				Pos += 2;
			}
			if (Tokens[Pos].Is("<"))
			{
				++Pos;
				while (true)
				{
					// Each argument is a full type, so an empty list fails here. One ">" is
					// consumed per level, so nested lists need each ">" as a token of its own.
					FTypeRef Arg;
					if (!ReadType(Arg))
					{
						return false;
					}
					Out.Args.push_back(Arg);
					if (Tokens[Pos].Is(","))
					{
						++Pos;
						continue;
					}
					if (Tokens[Pos].Is(">"))
					{
						++Pos;
						break;
					}
					return false;
				}
			}
			while (true)
			{
				// const may stand between the marks: "FString* const&" gives one pointer and a
				// reference.
				SkipConst();
				if (Tokens[Pos].Is("*"))
				{
					++Out.Pointers;
					++Pos;
				}
				else if (Tokens[Pos].Is("&"))
				{
					Out.bReference = true;
					++Pos;
				}
				else
				{
					return true;
				}
			}
		}

		void SkipConst()
		{
			while (Tokens[Pos].Is("const"))
			{
				++Pos;
			}
		}
	};

	// Rebuilds a type for messages in a uniform spelling, without const or reference: "TArray<
	// const UFoo * >" comes out as "TArray<UFoo*>".
	std::string Spell(const FTypeRef& Type)
	{
		std::string Out = Type.Name;
		if (!Type.Args.empty())
		{
			Out += "<";
			for (size_t Index = 0; Index < Type.Args.size(); ++Index)
			{
				Out += (Index ? ", " : "") + Spell(Type.Args[Index]);
			}
			Out += ">";
		}
		return Out + std::string(static_cast<size_t>(Type.Pointers), '*');
	}

	// Accepts null, so the result of a lookup can be passed straight in. Interfaces count as
	// classes.
	bool IsClass(const FReflectedType* Type)
	{
		return Type && (Type->Kind == EReflectedTypeKind::Class || Type->Kind == EReflectedTypeKind::Interface);
	}

	// Expects a bare class name, so the caller removes the pointer it has already accepted.
	// Context opens the sentence: TSubclassOf<UFoo*> gives "TSubclassOf needs a reflected class,
	// not 'UFoo*'".
	std::string WhyNotClass(const FTypeRef& Type, const FReflectedTypes& Types, const std::string& Context)
	{
		if (Type.Pointers != 0 || !Type.Args.empty())
		{
			return Context + " needs a reflected class, not '" + Spell(Type) + "'";
		}
		const FReflectedType* Found = Types.Find(Type.Name);
		if (IsClass(Found))
		{
			return "";
		}
		if (Found)
		{
			// Classes and interfaces have returned by now, so what is neither struct nor enum is
			// one of the two delegate kinds.
			return Context + " needs a reflected class; '" + Type.Name + "' is a reflected " +
				(Found->Kind == EReflectedTypeKind::Struct ? "struct" : Found->Kind == EReflectedTypeKind::Enum ? "enum" : "delegate");
		}
		return Context + " needs a reflected class; '" + Type.Name + "' is not one of this module or of the modules it depends on";
	}

	// Accepted by name alone, without a lookup in the type table.
	const std::set<std::string> PlainKinds = {"bool", "int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64",
		"float", "double", "FString", "FName", "FText"};
	// These would be refused without this list too; it gives them a message that points to TArray.
	const std::set<std::string> UnsupportedContainers = {"TMap", "TSet", "TMultiMap", "TPair", "TTuple", "TOptional", "TSharedPtr",
		"TSharedRef", "TUniquePtr", "TWeakPtr", "TSoftObjectPtr", "TSoftClassPtr", "TLazyObjectPtr", "TScriptInterface", "TFunction",
		"TVariant", "TStaticArray"};

	// Gives the reason a parsed type is refused, or an empty string. Pointers are judged first,
	// then templates, then bare names, so "TArray<int32>*" is refused as a pointer to something
	// that is not a class. bInArray is true only while judging the element of a TArray.
	std::string WhyNot(const FTypeRef& Type, const FReflectedTypes& Types, bool bInArray)
	{
		if (Type.Pointers > 1)
		{
			return "pointers to pointers cannot be reflected";
		}
		if (Type.Pointers == 1)
		{
			// The pointer is dropped from the copy, since WhyNotClass refuses a type that still
			// has one.
			return WhyNotClass(FTypeRef{Type.Name, Type.Args, 0, false}, Types, "a reflected pointer");
		}
		if (UnsupportedContainers.count(Type.Name))
		{
			return Type.Name + " has no property kind here (reflected containers: TArray)";
		}
		if (!Type.Args.empty())
		{
			if (Type.Args.size() != 1)
			{
				return "'" + Spell(Type) + "' is not a reflected template";
			}
			const FTypeRef& Arg = Type.Args[0];
			if (Type.Name == "TArray")
			{
				// For TArray<TArray<int32>>, the outer array passes its element on with bInArray
				// set, and the inner one ends here.
				if (bInArray)
				{
					return "nested TArray cannot be reflected";
				}
				// A delegate by itself is accepted by the switch below, so as an array element it
				// has to be caught before the recursion.
				const FReflectedType* Element = Arg.Pointers == 0 && Arg.Args.empty() ? Types.Find(Arg.Name) : nullptr;
				if (Element && (Element->Kind == EReflectedTypeKind::Delegate || Element->Kind == EReflectedTypeKind::MulticastDelegate))
				{
					return "arrays of delegates cannot be reflected";
				}
				return WhyNot(Arg, Types, true);
			}
			if (Type.Name == "TObjectPtr" || Type.Name == "TWeakObjectPtr" || Type.Name == "TSubclassOf")
			{
				return WhyNotClass(Arg, Types, Type.Name);
			}
			if (Type.Name == "TEnumAsByte")
			{
				// Asks for the enum by its C++ type, so a spelling such as EFoo::Type can be
				// matched as it stands.
				const bool bEnum = Arg.Pointers == 0 && Arg.Args.empty() && Types.FindEnumOfType(Arg.Name);
				return bEnum ? "" : "TEnumAsByte needs a reflected enum, not '" + Spell(Arg) + "'";
			}
			return "'" + Spell(Type) + "' is not a reflected template";
		}
		if (PlainKinds.count(Type.Name))
		{
			return "";
		}
		const FReflectedType* Found = Types.Find(Type.Name);
		if (!Found && Types.FindEnumOfType(Type.Name))
		{
			// Reached for a spelling that only FindEnumOfType knows. The advice repeats it
			// unchanged, because the TEnumAsByte branch looks its argument up the same way.
			return "'" + Type.Name + "' is not an enum class: use TEnumAsByte<" + Type.Name + ">";
		}
		if (!Found)
		{
			return "'" + Type.Name + "' is not a reflected type of this module or of the modules it depends on";
		}
		switch (Found->Kind)
		{
		case EReflectedTypeKind::Class:
		case EReflectedTypeKind::Interface:
			return "'" + Type.Name + "' is a class: reflect a pointer to it";
		case EReflectedTypeKind::Enum:
			if (Found->EnumForm != EEnumForm::EnumClass)
			{
				// A plain enum EFoo is pointed to TEnumAsByte<EFoo>, a namespaced one to
				// TEnumAsByte<EFoo::Type>.
				return "'" + Type.Name + "' is not an enum class: use TEnumAsByte<" + Type.Name + (Found->EnumForm == EEnumForm::Namespaced ? "::Type" : "") + ">";
			}
			// Compared as text, so only these two spellings pass.
			if (Found->EnumUnderlyingType != "uint8" && Found->EnumUnderlyingType != "int32")
			{
				return "enum '" + Type.Name + "' has underlying type " + Found->EnumUnderlyingType + "; reflected enums are uint8 or int32";
			}
			return "";
		// Structs and both delegate kinds are held by value as they are.
		default:
			return "";
		}
	}

	std::string Reported(const std::string& Type, const std::string& Why)
	{
		return "type '" + Type + "' cannot be reflected: " + Why;
	}

	// Judges the storage type but quotes the declared one, which the reader can find in the
	// header. Storage must therefore be resolved before CheckHeader runs, as RunHeaderTool does.
	void CheckParams(const std::string& Path, const std::string& Owner, const std::vector<FParamDecl>& Params, int Line,
		const FReflectedTypes& Types, FDiagnostics& Diagnostics)
	{
		for (const FParamDecl& Param : Params)
		{
			const std::string Why = WhyNotReflectable(Param.StorageType, Types);
			if (!Why.empty())
			{
				Diagnostics.Error(Path, Line, Owner + ": parameter " + Param.Name + ": " + Reported(Param.DeclaredType, Why));
			}
		}
	}
}

std::string WhyNotReflectable(const std::string& Type, const FReflectedTypes& Types)
{
	FTypeRef Parsed;
	if (!FTypeReader(Type).Read(Parsed))
	{
		return "the tool cannot read this type";
	}
	// Only the outermost type is looked at here: "const FString&" is refused although FString
	// alone is accepted.
	if (Parsed.bReference)
	{
		return "references cannot be stored";
	}
	return WhyNot(Parsed, Types, false);
}

void CheckHeaderNames(const std::vector<std::string>& Paths, FDiagnostics& Diagnostics)
{
	std::map<std::string, std::string> FirstByName;
	for (const std::string& Path : Paths)
	{
		const std::string Name = std::filesystem::path(Path).filename().string();
		// emplace keeps an existing entry, so with A/Foo.h, B/Foo.h and C/Foo.h the last two are
		// each reported against A/Foo.h.
		const auto [Found, bInserted] = FirstByName.emplace(Name, Path);
		if (!bInserted)
		{
			Diagnostics.Error(Path, 1, "header file name '" + Name + "' is also used by " + Found->second +
				" in this module; their generated files would overwrite each other, so rename one");
		}
	}
}

void CheckHeader(const FHeaderDecl& Header, const FReflectedTypes& Types, FDiagnostics& Diagnostics)
{
	const std::string& Path = Header.Path;
	for (const FEnumDecl& Enum : Header.Enums)
	{
		CheckSpecifiers(Path, Enum.Specifiers, KnownEnumSpecifiers, "UENUM", Enum.Line, Diagnostics);
		// A regular enum may leave its underlying type out; the other forms may not.
		if (Enum.Form != EEnumForm::Regular && Enum.UnderlyingType.empty())
		{
			Diagnostics.Error(Path, Enum.Line, Enum.Name + " needs an explicit underlying type");
		}
	}
	for (const FDelegateDecl& Delegate : Header.Delegates)
	{
		CheckParams(Path, Delegate.Name, Delegate.Params, Delegate.Line, Types, Diagnostics);
	}
	for (const FClassDecl& Class : Header.Classes)
	{
		// A native interface class matches no branch and has no specifiers checked, but its
		// properties and functions go through the loops below.
		if (Class.Kind == ETypeKind::Struct)
		{
			CheckSpecifiers(Path, Class.Specifiers, KnownStructSpecifiers, "USTRUCT", Class.Line, Diagnostics);
		}
		else if (Class.Kind == ETypeKind::Interface)
		{
			CheckSpecifiers(Path, Class.Specifiers, KnownInterfaceSpecifiers, "UINTERFACE", Class.Line, Diagnostics);
			// The pair is matched without the first letter: UUsable and IUsable both give
			// "Usable". substr throws on an empty string, so names must not be empty.
			const bool bHasNative = std::any_of(Header.Classes.begin(), Header.Classes.end(), [&](const FClassDecl& Other) {
				return Other.Kind == ETypeKind::NativeInterface && Other.Name.substr(1) == Class.Name.substr(1);
			});
			if (!bHasNative)
			{
				Diagnostics.Error(Path, Class.Line, Class.Name + " needs its native interface class I" + Class.Name.substr(1) + " in the same header");
			}
		}
		else if (Class.Kind == ETypeKind::Class)
		{
			CheckSpecifiers(Path, Class.Specifiers, KnownClassSpecifiers, "UCLASS", Class.Line, Diagnostics);
		}
		for (const FPropertyDecl& Property : Class.Properties)
		{
			CheckSpecifiers(Path, Property.Specifiers, KnownPropertySpecifiers, "UPROPERTY", Property.Line, Diagnostics);
			const FSpecifierList& S = Property.Specifiers;
			// Counts the edit and visible kinds present; EditAnywhere with VisibleAnywhere makes 2
			// and is reported.
			const int EditKinds = S.Has("EditAnywhere") + S.Has("EditDefaultsOnly") + S.Has("EditInstanceOnly") + S.Has("VisibleAnywhere") +
				S.Has("VisibleDefaultsOnly") + S.Has("VisibleInstanceOnly");
			if (EditKinds > 1)
			{
				Diagnostics.Error(Path, Property.Line, Property.Name + ": only one Edit or Visible specifier is allowed");
			}
			if (S.Has("BlueprintReadWrite") && S.Has("BlueprintReadOnly"))
			{
				Diagnostics.Error(Path, Property.Line, Property.Name + ": BlueprintReadWrite and BlueprintReadOnly exclude each other");
			}
			// Only the presence of AllowPrivateAccess counts, not its value. Protected members are
			// not held to this rule.
			if ((S.Has("BlueprintReadWrite") || S.Has("BlueprintReadOnly")) && Property.Access == EAccess::Private &&
				S.Meta.find("AllowPrivateAccess") == S.Meta.end())
			{
				Diagnostics.Error(Path, Property.Line, Property.Name + ": a private member cannot be Blueprint-visible without meta=(AllowPrivateAccess)");
			}
			const std::string Why = WhyNotReflectable(Property.Type, Types);
			if (!Why.empty())
			{
				Diagnostics.Error(Path, Property.Line, Property.Name + ": " + Reported(Property.Type, Why));
			}
			// Looked up by the full spelling, so a pointer or template finds no delegate here, and
			// a null result counts as a mismatch.
			const FReflectedType* Type = Types.Find(Property.Type);
			if (S.Has("BlueprintAssignable") && !(Type && Type->Kind == EReflectedTypeKind::MulticastDelegate))
			{
				Diagnostics.Error(Path, Property.Line, Property.Name + ": BlueprintAssignable is for members of a dynamic multicast delegate type");
			}
		}
		for (const FFunctionDecl& Function : Class.Functions)
		{
			CheckSpecifiers(Path, Function.Specifiers, KnownFunctionSpecifiers, "UFUNCTION", Function.Line, Diagnostics);
			if (Function.IsNativeEvent() && Function.IsImplementableEvent())
			{
				Diagnostics.Error(Path, Function.Line, Function.Name + ": an event is either native or implementable, not both");
			}
			if (Function.IsEvent() && Function.bVirtual)
			{
				Diagnostics.Error(Path, Function.Line, Function.Name + ": Blueprint events must not be virtual; override " + Function.Name +
					"_Implementation instead");
			}
			if (Function.IsEvent() && Function.bStatic)
			{
				Diagnostics.Error(Path, Function.Line, Function.Name + ": a Blueprint event cannot be static; it is raised on an object");
			}
			if (Function.IsEvent() && !Function.Condition.empty())
			{
				Diagnostics.Error(Path, Function.Line, Function.Name + ": Blueprint events cannot be editor-only (#if " + Function.Condition + ")");
			}
			// In a native interface, being BlueprintCallable alone is not enough; the function
			// must be one of the event kinds.
			if (Class.Kind == ETypeKind::NativeInterface && !Function.IsEvent())
			{
				Diagnostics.Error(Path, Function.Line, Function.Name + ": reflected interface functions must be Blueprint events");
			}
			CheckParams(Path, Function.Name, Function.Params, Function.Line, Types, Diagnostics);
			// An empty return type means there is nothing to check. Unlike parameters, a return
			// type is judged as declared, so returning a reference is refused.
			if (!Function.ReturnType.empty())
			{
				const std::string Why = WhyNotReflectable(Function.ReturnType, Types);
				if (!Why.empty())
				{
					Diagnostics.Error(Path, Function.Line, Function.Name + ": return " + Reported(Function.ReturnType, Why));
				}
			}
		}
	}
}
