#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "DefaultPawn.generated.h"

// The pawn a game mode spawns when the game names no other: a bare place in the world.
UCLASS(config = Game, Blueprintable, BlueprintType)
class ENGINE_API ADefaultPawn : public APawn
{
	GENERATED_BODY()

public:
	ADefaultPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine's default pawn has a collision sphere here; collision shapes are the primitive
	// components', so this root only places the pawn.
	UPROPERTY(VisibleAnywhere, Category = DefaultPawn)
	USceneComponent* SceneRoot = nullptr;
};
