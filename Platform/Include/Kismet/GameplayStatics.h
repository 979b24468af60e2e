#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineTypes.h"
#include "GameplayStatics.generated.h"

class AActor;
class AController;
class APawn;
class APlayerController;
class UDamageType;
class UInitialActiveSoundParams;
class UParticleSystem;
class UParticleSystemComponent;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;

// Game-wide helpers reached through a world context object (any object in the world).
UCLASS()
class ENGINE_API UGameplayStatics : public UObject
{
	GENERATED_BODY()

public:
	// Nothing for 0 damage or a null actor (returns 0); otherwise the actor's TakeDamage with a damage
	// event of the type class (UDamageType when none), the instigator and the causer.
	static float ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser,
		TSubclassOf<UDamageType> DamageTypeClass);

	// Clamped to the world settings' bounds.
	static void SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation);
	static float GetGlobalTimeDilation(const UObject* WorldContextObject);

	// The world's player controllers in the order they were spawned.
	static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
	static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);

	// Defined with the sounds and particles.
	static void PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, FRotator Rotation,
		float VolumeMultiplier = 1.f, float PitchMultiplier = 1.f, float StartTime = 0.f,
		USoundAttenuation* AttenuationSettings = nullptr, USoundConcurrency* ConcurrencySettings = nullptr,
		const AActor* OwningActor = nullptr, const UInitialActiveSoundParams* InitialParams = nullptr);
	static UParticleSystemComponent* SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate,
		FVector Location, FRotator Rotation = FRotator::ZeroRotator, FVector Scale = FVector(1.f), bool bAutoDestroy = true,
		EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None, bool bAutoActivateSystem = true);
};
