/*
 * Turns an overlap of the weapon's box into damage and a hit event. OnBoxOverlap drops contacts on
 * the wielder's own side, sweeps for the real impact, raises the fields, then damages and notifies
 * the struck actor. IgnoreActors carries state between overlaps, so an actor already struck is
 * skipped until the list is emptied from outside this class. Equip has to come first: the owner
 * supplies both the side and the damage, and the instigator supplies the controller credited with
 * it.
 */
#include "Items/Weapon.h"
#include "Characters/AttributeComponent.h"
#include "Characters/BaseCharacter.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "Interfaces/HitInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"

// BoxTraceExtent holds half-sizes, so the default of 5 sweeps a box 10 units on each side.
AWeapon::AWeapon()
	: WeaponBox(nullptr)
	, BoxTraceStart(nullptr)
	, BoxTraceEnd(nullptr)
	, Attributes(nullptr)
	, BoxTraceExtent(5.0, 5.0, 5.0)
{
	WeaponBox = CreateDefaultSubobject<UBoxComponent>(TEXT("Weapon Box"));
	WeaponBox->SetupAttachment(GetRootComponent());
	// Starts without collision, so a weapon strikes nothing until its box is switched on.
	WeaponBox->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	WeaponBox->SetCollisionResponseToAllChannels(ECollisionResponse::ECR_Overlap);
	WeaponBox->SetCollisionResponseToChannel(ECollisionChannel::ECC_Pawn, ECollisionResponse::ECR_Ignore);

	BoxTraceStart = CreateDefaultSubobject<USceneComponent>(TEXT("Box Trace Start"));
	BoxTraceStart->SetupAttachment(GetRootComponent());

	BoxTraceEnd = CreateDefaultSubobject<USceneComponent>(TEXT("Box Trace End"));
	BoxTraceEnd->SetupAttachment(GetRootComponent());

	Attributes = CreateDefaultSubobject<UAttributeComponent>(TEXT("Attributes"));
}

void AWeapon::BeginPlay()
{
	Super::BeginPlay();
	WeaponBox->OnComponentBeginOverlap.AddDynamic(this, &AWeapon::OnBoxOverlap);
}

void AWeapon::Equip(USceneComponent* InParent, FName InSocketName, AActor* NewOwner, APawn* NewInstigator)
{
	SetOwner(NewOwner);
	SetInstigator(NewInstigator);
	// Snapping discards the mesh's own offset, rotation and scale in favour of the socket's; the
	// true welds simulated bodies.
	const FAttachmentTransformRules TransformRules(EAttachmentRule::SnapToTarget, true);
	ItemMesh->AttachToComponent(InParent, TransformRules, InSocketName);
}

void AWeapon::Unequip()
{
	const FDetachmentTransformRules TransformRules(EDetachmentRule::KeepWorld, true);
	ItemMesh->DetachFromComponent(TransformRules);
	// Destroys the mesh component but not the actor, so a weapon once unequipped has no mesh left
	// to attach.
	ItemMesh->DestroyComponent();
}

bool AWeapon::ActorIsSameType(AActor* OtherActor)
{
	AActor* WeaponOwner = GetOwner();
	// With either actor missing, the sides count as different, as they do for a prop that carries
	// neither tag.
	if (!WeaponOwner || !OtherActor)
	{
		return false;
	}
	return (WeaponOwner->ActorHasTag(TEXT("Enemy")) && OtherActor->ActorHasTag(TEXT("Enemy"))) ||
		(WeaponOwner->ActorHasTag(TEXT("Player")) && OtherActor->ActorHasTag(TEXT("Player")));
}

void AWeapon::OnBoxOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	if (ActorIsSameType(OtherActor))
	{
		return;
	}

	// Read now: the attack that opened this window set it.
	const ABaseCharacter* Wielder = Cast<ABaseCharacter>(GetOwner());
	if (!Wielder)
	{
		return;
	}
	const float Damage = Wielder->AttackDamage;

	FHitResult BoxHit;
	// The overlap only triggers the sweep. The sweep may find an actor other than OtherActor,
	// which is why the side is tested again below.
	BoxTrace(BoxHit);
	AActor* HitActor = BoxHit.GetActor();
	if (!HitActor)
	{
		return;
	}

	// Content's fields go off at every impact, the wielder's own side included.
	CreateFields(BoxHit.ImpactPoint);
	// BoxTrace has already listed this actor, so the next sweep passes it by and can reach someone
	// behind it.
	if (ActorIsSameType(HitActor))
	{
		return;
	}

	// Damage goes first, so GetHit runs on an actor whose TakeDamage has finished. ApplyDamage
	// does nothing for a Damage of 0, but GetHit is still called.
	UGameplayStatics::ApplyDamage(HitActor, Damage, GetInstigatorController(), this, UDamageType::StaticClass());
	if (Cast<IHitInterface>(HitActor))
	{
		IHitInterface::Execute_GetHit(HitActor, BoxHit.ImpactPoint, GetOwner());
	}
}

void AWeapon::BoxTrace(FHitResult& BoxHit)
{
	const FVector Start = BoxTraceStart->GetComponentLocation();
	const FVector End = BoxTraceEnd->GetComponentLocation();

	TArray<AActor*> ActorsToIgnore;
	ActorsToIgnore.Add(this);
	ActorsToIgnore.Add(GetOwner());
	for (AActor* Actor : IgnoreActors)
	{
		// Null where a struck actor has been collected since.
		if (Actor)
		{
			ActorsToIgnore.AddUnique(Actor);
		}
	}

	// A single trace reports just the first blocking hit, so one overlap strikes at most one
	// actor; with no hit, BoxHit has no actor.
	UKismetSystemLibrary::BoxTraceSingle(this, Start, End, BoxTraceExtent, BoxTraceStart->GetComponentRotation(),
		ETraceTypeQuery::TraceTypeQuery1, false, ActorsToIgnore, EDrawDebugTrace::None, BoxHit, true);

	if (AActor* HitActor = BoxHit.GetActor())
	{
		IgnoreActors.AddUnique(HitActor);
	}
}
