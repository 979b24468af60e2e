/*
 * Leaves a trace of the functions that montage notifies call on their owner. Each handler passes
 * its name and arguments to RecordCall, which adds the world time and appends the text to Calls;
 * CallNames then gives the same list without the times. Two handlers also act, on the weapon box
 * and on the mesh's montages.
 */
#include "NotifyCharacter.h"
#include "Animation/AnimInstance.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"

ANotifyCharacter::ANotifyCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponBox = CreateDefaultSubobject<UBoxComponent>(TEXT("Weapon Box"));
	WeaponBox->SetupAttachment(GetMesh());
	WeaponBox->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void ANotifyCharacter::AttackEnd()
{
	RecordCall(TEXT("AttackEnd"));
}

void ANotifyCharacter::SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType)
{
	WeaponBox->SetCollisionEnabled(CollisionType);
	RecordCall(FString::Printf(TEXT("SetWeaponCollisionEnabled(%d)"), static_cast<int32>(CollisionType.GetValue())));
}

void ANotifyCharacter::TurnOnCollision()
{
	RecordCall(TEXT("TurnOnCollision"));
}

void ANotifyCharacter::Stagger(float Strength, FName BoneName, bool bHeavy)
{
	RecordCall(FString::Printf(TEXT("Stagger(%s, %s, %s)"), *FString::SanitizeFloat(Strength), *BoneName.ToString(),
		bHeavy ? TEXT("true") : TEXT("false")));
}

void ANotifyCharacter::StopAllMontages()
{
	// Recorded first, so the call is already in Calls when the stop broadcasts its montage ends.
	RecordCall(TEXT("StopAllMontages"));
	GetMesh()->GetAnimInstance()->StopAllMontages(0.f);
}

TArray<FString> ANotifyCharacter::CallNames() const
{
	TArray<FString> Names;
	for (const FString& Call : Calls)
	{
		FString Name;
		FString Time;
		Call.Split(TEXT("@"), &Name, &Time);
		Names.Add(Name);
	}
	return Names;
}

void ANotifyCharacter::RecordCall(const FString& Call)
{
	const UWorld* World = GetWorld();
	// Without a world the time reads -1.000.
	Calls.Add(Call + FString::Printf(TEXT("@%.3f"), World ? World->GetTimeSeconds() : -1.0));
}
