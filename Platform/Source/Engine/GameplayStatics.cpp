/*
 * Offers world-wide helpers for damage, time dilation and finding players. Those that take a
 * context object use it only to reach a world, and without one they do nothing or return a neutral
 * value. Damage is recorded in the event log and then left to the damaged actor.
 */
#include "Kismet/GameplayStatics.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/WorldSettings.h"
#include "Headless/GameEventLog.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameplayStatics, Log, All);

namespace
{
	const FName NAME_DamageRecord(TEXT("Damage"));

	UWorld* WorldOf(const UObject* WorldContextObject)
	{
		return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	}
}

float UGameplayStatics::ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser,
	TSubclassOf<UDamageType> DamageTypeClass)
{
	// Only exactly zero is ignored; a negative amount is passed on to the actor.
	if (!DamagedActor || BaseDamage == 0.f)
	{
		return 0.f;
	}
	// The event always carries a damage type: without one from the caller, the base class is used.
	const TSubclassOf<UDamageType> ValidDamageTypeClass = DamageTypeClass ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
	const FDamageEvent DamageEvent(ValidDamageTypeClass);
	const UWorld* World = DamagedActor->GetWorld();
	// Recorded before TakeDamage, so the entry shows the amount asked for and the place where the
	// actor stood, whatever its reaction does.
	if (FGameEventLog::IsRecording(World, NAME_DamageRecord))
	{
		const FVector Location = DamagedActor->GetActorLocation();
		FGameEventLog::Record(World, NAME_DamageRecord, DamagedActor,
			FString::Printf(TEXT("%s from %s"), *FString::SanitizeFloat(BaseDamage), DamageCauser ? *DamageCauser->GetName() : TEXT("None")),
			&Location);
	}
	// The result is what the actor reports, which may differ from BaseDamage.
	return DamagedActor->TakeDamage(BaseDamage, DamageEvent, EventInstigator, DamageCauser);
}

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
	UWorld* World = WorldOf(WorldContextObject);
	AWorldSettings* Settings = World ? World->GetWorldSettings(false, false) : nullptr;
	if (!Settings)
	{
		return;
	}
	const float Actual = Settings->SetTimeDilation(TimeDilation);
	// SetTimeDilation returns the value in force, so a difference means the request was out of
	// range. With a maximum of 20, asking for 50 gives 20 and the warning.
	if (Actual != TimeDilation)
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("Time Dilation must be between %f and %f.  Clamped value to that range."),
			Settings->MinGlobalTimeDilation, Settings->MaxGlobalTimeDilation);
	}
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
	UWorld* World = WorldOf(WorldContextObject);
	AWorldSettings* Settings = World ? World->GetWorldSettings(false, false) : nullptr;
	// Without world settings time runs at normal speed, hence 1 and not 0.
	return Settings ? Settings->TimeDilation : 1.f;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	// The world's own list of its player controllers: a look-up costs what the players are, not the level.
	const UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}
	int32 Index = 0;
	for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
	{
		APlayerController* Controller = Iterator->Get();
		// The index goes up only for live controllers, because the checks before it end the
		// condition early. In a list of null, A, a dying B and C, index 0 is A and index 1 is C.
		if (Controller && !Controller->IsActorBeingDestroyed() && Index++ == PlayerIndex)
		{
			return Controller;
		}
	}
	// A negative index, or one beyond the last live player, ends up here.
	return nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	return Controller ? Controller->GetPawn() : nullptr;
}
