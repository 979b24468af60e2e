#include "CoreMinimal.h"
#include <gtest/gtest.h>

THIRD_PARTY_INCLUDES_START
#include "ThirdParty/FakeVendorLibrary.h"
THIRD_PARTY_INCLUDES_END

// A second region in the same file hides and restores them again.
THIRD_PARTY_INCLUDES_START
#if defined(TEXT) || defined(check)
#error "the second region must hide the macros too"
#endif
THIRD_PARTY_INCLUDES_END

TEST(ThirdPartyIncludes, TheEnginesMacrosComeBackAfterTheForeignHeader)
{
	EXPECT_EQ(FString(TEXT("wide")), FString(L"wide")) << "TEXT makes a wide literal again";
	check(true);
	verify(true);
	checkf(true, TEXT("never shown"));
	EXPECT_TRUE(ensure(true));
	EXPECT_TRUE(ensureMsgf(true, TEXT("never shown")));
}

TEST(ThirdPartyIncludes, TheForeignHeadersOwnNamesStayUsable)
{
	FakeVendor::FOptions Options;
	// Parentheses keep the engine's check macro from expanding the vendor's member.
	(Options.check)(3);
	EXPECT_EQ(Options.Count, 3);
	EXPECT_STREQ((FakeVendor::TEXT)("narrow"), "narrow");
	EXPECT_EQ(FakeVendor::Narrow(7, 0), 7);
}

TEST(ThirdPartyIncludesDeathTest, CheckStillStopsTheGame)
{
	EXPECT_DEATH(check(1 + 1 == 3), "Assertion failed: 1 \\+ 1 == 3");
}
