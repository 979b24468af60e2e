#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/HitResult.h"
#include "DelegateListener.generated.h"

class AActor;
class UPrimitiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FListenerOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor,
	UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_DELEGATE_TwoParams(FListenerScoreSignature, int32, Points, FString&, Verdict);

// Listens on delegates of every kind and records what reaches it.
UCLASS(Blueprintable)
class UDelegateListener : public UObject
{
	GENERATED_BODY()

public:
	void Ping(int32 Amount) { Received += Amount; }
	void PingConst(int32) const { ++ConstCalls; }

	UFUNCTION()
	void HandleOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
		bool bFromSweep, const FHitResult& SweepResult);

	// No native body: a Blueprint class of the listener gives it one.
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
		bool bFromSweep, const FHitResult& SweepResult);

	// The overlap's shape but a float where the body index goes.
	UFUNCTION()
	void HandleMismatchedOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		float OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void Score(int32 Points, FString& Verdict);

	// Not reflected: binding it by name fails.
	void Unreflected(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

	UPROPERTY(BlueprintAssignable)
	FListenerOverlapSignature OnOverlap;

	UPROPERTY()
	FListenerScoreSignature OnScore;

	int32 Received = 0;
	mutable int32 ConstCalls = 0;
	TArray<FString> Overlaps;
	// Runs inside HandleOverlap, to change the delegate mid-broadcast.
	TFunction<void()> DuringOverlap;
};
