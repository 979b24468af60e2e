/*
 * Moves one local bounds through a table of transforms and compares the result with values worked
 * out by hand, within 1e-9.
 */
#include <gtest/gtest.h>

#include "CorePrinters.h"

TEST(FBoxSphereBounds, TransformByHoldsTheMovedBoxAndScalesTheSphereByTheLargestAxis)
{
	struct FCase
	{
		const char* Label;
		FTransform Transform;
		FBoxSphereBounds Expected;
	};
	const FBoxSphereBounds Local(FVector(10.0, 0.0, 5.0), FVector(4.0, 2.0, 1.0), 4.6);
	// Half extents 4 and 2 turned by 45 degrees each project onto X and Y, so both become (4 + 2)
	// * sqrt(0.5), about 4.243.
	const double Diagonal = 6.0 * FMath::Sqrt(0.5);
	// Mirroring must not give negative sizes: scale -2 turns extent 4 into 8, and the sphere takes
	// the largest absolute scale, 4.6 * 2 = 9.2.
	const FCase Cases[] = {
		{"identity", FTransform::Identity, Local},
		{"moved", FTransform(FVector(1.0, 2.0, 3.0)), {FVector(11.0, 2.0, 8.0), FVector(4.0, 2.0, 1.0), 4.6}},
		{"a quarter turn swaps X and Y", FTransform(FRotator(0.0, 90.0, 0.0), FVector::ZeroVector), {FVector(0.0, 10.0, 5.0), FVector(2.0, 4.0, 1.0), 4.6}},
		{"an eighth turn holds the turned box", FTransform(FRotator(0.0, 45.0, 0.0), FVector::ZeroVector),
			{FVector(10.0 * FMath::Sqrt(0.5), 10.0 * FMath::Sqrt(0.5), 5.0), FVector(Diagonal, Diagonal, 1.0), 4.6}},
		{"scaled unevenly and mirrored", FTransform(FQuat::Identity, FVector::ZeroVector, FVector(-2.0, 1.0, 0.5)),
			{FVector(-20.0, 0.0, 2.5), FVector(8.0, 2.0, 0.5), 9.2}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const FBoxSphereBounds Moved = Local.TransformBy(Case.Transform);
		EXPECT_TRUE(Moved.Origin.Equals(Case.Expected.Origin, 1e-9)) << TCHAR_TO_UTF8(*Moved.ToString());
		EXPECT_TRUE(Moved.BoxExtent.Equals(Case.Expected.BoxExtent, 1e-9)) << TCHAR_TO_UTF8(*Moved.ToString());
		EXPECT_NEAR(Moved.SphereRadius, Case.Expected.SphereRadius, 1e-9);
	}
}
