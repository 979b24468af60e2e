// The header tool fails the build on markup it cannot honour, naming the file and line.
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
	struct FToolResult
	{
		int ExitCode = 0;
		std::string Output;
	};

	class HeaderToolTest : public ::testing::Test
	{
	protected:
		std::filesystem::path Dir;

		void SetUp() override
		{
			Dir = std::filesystem::temp_directory_path() /
				("mossgrave_header_tool_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
			std::filesystem::remove_all(Dir);
			std::filesystem::create_directories(Dir / "out");
		}
		void TearDown() override { std::filesystem::remove_all(Dir); }

		FToolResult Run(const std::string& FileName, const std::string& Source)
		{
			const std::filesystem::path Header = Dir / FileName;
			std::ofstream(Header) << Source;
			const std::string Command = std::string(HEADER_TOOL_PATH) + " --module Probe --package /Script/Probe --api PROBE_API --root " +
				Dir.string() + " --output " + (Dir / "out").string() + " " + Header.string() + " 2>&1";
			FToolResult Result;
			FILE* Pipe = popen(Command.c_str(), "r");
			char Buffer[512];
			while (Pipe && fgets(Buffer, sizeof(Buffer), Pipe))
			{
				Result.Output += Buffer;
			}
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
	const char* Label;
	std::string Body;
	int Line;
	const char* Message;

	friend void PrintTo(const FBadHeader& Header, std::ostream* Out) { *Out << Header.Label; }
};

class HeaderToolRejects : public HeaderToolTest, public ::testing::WithParamInterface<FBadHeader>
{
};

TEST_P(HeaderToolRejects, NamesFileAndLine)
{
	const FBadHeader& Case = GetParam();
	const FToolResult Result = Run("Probe.h", std::string(Prologue) + Case.Body);
	EXPECT_NE(Result.ExitCode, 0) << Result.Output;
	EXPECT_NE(Result.Output.find(Where("Probe.h", Case.Line)), std::string::npos) << Result.Output;
	EXPECT_NE(Result.Output.find(Case.Message), std::string::npos) << Result.Output;
	EXPECT_FALSE(std::filesystem::exists(Dir / "out" / "Probe.gen.cpp"));
}

INSTANTIATE_TEST_SUITE_P(Markup, HeaderToolRejects,
	::testing::Values(
		FBadHeader{"UnknownPropertySpecifier",
			"UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditSomewhere)\n\tfloat Speed;\n};\n", 8,
			"unknown UPROPERTY specifier 'EditSomewhere'"},
		FBadHeader{"UnclosedSpecifiers", "UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere\n\tfloat Speed;\n};\n",
			9, "expected ',' or ')'"},
		FBadHeader{"MissingGeneratedBody", "UCLASS()\nclass AProbe : public AActor\n{\n\tfloat Speed;\n};\n", 4, "has no GENERATED_BODY()"},
		FBadHeader{"BitField", "UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tuint8 bFlag : 1;\n};\n", 9,
			"bit-field"},
		FBadHeader{"VirtualEvent",
			"UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvirtual void Boom();\n};\n",
			9, "must not be virtual"},
		FBadHeader{"PrivateBlueprintVisible",
			"UCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n\tUPROPERTY(BlueprintReadOnly)\n\tfloat Secret;\n};\n", 8,
			"AllowPrivateAccess"},
		FBadHeader{"UnknownClassSpecifier", "UCLASS(Placeabel)\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n};\n", 4,
			"unknown UCLASS specifier 'Placeabel'"}),
	[](const ::testing::TestParamInfo<FBadHeader>& Info) { return std::string(Info.param.Label); });

TEST_F(HeaderToolTest, GeneratedIncludeMustBeLast)
{
	const FToolResult Result = Run("Probe.h",
		"#pragma once\n#include \"Probe.generated.h\"\n#include \"CoreMinimal.h\"\nUCLASS()\nclass AProbe : public AActor\n{\n\tGENERATED_BODY()\n};\n");
	EXPECT_NE(Result.ExitCode, 0);
	EXPECT_NE(Result.Output.find(Where("Probe.h", 3)), std::string::npos) << Result.Output;
}
