#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "PawnSensingComponent.generated.h"

class AController;
class APawn;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FSeePawnDelegate, APawn*, Pawn);

// A pawn seen at the sensor's last look, named for the event log's record when it is lost, gone or not.
struct FPawnInSight
{
	TWeakObjectPtr<APawn> Pawn;
	FString Name;
};

// Sight for an AI: every SensingInterval it looks for pawns within SightRadius of its owner's eyes and
// within PeripheralVisionAngle of where the owner faces, with nothing blocking Visibility between, and
// reports each one seen through OnSeePawn. Its owner is a pawn, or a controller looking through its pawn;
// sight needs that pawn's controller, whose line-of-sight test it is.
UCLASS(ClassGroup = AI, BlueprintType, Blueprintable, config = Game)
class AIMODULE_API UPawnSensingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPawnSensingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable)
	FSeePawnDelegate OnSeePawn;

	// How far the owner sees, inclusive.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
	float SightRadius = 5000.f;

	// Seconds between looks; 0 or less: none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
	float SensingInterval = 0.5f;

	// Only pawns that players control are seen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
	bool bOnlySensePlayers = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
	bool bSeePawns = true;

	// Degrees either side of the facing direction; the cosine is kept with it.
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	virtual void SetPeripheralVisionAngle(const float NewPeripheralVisionAngle);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	float GetPeripheralVisionAngle() const { return PeripheralVisionAngle; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	float GetPeripheralVisionCosine() const { return PeripheralVisionCosine; }

	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	virtual void SetSensingUpdatesEnabled(const bool bEnabled);
	// A new interval; the next look comes that long from now.
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	virtual void SetSensingInterval(const float NewSensingInterval);

	// Within the radius and the angle of the sensor's view (no line of sight asked).
	virtual bool CouldSeePawn(const APawn* Other, bool bMaySkipChecks = false) const;
	// The sensor's controller's line of sight to the actor.
	virtual bool HasLineOfSightTo(const AActor* Other) const;

	// The actor that looks: the owner, or the owner's pawn when the owner is a controller.
	AActor* GetSensorActor() const;
	AController* GetSensorController() const;
	FVector GetSensorLocation() const;
	FRotator GetSensorRotation() const;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

protected:
	virtual void UpdateAISensing();
	virtual bool ShouldCheckVisibilityOf(const APawn* Pawn) const;

	UPROPERTY(EditAnywhere, Category = AI)
	float PeripheralVisionAngle = 90.f;

	UPROPERTY()
	float PeripheralVisionCosine = 0.f;

	UPROPERTY(EditAnywhere, Category = AI)
	bool bEnableSensingUpdates = true;

private:
	void OnTimer();
	void SetTimer(float TimeInterval);
	// The event log's "See" and "Lose sight of": changes between looks, so a pawn standing in sight costs nothing.
	void RecordSight(const TArray<APawn*>& SeenNow);

	// Kept only while the world records.
	TArray<FPawnInSight> PawnsInSight;

	FTimerHandle TimerHandle_OnTimer;
};
