/*
 * Turns the starting and stopping of an effect into entries in the game event log. Activate and
 * Deactivate drop calls that change nothing, let the base class act, then record. SetAsset goes
 * through both, so swapping the system of a playing effect leaves a stop and a start in the log.
 */
#include "NiagaraComponent.h"
#include "GameFramework/Actor.h"
#include "Headless/GameEventLog.h"
#include "NiagaraSystem.h"

namespace
{
	const FName NAME_Niagara(TEXT("Niagara"));

	void RecordActivation(const UNiagaraComponent& Component, const TCHAR* What)
	{
		const UWorld* World = Component.GetWorld();
		// Tested first, so no text is formatted when nothing is recording.
		if (!FGameEventLog::IsRecording(World, NAME_Niagara))
		{
			return;
		}
		// As montages are recorded: what happened, to which asset, then where ("Activate NS_Embers on EmbersEffect").
		const UNiagaraSystem* Asset = Component.GetAsset();
		const FString Text = FString::Printf(TEXT("%s %s on %s"), What, Asset ? *Asset->GetName() : TEXT("None"), *Component.GetName());
		const FVector Location = Component.GetComponentLocation();
		const AActor* Owner = Component.GetOwner();
		FGameEventLog::Record(World, NAME_Niagara, Owner ? static_cast<const UObject*>(Owner) : &Component, Text, &Location);
	}
}

UNiagaraComponent::UNiagaraComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = true;
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SetGenerateOverlapEvents(false);
}

void UNiagaraComponent::SetAsset(UNiagaraSystem* InAsset)
{
	if (InAsset == Asset)
	{
		return;
	}
	// A new system restarts an effect that is playing, as the engine reinitialises it.
	const bool bWasActive = IsActive();
	if (bWasActive)
	{
		// Must come before Asset changes, since the record names the current asset: the stop
		// belongs to the old system, the start to the new. A null InAsset still restarts, recorded
		// as "None".
		Deactivate();
	}
	Asset = InAsset;
	if (bWasActive)
	{
		Activate(true);
	}
}

void UNiagaraComponent::Activate(bool bReset)
{
	// A reset passes even while active, so a restart is recorded again.
	if (IsActive() && !bReset)
	{
		return;
	}
	Super::Activate(bReset);
	RecordActivation(*this, TEXT("Activate"));
}

void UNiagaraComponent::Deactivate()
{
	if (!IsActive())
	{
		return;
	}
	Super::Deactivate();
	RecordActivation(*this, TEXT("Deactivate"));
}
