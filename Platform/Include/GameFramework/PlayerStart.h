#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

class UCapsuleComponent;

// Where a level's players begin: the game mode spawns a player's pawn at a player start.
UCLASS(Blueprintable, ClassGroup = Common)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Picks this start for a player asking for the same tag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Object)
	FName PlayerStartTag;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

private:
	// The room a standing pawn needs; it places the start and collides with nothing.
	UPROPERTY(VisibleAnywhere, Category = Shape)
	UCapsuleComponent* CapsuleComponent = nullptr;
};
