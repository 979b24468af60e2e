/*
 * Builds the actors that collision tests place in a world: a box that logs its overlaps, a capsule
 * that overlaps everything, and a box with a sphere held out in front. Each constructor makes its
 * shape the root, so moving the actor moves the shape.
 */
#include "CollisionFixtures.h"

AOverlapBoxActor::AOverlapBoxActor()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(50.0, 50.0, 50.0));
	Box->SetCollisionResponseToAllChannels(ECR_Overlap);
	RootComponent = Box;
	// Bound in the constructor, the common place for a native actor: the object is already in its slot.
	Box->OnComponentBeginOverlap.AddDynamic(this, &AOverlapBoxActor::HandleBeginOverlap);
	Box->OnComponentEndOverlap.AddDynamic(this, &AOverlapBoxActor::HandleEndOverlap);
}

void AOverlapBoxActor::HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	(void)OverlappedComponent;
	(void)OtherComp;
	(void)OtherBodyIndex;
	// A null other actor is logged as "None". Heard mixes begins and ends, so its indices do not
	// match those of the two sweep arrays, which grow together once per begin.
	Heard.Add(FString(TEXT("Begin ")) + (OtherActor ? OtherActor->GetName() : FString(TEXT("None"))));
	BeginFromSweep.Add(bFromSweep);
	BeginSweepResults.Add(SweepResult);
	// The callback is optional; calling an unset TFunction would fail.
	if (DuringBegin)
	{
		DuringBegin(OtherActor);
	}
}

void AOverlapBoxActor::HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex)
{
	(void)OverlappedComponent;
	(void)OtherComp;
	(void)OtherBodyIndex;
	Heard.Add(FString(TEXT("End ")) + (OtherActor ? OtherActor->GetName() : FString(TEXT("None"))));
}

AOverlapCapsuleActor::AOverlapCapsuleActor()
{
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	Capsule->InitCapsuleSize(20.f, 80.f);
	Capsule->SetCollisionResponseToAllChannels(ECR_Overlap);
	RootComponent = Capsule;
}

AArmedActor::AArmedActor()
{
	Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
	Body->InitBoxExtent(FVector(50.0, 50.0, 50.0));
	RootComponent = Body;
	Reach = CreateDefaultSubobject<USphereComponent>(TEXT("Reach"));
	Reach->InitSphereRadius(30.f);
	Reach->SetupAttachment(Body);
	// The sphere spans 170 to 230 along X and the body ends at 50, leaving a gap of 120 between
	// them.
	Reach->SetRelativeLocation(FVector(200.0, 0.0, 0.0));
}
