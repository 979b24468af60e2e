// The generated code of representative headers, compared with checked-in files as a compiler's output is.
// MOSSGRAVE_UPDATE_GOLDEN=1 writes the expected files instead of comparing (see Platform/README.md).
#include "Checker.h"
#include "Diagnostics.h"
#include "ParameterStorage.h"
#include "Parser.h"
#include "ReflectedTypes.h"
#include "Writer.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	const std::filesystem::path GoldenDir = GOLDEN_DIR;
	// The suite parses this list once and also takes its test parameters from it, so a header
	// added here gets a test of its own.
	const char* const GoldenHeaders[] = {"GoldenTypes.h", "GoldenProperties.h", "GoldenEvents.h", "GoldenInterface.h"};

	std::string ReadText(const std::filesystem::path& Path)
	{
		// Binary mode keeps line endings as they are, so the comparison is byte for byte.
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		return Buffer.str();
	}

	std::vector<std::string> Lines(const std::string& Text)
	{
		std::vector<std::string> Out;
		std::istringstream Stream(Text);
		for (std::string Line; std::getline(Stream, Line);)
		{
			Out.push_back(Line);
		}
		return Out;
	}

	// A unified diff of the two texts (longest common subsequence), with two lines of context.
	std::string Diff(const std::string& Expected, const std::string& Actual)
	{
		const std::vector<std::string> A = Lines(Expected);
		const std::vector<std::string> B = Lines(Actual);
		std::vector<std::vector<int>> Common(A.size() + 1, std::vector<int>(B.size() + 1, 0));
		for (size_t I = A.size(); I-- > 0;)
		{
			for (size_t J = B.size(); J-- > 0;)
			{
				Common[I][J] = A[I] == B[J] ? Common[I + 1][J + 1] + 1 : std::max(Common[I + 1][J], Common[I][J + 1]);
			}
		}
		std::vector<std::string> Edits;
		size_t I = 0;
		size_t J = 0;
		while (I < A.size() || J < B.size())
		{
			if (I < A.size() && J < B.size() && A[I] == B[J])
			{
				Edits.push_back("  " + A[I++]);
				++J;
			}
			else if (J < B.size() && (I == A.size() || Common[I][J + 1] > Common[I + 1][J]))
			{
				Edits.push_back("+ " + B[J++]);
			}
			else
			{
				Edits.push_back("- " + A[I++]);
			}
		}
		std::string Out;
		for (size_t Index = 0; Index < Edits.size(); ++Index)
		{
			bool bNearChange = false;
			// The window runs from two edits before to two after, cut off at both ends; the test
			// on Index keeps the unsigned subtraction from wrapping.
			for (size_t Near = Index >= 2 ? Index - 2 : 0; Near < std::min(Edits.size(), Index + 3); ++Near)
			{
				bNearChange |= Edits[Near][0] != ' ';
			}
			if (bNearChange)
			{
				Out += Edits[Index] + "\n";
			}
			else if (!Out.empty() && Out.compare(Out.size() - 4, 4, "...\n") != 0)
			{
				Out += "...\n";
			}
		}
		return Out;
	}

	class GoldenTest : public ::testing::TestWithParam<const char*>
	{
	protected:
		// Parses and checks the headers once for the whole suite. Every header is added to
		// AllTypes before the first is resolved, so a header may use types of one later in the
		// list.
		static void SetUpTestSuite()
		{
			Diagnostics = new FDiagnostics();
			Headers = new std::vector<FHeaderDecl>();
			FReflectedTypes* AllTypes = new FReflectedTypes();
			AllTypes->AddBuiltIns();
			std::string Problem;
			AllTypes->ReadManifest((GoldenDir / "Engine.reflected").string(), Problem);
			for (const char* Name : GoldenHeaders)
			{
				Headers->push_back(ParseHeader(Name, ReadText(GoldenDir / Name), *Diagnostics));
				AllTypes->AddHeader(Headers->back());
			}
			for (FHeaderDecl& Header : *Headers)
			{
				ResolveParameterStorage(Header, *AllTypes);
				CheckHeader(Header, *AllTypes, *Diagnostics);
			}
			delete AllTypes;
		}
		static void TearDownTestSuite()
		{
			delete Diagnostics;
			delete Headers;
		}

		// The reference points into the suite's vector and is valid until TearDownTestSuite.
		static const FHeaderDecl& Find(const std::string& Name)
		{
			for (const FHeaderDecl& Header : *Headers)
			{
				if (Header.Path == Name)
				{
					return Header;
				}
			}
			throw std::runtime_error("no golden header " + Name);
		}

		static void Compare(const std::string& FileName, const std::string& Actual)
		{
			const std::filesystem::path Expected = GoldenDir / "Expected" / FileName;
			if (std::getenv("MOSSGRAVE_UPDATE_GOLDEN"))
			{
				std::ofstream(Expected, std::ios::binary) << Actual;
				return;
			}
			// A failed ASSERT returns from Compare only, so the test still goes on to compare its
			// second file.
			ASSERT_TRUE(std::filesystem::exists(Expected)) << Expected << " is missing; regenerate with MOSSGRAVE_UPDATE_GOLDEN=1";
			const std::string Text = ReadText(Expected);
			// Comparing inside EXPECT_TRUE keeps gtest from printing both whole texts; the diff is
			// worked out only on failure.
			EXPECT_TRUE(Text == Actual) << FileName << " differs from " << Expected << " (- expected, + generated):\n" << Diff(Text, Actual);
		}

		static FDiagnostics* Diagnostics;
		static std::vector<FHeaderDecl>* Headers;
	};

	FDiagnostics* GoldenTest::Diagnostics = nullptr;
	std::vector<FHeaderDecl>* GoldenTest::Headers = nullptr;
}

TEST_P(GoldenTest, GeneratedFilesMatch)
{
	std::ostringstream Reported;
	Diagnostics->Print(Reported);
	// The diagnostics are shared, so an error in one golden header fails the test of each of them.
	ASSERT_FALSE(Diagnostics->HasErrors()) << Reported.str();
	const std::string Name = GetParam();
	// Drops ".h": "GoldenTypes.h" gives "GoldenTypes", hence GoldenTypes.generated.h and the id
	// FID_Golden_GoldenTypes_h.
	const std::string Stem = Name.substr(0, Name.size() - 2);
	const FGeneratedFiles Files = WriteGenerated(Find(Name), FModuleInfo{"Golden", "/Script/Golden", "GOLDEN_API"}, Name, "FID_Golden_" + Stem + "_h");
	Compare(Stem + ".generated.h", Files.Header);
	Compare(Stem + ".gen.cpp", Files.Source);
}

// gtest test names may not contain a dot, so the extension is cut off.
INSTANTIATE_TEST_SUITE_P(Golden, GoldenTest, ::testing::ValuesIn(GoldenHeaders),
	[](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param).substr(0, std::string(Info.param).size() - 2); });

TEST(GoldenDiff, ShowsChangedLinesWithContext)
{
	// The edits are a, b, c, -d, +D, e, f, g. Two lines around the changes keep b to f; a is
	// dropped silently and g becomes the closing "...".
	const std::string Shown = Diff("a\nb\nc\nd\ne\nf\ng\n", "a\nb\nc\nD\ne\nf\ng\n");
	EXPECT_EQ(Shown, "  b\n  c\n- d\n+ D\n  e\n  f\n...\n");
}
