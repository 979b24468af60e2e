/*
 * Gives the content tests native classes to build on, whose functions mostly do nothing but note
 * in Calls that they ran and with what. Tests load Blueprints and montages that call these
 * functions by name, then compare the list. The gadget's notes carry no time, while the
 * character's end in the world's time, so a test can tell when a notify fired.
 */
#include "ContentFixtures.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"

AContentGadget::AContentGadget()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Stats = CreateDefaultSubobject<UContentStats>(TEXT("Stats"));
}

void AContentGadget::AddScore(int32 Amount, EContentMood NewMood)
{
	// The score and mood really change, so guards in later steps can depend on them.
	Score += Amount;
	Mood = NewMood;
	Calls.Add(FString::Printf(TEXT("AddScore(%d)"), Amount));
}

void AContentGadget::NotCallable()
{
	Calls.Add(TEXT("NotCallable"));
}

void AContentGadget::Poke_Implementation()
{
	// Runs only when no Blueprint body replaces it, so this entry in Calls shows which of the two
	// was used.
	Calls.Add(TEXT("native Poke"));
}

int32 AContentGadget::Count_Implementation()
{
	return Score;
}

void AContentGadget::AttackEnd()
{
	Calls.Add(TEXT("AttackEnd"));
}

void AContentGadget::SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType)
{
	Calls.Add(FString::Printf(TEXT("SetWeaponCollisionEnabled(%d)"), static_cast<int32>(CollisionType.GetValue())));
}

AContentWeapon::AContentWeapon()
{
	WeaponBox = CreateDefaultSubobject<UBoxComponent>(TEXT("Weapon Box"));
	// Off from the start, so that a box found on must have been switched by a call.
	WeaponBox->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	RootComponent = WeaponBox;
}

AContentCharacter::AContentCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	KickBox = CreateDefaultSubobject<UBoxComponent>(TEXT("Kick Box"));
	KickBox->SetupAttachment(GetMesh());
	KickBox->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void AContentCharacter::AttackEnd()
{
	// The world's time must be readable here, so this can only be called on a character that is in
	// a world.
	Calls.Add(FString::Printf(TEXT("AttackEnd@%.3f"), GetWorld()->GetTimeSeconds()));
}

void AContentCharacter::SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType)
{
	Calls.Add(FString::Printf(TEXT("SetWeaponCollisionEnabled(%d)@%.3f"), static_cast<int32>(CollisionType.GetValue()), GetWorld()->GetTimeSeconds()));
}
