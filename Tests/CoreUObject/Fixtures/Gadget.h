/*
 * Declares an actor whose members vary in type and specifiers; the reflection tests compare its
 * own properties by index with a table, so their order and specifiers matter.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GadgetPart.h"
#include "Gadget.generated.h"

UENUM(BlueprintType)
enum class EGadgetMode : uint8
{
	Idle,
	Spinning = 3,
	// Takes the value after Spinning's explicit 3, so it is 4.
	Broken
};

// An actor with members of every reflected kind, two parts and functions of every kind.
UCLASS(Blueprintable, config = Game)
class AGadget : public AActor
{
	GENERATED_BODY()

public:
	AGadget();

	UPROPERTY(VisibleAnywhere)
	UGadgetPart* MainPart = nullptr;

	UPROPERTY(VisibleAnywhere)
	UGadgetPart* SparePart = nullptr;

	UPROPERTY(EditAnywhere)
	int32 Count = 2;

	UPROPERTY(EditDefaultsOnly)
	TArray<FName> Labels;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite)
	FVector Offset;

	UPROPERTY(EditAnywhere)
	EGadgetMode Mode = EGadgetMode::Idle;

	UPROPERTY(EditAnywhere)
	TSubclassOf<AActor> SpawnClass;

	UPROPERTY()
	AActor* Partner = nullptr;

	UFUNCTION(BlueprintCallable)
	int32 AddCount(int32 Delta);

	UFUNCTION(BlueprintNativeEvent)
	FString Describe(const FString& Prefix);

	UFUNCTION(BlueprintImplementableEvent)
	void OnPoked(float Strength);

	// Has no UPROPERTY, so it does not appear among the reflected properties.
	int32 NativeDescribeCalls = 0;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	double Secret = 0.5;
};
