// Each stage of the header tool on its own: lexer, preprocessing, parser, checks and the manifest.
#include "Checker.h"
#include "Diagnostics.h"
#include "Lexer.h"
#include "ParameterStorage.h"
#include "Parser.h"
#include "Preprocessor.h"
#include "ReflectedTypes.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	// Flattens every diagnostic into one string, so a test can compare the full text, order and
	// line breaks at once. An extra or missing message fails just as a wrong one does.
	std::string Reported(const FDiagnostics& Diagnostics)
	{
		std::ostringstream Out;
		Diagnostics.Print(Out);
		return Out.str();
	}

	const char* const Prologue = "#pragma once\n#include \"CoreMinimal.h\"\n#include \"Probe.generated.h\"\n";

	// The header's declarations, and what the parse reported.
	FHeaderDecl Parse(const std::string& Body, FDiagnostics& Diagnostics)
	{
		// The name given here is the prefix of each reported line, as in "Probe.h:5: error: ...".
		return ParseHeader("Probe.h", std::string(Prologue) + Body, Diagnostics);
	}

	// Keeps declaration order, so comparing with a list checks both which properties were found
	// and their sequence.
	std::vector<std::string> PropertyNames(const FClassDecl& Class)
	{
		std::vector<std::string> Names;
		for (const FPropertyDecl& Property : Class.Properties)
		{
			Names.push_back(Property.Name);
		}
		return Names;
	}
}

TEST(HeaderToolLexer, DirectiveIsOneTokenWithItsContinuationsAndWithoutComments)
{
	const std::vector<FToken> Tokens = Tokenize("#define TWO(A) \\\n\t(A + A) // doubled\nint32 X;\n");
	ASSERT_GE(Tokens.size(), 2u);
	EXPECT_EQ(Tokens[0].Kind, ETokenKind::Directive);
	EXPECT_EQ(Tokens[0].Text, "#define TWO(A) \t(A + A)");
	EXPECT_EQ(Tokens[0].Line, 1);
	EXPECT_EQ(Tokens[1].Text, "int32");
	EXPECT_EQ(Tokens[1].Line, 3);
}

TEST(HeaderToolPreprocessor, EditorBlocksMarkTheirTokensAndOtherConditionalsAroundMarkupAreErrors)
{
	FDiagnostics Diagnostics;
	const FPreprocessed Out = Preprocess("Probe.h",
		Tokenize("#if WITH_EDITORONLY_DATA\nA\n#else\nB\n#endif\n#ifdef SOMETHING\nC\n#endif\n#if 0\nUPROPERTY()\n#endif\n#pragma region X\nD\n"),
		Diagnostics);
	std::vector<std::pair<std::string, std::string>> Seen;
	for (const FToken& Token : Out.Tokens)
	{
		// The closing End token is skipped, so the expected list holds source tokens only.
		if (Token.Kind != ETokenKind::End)
		{
			Seen.emplace_back(Token.Text, Token.Condition);
		}
	}
	const std::vector<std::pair<std::string, std::string>> Expected = {{"A", "WITH_EDITORONLY_DATA"}, {"B", "!WITH_EDITORONLY_DATA"},
		{"C", ""}, {"UPROPERTY", ""}, {"(", ""}, {")", ""}, {"D", ""}};
	EXPECT_EQ(Seen, Expected);
	EXPECT_EQ(Reported(Diagnostics), "Probe.h:9: error: conditional compilation around reflection markup: only #if WITH_EDITOR and "
									 "#if WITH_EDITORONLY_DATA blocks may enclose it\n");
}

TEST(HeaderToolParser, EditorOnlyPropertyAndRegionsLoseNothing)
{
	FDiagnostics Diagnostics;
	const FHeaderDecl Header = Parse("UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
		"#if WITH_EDITORONLY_DATA\n\tUPROPERTY()\n\tFString Note;\n#endif\n\tUPROPERTY()\n\tint32 After;\n"
		"#pragma region Calls\n\tUFUNCTION()\n\tvoid First();\n\tUFUNCTION()\n\tvoid Second();\n#pragma endregion\n};\n",
		Diagnostics);
	// Stops the test here with the messages shown, since the lines below index into lists that a
	// failed parse could leave short.
	ASSERT_FALSE(Diagnostics.HasErrors()) << Reported(Diagnostics);
	ASSERT_EQ(Header.Classes.size(), 1u);
	const FClassDecl& Class = Header.Classes[0];
	EXPECT_EQ(PropertyNames(Class), (std::vector<std::string>{"Note", "After"}));
	// The condition belongs to the property between #if and #endif. After, declared past the
	// #endif, must come out with none.
	EXPECT_EQ(Class.Properties[0].Condition, "WITH_EDITORONLY_DATA");
	EXPECT_EQ(Class.Properties[1].Condition, "");
	ASSERT_EQ(Class.Functions.size(), 2u);
	EXPECT_EQ(Class.Functions[0].Name, "First");
	EXPECT_EQ(Class.Functions[1].Name, "Second");
}

TEST(HeaderToolParser, EachDeclaratorIsAProperty)
{
	FDiagnostics Diagnostics;
	// One UPROPERTY covers a whole declarator list, with both initializer forms, = 2 and {3},
	// passed over. In the second list the closing >> has to end two template levels before D and E
	// can be read as names.
	const FHeaderDecl Header = Parse(
		"USTRUCT()\nstruct FProbe\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 A, B = 2, C{3};\n\tUPROPERTY()\n\tTArray<TSubclassOf<AActor>> D, E;\n};\n",
		Diagnostics);
	ASSERT_FALSE(Diagnostics.HasErrors()) << Reported(Diagnostics);
	const FClassDecl& Struct = Header.Classes.at(0);
	EXPECT_EQ(PropertyNames(Struct), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
	for (const FPropertyDecl& Property : Struct.Properties)
	{
		// String order splits the two lists: A, B and C sort before "D" and expect int32, while D
		// and E do not and expect the array type.
		EXPECT_EQ(Property.Type, Property.Name < "D" ? "int32" : "TArray<TSubclassOf<AActor>>") << Property.Name;
	}
}

TEST(HeaderToolParser, MetaValuesAreWholeExpressions)
{
	FDiagnostics Diagnostics;
	// Each value runs to the next comma outside quotes, so the comma in "Top, speed" does not
	// split it. A minus sign, an exponent, slashes and dots stay part of the value.
	const FHeaderDecl Header = Parse("USTRUCT()\nstruct FProbe\n{\n\tGENERATED_BODY()\n"
		"\tUPROPERTY(meta = (ClampMin = -1, ClampMax = 2.5e3, DisplayName = \"Top, speed\", Path = /Game/Maps/Arena.Arena, "
		"Owner = UProbe.Value, Flag))\n\tfloat Speed;\n};\n",
		Diagnostics);
	ASSERT_FALSE(Diagnostics.HasErrors()) << Reported(Diagnostics);
	// Quotes are stripped from the stored string, and a key without a value, such as Flag, is
	// stored as "true". Comparing whole maps also catches a stray key.
	const std::map<std::string, std::string> Expected = {{"ClampMin", "-1"}, {"ClampMax", "2.5e3"}, {"DisplayName", "Top, speed"},
		{"Path", "/Game/Maps/Arena.Arena"}, {"Owner", "UProbe.Value"}, {"Flag", "true"}};
	EXPECT_EQ(Header.Classes.at(0).Properties.at(0).Specifiers.Meta, Expected);
}

TEST(HeaderToolParser, DynamicDelegatesAndEveryFaultOfAHeader)
{
	FDiagnostics Diagnostics;
	const FHeaderDecl Header = Parse("DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnProbe, float, Amount, const FHitResult&, Hit);\n"
		"DECLARE_DYNAMIC_DELEGATE_OneParam(FOnPick, int32);\n"
		"UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n\tUPROPERTY(\n\tint32 Broken;\n\tUPROPERTY()\n\tint32 Fine;\n};\n",
		Diagnostics);
	// The malformed FOnPick is reported but not added, so FOnProbe is the only delegate left.
	ASSERT_EQ(Header.Delegates.size(), 1u);
	const FDelegateDecl& Delegate = Header.Delegates[0];
	EXPECT_EQ(Delegate.Name, "FOnProbe");
	EXPECT_TRUE(Delegate.bMulticast);
	ASSERT_EQ(Delegate.Params.size(), 2u);
	EXPECT_EQ(Delegate.Params[1].Name, "Hit");
	// const and & are taken off the storage type and kept as flags: "const FHitResult&" is stored
	// as "FHitResult" with both flags set.
	EXPECT_EQ(Delegate.Params[1].StorageType, "FHitResult");
	EXPECT_TRUE(Delegate.Params[1].bConst && Delegate.Params[1].bReference);
	EXPECT_EQ(Reported(Diagnostics),
		"Probe.h:5: error: DECLARE_DYNAMIC_DELEGATE_OneParam takes the delegate's name and 1 type and name pair\n"
		"Probe.h:11: error: expected ',' or ')' in UPROPERTY specifiers, found 'Broken'\n");
	// The property with the broken specifiers is dropped, and parsing resumes in time to pick up
	// the next one.
	EXPECT_EQ(PropertyNames(Header.Classes.at(0)), (std::vector<std::string>{"Fine"}));
}

// One spelling of a type, paired with the exact explanation expected when it is refused.
struct FTypeCase
{
	const char* Type;
	// Empty when the type is reflectable.
	const char* Why;
};

class HeaderToolTypes : public ::testing::TestWithParam<FTypeCase>
{
};

TEST_P(HeaderToolTypes, ReflectableKindsAreExactlyThePropertyKinds)
{
	// The built-ins and the probe header together make up the known types. Cases such as FVector
	// rest on the first, while AProbe, EProbe and FProbe rest on the second.
	FReflectedTypes Types;
	Types.AddBuiltIns();
	FDiagnostics Diagnostics;
	// EWide parses without an error although int64 is not accepted for reflected enums. The
	// refusal comes only when the enum is used as a type, as its case in the list shows.
	Types.AddHeader(Parse("UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n};\nUENUM()\nenum class EProbe : uint8 { A };\n"
		"UENUM()\nenum class EWide : int64 { A };\nUENUM()\nenum ERegular { R_A };\nUENUM()\nnamespace ELegacy\n{\n\tenum Type : int32 { L_A };\n}\n"
		"USTRUCT()\nstruct FProbe\n{\n\tGENERATED_BODY()\n};\nDECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnProbe);\n",
		Diagnostics));
	ASSERT_FALSE(Diagnostics.HasErrors()) << Reported(Diagnostics);
	EXPECT_EQ(WhyNotReflectable(GetParam().Type, Types), GetParam().Why);
}

// Accepted types come first, then one case for each reason to refuse. Similar spellings get
// different reasons: FProbe* names a known struct, while AOther* names nothing declared, and each
// message says so.
INSTANTIATE_TEST_SUITE_P(Kinds, HeaderToolTypes,
	::testing::Values(FTypeCase{"bool", ""}, FTypeCase{"uint64", ""}, FTypeCase{"double", ""}, FTypeCase{"FText", ""},
		FTypeCase{"EProbe", ""}, FTypeCase{"TEnumAsByte<ERegular>", ""}, FTypeCase{"TEnumAsByte<ELegacy::Type>", ""}, FTypeCase{"FProbe", ""}, FTypeCase{"FVector", ""},
		FTypeCase{"AProbe*", ""}, FTypeCase{"const UObject*", ""}, FTypeCase{"TObjectPtr<AProbe>", ""}, FTypeCase{"TWeakObjectPtr<AProbe>", ""},
		FTypeCase{"TSubclassOf<AProbe>", ""}, FTypeCase{"TArray<TObjectPtr<AProbe>>", ""}, FTypeCase{"FOnProbe", ""},
		FTypeCase{"TMap<FName, float>", "TMap has no property kind here (reflected containers: TArray)"},
		FTypeCase{"TSet<int32>", "TSet has no property kind here (reflected containers: TArray)"},
		FTypeCase{"FUnknown", "'FUnknown' is not a reflected type of this module or of the modules it depends on"},
		FTypeCase{"FProbe*", "a reflected pointer needs a reflected class; 'FProbe' is a reflected struct"},
		FTypeCase{"AOther*", "a reflected pointer needs a reflected class; 'AOther' is not one of this module or of the modules it depends on"},
		FTypeCase{"AProbe**", "pointers to pointers cannot be reflected"},
		FTypeCase{"AProbe", "'AProbe' is a class: reflect a pointer to it"},
		FTypeCase{"TArray<TArray<int32>>", "nested TArray cannot be reflected"},
		FTypeCase{"TArray<FOnProbe>", "arrays of delegates cannot be reflected"},
		FTypeCase{"ERegular", "'ERegular' is not an enum class: use TEnumAsByte<ERegular>"},
		FTypeCase{"ELegacy::Type", "'ELegacy::Type' is not an enum class: use TEnumAsByte<ELegacy::Type>"},
		FTypeCase{"TEnumAsByte<ELegacy>", "TEnumAsByte needs a reflected enum, not 'ELegacy'"},
		FTypeCase{"EWide", "enum 'EWide' has underlying type int64; reflected enums are uint8 or int32"},
		FTypeCase{"TSubclassOf<FProbe>", "TSubclassOf needs a reflected class; 'FProbe' is a reflected struct"},
		FTypeCase{"unsigned int", "'unsigned int' is not a reflected type of this module or of the modules it depends on"}),
	[](const ::testing::TestParamInfo<FTypeCase>& Info) {
		// GoogleTest allows only letters, digits and underscores in a parameter's name, so other
		// characters become underscores. "AProbe*", at index 9, turns into "AProbe__9".
		std::string Name;
		for (const char* C = Info.param.Type; *C; ++C)
		{
			// The cast matters because std::isalnum is undefined for negative values, which a
			// plain char can hold.
			Name += std::isalnum(static_cast<unsigned char>(*C)) ? *C : '_';
		}
		// Different types can collapse to the same letters and underscores; the index keeps the
		// names unique, as GoogleTest requires.
		return Name + "_" + std::to_string(Info.index);
	});

// Engine functions take plain and namespaced enums as they are; only their parameter blocks hold bytes.
TEST(HeaderToolParameterStorage, PlainAndNamespacedEnumsAreStoredAsBytesExceptOutputs)
{
	FDiagnostics Diagnostics;
	// Not const, unlike in the other tests, because resolving the storage rewrites the parameters
	// in place.
	FHeaderDecl Header = Parse("UENUM()\nnamespace ELegacy\n{\n\tenum Type : int32 { L_A };\n}\nUENUM()\nenum ERegular { R_A };\n"
		"UENUM()\nenum class EProbe : uint8 { A };\n"
		"DECLARE_DYNAMIC_DELEGATE_OneParam(FOnLegacy, ELegacy::Type, Legacy);\n"
		"UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
		"\tUFUNCTION()\n\tvoid Take(ELegacy::Type Legacy, ERegular Regular, const ERegular& Ref, EProbe Scoped, TEnumAsByte<ERegular> Byte);\n"
		"\tUFUNCTION()\n\tvoid Give(ERegular& OutRegular);\n};\n",
		Diagnostics);
	ASSERT_FALSE(Diagnostics.HasErrors()) << Reported(Diagnostics);
	FReflectedTypes Types;
	Types.AddBuiltIns();
	// The header's enums must be registered before the storage is resolved, since that step looks
	// up each parameter's type to see what sort of enum it is.
	Types.AddHeader(Header);
	ResolveParameterStorage(Header, Types);

	std::vector<std::string> Stored;
	for (const FParamDecl& Param : Header.Classes.at(0).Functions.at(0).Params)
	{
		Stored.push_back(Param.DeclaredType + " -> " + Param.StorageType);
	}
	// Plain and namespaced enums are wrapped, and a const reference is stored by value in the same
	// way. EProbe is an enum class and stays as it is, and a type already wrapped is not wrapped
	// twice.
	EXPECT_EQ(Stored, (std::vector<std::string>{"ELegacy::Type -> TEnumAsByte<ELegacy::Type>", "ERegular -> TEnumAsByte<ERegular>",
						  "const ERegular& -> TEnumAsByte<ERegular>", "EProbe -> EProbe", "TEnumAsByte<ERegular> -> TEnumAsByte<ERegular>"}));
	EXPECT_EQ(Header.Delegates.at(0).Params.at(0).StorageType, "TEnumAsByte<ELegacy::Type>");
	CheckHeader(Header, Types, Diagnostics);
	EXPECT_EQ(Reported(Diagnostics), "Probe.h:21: error: Give: parameter OutRegular: type 'ERegular&' cannot be reflected: 'ERegular' is not an "
									 "enum class: use TEnumAsByte<ERegular>\n");
}

TEST(HeaderToolManifest, ListsTheModulesTypesForTheModulesThatUseThem)
{
	FDiagnostics Diagnostics;
	const FHeaderDecl Header = Parse("UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n};\n"
		"UENUM()\nnamespace EOld\n{\n\tenum Type : int32 { A };\n}\n"
		"DECLARE_DYNAMIC_DELEGATE(FOnSingle);\n",
		Diagnostics);
	const std::string Manifest = FReflectedTypes::WriteManifest({Header});
	// One line per type: its kind, its name and, for an enum, its form and underlying type. The
	// namespaced enum is listed as EOld, not EOld::Type.
	EXPECT_EQ(Manifest, "class AProbe\nenum EOld Namespaced int32\ndelegate FOnSingle\n");

	// The process id in the name keeps test processes running at the same time from overwriting
	// each other's file.
	const std::filesystem::path Path = std::filesystem::temp_directory_path() / ("mossgrave_header_tool_manifest_" + std::to_string(::getpid()) + ".reflected");
	// The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
	// the file closed before it is read back.
	std::ofstream(Path) << Manifest;
	FReflectedTypes Types;
	std::string Problem;
	ASSERT_TRUE(Types.ReadManifest(Path.string(), Problem)) << Problem;
	// No built-ins are added to Types, so these answers come from what the manifest supplied.
	EXPECT_EQ(WhyNotReflectable("TEnumAsByte<EOld::Type>", Types), "");
	EXPECT_EQ(WhyNotReflectable("AProbe*", Types), "");
	EXPECT_EQ(WhyNotReflectable("FOnSingle", Types), "");
	std::ofstream(Path) << "class AProbe\ngadget FThing\n";
	EXPECT_FALSE(Types.ReadManifest(Path.string(), Problem));
	EXPECT_EQ(Problem, "malformed manifest line 2: 'gadget FThing'");
	std::filesystem::remove(Path);
}
