/*
 * Times a particle effect: activation starts a timer for the template's duration, and when it
 * fires the component is marked completed, deactivated and, with bAutoDestroy, destroyed.
 */
#include "Particles/ParticleSystemComponent.h"
#include "Engine/World.h"
#include "Particles/ParticleSystem.h"
#include "TimerManager.h"

UParticleSystemComponent::UParticleSystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = true;
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SetGenerateOverlapEvents(false);
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
	Template = NewTemplate;
	// Restarts a running component, so that its timer takes the new template's duration.
	if (IsActive())
	{
		Activate(true);
	}
}

void UParticleSystemComponent::Activate(bool bReset)
{
	if (IsActive() && !bReset)
	{
		return;
	}
	Super::Activate(bReset);
	bWasCompleted = false;
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The completion runs on the world's timers, so it needs no tick and follows time dilation.
	const float Duration = Template ? Template->Duration : 0.f;
	if (Duration > 0.f)
	{
		World->GetTimerManager().SetTimer(CompletionTimer, this, &UParticleSystemComponent::OnSystemComplete, Duration);
	}
	else
	{
		// Without a positive duration the effect runs until it is deactivated. A timer left from
		// an earlier template would end it too soon.
		World->GetTimerManager().ClearTimer(CompletionTimer);
	}
}

void UParticleSystemComponent::Deactivate()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(CompletionTimer);
	}
	Super::Deactivate();
}

void UParticleSystemComponent::OnSystemComplete()
{
	// An early stop through Deactivate does not pass here, so the flag then stays false.
	bWasCompleted = true;
	Deactivate();
	if (bAutoDestroy)
	{
		DestroyComponent();
	}
}
