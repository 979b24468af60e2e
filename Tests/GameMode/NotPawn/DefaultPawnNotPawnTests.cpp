// A Blueprint at the asset path that is no pawn class leaves the engine's default pawn.
#include "Game/MossgraveGameMode.h"
#include "GameFramework/DefaultPawn.h"
#include "GameModeTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	FContentPackageRegistrant ActorBlueprint(DefaultPawnAssetPath, BlueprintLoader(&AActor::StaticClass));
}

TEST(GameModeDefaultPawn, BlueprintThatIsNoPawn)
{
	ASSERT_NE(FindObject<UClass>(nullptr, TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter.BP_BackviewCharacter_C")), nullptr);
	AMossgraveGameMode* Defaults = AMossgraveGameMode::StaticClass()->GetDefaultObject<AMossgraveGameMode>();
	EXPECT_EQ(*Defaults->DefaultPawnClass, ADefaultPawn::StaticClass());
	EXPECT_EQ(*NewObject<AMossgraveGameMode>()->DefaultPawnClass, ADefaultPawn::StaticClass());
}
