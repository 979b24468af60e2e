#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "UObject/Interface.h"
#include "ContentFixtures.generated.h"

class UProgressBar;
class UTextBlock;

UENUM(BlueprintType)
enum class EContentMood : uint8
{
	Calm,
	Angry,
	Asleep
};

// A default subobject whose values Blueprint defaults reach through their owner.
UCLASS()
class UContentStats : public UActorComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	float MaxHealth = 100.f;

	UPROPERTY(EditAnywhere)
	int32 Lives = 3;

	UFUNCTION(BlueprintCallable)
	int32 GetLives() const { return Lives; }
};

UINTERFACE(MinimalAPI)
class UContentUsable : public UInterface
{
	GENERATED_BODY()
};

class IContentUsable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent)
	void Use();
};

// An actor for Blueprints and levels of the loader's tests: members of each write rule, events of both
// kinds, and functions that record their calls.
UCLASS(Blueprintable)
class AContentGadget : public AActor
{
	GENERATED_BODY()

public:
	AContentGadget();

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UContentStats* Stats = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Score = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EContentMood Mood = EContentMood::Calm;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAwake = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Label;

	UPROPERTY(EditDefaultsOnly)
	int32 DefaultsOnly = 0;

	UPROPERTY(EditInstanceOnly)
	int32 InstanceOnly = 0;

	UPROPERTY(VisibleAnywhere)
	int32 Visible = 0;

	UPROPERTY(EditAnywhere)
	int32 Hidden = 0;

	UPROPERTY(EditInstanceOnly)
	AActor* Partner = nullptr;

	UPROPERTY(EditInstanceOnly)
	TArray<AContentGadget*> PatrolPoints;

	UPROPERTY(EditAnywhere)
	TArray<FVector> Offsets;

	UFUNCTION(BlueprintCallable)
	void AddScore(int32 Amount, EContentMood NewMood);

	UFUNCTION()
	void NotCallable();

	UFUNCTION(BlueprintNativeEvent)
	void Poke();

	UFUNCTION(BlueprintImplementableEvent)
	void Wake(float Strength);

	UFUNCTION(BlueprintNativeEvent)
	int32 Count();

	UFUNCTION(BlueprintCallable)
	void AttackEnd();

	UFUNCTION(BlueprintCallable)
	void SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType);

	// "AddScore(2)", "Poke", "AttackEnd@0.500": what was called, in order.
	TArray<FString> Calls;
};

// A weapon that a character holds through an object property: content reaches its box through the holder.
UCLASS()
class AContentWeapon : public AActor
{
	GENERATED_BODY()

public:
	AContentWeapon();

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* WeaponBox = nullptr;
};

// A character that montages from content play on; its notify functions record the world time. Its boxes
// start without collision.
UCLASS()
class AContentCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AContentCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable)
	void AttackEnd();

	UFUNCTION(BlueprintCallable)
	void SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType);

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* KickBox = nullptr;

	UPROPERTY(EditInstanceOnly)
	AContentWeapon* EquippedWeapon = nullptr;

	UPROPERTY(EditAnywhere)
	int32 Combo = 0;

	TArray<FString> Calls;
};

// The native side of the loader's test layouts: members that the layouts' widgets of the same names fill.
UCLASS()
class UContentGauge : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UProgressBar* Fill = nullptr;

	UPROPERTY()
	UTextBlock* Caption = nullptr;

	UPROPERTY(EditAnywhere)
	int32 Ticks = 0;
};
