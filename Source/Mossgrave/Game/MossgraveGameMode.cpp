#include "Game/MossgraveGameMode.h"
#include "GameFramework/Pawn.h"
#include "UObject/ConstructorHelpers.h"

AMossgraveGameMode::AMossgraveGameMode()
	: Super(FObjectInitializer::Get())
{
	// Looked up once per process; every later game mode takes what the first found.
	static ConstructorHelpers::FClassFinder<APawn> PlayerPawnBPClass(TEXT("/Game/Backview/Blueprints/BP_BackviewCharacter"));
	if (PlayerPawnBPClass.Class != nullptr)
	{
		DefaultPawnClass = PlayerPawnBPClass.Class;
	}
}
