/*
 * Couples an effect asset to a component's activation: the asset comes from the editor property or
 * SetAsset, and Activate and Deactivate override the inherited behaviour.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "NiagaraComponent.generated.h"

// A forward declaration is enough, as the header handles the asset only by pointer.
class UNiagaraSystem;

// Plays a Niagara system. Its activations and deactivations are what the event log shows of it; it
// collides with nothing.
UCLASS(ClassGroup = (Rendering, Common), hidecategories = (Object, Physics, Collision), editinlinenew, meta = (BlueprintSpawnableComponent, DisplayName = "Niagara Particle System Component"))
class NIAGARA_API UNiagaraComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UNiagaraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = Niagara, meta = (DisplayName = "Set Niagara System Asset"))
	void SetAsset(UNiagaraSystem* InAsset);
	UFUNCTION(BlueprintCallable, Category = Niagara, meta = (DisplayName = "Get Niagara System Asset"))
	UNiagaraSystem* GetAsset() const { return Asset; }

	void Activate(bool bReset = false) override;
	void Deactivate() override;

private:
	// UPROPERTY lets the garbage collector see this reference, so it keeps the asset alive.
	UPROPERTY(EditAnywhere, Category = "Niagara", meta = (DisplayName = "Niagara System Asset"))
	UNiagaraSystem* Asset = nullptr;
};
