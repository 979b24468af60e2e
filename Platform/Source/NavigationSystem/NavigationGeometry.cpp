/*
 * Turns the collision shapes of a world into a flat list of triangles for Recast. GatherFromWorld
 * picks the components, AddShape makes corners and faces about the shape's own centre and moves
 * them into the world, AddSolid stores the corners in Recast's axes, and AddFace cuts a face into
 * triangles. Solids must be convex, since the outward side is judged from their centre. Calls add
 * to what is already held, and triangles are indices into one vertex list with three floats to a
 * vertex.
 */
#include "NavigationGeometry.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

namespace
{
	constexpr int32 RoundShapeSides = 8;
	constexpr double Pi = 3.14159265358979323846;

	const AActor* GetAttachParentActor(const AActor& Actor)
	{
		const USceneComponent* Root = Actor.GetRootComponent();
		const USceneComponent* Parent = Root ? Root->GetAttachParent() : nullptr;
		return Parent ? Parent->GetOwner() : nullptr;
	}

	bool IsCarriedByPawn(const AActor* Actor)
	{
		// Starts with the actor itself, so a pawn's own components count, then climbs: a hat
		// attached to a helmet attached to a pawn is found at the third step. An actor of null
		// gives false.
		for (; Actor; Actor = GetAttachParentActor(*Actor))
		{
			if (Actor->IsA<APawn>())
			{
				return true;
			}
		}
		return false;
	}
}

bool FNavigationGeometry::IsNavigationRelevant(const UPrimitiveComponent& Component)
{
	return Component.IsRegistered() && Component.HasValidPhysicsState() && Component.GetCollisionResponseToChannel(ECC_Pawn) == ECR_Block
		&& !IsCarriedByPawn(Component.GetOwner());
}

void FNavigationGeometry::GatherFromWorld(const UWorld& World)
{
	for (const AActor* Actor : World.GetActors())
	{
		if (!Actor || !IsValid(Actor))
		{
			continue;
		}
		for (const UActorComponent* Owned : Actor->GetComponents())
		{
			const UPrimitiveComponent* Component = Cast<UPrimitiveComponent>(Owned);
			if (!Component || !IsNavigationRelevant(*Component))
			{
				continue;
			}
			// Where the component's body stands: the centre of its own bounds, moved with it.
			const FTransform& Transform = Component->GetComponentTransform();
			const FVector Centre = Transform.TransformPosition(Component->CalcBounds(FTransform::Identity).Origin);
			AddShape(Component->GetCollisionShape(), Centre, Transform.GetRotation());
		}
	}
}

void FNavigationGeometry::AddShape(const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation)
{
	TArray<FVector> Corners;
	TArray<TArray<int32>> Faces;
	if (Shape.IsBox())
	{
		const FVector& Extent = Shape.HalfExtent;
		for (int32 Index = 0; Index < 8; ++Index)
		{
			// Bits 0, 1 and 2 of the index choose +X, +Y and +Z, so corner 5 is (+X, -Y, +Z). The
			// faces below count on this numbering.
			Corners.Add(FVector(Index & 1 ? Extent.X : -Extent.X, Index & 2 ? Extent.Y : -Extent.Y, Index & 4 ? Extent.Z : -Extent.Z));
		}
		// In order: bottom, top, -Y, +Y, -X, +X. Each lists its corners round the edge, as AddFace
		// cuts it into a fan; which way round does not matter, since AddFace turns it if need be.
		Faces = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
	}
	else if (Shape.IsSphere() || Shape.IsCapsule())
	{
		const double HalfHeight = Shape.IsCapsule() ? Shape.HalfHeight : Shape.Radius;
		// The octagon's sides touch the circle, so the prism holds the round shape whole.
		const double Apothem = Shape.Radius / FMath::Cos(Pi / RoundShapeSides);
		TArray<int32> Bottom;
		TArray<int32> Top;
		// The corners stand at Radius / cos(22.5 degrees) from the axis: about 36.8 for a radius
		// of 34, which leaves the middle of each side at 34.
		for (int32 Side = 0; Side < RoundShapeSides; ++Side)
		{
			const double Angle = 2.0 * Pi * Side / RoundShapeSides;
			const double X = Apothem * FMath::Cos(Angle);
			const double Y = Apothem * FMath::Sin(Angle);
			Bottom.Add(Corners.Add(FVector(X, Y, -HalfHeight)));
			Top.Add(Corners.Add(FVector(X, Y, HalfHeight)));
		}
		Faces.Add(Bottom);
		Faces.Add(Top);
		for (int32 Side = 0; Side < RoundShapeSides; ++Side)
		{
			const int32 Next = (Side + 1) % RoundShapeSides;
			Faces.Add({ Bottom[Side], Bottom[Next], Top[Next], Top[Side] });
		}
	}
	else
	{
		return;
	}
	for (FVector& Corner : Corners)
	{
		Corner = Location + Rotation.RotateVector(Corner);
	}
	AddSolid(Corners, Faces);
}

void FNavigationGeometry::AddSolid(const TArray<FVector>& Corners, const TArray<TArray<int32>>& Faces)
{
	// Taken before the corners go in: faces number their corners from 0, and this offset turns
	// them into indices into the shared list.
	const int32 FirstVertex = GetNumVertices();
	FVector Centre = FVector::ZeroVector;
	for (const FVector& Corner : Corners)
	{
		float Point[3];
		ToRecast(Corner, Point);
		Vertices.Append(TArray<float>{ Point[0], Point[1], Point[2] });
		Centre += Corner;
	}
	Centre /= static_cast<double>(Corners.Num());
	for (const TArray<int32>& Face : Faces)
	{
		AddFace(Centre, FirstVertex, Face);
	}
}

void FNavigationGeometry::AddFace(const FVector& Centre, int32 FirstVertex, const TArray<int32>& Corners)
{
	// Reads corners back from Vertices, so AddSolid has to store them before it adds faces.
	const auto Vertex = [this, FirstVertex](int32 Corner) { return FromRecast(&Vertices[(FirstVertex + Corner) * 3]); };
	FVector FaceCentre = FVector::ZeroVector;
	for (const int32 Corner : Corners)
	{
		FaceCentre += Vertex(Corner);
	}
	FaceCentre /= static_cast<double>(Corners.Num());
	// Recast's normal is (B - A) x (C - A) in its own axes; the swap of two axes turns it round in ours.
	const FVector A = Vertex(Corners[0]);
	const FVector B = Vertex(Corners[1]);
	const FVector C = Vertex(Corners[2]);
	const FVector RecastNormal = -FVector::CrossProduct(B - A, C - A);
	// For a box's bottom face 0, 2, 3, 1 the normal comes out upward while the face lies below the
	// centre, so the product is negative and the triangles become 0, 3, 2 and 0, 1, 3.
	const bool bReversed = FVector::DotProduct(RecastNormal, FaceCentre - Centre) < 0.0;
	// A fan round the first corner: four corners give two triangles, eight give six.
	for (int32 Index = 1; Index + 1 < Corners.Num(); ++Index)
	{
		const int32 Second = FirstVertex + Corners[bReversed ? Index + 1 : Index];
		const int32 Third = FirstVertex + Corners[bReversed ? Index : Index + 1];
		Triangles.Append(TArray<int32>{ FirstVertex + Corners[0], Second, Third });
	}
}

void FNavigationGeometry::ToRecast(const FVector& Location, float* OutPoint)
{
	// Swapping two axes undoes itself, so FromRecast makes the same swap. Coordinates drop to
	// float here.
	OutPoint[0] = static_cast<float>(Location.X);
	OutPoint[1] = static_cast<float>(Location.Z);
	OutPoint[2] = static_cast<float>(Location.Y);
}

FVector FNavigationGeometry::FromRecast(const float* Point)
{
	return FVector(Point[0], Point[2], Point[1]);
}
