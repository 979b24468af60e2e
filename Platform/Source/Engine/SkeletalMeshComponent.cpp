/*
 * Ties an animation instance to the life of a mesh component. Registering creates the instance if
 * there is none, ticking and BeginPlay are forwarded to it, and a new class replaces it at once on
 * a registered component.
 */
#include "Components/SkeletalMeshComponent.h"
#include "Animation/AnimInstance.h"
#include "Engine/SkeletalMesh.h"

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine's "PhysicsActor" collision profile.
	SetCollisionObjectType(ECC_PhysicsBody);
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	// No pose to reinitialise; the body takes the new bounds and what is attached follows the new sockets.
	(void)bReinitPose;
	SkeletalMesh = NewMesh;
	UpdateBodySetup(true);
	UpdateChildTransforms();
}

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
	// Null is accepted and makes InitAnim use plain UAnimInstance; a class of another kind is
	// ignored and the current one stays.
	if (NewClass && !NewClass->IsChildOf(UAnimInstance::StaticClass()))
	{
		return;
	}
	AnimClass = NewClass;
	// Before registration only the class is stored, and InitAnim reads it when OnRegister runs.
	if (IsRegistered())
	{
		InitAnim(true);
	}
}

void USkeletalMeshComponent::InitAnim(bool bForceReinit)
{
	if (AnimScriptInstance && !bForceReinit)
	{
		return;
	}
	ClearAnimScriptInstance();
	UClass* InstanceClass = AnimClass ? AnimClass.Get() : UAnimInstance::StaticClass();
	AnimScriptInstance = NewObject<UAnimInstance>(this, InstanceClass);
	AnimScriptInstance->InitializeAnimation();
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	TickAnimation(DeltaTime, false);
}

void USkeletalMeshComponent::TickAnimation(float DeltaTime, bool bNeedsValidRootMotion)
{
	if (AnimScriptInstance)
	{
		AnimScriptInstance->UpdateAnimation(DeltaTime, bNeedsValidRootMotion);
	}
}

void USkeletalMeshComponent::OnRegister()
{
	Super::OnRegister();
	InitAnim(false);
}

void USkeletalMeshComponent::OnUnregister()
{
	// The instance stays for whoever still holds the component; only its montages end.
	if (AnimScriptInstance)
	{
		AnimScriptInstance->UninitializeAnimation();
	}
	Super::OnUnregister();
}

void USkeletalMeshComponent::BeginPlay()
{
	Super::BeginPlay();
	if (AnimScriptInstance)
	{
		AnimScriptInstance->NativeBeginPlay();
		AnimScriptInstance->BlueprintBeginPlay();
	}
}

void USkeletalMeshComponent::ClearAnimScriptInstance()
{
	if (!AnimScriptInstance)
	{
		return;
	}
	UAnimInstance* Old = AnimScriptInstance;
	// The member is cleared before the old instance is shut down, so code reached from
	// UninitializeAnimation finds no instance on the component rather than one being retired.
	AnimScriptInstance = nullptr;
	Old->UninitializeAnimation();
	Old->MarkAsGarbage();
}
