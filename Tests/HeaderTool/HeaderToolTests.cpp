// The header tool fails the build on markup it cannot honour, naming the file and line.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
	struct FToolResult
	{
		// -1 stands for a pipe that did not open or a command that did not exit normally, so it
		// matches neither success nor the tool's own failure code 1.
		int ExitCode = 0;
		std::string Output;
	};

	// Gives each test an empty folder and runs the real tool in it as a separate process, so exit
	// code, printed text and written files are checked as a build would see them.
	class HeaderToolTest : public ::testing::Test
	{
	protected:
		std::filesystem::path Dir;

		void SetUp() override
		{
			// Of this process too: the same suite may run in two builds at once on one machine.
			Dir = std::filesystem::temp_directory_path() /
				("mossgrave_header_tool_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
			// Clears what an earlier, interrupted run with the same process id may have left,
			// since several tests assert that a file does not exist.
			std::filesystem::remove_all(Dir);
			// The name of a parameterised test contains a slash, as in
			// ReportsTheFaultAtItsLine/BitField, so Dir can be two levels deep and its parents
			// have to be made too.
			std::filesystem::create_directories(Dir / "out");
		}
		void TearDown() override { std::filesystem::remove_all(Dir); }

		// Writes Source as FileName into Dir, then runs the tool on it. MoreHeaders follow it on
		// the command line and must already be on disk; Options go before the headers. A second
		// call in one test with the same name overwrites the header but leaves the out folder as
		// it was.
		FToolResult Run(const std::string& FileName, const std::string& Source, const std::vector<std::filesystem::path>& MoreHeaders = {},
			const std::vector<std::string>& Options = {})
		{
			const std::filesystem::path Header = Dir / FileName;
			// The temporary stream closes at the end of the statement, so the text is on disk
			// before the tool starts.
			std::ofstream(Header) << Source;
			std::string Command = std::string(HEADER_TOOL_PATH) + " --module Probe --package /Script/Probe --api PROBE_API --root " +
				Dir.string() + " --output " + (Dir / "out").string();
			for (const std::string& Option : Options)
			{
				Command += " " + Option;
			}
			Command += " " + Header.string();
			for (const std::filesystem::path& More : MoreHeaders)
			{
				Command += " " + More.string();
			}
			// popen reads standard output only; this folds the error stream into it, so Output
			// holds both.
			Command += " 2>&1";
			FToolResult Result;
			FILE* Pipe = popen(Command.c_str(), "r");
			char Buffer[512];
			// A line longer than the buffer arrives in pieces, which simply join up again in
			// Output. Reading to the end before pclose lets the tool finish writing.
			while (Pipe && fgets(Buffer, sizeof(Buffer), Pipe))
			{
				Result.Output += Buffer;
			}
			// pclose waits for the command and returns a wait status, not an exit code, which is
			// why the next line has to unpack it.
			const int Status = Pipe ? pclose(Pipe) : -1;
			Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
			return Result;
		}

		std::string Where(const std::string& FileName, int Line) const
		{
			return (Dir / FileName).string() + ":" + std::to_string(Line) + ":";
		}
	};

	const char* const Prologue = "#pragma once\n#include \"CoreMinimal.h\"\n#include \"Probe.generated.h\"\n";
}

TEST_F(HeaderToolTest, WellFormedHeaderWritesBothFiles)
{
	const FToolResult Result = Run("Probe.h", std::string(Prologue) +
		"UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\npublic:\n\tUPROPERTY(EditAnywhere)\n\tfloat Speed = 1.f;\n"
		"\tUFUNCTION(BlueprintCallable)\n\tvoid Go(const FVector& Where, int32 Times);\n};\n");
	EXPECT_EQ(Result.ExitCode, 0) << Result.Output;
	EXPECT_TRUE(std::filesystem::exists(Dir / "out" / "Probe.generated.h"));
	EXPECT_TRUE(std::filesystem::exists(Dir / "out" / "Probe.gen.cpp"));
}

struct FBadHeader
{
	// Also becomes the test's name, so it must be unique and made of letters, digits or
	// underscores.
	const char* Label;
	std::string Body;
	// Counts from the top of the written file, Prologue included.
	int Line;
	// The text after "error: ", complete and without the line break, since it is compared for
	// equality.
	const char* Message;

	// gtest prints parameters through this function; the label stands in for a dump of the whole
	// struct.
	friend void PrintTo(const FBadHeader& Header, std::ostream* Out) { *Out << Header.Label; }
};

// The plain fixture has no parameter, so the interface that supplies GetParam is mixed in here.
class HeaderToolRejects : public HeaderToolTest, public ::testing::WithParamInterface<FBadHeader>
{
};

// Each fault is the header's only report, at its line, and nothing is written for the header.
TEST_P(HeaderToolRejects, ReportsTheFaultAtItsLine)
{
	const FBadHeader& Case = GetParam();
	const FToolResult Result = Run("Probe.h", std::string(Prologue) + Case.Body);
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_EQ(Result.Output, Where("Probe.h", Case.Line) + " error: " + Case.Message + "\n");
	EXPECT_FALSE(std::filesystem::exists(Dir / "out" / "Probe.gen.cpp"));
}

// The class's body starts at line 7; with "public:" its first member is at line 9.
#define CLASS_BODY "UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n"
// A macro rather than a constant, because the cases join it to neighbouring string literals at
// compile time.
#define PUBLIC_BODY CLASS_BODY "public:\n"

INSTANTIATE_TEST_SUITE_P(Markup, HeaderToolRejects,
	::testing::Values(
		FBadHeader{"UnknownPropertySpecifier", CLASS_BODY "\tUPROPERTY(EditSomewhere)\n\tfloat Speed;\n};\n", 8,
			"unknown UPROPERTY specifier 'EditSomewhere'"},
		FBadHeader{"UnknownFunctionSpecifier", PUBLIC_BODY "\tUFUNCTION(BlueprintCallabel)\n\tvoid Go();\n};\n", 9,
			"unknown UFUNCTION specifier 'BlueprintCallabel'"},
		FBadHeader{"UnknownClassSpecifier", "UCLASS(Placeabel)\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n};\n", 4,
			"unknown UCLASS specifier 'Placeabel'"},
		FBadHeader{"UnknownStructSpecifier", "USTRUCT(Atomicc)\nstruct FProbe\n{\n\tGENERATED_BODY()\n};\n", 4,
			"unknown USTRUCT specifier 'Atomicc'"},
		FBadHeader{"UnknownEnumSpecifier", "UENUM(BlueprintTyp)\nenum class EProbe : uint8\n{\n\tA\n};\n", 4,
			"unknown UENUM specifier 'BlueprintTyp'"},
		FBadHeader{"UnknownInterfaceSpecifier",
			"UINTERFACE(Placeable)\nclass UProbe : public UInterface\n{\n\tGENERATED_BODY()\n};\nclass IProbe\n{\n\tGENERATED_BODY()\n};\n", 4,
			"unknown UINTERFACE specifier 'Placeable'"},
		FBadHeader{"UnclosedSpecifiers", CLASS_BODY "\tUPROPERTY(EditAnywhere\n\tfloat Speed;\n};\n", 9,
			"expected ',' or ')' in UPROPERTY specifiers, found 'float'"},
		FBadHeader{"MissingGeneratedBody", "UCLASS()\nclass AProbe : public AActor\n{\n\tfloat Speed;\n};\n", 4, "AProbe has no GENERATED_BODY()"},
		FBadHeader{"BitField", CLASS_BODY "\tUPROPERTY()\n\tuint8 bFlag : 1;\n};\n", 9,
			"bit-field properties are not supported; declare a plain bool"},
		FBadHeader{"PointerDeclarators", CLASS_BODY "\tUPROPERTY()\n\tAActor* First,\n\t\t*Second;\n};\n", 10,
			"several declarators with pointers or references in one UPROPERTY declaration cannot be reflected: declare First and the "
			"others one per declaration"},
		FBadHeader{"MapMember", CLASS_BODY "\tUPROPERTY()\n\tTMap<FName, float> Weights;\n};\n", 8,
			"Weights: type 'TMap<FName, float>' cannot be reflected: TMap has no property kind here (reflected containers: TArray)"},
		FBadHeader{"SetMember", CLASS_BODY "\tUPROPERTY()\n\tTSet<int32> Seen;\n};\n", 8,
			"Seen: type 'TSet<int32>' cannot be reflected: TSet has no property kind here (reflected containers: TArray)"},
		FBadHeader{"NestedArray", CLASS_BODY "\tUPROPERTY()\n\tTArray<TArray<int32>> Grid;\n};\n", 8,
			"Grid: type 'TArray<TArray<int32>>' cannot be reflected: nested TArray cannot be reflected"},
		FBadHeader{"PointerToUnreflectedType", CLASS_BODY "\tUPROPERTY()\n\tFProbeData* Data;\n};\n", 8,
			"Data: type 'FProbeData*' cannot be reflected: a reflected pointer needs a reflected class; 'FProbeData' is not one of this "
			"module or of the modules it depends on"},
		FBadHeader{"UnknownType", CLASS_BODY "\tUPROPERTY()\n\tFMystery Thing;\n};\n", 8,
			"Thing: type 'FMystery' cannot be reflected: 'FMystery' is not a reflected type of this module or of the modules it depends on"},
		FBadHeader{"UnreflectableParameter", PUBLIC_BODY "\tUFUNCTION()\n\tvoid Take(const TSet<int32>& Values);\n};\n", 9,
			"Take: parameter Values: type 'const TSet<int32>&' cannot be reflected: TSet has no property kind here (reflected containers: TArray)"},
		FBadHeader{"UnreflectableReturn", PUBLIC_BODY "\tUFUNCTION()\n\tTMap<int32, int32> Give();\n};\n", 9,
			"Give: return type 'TMap<int32, int32>' cannot be reflected: TMap has no property kind here (reflected containers: TArray)"},
		FBadHeader{"VirtualEvent", PUBLIC_BODY "\tUFUNCTION(BlueprintImplementableEvent)\n\tvirtual void Boom();\n};\n", 9,
			"Boom: Blueprint events must not be virtual; override Boom_Implementation instead"},
		FBadHeader{"StaticEvent", PUBLIC_BODY "\tUFUNCTION(BlueprintNativeEvent)\n\tstatic void Boom();\n};\n", 9,
			"Boom: a Blueprint event cannot be static; it is raised on an object"},
		FBadHeader{"EditorOnlyEvent", PUBLIC_BODY "#if WITH_EDITOR\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid Boom();\n#endif\n};\n", 10,
			"Boom: Blueprint events cannot be editor-only (#if WITH_EDITOR)"},
		FBadHeader{"PrivateBlueprintVisible", CLASS_BODY "\tUPROPERTY(BlueprintReadOnly)\n\tfloat Secret;\n};\n", 8,
			"Secret: a private member cannot be Blueprint-visible without meta=(AllowPrivateAccess)"},
		FBadHeader{"AssignableNonDelegate", CLASS_BODY "\tUPROPERTY(BlueprintAssignable)\n\tint32 Count;\n};\n", 8,
			"Count: BlueprintAssignable is for members of a dynamic multicast delegate type"},
		FBadHeader{"MulticastDelegateReturnsValue", "DECLARE_DYNAMIC_MULTICAST_DELEGATE_RetVal(int32, FOnAsk);\n", 4,
			"a dynamic multicast delegate cannot return a value"},
		FBadHeader{"UnreflectableDelegateParameter", "DECLARE_DYNAMIC_DELEGATE_OneParam(FOnMap, TMap<int32, int32>, Values);\n", 4,
			"FOnMap: parameter Values: type 'TMap<int32, int32>' cannot be reflected: TMap has no property kind here (reflected containers: TArray)"},
		FBadHeader{"ConditionalAroundMarkup", "#ifdef PROBE_FEATURE\n" CLASS_BODY "};\n#endif\n", 4,
			"conditional compilation around reflection markup: only #if WITH_EDITOR and #if WITH_EDITORONLY_DATA blocks may enclose it"}),
	[](const ::testing::TestParamInfo<FBadHeader>& Info) { return std::string(Info.param.Label); });

// Probe.h and the first Other.h each hold a type fault and a specifier fault, so the tool must
// carry on both within a header and on to the next one.
TEST_F(HeaderToolTest, ReportsEveryFaultOfEveryHeader)
{
	std::ofstream(Dir / "Other.h") << "#pragma once\n#include \"Other.generated.h\"\nUSTRUCT()\nstruct FOther\n{\n\tGENERATED_BODY()\n"
									  "\tUPROPERTY()\n\tTSet<int32> A;\n\tUPROPERTY(Bogus)\n\tint32 B;\n};\n";
	std::filesystem::create_directories(Dir / "Sub");
	std::ofstream(Dir / "Sub" / "Other.h") << "#pragma once\n";
	const FToolResult Result = Run("Probe.h", std::string(Prologue) + CLASS_BODY "\tUPROPERTY()\n\tTMap<int32, int32> M;\n\tUPROPERTY(Nope)\n\tint32 N;\n};\n",
		{Dir / "Other.h", Dir / "Sub" / "Other.h"});
	EXPECT_EQ(Result.ExitCode, 1);
	// Searches for each report instead of comparing the whole output, so neither the order of the
	// reports nor the rest of the type messages is fixed here.
	for (const std::string& Expected : {Where("Probe.h", 8) + " error: M: type", Where("Probe.h", 10) + " error: unknown UPROPERTY specifier 'Nope'",
			 Where("Other.h", 7) + " error: A: type", Where("Other.h", 9) + " error: unknown UPROPERTY specifier 'Bogus'",
			 Where("Sub/Other.h", 1) + " error: header file name 'Other.h' is also used by " + (Dir / "Other.h").string()})
	{
		EXPECT_NE(Result.Output.find(Expected), std::string::npos) << Expected << "\nin:\n" << Result.Output;
	}
}

// A header without its .generated.h include gets no rule of its own; the module's manifest run reports its markup.
TEST_F(HeaderToolTest, ManifestRunReportsMarkupOfHeadersWithoutTheirGeneratedInclude)
{
	// Has neither markup nor a generated include. The exact comparison below shows that such a
	// header draws no report.
	std::ofstream(Dir / "Plain.h") << "#pragma once\nstruct FPlain\n{\n\tint32 Value;\n};\n";
	const FToolResult Result = Run("Loose.h", "#pragma once\n#include \"CoreMinimal.h\"\n" CLASS_BODY "};\n", {Dir / "Plain.h"},
		{"--manifest-only", "--write-manifest", (Dir / "out" / "Probe.reflected").string()});
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_EQ(Result.Output, Where("Loose.h", 3) + " error: reflected type in a header that does not include its .generated.h\n");
}

TEST_F(HeaderToolTest, ManifestsOfDependenciesMakeTheirTypesReflectable)
{
	// A manifest has one type per line, its kind before its name. The kind matters: FOnHit has to
	// be known as a multicast delegate for BlueprintAssignable to be accepted on it.
	std::ofstream(Dir / "Engine.reflected") << "class AActor\nstruct FHitResult\nmulticast-delegate FOnHit\n";
	const std::string Body = CLASS_BODY "\tUPROPERTY()\n\tAActor* Target;\n\tUPROPERTY()\n\tFHitResult Hit;\n\tUPROPERTY(BlueprintAssignable)\n\tFOnHit OnHit;\n};\n";
	// The same header must fail without the manifest, which shows that the success below is owed
	// to it and not to types the tool knows by itself.
	EXPECT_NE(Run("Probe.h", std::string(Prologue) + Body).ExitCode, 0);
	const FToolResult Result = Run("Probe.h", std::string(Prologue) + Body, {}, {"--manifest", (Dir / "Engine.reflected").string(),
		"--write-manifest", (Dir / "out" / "Probe.reflected").string()});
	EXPECT_EQ(Result.ExitCode, 0) << Result.Output;
	std::ifstream Manifest(Dir / "out" / "Probe.reflected");
	std::string Line;
	// The written manifest uses the format of the one read. Its first entry must be the module's
	// own class, so the types read from Engine.reflected may not come ahead of it.
	EXPECT_TRUE(std::getline(Manifest, Line) && Line == "class AProbe") << Line;
}

TEST_F(HeaderToolTest, GeneratedIncludeMustBeLast)
{
	const FToolResult Result = Run("Probe.h",
		"#pragma once\n#include \"Probe.generated.h\"\n#include \"CoreMinimal.h\"\nUCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n};\n");
	EXPECT_NE(Result.ExitCode, 0);
	EXPECT_NE(Result.Output.find(Where("Probe.h", 3)), std::string::npos) << Result.Output;
}
