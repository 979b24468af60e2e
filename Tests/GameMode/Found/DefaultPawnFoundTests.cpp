// A pawn Blueprint at the asset path becomes the default pawn class.
#include "Game/MossgraveGameMode.h"
#include "GameFramework/DefaultPawn.h"
#include "GameModeTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// Both objects are built during static initialisation, before the test body runs, so the
	// package is registered and the log attached ahead of the test's first lookup.
	FContentPackageRegistrant PawnBlueprint(DefaultPawnAssetPath, BlueprintLoader(&ADefaultPawn::StaticClass));
	FPawnLookupLog Log;
}

TEST(GameModeDefaultPawn, BlueprintPawnAtTheAssetPath)
{
	UClass* Found = FindObject<UClass>(nullptr, TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter.BP_BackviewCharacter_C"));
	ASSERT_NE(Found, nullptr);
	AMossgraveGameMode* Defaults = AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>();
	EXPECT_EQ(*Defaults->DefaultPawnClass, Found);
	EXPECT_EQ(*NewObject<AMossgraveGameMode>()->DefaultPawnClass, Found);
	// gtest evaluates the streamed text only on failure, so Lines[0] is read only when a line
	// exists.
	EXPECT_TRUE(Log.Lines.IsEmpty()) << *Log.Lines[0];
}
