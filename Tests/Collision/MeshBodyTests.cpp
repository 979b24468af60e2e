/*
 * Checks that static meshes, skeletal meshes and geometry collections all get a physics body
 * shaped as the box of their asset's bounds. SpawnMesh hides the differences between the three
 * kinds, so the same test can loop over them. ExpectBox then probes the physics scene with small
 * spheres just inside and outside each face, through a filter that admits one component's body. On
 * top of these helpers the tests move meshes, swap or clear their assets, and watch the resulting
 * overlaps through the log of an AOverlapBoxActor.
 */
#include "CollisionFixtures.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CorePrinters.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "GeometryCollection/GeometryCollectionComponent.h"
#include "GeometryCollection/GeometryCollectionObject.h"
#include "PhysScene.h"
#include "UObject/Package.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	enum class EMeshKind
	{
		Static,
		Skeletal,
		GeometryCollection,
	};

	// Names the kind in failure messages, since the loops run the same checks for each.
	const char* KindName(EMeshKind Kind)
	{
		switch (Kind)
		{
		case EMeshKind::Static:
			return "static mesh";
		case EMeshKind::Skeletal:
			return "skeletal mesh";
		default:
			return "geometry collection";
		}
	}

	// A new kind must be added here to be covered by the looping tests, and also to the switches,
	// whose default branch means geometry collection.
	constexpr EMeshKind AllKinds[] = {EMeshKind::Static, EMeshKind::Skeletal, EMeshKind::GeometryCollection};

	// The bounds are all the geometry these assets have. No vertices are needed, because the body
	// is made from the bounds alone.
	template <class TAsset>
	TAsset* MakeAsset(const FBoxSphereBounds& Bounds)
	{
		TAsset* Asset = NewObject<TAsset>(GetTransientPackage());
		Asset->SetImportedBounds(Bounds);
		return Asset;
	}

	// Gives the component a new asset of its kind with the bounds, or none, through the kind's own setter.
	void SetMeshAsset(UMeshComponent& Component, const FBoxSphereBounds* Bounds)
	{
		if (UStaticMeshComponent* StaticMesh = Cast<UStaticMeshComponent>(&Component))
		{
			StaticMesh->SetStaticMesh(Bounds ? MakeAsset<UStaticMesh>(*Bounds) : nullptr);
		}
		else if (USkeletalMeshComponent* SkeletalMesh = Cast<USkeletalMeshComponent>(&Component))
		{
			SkeletalMesh->SetSkeletalMesh(Bounds ? MakeAsset<USkeletalMesh>(*Bounds) : nullptr);
		}
		else
		{
			// The last branch takes for granted that the component is a geometry collection;
			// CastChecked stops the run if a new kind gets this far.
			CastChecked<UGeometryCollectionComponent>(&Component)->SetRestCollection(Bounds ? MakeAsset<UGeometryCollection>(*Bounds) : nullptr);
		}
	}

	// Returns the class rather than an object, so that callers can create the component under
	// whichever outer they need.
	UClass* ComponentClassOf(EMeshKind Kind)
	{
		switch (Kind)
		{
		case EMeshKind::Static:
			return UStaticMeshComponent::StaticClass();
		case EMeshKind::Skeletal:
			return USkeletalMeshComponent::StaticClass();
		default:
			return UGeometryCollectionComponent::StaticClass();
		}
	}

	// An actor whose root is a mesh of the kind placed at Transform, with an asset of the bounds (none
	// for null) given before it registers.
	UMeshComponent* SpawnMesh(FTestWorld& World, EMeshKind Kind, const FBoxSphereBounds* Bounds, const FTransform& Transform = FTransform::Identity)
	{
		// A plain AActor brings no root of its own, so the mesh can take that place.
		AActor* Actor = World.Spawn<AActor>();
		UMeshComponent* Mesh = NewObject<UMeshComponent>(Actor, ComponentClassOf(Kind), FName(TEXT("Mesh")));
		Actor->SetRootComponent(Mesh);
		// Transform and asset come before registration, so the body is created once, in its final
		// place and size. SetMeshAsset on a registered component takes the other path, the
		// rebuild, which has its own test.
		Mesh->SetWorldTransform(Transform);
		SetMeshAsset(*Mesh, Bounds);
		Mesh->RegisterComponent();
		return Mesh;
	}

	// Lets a query see one component's body and no other, so bodies that overlap it or remain from
	// earlier cases cannot affect the answer. It keeps a reference, so the component must outlive
	// the filter.
	class FOnlyBodyOf final : public FPhysQueryFilter
	{
	public:
		explicit FOnlyBodyOf(const UPrimitiveComponent& InComponent)
			: Component(InComponent)
		{
		}

		// Works by address: a body's user data is the component it belongs to.
		bool IsBodyAccepted(void* UserData) const override { return UserData == &Component; }

	private:
		const UPrimitiveComponent& Component;
	};

	// Asked of the scene as any query is: through the broadphase's bounds first, so a body whose bounds
	// were left behind is not found where it is.
	bool BodyHolds(const UPrimitiveComponent& Component, const FVector& Point)
	{
		// The probe has a radius of 0.5, well under the 2 units that ExpectBox keeps from a face,
		// so an outside probe still misses by 1.5. The component must be in a world, as its scene
		// is used.
		TArray<FPhysOverlap> Overlaps;
		Component.GetWorld()->GetPhysicsScene()->OverlapShape(FCollisionShape::MakeSphere(0.5f), Point, FQuat::Identity, FOnlyBodyOf(Component),
			Overlaps);
		return !Overlaps.IsEmpty();
	}

	// The body is the box of half size Extent along Rotation's axes about Center: each face is 2 units
	// beyond a point just inside it.
	void ExpectBox(const UPrimitiveComponent& Component, const FVector& Center, const FQuat& Rotation, const FVector& Extent)
	{
		// Without a body, the probes would only repeat the same failure. The assertion leaves this
		// helper alone, and the calling test carries on.
		ASSERT_TRUE(Component.HasValidPhysicsState());
		EXPECT_TRUE(BodyHolds(Component, Center)) << "at the centre " << Center;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			for (const double Side : {-1.0, 1.0})
			{
				FVector LocalDirection;
				LocalDirection[Axis] = Side;
				const FVector Direction = Rotation.RotateVector(LocalDirection);
				EXPECT_TRUE(BodyHolds(Component, Center + Direction * (Extent[Axis] - 2.0))) << "inside along " << LocalDirection;
				EXPECT_FALSE(BodyHolds(Component, Center + Direction * (Extent[Axis] + 2.0))) << "outside along " << LocalDirection;
			}
		}
	}
}

TEST(MeshBodies, EachKindIsTheBoxOfItsAssetsBoundsInTheComponentsWorldTransform)
{
	struct FCase
	{
		const char* Label;
		EMeshKind Kind;
		FBoxSphereBounds Bounds;
		FTransform Transform;
		// The box's centre in the world, and its half size along the component's axes.
		FVector Center;
		FVector Extent;
	};
	// The centre is the bounds' origin scaled, rotated, then moved. In the second case (10, 0, 90)
	// stretches to (20, 0, 90), turns to (0, 20, 90) and lands at (0, 520, 90), while the half
	// size 30 becomes 60. In the third, (12.5, -5, 0) turned by 45 degrees is about (12.37, 5.30,
	// 0). The mirrored case uses the scale's magnitude for the size, so 50 stays 50.
	const FCase Cases[] = {
		{"a crate standing on its origin", EMeshKind::Static, {FVector(0.0, 0.0, 50.0), FVector(50.0, 50.0, 50.0), 86.7},
			FTransform(FVector(1000.0, 0.0, 0.0)), FVector(1000.0, 0.0, 50.0), FVector(50.0, 50.0, 50.0)},
		{"turned a quarter and stretched along its own X", EMeshKind::Skeletal, {FVector(10.0, 0.0, 90.0), FVector(30.0, 20.0, 90.0), 97.0},
			FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 500.0, 0.0), FVector(2.0, 1.0, 1.0)), FVector(0.0, 520.0, 90.0),
			FVector(60.0, 20.0, 90.0)},
		{"turned an eighth and halved", EMeshKind::GeometryCollection, {FVector(25.0, -10.0, 0.0), FVector(40.0, 40.0, 10.0), 57.5},
			FTransform(FRotator(0.0, 45.0, 0.0), FVector(-300.0, 0.0, 0.0), FVector(0.5)), FVector(-287.62563, 5.30330, 0.0),
			FVector(20.0, 20.0, 5.0)},
		{"mirrored: the offset flips, the size does not", EMeshKind::Static, {FVector(10.0, 0.0, 0.0), FVector(50.0, 30.0, 20.0), 62.0},
			FTransform(FQuat::Identity, FVector(0.0, -800.0, 0.0), FVector(-1.0, 1.0, 1.0)), FVector(-10.0, -800.0, 0.0),
			FVector(50.0, 30.0, 20.0)},
	};
	// One world serves all cases, so the meshes pile up in it; the filter keeps their bodies
	// apart.
	FTestWorld World;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const UMeshComponent* Mesh = SpawnMesh(World, Case.Kind, &Case.Bounds, Case.Transform);
		ExpectBox(*Mesh, Case.Center, Case.Transform.GetRotation(), Case.Extent);
		// The component's bounds are worked out separately from the body, and both must agree on
		// the centre.
		EXPECT_TRUE(Mesh->CalcBounds(Mesh->GetComponentTransform()).Origin.Equals(Case.Center, 1e-4)) << KindName(Case.Kind);
	}
}

TEST(MeshBodies, AMovedMeshIsFoundWhereItWentAndNotWhereItWas)
{
	FTestWorld World;
	const FBoxSphereBounds Bounds(FVector(0.0, 0.0, 100.0), FVector(40.0, 40.0, 100.0), 110.0);
	UMeshComponent* Mesh = SpawnMesh(World, EMeshKind::Static, &Bounds);
	AActor* Actor = Mesh->GetOwner();
	ExpectBox(*Mesh, FVector(0.0, 0.0, 100.0), FQuat::Identity, FVector(40.0, 40.0, 100.0));

	// Laid on its side far away: the offset turns with it.
	const FRotator Lying(-90.0, 0.0, 0.0);
	// A pitch of -90 turns the mesh's up axis to +X, so the offset of 100 above the origin becomes
	// 100 along X: 5000 + 100 = 5100. The extents passed below stay the same, as they run along
	// the turned axes.
	Actor->SetActorLocation(FVector(5000.0, 0.0, 0.0));
	Actor->SetActorRotation(Lying);
	ExpectBox(*Mesh, FVector(5100.0, 0.0, 0.0), Lying.Quaternion(), FVector(40.0, 40.0, 100.0));
	EXPECT_FALSE(BodyHolds(*Mesh, FVector(0.0, 0.0, 100.0)));

	// Moved by what it is attached to.
	USceneComponent* Carrier = NewObject<USceneComponent>(Actor, USceneComponent::StaticClass(), FName(TEXT("Carrier")));
	// The carrier starts at the world origin, so attaching with the relative transform kept leaves
	// the mesh where it is. Only the carrier's move then shifts it, by 3000 along Y.
	Carrier->RegisterComponent();
	Mesh->AttachToComponent(Carrier, FAttachmentTransformRules::KeepRelativeTransform);
	Carrier->SetWorldLocation(FVector(0.0, 3000.0, 0.0));
	ExpectBox(*Mesh, FVector(5100.0, 3000.0, 0.0), Lying.Quaternion(), FVector(40.0, 40.0, 100.0));
	EXPECT_FALSE(BodyHolds(*Mesh, FVector(5100.0, 0.0, 0.0)));
}

TEST(MeshBodies, NoAssetOrAnAssetOfNoExtentMakesNoBodyAndNoOverlaps)
{
	// The origin is not zero, so it is the missing extent that must prevent a body, not bounds
	// that are zero throughout.
	const FBoxSphereBounds Point(FVector(0.0, 0.0, 20.0), FVector::ZeroVector, 0.0);
	for (const EMeshKind Kind : AllKinds)
	{
		SCOPED_TRACE(KindName(Kind));
		FTestWorld World;
		// Stands at the origin with a half size of 50, so any body made for the meshes spawned
		// there would touch it.
		AOverlapBoxActor* Box = World.Spawn<AOverlapBoxActor>();
		for (const FBoxSphereBounds* Bounds : {static_cast<const FBoxSphereBounds*>(nullptr), &Point})
		{
			UMeshComponent* Mesh = SpawnMesh(World, Kind, Bounds);
			// Asked for explicitly because geometry collections have this off by default, which
			// would make their silence prove nothing.
			Mesh->SetGenerateOverlapEvents(true);
			EXPECT_FALSE(Mesh->HasValidPhysicsState()) << (Bounds ? "zero extent" : "no asset");
		}
		// The one body is the overlap box's own.
		EXPECT_EQ(World->GetPhysicsScene()->GetNumBodies(), 1);
		EXPECT_TRUE(Box->Heard.IsEmpty());
	}
}

TEST(MeshBodies, ChangingTheAssetRebuildsTheBodyAndItsOverlaps)
{
	// Along Y the small box ends at 20 and the wide one runs from 50 to 250. The overlap actor
	// covers 200 to 300, so it meets just the second.
	const FBoxSphereBounds Small(FVector::ZeroVector, FVector(20.0, 20.0, 20.0), 34.7);
	const FBoxSphereBounds Wide(FVector(0.0, 150.0, 0.0), FVector(20.0, 100.0, 20.0), 104.0);
	for (const EMeshKind Kind : AllKinds)
	{
		SCOPED_TRACE(KindName(Kind));
		FTestWorld World;
		UMeshComponent* Mesh = SpawnMesh(World, Kind, &Small);
		Mesh->SetGenerateOverlapEvents(true);
		// Reached only by the wide asset's box, which lies off the origin.
		AOverlapBoxActor* Box = World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), FVector(0.0, 250.0, 0.0));
		ExpectBox(*Mesh, FVector::ZeroVector, FQuat::Identity, Small.BoxExtent);
		EXPECT_TRUE(Box->Heard.IsEmpty());

		SetMeshAsset(*Mesh, &Wide);
		ExpectBox(*Mesh, FVector(0.0, 150.0, 0.0), FQuat::Identity, Wide.BoxExtent);
		EXPECT_TRUE(Mesh->IsOverlappingActor(Box));

		// Clearing the asset must take away the body and end the overlap from the other side too,
		// which is why the box actor is asked.
		SetMeshAsset(*Mesh, nullptr);
		EXPECT_FALSE(Mesh->HasValidPhysicsState());
		EXPECT_FALSE(Box->Box->IsOverlappingActor(Mesh->GetOwner()));

		SetMeshAsset(*Mesh, &Wide);
		EXPECT_TRUE(Box->Box->IsOverlappingActor(Mesh->GetOwner()));
		const TArray<FString> Expected{FString(TEXT("Begin ")) + Mesh->GetOwner()->GetName(), FString(TEXT("End ")) + Mesh->GetOwner()->GetName(),
			FString(TEXT("Begin ")) + Mesh->GetOwner()->GetName()};
		EXPECT_EQ(Box->Heard, Expected);
		// Two bodies, the mesh's and the box's: the rebuilds left no earlier body behind in the
		// scene.
		EXPECT_EQ(World->GetPhysicsScene()->GetNumBodies(), 2);
	}
}

TEST(MeshBodies, AGeometryCollectionOverlapsABoxOnceItAsksForOverlapEvents)
{
	FTestWorld World;
	const FBoxSphereBounds Bounds(FVector(0.0, 0.0, 60.0), FVector(60.0, 60.0, 60.0), 104.0);
	UMeshComponent* Collection = SpawnMesh(World, EMeshKind::GeometryCollection, &Bounds);
	// The box covers X 50 to 150 and Z 100 to 200, the collection X -60 to 60 and Z 0 to 120. They
	// share a region from the start, so the missing overlap comes from the event setting, not from
	// distance.
	AOverlapBoxActor* Box = World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), FVector(100.0, 0.0, 150.0));
	EXPECT_FALSE(Box->Box->IsOverlappingComponent(Collection)) << "a geometry collection generates no overlap events by default";

	// Nothing moves and no frame is stepped: switching the setting on must itself look for
	// overlaps.
	Collection->SetGenerateOverlapEvents(true);
	EXPECT_TRUE(Box->Box->IsOverlappingComponent(Collection));
	EXPECT_TRUE(Collection->IsOverlappingActor(Box));
	// The collection's box reaches up to z = 120 from its raised origin; the box's bottom is then at z = 125.
	Box->SetActorLocation(FVector(100.0, 0.0, 175.0));
	EXPECT_FALSE(Box->Box->IsOverlappingComponent(Collection));
	const TArray<FString> Expected{FString(TEXT("Begin ")) + Collection->GetOwner()->GetName(), FString(TEXT("End ")) + Collection->GetOwner()->GetName()};
	EXPECT_EQ(Box->Heard, Expected);
}

TEST(MeshBodies, DefaultProfilesAreTheEngines)
{
	struct FCase
	{
		EMeshKind Kind;
		ECollisionChannel ObjectType;
		bool bGenerateOverlapEvents;
	};
	const FCase Cases[] = {
		{EMeshKind::Static, ECC_WorldDynamic, true},
		{EMeshKind::Skeletal, ECC_PhysicsBody, true},
		{EMeshKind::GeometryCollection, ECC_Destructible, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(KindName(Case.Kind));
		// Neither an asset nor a world is needed, as these settings come from the component's
		// constructor.
		const UPrimitiveComponent* Mesh = NewObject<UPrimitiveComponent>(GetTransientPackage(), ComponentClassOf(Case.Kind));
		EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
		EXPECT_EQ(Mesh->GetCollisionObjectType(), Case.ObjectType);
		EXPECT_EQ(Mesh->GetGenerateOverlapEvents(), Case.bGenerateOverlapEvents);
		// Counts with an integer because the channel enum has no increment operator; both end
		// channels are included.
		for (int32 Channel = ECC_WorldStatic; Channel <= ECC_Destructible; ++Channel)
		{
			EXPECT_EQ(Mesh->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)), ECR_Block) << "channel " << Channel;
		}
	}
}
