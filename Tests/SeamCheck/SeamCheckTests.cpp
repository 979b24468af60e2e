/*
 * Runs the seam check over a small fixture tree and compares what it reports, text for text.
 * FixtureRules points CollectStandInNames and CheckModule at that tree, and Describe turns the
 * problems into short strings. The tests go from the collected names to the problems of a bad
 * header, the printed form, and rules that name unusable folders.
 */
#include "SeamCheck.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{
	const fs::path Fixture(SEAM_FIXTURE_DIR);

	FSeamRules FixtureRules()
	{
		return FSeamRules{Fixture / "BadModule", Fixture / "Engine", {Fixture / "Engine" / "Headless"}};
	}

	// Keeps only the last part of each path, so the expected strings hold wherever the fixture is
	// checked out.
	std::vector<std::string> Describe(const std::vector<FSeamProblem>& Problems)
	{
		std::vector<std::string> Lines;
		for (const FSeamProblem& Problem : Problems)
		{
			Lines.push_back(Problem.File.filename().string() + ":" + std::to_string(Problem.Line) + ": " + Problem.Reason);
		}
		return Lines;
	}
}

TEST(SeamCheck, StandInNamesAreWhatItsHeadersDefineAtNamespaceScope)
{
	std::vector<std::string> Names;
	for (const FStandInName& Name : CollectStandInNames(FixtureRules()))
	{
		Names.push_back(Name.Name);
		EXPECT_EQ(Name.Header.filename(), "TestDriver.h");
	}
	// Sorted so that the order of collection does not matter. Capitals sort before small letters,
	// which puts FTestDriver ahead of FindDriver.
	std::sort(Names.begin(), Names.end());
	// Not the forward-declared AActor and UWorld, nor members, nested types or template parameters.
	EXPECT_EQ(Names, (std::vector<std::string>{"EDriverMode", "FDriverConfig", "FTestDriver", "FindDriver", "HEADLESS_FRAMES_PER_SECOND",
						 "StepAllWorlds"}));
}

TEST(SeamCheck, ABadModuleHeaderIsReportedByFileLineAndReason)
{
	// Order counts here, as whole vectors are compared. The number is the line in BadItem.h, so
	// inserting a line there changes the entries below it.
	const std::vector<std::string> Expected{
		"BadItem.h:4: includes the stand-in-only header \"Headless/TestDriver.h\": the module may use only what the real engine has",
		"BadItem.h:5: includes \"Engine/NoSuchHeader.h\", which is neither a header of the module nor on the engine include paths",
		"BadItem.h:6: includes the stand-in-only header \"../../Engine/Headless/TestDriver.h\": the module may use only what the real engine has",
		"BadItem.h:7: includes \"vector\", which is neither a header of the module nor on the engine include paths",
		"BadItem.h:12: names FTestDriver, which only the stand-in declares (Headless/TestDriver.h)",
		"BadItem.h:13: names EDriverMode, which only the stand-in declares (Headless/TestDriver.h)",
		"BadItem.h:14: names StepAllWorlds, which only the stand-in declares (Headless/TestDriver.h)",
		"BadItem.h:15: names HEADLESS_FRAMES_PER_SECOND, which only the stand-in declares (Headless/TestDriver.h)",
	};
	EXPECT_EQ(Describe(CheckModule(FixtureRules())), Expected) << "and nothing of GoodItem.h: comments, strings and members";
}

TEST(SeamCheck, ProblemsPrintAsACompilerReportsThem)
{
	const FSeamProblem Problem{fs::path("Source/Mossgrave/Items/Item.h"), 7, "names FWorldDriver"};
	EXPECT_EQ(Problem.ToString(), "Source/Mossgrave/Items/Item.h:7: error: names FWorldDriver");
}

TEST(SeamCheck, RulesNamingMissingFoldersAreProblems)
{
	FSeamRules Rules = FixtureRules();
	// This folder exists but lies outside the engine tree; the next lies inside it but does not
	// exist. Both get the same reason.
	Rules.StandInOnlyFolders.push_back(Fixture / "BadModule");
	Rules.StandInOnlyFolders.push_back(Fixture / "Engine" / "NoSuchFolder");
	const std::vector<std::string> Problems = Describe(CheckModule(Rules));
	// Exactly two: with bad rules, the problems of BadItem.h are not listed as well. A folder has
	// no line, hence the 0.
	ASSERT_EQ(Problems.size(), 2u);
	EXPECT_EQ(Problems[0], "BadModule:0: the stand-in-only folder is not a folder of the engine include tree");
	EXPECT_EQ(Problems[1], "NoSuchFolder:0: the stand-in-only folder is not a folder of the engine include tree");

	// Starts from fresh rules, or the two bad folders would still be in the list.
	Rules = FixtureRules();
	Rules.ModuleRoot = Fixture / "NoSuchModule";
	EXPECT_EQ(Describe(CheckModule(Rules)), std::vector<std::string>{"NoSuchModule:0: the module folder does not exist"});
}
