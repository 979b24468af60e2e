/*
 * Declares the reflected types that the property import tests write into. The defaults matter,
 * since the tests compare exported text with them to see whether a write took place. The
 * specifiers matter too, because they decide which contexts may write a member.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Engine/CollisionTypes.h"
#include "Sound/SoundBase.h"
#include "Templates/SubclassOf.h"
#include "ImportAttributes.h"
#include "ImportWeapon.h"
#include "ImportTarget.generated.h"

// The gap makes values differ from positions: Crouching is 4 and Prone is 5. Imports name a value
// and do not give its number.
UENUM(BlueprintType)
enum class EImportStance : uint8
{
	Standing,
	Crouching = 4,
	Prone
};

USTRUCT(BlueprintType)
struct FImportTrace
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FVector Extent;

	UPROPERTY(EditAnywhere)
	float Length = 10.f;

	// Has no Edit specifier, so a write to it is refused even though the struct around it may be
	// edited.
	UPROPERTY()
	int32 Hidden = 0;
};

// An actor with a member of every kind content writes.
UCLASS()
class AImportTarget : public AActor
{
	GENERATED_BODY()

public:
	AImportTarget();

	UPROPERTY(EditAnywhere)
	bool bArmed = false;

	UPROPERTY(EditAnywhere)
	int8 Tiny = 0;

	UPROPERTY(EditAnywhere)
	int16 Small = 0;

	UPROPERTY(EditAnywhere)
	int32 Count = 0;

	UPROPERTY(EditAnywhere)
	int64 Big = 0;

	UPROPERTY(EditAnywhere)
	uint8 Byte = 0;

	UPROPERTY(EditAnywhere)
	uint16 Word = 0;

	UPROPERTY(EditAnywhere)
	uint32 Mask = 0;

	UPROPERTY(EditAnywhere)
	uint64 Huge = 0;

	UPROPERTY(EditAnywhere)
	float Speed = 0.f;

	UPROPERTY(EditAnywhere)
	double Precise = 0.0;

	UPROPERTY(EditAnywhere)
	FString Title;

	UPROPERTY(EditAnywhere)
	FName Tag;

	UPROPERTY(EditAnywhere)
	FText Caption;

	UPROPERTY(EditAnywhere)
	EImportStance Stance = EImportStance::Standing;

	// An enum held as a byte in the older namespaced form, whose values are written like those of
	// an enum class.
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionEnabled::Type> Collision = ECollisionEnabled::NoCollision;

	UPROPERTY(EditAnywhere)
	FVector BoxTraceExtent;

	UPROPERTY(EditAnywhere)
	FRotator Facing;

	UPROPERTY(EditAnywhere)
	FImportTrace Trace;

	UPROPERTY(EditAnywhere)
	USoundBase* HitSound = nullptr;

	// Accepts an object of any class, and so a class as well.
	UPROPERTY(EditAnywhere)
	UObject* Anything = nullptr;

	UPROPERTY(EditAnywhere)
	TSubclassOf<AImportWeapon> WeaponClass;

	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<AImportWeapon>> WeaponClasses;

	UPROPERTY(EditAnywhere)
	TArray<int32> Scores;

	// Made by the constructor and owned by this actor. The reference cannot be replaced, but
	// fields can be written into the object.
	UPROPERTY(VisibleAnywhere)
	UImportAttributes* Attributes = nullptr;

	// Editable but never owned: it is null or points at another actor's subobject, and takes no
	// fields.
	UPROPERTY(EditAnywhere)
	UImportAttributes* Borrowed = nullptr;

	// The const reference is an input. OutNote, a plain reference, is an output, as is the return
	// value.
	UFUNCTION(BlueprintCallable)
	int32 Configure(int32 Amount, const FVector& Direction, EImportStance NewStance, FString& OutNote);
};

// One member per specifier, for the write rule.
UCLASS()
class AImportSpecifiers : public AActor
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 EditAnywhereValue = 0;

	UPROPERTY(EditDefaultsOnly)
	int32 EditDefaultsOnlyValue = 0;

	UPROPERTY(EditInstanceOnly)
	int32 EditInstanceOnlyValue = 0;

	UPROPERTY(VisibleAnywhere)
	int32 VisibleAnywhereValue = 0;

	UPROPERTY(VisibleDefaultsOnly)
	int32 VisibleDefaultsOnlyValue = 0;

	UPROPERTY(VisibleInstanceOnly)
	int32 VisibleInstanceOnlyValue = 0;

	UPROPERTY(BlueprintReadWrite)
	int32 BlueprintReadWriteValue = 0;

	UPROPERTY(BlueprintReadOnly)
	int32 BlueprintReadOnlyValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	int32 EditAnywhereReadOnlyValue = 0;

	UPROPERTY()
	int32 PlainValue = 0;
};
