#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "OverlapEventQueue.h"
#include "PhysScene.h"

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CollisionEnabled(ECollisionEnabled::QueryAndPhysics)
	, ObjectType(ECC_WorldStatic)
{
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (Channel >= ECC_WorldStatic && Channel < ECC_MAX && Channel != ObjectType)
	{
		ObjectType = Channel;
		UpdateOverlaps();
	}
}

ECollisionChannel UPrimitiveComponent::GetCollisionObjectType() const
{
	return ObjectType;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (CollisionResponses.SetResponse(Channel, NewResponse))
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	if (CollisionResponses.SetAllChannels(NewResponse))
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (!(CollisionResponses == NewResponses))
	{
		CollisionResponses = NewResponses;
		UpdateOverlaps();
	}
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return CollisionResponses.GetResponse(Channel);
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (NewType >= ECollisionEnabled::NoCollision && NewType <= ECollisionEnabled::QueryAndPhysics && NewType != CollisionEnabled)
	{
		CollisionEnabled = NewType;
		RecreatePhysicsState();
	}
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	return CollisionEnabled;
}

bool UPrimitiveComponent::IsCollisionEnabled() const
{
	return GetCollisionEnabled() != ECollisionEnabled::NoCollision;
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

bool UPrimitiveComponent::IsPhysicsCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (bGenerateOverlapEvents != bInGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		UpdateOverlaps();
	}
}

bool UPrimitiveComponent::GetGenerateOverlapEvents() const
{
	return bGenerateOverlapEvents;
}

namespace
{
	bool ShouldOverlap(const UPrimitiveComponent& A, const UPrimitiveComponent& B)
	{
		if (&A == &B || !A.HasValidPhysicsState() || !B.HasValidPhysicsState() || !A.GetGenerateOverlapEvents() ||
			!B.GetGenerateOverlapEvents() || A.GetOwner() == B.GetOwner())
		{
			return false;
		}
		const ECollisionResponse AToB = A.GetCollisionResponseToChannel(B.GetCollisionObjectType());
		const ECollisionResponse BToA = B.GetCollisionResponseToChannel(A.GetCollisionObjectType());
		return AToB != ECR_Ignore && BToA != ECR_Ignore && !(AToB == ECR_Block && BToA == ECR_Block);
	}

	class FOverlapPairFilter final : public FPhysQueryFilter
	{
	public:
		explicit FOverlapPairFilter(const UPrimitiveComponent& InComponent)
			: Component(InComponent)
		{
		}

		bool IsBodyAccepted(void* UserData) const override
		{
			return ShouldOverlap(Component, *static_cast<const UPrimitiveComponent*>(UserData));
		}

	private:
		const UPrimitiveComponent& Component;
	};

	FPhysScene* GetScene(const UPrimitiveComponent& Component)
	{
		const UWorld* World = Component.GetWorld();
		return World ? World->GetPhysicsScene() : nullptr;
	}
}

FCollisionShape UPrimitiveComponent::GetCollisionShape(float Inflation) const
{
	const FBoxSphereBounds LocalBounds = CalcBounds(FTransform::Identity);
	if (LocalBounds.BoxExtent.IsNearlyZero())
	{
		return FCollisionShape();
	}
	return FCollisionShape::MakeBox(LocalBounds.BoxExtent * GetComponentTransform().GetScale3D() + FVector(Inflation));
}

FVector UPrimitiveComponent::GetBodyLocation() const
{
	return GetComponentTransform().TransformPosition(CalcBounds(FTransform::Identity).Origin);
}

void UPrimitiveComponent::OnRegister()
{
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	Super::OnRegister();
	RecreatePhysicsState();
}

void UPrimitiveComponent::OnUnregister()
{
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	DestroyPhysicsState();
	UpdateOverlaps();
	Super::OnUnregister();
}

void UPrimitiveComponent::BeginDestroy()
{
	// Only reached registered when the whole world is collected: nothing is told, the pairs just go.
	for (UPrimitiveComponent* Other : OverlappingComponents)
	{
		Other->OverlappingComponents.RemoveSingle(this);
	}
	OverlappingComponents.Reset();
	const UWorld* World = GetWorld();
	if (PhysicsBodyId != INDEX_NONE && World && World->GetPhysicsScene() && !World->IsTearingDown())
	{
		World->GetPhysicsScene()->RemoveBody(PhysicsBodyId);
	}
	PhysicsBodyId = INDEX_NONE;
	Super::BeginDestroy();
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	if (PhysicsBodyId == INDEX_NONE)
	{
		return;
	}
	GetScene(*this)->UpdateBody(PhysicsBodyId, GetCollisionShape(), GetBodyLocation(), GetComponentQuat());
	UpdateOverlaps();
}

void UPrimitiveComponent::UpdateBodySetup(bool bUpdateOverlaps)
{
	if (!IsRegistered())
	{
		return;
	}
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	const FCollisionShape Shape = GetCollisionShape();
	if (PhysicsBodyId == INDEX_NONE)
	{
		CreatePhysicsState();
	}
	else if (Shape.IsLine())
	{
		// What lost its geometry (a mesh without its asset) leaves the scene, and its overlaps with it.
		DestroyPhysicsState();
		bUpdateOverlaps = true;
	}
	else
	{
		GetScene(*this)->UpdateBody(PhysicsBodyId, Shape, GetBodyLocation(), GetComponentQuat());
	}
	if (bUpdateOverlaps)
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::RecreatePhysicsState()
{
	if (!IsRegistered())
	{
		return;
	}
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	const bool bWantsBody = IsQueryCollisionEnabled() && !IsBeingDestroyed();
	if (bWantsBody && PhysicsBodyId == INDEX_NONE)
	{
		CreatePhysicsState();
	}
	else if (!bWantsBody && PhysicsBodyId != INDEX_NONE)
	{
		DestroyPhysicsState();
	}
	UpdateOverlaps();
}

void UPrimitiveComponent::CreatePhysicsState()
{
	FPhysScene* Scene = GetScene(*this);
	if (!Scene || PhysicsBodyId != INDEX_NONE || !IsQueryCollisionEnabled())
	{
		return;
	}
	PhysicsBodyId = Scene->AddBody(GetCollisionShape(), GetBodyLocation(), GetComponentQuat(), this);
}

void UPrimitiveComponent::DestroyPhysicsState()
{
	if (PhysicsBodyId == INDEX_NONE)
	{
		return;
	}
	if (FPhysScene* Scene = GetScene(*this))
	{
		Scene->RemoveBody(PhysicsBodyId);
	}
	PhysicsBodyId = INDEX_NONE;
}

void UPrimitiveComponent::UpdateOverlaps()
{
	if (PhysicsBodyId == INDEX_NONE && OverlappingComponents.Num() == 0)
	{
		return;
	}
	FScopedOverlapDispatch OverlapDispatch(GetWorld());
	TArray<UPrimitiveComponent*> Current;
	if (PhysicsBodyId != INDEX_NONE && bGenerateOverlapEvents)
	{
		TArray<void*> Bodies;
		GetScene(*this)->GetOverlappingBodies(PhysicsBodyId, FOverlapPairFilter(*this), Bodies);
		for (void* Body : Bodies)
		{
			Current.Add(static_cast<UPrimitiveComponent*>(Body));
		}
		// The scene's order follows its tree; events follow the order components were made in.
		Current.Sort([](const UPrimitiveComponent& A, const UPrimitiveComponent& B) { return A.GetCreationOrder() < B.GetCreationOrder(); });
	}
	for (UPrimitiveComponent* Other : TArray<UPrimitiveComponent*>(OverlappingComponents))
	{
		if (!Current.Contains(Other))
		{
			EndComponentOverlap(Other);
		}
	}
	for (UPrimitiveComponent* Other : Current)
	{
		if (!OverlappingComponents.Contains(Other))
		{
			BeginComponentOverlap(Other);
		}
	}
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* OtherComp)
{
	OverlappingComponents.Add(OtherComp);
	OtherComp->OverlappingComponents.Add(this);
	if (FOverlapEventQueue* Queue = FScopedOverlapDispatch(GetWorld()).GetQueue())
	{
		Queue->EnqueueBegin(this, OtherComp);
		Queue->EnqueueBegin(OtherComp, this);
	}
}

void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* OtherComp)
{
	OverlappingComponents.RemoveSingle(OtherComp);
	OtherComp->OverlappingComponents.RemoveSingle(this);
	if (FOverlapEventQueue* Queue = FScopedOverlapDispatch(GetWorld()).GetQueue())
	{
		Queue->EnqueueEnd(this, OtherComp);
		Queue->EnqueueEnd(OtherComp, this);
	}
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	return OtherComp && OverlappingComponents.Contains(const_cast<UPrimitiveComponent*>(OtherComp));
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	return Other && OverlappingComponents.ContainsByPredicate([Other](const UPrimitiveComponent* Comp) { return Comp->GetOwner() == Other; });
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents = OverlappingComponents;
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	for (const UPrimitiveComponent* Other : OverlappingComponents)
	{
		AActor* OtherActor = Other->GetOwner();
		if (OtherActor && (!ClassFilter || OtherActor->IsA(ClassFilter)))
		{
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}
