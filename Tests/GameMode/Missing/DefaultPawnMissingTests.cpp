// No class at the asset path: the engine's default pawn, one message of the class finder, and the lookup is
// not repeated for later game modes even once the class exists.
#include "Game/MossgraveGameMode.h"
#include "GameFramework/DefaultPawn.h"
#include "GameModeTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	FPawnLookupLog Log;
}

TEST(GameModeDefaultPawn, NothingAtTheAssetPath)
{
	AMossgraveGameMode* Defaults = AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>();
	EXPECT_EQ(*Defaults->DefaultPawnClass, ADefaultPawn::StaticClass());
	ASSERT_EQ(Log.Lines.Num(), 1);

	ASSERT_TRUE(FContentRegistry::Get().RegisterPackage(DefaultPawnAssetPath, BlueprintLoader(&ADefaultPawn::StaticClass)));
	AMossgraveGameMode* Later = NewObject<AMossgraveGameMode>();
	EXPECT_EQ(*Later->DefaultPawnClass, ADefaultPawn::StaticClass());
	EXPECT_EQ(Log.Lines.Num(), 1);
	EXPECT_FALSE(FContentRegistry::Get().IsLoaded(DefaultPawnAssetPath));
}
