/*
 * Looks up a pawn class in content while the game mode is being constructed, and counts the
 * constructions.
 */
#include "StartupFixtures.h"
#include "GameFramework/Pawn.h"
#include "UObject/ConstructorHelpers.h"

int32 AStartupGameMode::Constructions = 0;

AStartupGameMode::AStartupGameMode()
{
	++Constructions;
	// Being static, the finder searches at the first construction only; later objects reuse its
	// result.
	static ConstructorHelpers::FClassFinder<APawn> PawnClass(TEXT("/Game/EngineStartup/Blueprints/BP_StartupPawn"));
	if (PawnClass.Succeeded())
	{
		DefaultPawnClass = PawnClass.Class;
	}
}
