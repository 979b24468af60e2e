/*
 * Gives the reflection tests an object with conditional members, two names in one declaration,
 * unquoted metadata and enum parameters. Echo and Retune are called through event wrappers, which
 * reach the _Implementation bodies unless a Blueprint class overrides the event. What those bodies
 * and SetCollision do is left in plain fields for the tests to read back.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/CollisionTypes.h"
#include "ReflectionProbe.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnProbeChanged, int32, Value, const FString&, Reason);

// Markup the header tool used to lose or misread, compiled and registered for real.
UCLASS()
class UReflectionProbe : public UObject
{
	GENERATED_BODY()

public:
#if WITH_EDITORONLY_DATA
	UPROPERTY(EditAnywhere)
	FString EditorNote;
#else
	UPROPERTY(EditAnywhere)
	int32 GameOnly = 0;
#endif

	// One declaration has to yield two int32 properties, each with its own offset.
	UPROPERTY(EditAnywhere)
	int32 First, Second = 2;

	UPROPERTY(EditAnywhere, meta = (ClampMin = -1, AllowedPath = /Game/Probes/Probe.Probe))
	float Speed = 0.f;

	UPROPERTY()
	TObjectPtr<UReflectionProbe> Next;

#pragma GCC diagnostic push
	UFUNCTION(BlueprintCallable)
	int32 Twice(int32 Value) const { return Value * 2; }

	UFUNCTION(BlueprintNativeEvent)
	FString Echo(FString Text);

	UFUNCTION(BlueprintCallable)
	void Link(TObjectPtr<UReflectionProbe> Other) { Next = Other; }
#pragma GCC diagnostic pop

	// Enums that are no enum class, taken as the engine's functions take them.
	UFUNCTION(BlueprintCallable)
	void SetCollision(ECollisionEnabled::Type NewType, ECollisionChannel NewChannel)
	{
		Collision = NewType;
		Channel = NewChannel;
	}

	UFUNCTION(BlueprintNativeEvent)
	void Retune(ECollisionEnabled::Type NewType);

	TEnumAsByte<ECollisionEnabled::Type> Collision = ECollisionEnabled::NoCollision;
	TEnumAsByte<ECollisionChannel> Channel = ECC_WorldStatic;

	// Lets a test tell a run of the native Echo body from a run of an override.
	int32 NativeEchoCalls = 0;
};
