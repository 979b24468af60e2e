// Packages loaded from a content file's text in memory, and unmounted again with everything they made.
#include "ContentFixtures.h"
#include "ContentRegistry.h"
#include "ContentTestSupport.h"
#include "CorePrinters.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <string>

namespace
{
	// The three constants must stay in step: the class path is the package path, then the asset
	// name with the suffix _C. The file name is only a label, since the text comes from memory,
	// and it is what GetFilename and the errors report.
	const TCHAR* const GadgetPath = TEXT("/Game/Generated/BP_TextGadget");
	const TCHAR* const GadgetClassPath = TEXT("/Game/Generated/BP_TextGadget.BP_TextGadget_C");
	const TCHAR* const GadgetFile = TEXT("Generated/BP_TextGadget.json");

	// Builds a Blueprint whose one default is the score: GadgetText(11) ends in "Score": 11 } }.
	std::string GadgetText(int32 Score)
	{
		return R"({ "kind": "Blueprint", "version": 1, "parent": "/Script/ContentTests.ContentGadget", "defaults": { "Score": )" +
			std::to_string(Score) + " } }";
	}
}

TEST(InMemoryContent, ATextLoadsAsAPackageAndUnmountsWithEverythingItMade)
{
	FContentLoader& Loader = FContentLoader::Get();
	// Two rounds with different scores under one path: reading 12 in the second proves that the
	// class of the first, with 11, was not found again.
	for (const int32 Score : {11, 12})
	{
		TArray<FContentError> Errors;
		ASSERT_NE(Loader.LoadPackageFromText(GadgetPath, GadgetFile, GadgetText(Score), Errors), nullptr) << "score " << Score;
		EXPECT_EQ(Errors, TArray<FContentError>());
		EXPECT_EQ(Loader.GetFilename(GadgetPath), FString(GadgetFile));
		UClass* Class = LoadClass<AContentGadget>(nullptr, GadgetClassPath, nullptr, LOAD_NoWarn);
		ASSERT_NE(Class, nullptr);
		EXPECT_EQ(Class->GetDefaultObject<AContentGadget>()->Score, Score);

		EXPECT_TRUE(Loader.Unmount(GadgetPath));
		EXPECT_FALSE(FContentRegistry::Get().IsRegistered(GadgetPath));
		EXPECT_TRUE(Loader.GetFilename(GadgetPath).IsEmpty());
		EXPECT_FALSE(IsAnythingOfPackageInMemory(GadgetPath));
		// Asking by class path must not bring the package back once it is unmounted.
		EXPECT_EQ(LoadClass<AContentGadget>(nullptr, GadgetClassPath, nullptr, LOAD_NoWarn), nullptr);
	}
	EXPECT_FALSE(Loader.Unmount(GadgetPath)) << "unmounted already";
}

TEST(InMemoryContent, AFailedTextLoadNamesItsFileLeavesNothingAndUnmountsWithItsErrors)
{
	FContentLoader& Loader = FContentLoader::Get();
	TArray<FContentError> Errors;
	EXPECT_EQ(Loader.LoadPackageFromText(GadgetPath, GadgetFile, R"({ "kind": "Blueprint", "version": 1, "parent": "/Script/ContentTests.Nope" })", Errors),
		nullptr);
	const TArray<FContentError> Expected{{GadgetFile, TEXT("/parent"), TEXT("no such class: '/Script/ContentTests.Nope'")}};
	EXPECT_EQ(Errors, Expected);
	EXPECT_TRUE(FContentRegistry::Get().HasFailed(GadgetPath));
	EXPECT_FALSE(IsAnythingOfPackageInMemory(GadgetPath));
	// A failed package stays registered, as failed and with its errors, until Unmount forgets
	// both. Hence the same lookups are made on either side of that call.
	ASSERT_NE(Loader.FindLoadErrors(GadgetPath), nullptr);

	EXPECT_TRUE(Loader.Unmount(GadgetPath));
	EXPECT_EQ(Loader.FindLoadErrors(GadgetPath), nullptr);
	EXPECT_FALSE(FContentRegistry::Get().IsRegistered(GadgetPath));
}

TEST(InMemoryContent, APackageMountedFromAFileIsNotReplacedByAText)
{
	TArray<FContentError> Errors;
	// Needs S_Ping to be mounted from the test folder already. The text given is a valid
	// Blueprint, so the taken path is the only reason to refuse it.
	EXPECT_EQ(FContentLoader::Get().LoadPackageFromText(TEXT("/Game/Good/S_Ping"), TEXT("S_Ping.json"), GadgetText(1), Errors), nullptr);
	const TArray<FContentError> Expected{{TEXT("S_Ping.json"), TEXT(""),
		TEXT("the package '/Game/Good/S_Ping' is mounted already from '") + (TestContentFolder() / TEXT("Good/S_Ping.json")) + TEXT("'")}};
	EXPECT_EQ(Errors, Expected);
	EXPECT_EQ(FContentLoader::Get().GetFilename(TEXT("/Game/Good/S_Ping")), TestContentFolder() / TEXT("Good/S_Ping.json"));
	Errors.Empty();
	// The refused text must not have marked the package as failed: it still loads from its own
	// file.
	EXPECT_NE(FContentLoader::Get().LoadPackage(TEXT("/Game/Good/S_Ping"), Errors), nullptr);
	EXPECT_EQ(Errors, TArray<FContentError>());
}
