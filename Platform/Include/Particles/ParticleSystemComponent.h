#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ParticleSystemComponent.generated.h"

class UParticleSystem;

// Plays a particle system template. Active from activation until the template's duration has passed in
// world time (or until deactivated), then it completes, and destroys itself when bAutoDestroy is set.
UCLASS(ClassGroup = (Rendering, Common), hidecategories = (Object, Physics, Collision), editinlinenew, meta = (BlueprintSpawnableComponent, DisplayName = "Cascade Particle System Component"))
class ENGINE_API UParticleSystemComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UParticleSystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Particles)
	UParticleSystem* Template = nullptr;

	UPROPERTY()
	bool bAutoDestroy = false;

	UFUNCTION(BlueprintCallable, Category = "Effects|Components|ParticleSystem")
	virtual void SetTemplate(UParticleSystem* NewTemplate);

	void Activate(bool bReset = false) override;
	void Deactivate() override;

	// Whether the effect has run its course since it was last activated.
	bool HasCompleted() const { return bWasCompleted; }

private:
	void OnSystemComplete();

	FTimerHandle CompletionTimer;
	bool bWasCompleted = false;
};
