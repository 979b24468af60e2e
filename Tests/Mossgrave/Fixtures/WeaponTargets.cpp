/*
 * Supplies targets that log damage and hits, and a wielder with a box that can be put in its own
 * weapon's way. A hit target inherits the damage journal, so damage and hits land in one list in
 * the order they came.
 */
#include "WeaponTargets.h"
#include "Characters/WeaponCollisionSwitch.h"
#include "Items/Weapon.h"

ADamageDummy::ADamageDummy()
{
	Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
	RootComponent = Body;
	// Extents are half sizes: the body is 60 deep and 200 wide and high.
	Body->SetBoxExtent(FVector(30.0, 100.0, 100.0));
	// Solid, as a character's mesh is to a weapon's trace.
	Body->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Body->SetCollisionResponseToAllChannels(ECR_Block);
}

float ADamageDummy::TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// Kept even when no journal is set.
	LastDamageCauser = DamageCauser;
	LastEventInstigator = EventInstigator;
	if (Journal)
	{
		Journal->Add(FString::Printf(TEXT("Damage %s %g"), *Label, DamageAmount));
	}
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

void AHitDummy::GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter)
{
	LastImpactPoint = ImpactPoint;
	LastHitter = Hitter;
	if (Journal)
	{
		Journal->Add(FString(TEXT("GetHit ")) + Label);
	}
}

AWielderDummy::AWielderDummy()
{
	Guard = CreateDefaultSubobject<UBoxComponent>(TEXT("Guard"));
	Guard->SetupAttachment(GetRootComponent());
	Guard->SetRelativeLocation(FVector(100.0, 0.0, 0.0));
	Guard->SetBoxExtent(FVector(10.0, 10.0, 10.0));
	// Overlap events and collision both start off, so the guard takes no part until a test enables
	// it.
	Guard->SetGenerateOverlapEvents(false);
	Guard->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void AWielderDummy::SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType)
{
	// Uses the shared switch, so this wielder can't drift from it.
	FWeaponCollisionSwitch::Set(EquippedWeapon, CollisionType);
}
