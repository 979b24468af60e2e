/*
 * Golden input that runs the generator through its property kinds and several function shapes. The
 * types come from the golden types header, the engine and a class defined at the end of this one.
 * Its members are meant to be parsed and written out, not used, so a change to a name, specifier
 * or default here can change the expected generated files, which then have to be written again.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GoldenTypes.h"
#include "GoldenProperties.generated.h"

// Asset, AssetClass and Assets name this class before its definition below.
class UGoldenAsset;

// One member of every property kind the reflection holds.
UCLASS(Blueprintable, meta = (DisplayName = "Golden Properties"))
class GOLDEN_API AGoldenProperties : public AActor
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Kinds|Plain")
	bool bFlag = false;
	UPROPERTY(EditAnywhere)
	int8 Small = 0;
	UPROPERTY(EditAnywhere)
	int16 Medium = 0;
	UPROPERTY(EditAnywhere)
	int32 Count = 0;
	UPROPERTY(EditAnywhere)
	int64 Big = 0;
	UPROPERTY(EditAnywhere)
	uint8 Byte = 0;
	UPROPERTY(EditAnywhere)
	uint16 Word = 0;
	UPROPERTY(EditAnywhere)
	uint32 DoubleWord = 0;
	UPROPERTY(EditAnywhere)
	uint64 QuadWord = 0;
	// Mixes the spellings a metadata value may have: a bare signed number, a quoted number and a
	// bare word.
	UPROPERTY(EditAnywhere, meta = (ClampMin = -1, UIMin = "0.5", Units = cm))
	float Speed = 1.f;
	UPROPERTY(EditAnywhere)
	double Precise = 0.0;
	UPROPERTY(VisibleAnywhere)
	FString Label;
	UPROPERTY(EditDefaultsOnly)
	FName Tag;
	UPROPERTY(EditInstanceOnly)
	FText Title;
	UPROPERTY(EditAnywhere)
	EGoldenMode Mode = EGoldenMode::Idle;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EGoldenLegacy::Type> Legacy;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EGoldenPlain> Plain;
	UPROPERTY(EditAnywhere)
	FGoldenPoint Point;
	UPROPERTY(EditAnywhere)
	FVector Offset;
	UPROPERTY(EditAnywhere, meta = (AllowedClasses = "/Script/Golden.GoldenAsset"))
	UGoldenAsset* Asset = nullptr;
	UPROPERTY(EditAnywhere)
	TObjectPtr<AActor> Target;
	UPROPERTY(Transient)
	TWeakObjectPtr<AActor> Watched;
	UPROPERTY(EditAnywhere)
	TSubclassOf<class UGoldenAsset> AssetClass;
	UPROPERTY(EditAnywhere)
	TArray<int32> Numbers;
	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<UGoldenAsset>> Assets;
	UPROPERTY(BlueprintAssignable)
	FOnGoldenChanged OnChanged;
	UPROPERTY()
	FOnGoldenPicked OnPicked;

#if WITH_EDITORONLY_DATA
	// The two branches declare different members, so the generated code has to keep each under its
	// own condition.
	UPROPERTY(EditAnywhere)
	FString EditorNote;
#else
	UPROPERTY()
	int32 GameOnly = 0;
#endif

#pragma region Callables
	// Covers an argument by value, one by const reference and a non-const reference, which
	// reflection treats as an output.
	UFUNCTION(BlueprintCallable, Category = "Kinds")
	int32 Sum(int32 Left, const TArray<int32>& Values, FVector& OutCentre) const;
#pragma endregion

	UFUNCTION(BlueprintPure)
	static FString Describe(EGoldenMode InMode);

	UFUNCTION(BlueprintCallable)
	void Aim(TObjectPtr<AActor> At, const TArray<TObjectPtr<UGoldenAsset>>& With);

	// Plain and namespaced enums are taken as they are and stored as bytes.
	UFUNCTION(BlueprintCallable)
	void Switch(EGoldenLegacy::Type InLegacy, EGoldenPlain InPlain, const EGoldenPlain& InPlainRef);

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = true))
	float Hidden = 0.f;
};

// Defined after the class that refers to it, so resolving a type must not depend on declaration
// order.
UCLASS(EditInlineNew)
class GOLDEN_API UGoldenAsset : public UObject
{
	GENERATED_BODY()
};
