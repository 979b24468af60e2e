// The sound and particle functions of UGameplayStatics: what plays is recorded in the world's event log.
#include "Kismet/GameplayStatics.h"
#include "Engine/World.h"
#include "Headless/GameEventLog.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundBase.h"

namespace
{
	const FName NAME_Sound(TEXT("Sound"));
	const FName NAME_Particles(TEXT("Particles"));
}

// No audio is started here: the call turns into an entry in the event log.
void UGameplayStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, FRotator Rotation,
	float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundAttenuation* AttenuationSettings,
	USoundConcurrency* ConcurrencySettings, const AActor* OwningActor, const UInitialActiveSoundParams* InitialParams)
{
	(void)Rotation;
	(void)AttenuationSettings;
	(void)ConcurrencySettings;
	(void)InitialParams;
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!Sound || !World)
	{
		return;
	}
	FString Text = Sound->GetName();
	// A sound with default settings is recorded by its name alone. If one setting differs, all
	// three are written: half volume adds " volume 0.5 pitch 1.0 start 0.0".
	if (VolumeMultiplier != 1.f || PitchMultiplier != 1.f || StartTime != 0.f)
	{
		Text += FString::Printf(TEXT(" volume %s pitch %s start %s"), *FString::SanitizeFloat(VolumeMultiplier),
			*FString::SanitizeFloat(PitchMultiplier), *FString::SanitizeFloat(StartTime));
	}
	// The owning actor says more about where the sound comes from than the context object, which
	// stands in when there is no owner.
	const UObject* Source = OwningActor ? static_cast<const UObject*>(OwningActor) : WorldContextObject;
	// Record checks for itself whether the category is wanted, so no test is needed here.
	FGameEventLog::Record(World, NAME_Sound, Source, Text, &Location);
}

// Creates a component for the effect, places it in the world and records it. The result is null if
// the template or the world is missing.
UParticleSystemComponent* UGameplayStatics::SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate,
	FVector Location, FRotator Rotation, FVector Scale, bool bAutoDestroy, EPSCPoolMethod PoolingMethod, bool bAutoActivateSystem)
{
	(void)PoolingMethod;
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!EmitterTemplate || !World)
	{
		return nullptr;
	}
	// The effect belongs to the world, not to an actor: it stays where it was spawned.
	UParticleSystemComponent* Component = NewObject<UParticleSystemComponent>(World);
	Component->bAutoDestroy = bAutoDestroy;
	// Template and transform are set before activation, so that the effect starts with the right
	// content in the right place.
	Component->SetTemplate(EmitterTemplate);
	Component->SetWorldTransform(FTransform(Rotation, Location, Scale));
	// The entry is made even if the effect is not activated yet; a later activation by the caller
	// is not recorded here.
	FGameEventLog::Record(World, NAME_Particles, WorldContextObject, EmitterTemplate->GetName(), &Location);
	if (bAutoActivateSystem)
	{
		Component->Activate(true);
	}
	return Component;
}
