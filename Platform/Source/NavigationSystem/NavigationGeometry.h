#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"

class UPrimitiveComponent;
class UWorld;

// Triangles of the level's blocking geometry in Recast's axes (x, up, z: the engine's X, Z, Y), each wound
// so that its normal, by Recast's rule, points out of its solid.
class FNavigationGeometry
{
public:
	// What the mesh is built from: every registered primitive with a collision body that blocks the Pawn
	// channel, but those of pawns and of what is attached to a pawn (they move).
	static bool IsNavigationRelevant(const UPrimitiveComponent& Component);
	void GatherFromWorld(const UWorld& World);

	// Boxes as they are; spheres and capsules as upright octagonal prisms around them.
	void AddShape(const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation);

	const TArray<float>& GetVertices() const { return Vertices; }
	const TArray<int32>& GetTriangles() const { return Triangles; }
	int32 GetNumVertices() const { return Vertices.Num() / 3; }
	int32 GetNumTriangles() const { return Triangles.Num() / 3; }

	static void ToRecast(const FVector& Location, float* OutPoint);
	static FVector FromRecast(const float* Point);

private:
	// A convex face of the solid about Centre, given by its first vertex index and its corners in order.
	void AddFace(const FVector& Centre, int32 FirstVertex, const TArray<int32>& Corners);
	void AddSolid(const TArray<FVector>& Corners, const TArray<TArray<int32>>& Faces);

	TArray<float> Vertices;
	TArray<int32> Triangles;
};
