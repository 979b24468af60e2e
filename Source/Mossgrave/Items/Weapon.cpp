#include "Items/Weapon.h"
#include "Characters/AttributeComponent.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Pawn.h"

AWeapon::AWeapon()
	: WeaponBox(nullptr)
	, BoxTraceStart(nullptr)
	, BoxTraceEnd(nullptr)
	, Attributes(nullptr)
	, BoxTraceExtent(5.0, 5.0, 5.0)
{
	WeaponBox = CreateDefaultSubobject<UBoxComponent>(TEXT("Weapon Box"));
	WeaponBox->SetupAttachment(GetRootComponent());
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
}

void AWeapon::Equip(USceneComponent* InParent, FName InSocketName, AActor* NewOwner, APawn* NewInstigator)
{
	SetOwner(NewOwner);
	SetInstigator(NewInstigator);
	const FAttachmentTransformRules TransformRules(EAttachmentRule::SnapToTarget, true);
	ItemMesh->AttachToComponent(InParent, TransformRules, InSocketName);
}

void AWeapon::Unequip()
{
	const FDetachmentTransformRules TransformRules(EDetachmentRule::KeepWorld, true);
	ItemMesh->DetachFromComponent(TransformRules);
	ItemMesh->DestroyComponent();
}

bool AWeapon::ActorIsSameType(AActor* OtherActor)
{
	AActor* WeaponOwner = GetOwner();
	if (!WeaponOwner || !OtherActor)
	{
		return false;
	}
	return (WeaponOwner->ActorHasTag(TEXT("Enemy")) && OtherActor->ActorHasTag(TEXT("Enemy"))) ||
		(WeaponOwner->ActorHasTag(TEXT("Player")) && OtherActor->ActorHasTag(TEXT("Player")));
}
