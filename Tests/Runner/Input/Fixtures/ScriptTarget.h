#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ScriptTarget.generated.h"

UENUM()
enum class EScriptTargetState : uint8
{
	Standing,
	Broken
};

// Something the script pawn's jump strikes: it counts the hits and is destroyed at HitsToBreak (0: never).
UCLASS()
class AScriptTarget : public AActor
{
	GENERATED_BODY()

public:
	AScriptTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere)
	int32 HitsToBreak = 0;
	UPROPERTY(VisibleAnywhere)
	int32 Hits = 0;
	UPROPERTY(VisibleAnywhere)
	bool bStruck = false;
	UPROPERTY(VisibleAnywhere)
	EScriptTargetState State = EScriptTargetState::Standing;

	void TakeHit();
};
