// Swept moves of components: where they stop, what they report, and the overlaps they find on the way.
#include "CollisionFixtures.h"
#include "CorePrinters.h"
#include "Engine/World.h"
#include "PhysScene.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// Half of PullBack, so the checks can tell a move that stops at 399.9 from one that stops at
	// 400.
	constexpr double Tolerance = 0.05;
	// How far short of a blocker a swept move stops.
	constexpr double PullBack = 0.1;

	// These boxes reach 50 from the centre to each face, which is where the 50s in the expected
	// contact points come from.
	AOverlapBoxActor* SpawnBox(FTestWorld& World, const FVector& Location)
	{
		return World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), Location);
	}

	// The mover is world-dynamic and the other world-static; each responds to the other's type as given.
	void SetResponses(AOverlapBoxActor& Mover, ECollisionResponse MoverToOther, AOverlapBoxActor& Other, ECollisionResponse OtherToMover)
	{
		// The types are set together with the responses because each response is looked up by the
		// other side's type. Calling this on a pair that already touches changes the rules in
		// place.
		Mover.Box->SetCollisionObjectType(ECC_WorldDynamic);
		Mover.Box->SetCollisionResponseToChannel(ECC_WorldStatic, MoverToOther);
		Other.Box->SetCollisionObjectType(ECC_WorldStatic);
		Other.Box->SetCollisionResponseToChannel(ECC_WorldDynamic, OtherToMover);
	}

	// Puts a list of events into one string, so that a single comparison checks both the entries
	// and their order.
	FString Joined(const TArray<FString>& Lines)
	{
		FString Result;
		for (const FString& Line : Lines)
		{
			// The separator goes in front of every entry but the first, so "Begin X" and "End X"
			// give "Begin X, End X".
			Result += (Result.IsEmpty() ? TEXT("") : TEXT(", ")) + Line;
		}
		return Result;
	}
}

TEST(Sweep, AMoveStopsShortOfWhatBlocksItBothWaysAndReportsTheHit)
{
	struct FCase
	{
		const char* Label;
		ECollisionResponse MoverToOther;
		ECollisionResponse OtherToMover;
		bool bBlocked;
	};
	// Only the first row stops the mover. One side that overlaps or ignores is enough to let it
	// through, whatever the other side says.
	const FCase Cases[] = {
		{"each blocks the other's type", ECR_Block, ECR_Block, true},
		{"the mover only overlaps the other's type", ECR_Overlap, ECR_Block, false},
		{"the other only overlaps the mover's type", ECR_Block, ECR_Overlap, false},
		{"the other ignores the mover", ECR_Block, ECR_Ignore, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FTestWorld World;
		AOverlapBoxActor* Mover = SpawnBox(World, FVector::ZeroVector);
		AOverlapBoxActor* Other = SpawnBox(World, FVector(500.0, 0.0, 0.0));
		SetResponses(*Mover, Case.MoverToOther, *Other, Case.OtherToMover);

		FHitResult Hit;
		// A blocked move still returns true when it covered part of the way. It returns false in
		// the next test, where the mover cannot move at all.
		EXPECT_TRUE(Mover->SetActorLocation(FVector(1000.0, 0.0, 0.0), true, &Hit));
		EXPECT_EQ(Hit.TraceStart, FVector::ZeroVector);
		// The trace keeps the full path that was asked for, even when the mover stops at 399.9.
		EXPECT_EQ(Hit.TraceEnd, FVector(1000.0, 0.0, 0.0));
		if (Case.bBlocked)
		{
			// Face to face at x = 450, less the pull-back.
			EXPECT_NEAR(Mover->GetActorLocation().X, 400.0 - PullBack, Tolerance);
			EXPECT_TRUE(Hit.IsValidBlockingHit());
			EXPECT_EQ(Hit.GetActor(), Other);
			EXPECT_EQ(Hit.GetComponent(), Other->Box);
			// Time is the fraction of the path covered, 399.9 / 1000 = 0.3999, so the tolerance is
			// divided by the same length.
			EXPECT_NEAR(Hit.Time, (400.0 - PullBack) / 1000.0, Tolerance / 1000.0);
			EXPECT_EQ(Hit.Location, Mover->GetActorLocation());
			// The impact point lies on the blocker's face and has no pull-back in it, unlike
			// Hit.Location, which is where the mover's centre stops.
			EXPECT_NEAR(Hit.ImpactPoint.X, 450.0, Tolerance);
			EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(-1.0, 0.0, 0.0), 1e-3)) << Hit.ImpactNormal;
			EXPECT_TRUE(Mover->Heard.IsEmpty()) << "a blocker is not an overlap";
		}
		else
		{
			EXPECT_EQ(Mover->GetActorLocation(), FVector(1000.0, 0.0, 0.0));
			EXPECT_FALSE(Hit.bBlockingHit);
			// A time of 1 stands for the whole path covered without a block.
			EXPECT_EQ(Hit.Time, 1.f);
		}
	}
}

TEST(Sweep, AMoveThatStartsInsideABlockerMayLeaveItButNotGoDeeper)
{
	FTestWorld World;
	AOverlapBoxActor* Mover = SpawnBox(World, FVector::ZeroVector);
	AOverlapBoxActor* Blocker = SpawnBox(World, FVector(60.0, 0.0, 0.0));
	// The boxes are already 40 deep in each other when they start to block. The rule change itself
	// does not push them apart.
	SetResponses(*Mover, ECR_Block, *Blocker, ECR_Block);

	FHitResult Hit;
	// The target lies further into the blocker, so the mover stays exactly where it is and the
	// call reports that nothing moved.
	EXPECT_FALSE(Mover->SetActorLocation(FVector(100.0, 0.0, 0.0), true, &Hit));
	EXPECT_EQ(Mover->GetActorLocation(), FVector::ZeroVector);
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.GetActor(), Blocker);
	EXPECT_EQ(Hit.Time, 0.f);
	EXPECT_GT(Hit.PenetrationDepth, 0.f);

	// It starts from the same penetration, but heads away from the blocker, so the contact at the
	// start must not stop it.
	EXPECT_TRUE(Mover->SetActorLocation(FVector(-200.0, 0.0, 0.0), true, &Hit));
	EXPECT_EQ(Mover->GetActorLocation(), FVector(-200.0, 0.0, 0.0)) << "moving out of it is free";
	EXPECT_FALSE(Hit.bBlockingHit);
}

TEST(Sweep, OverlapsOnTheWayBeginFromTheSweepWithItsHitOnBothSides)
{
	FTestWorld World;
	AOverlapBoxActor* Mover = SpawnBox(World, FVector(-300.0, 0.0, 0.0));
	AOverlapBoxActor* Passed = SpawnBox(World, FVector(0.0, 0.0, 0.0));
	AOverlapBoxActor* Reached = SpawnBox(World, FVector(400.0, 0.0, 0.0));

	// Through the first box and into the second: faces meet at x = -50 and x = 350.
	Mover->SetActorLocation(FVector(330.0, 0.0, 0.0), true);
	// Names differ from actor to actor, so the expected text is built from them and not written
	// out.
	const FString PassedName = Passed->GetName();
	const FString ReachedName = Reached->GetName();
	// The begins come in the order of the path, and the end comes after both. At x = 330 the mover
	// is 70 from the second box's centre, still inside it, and 330 from the first's.
	EXPECT_EQ(Joined(Mover->Heard), TEXT("Begin ") + PassedName + TEXT(", Begin ") + ReachedName + TEXT(", End ") + PassedName)
		<< "what it passed through begins and ends, what it stops in stays";
	// An assert, because the lines below index into these lists and must not run when an entry is
	// lacking.
	ASSERT_EQ(Mover->BeginFromSweep.Num(), 2);
	EXPECT_TRUE(Mover->BeginFromSweep[0]);
	EXPECT_TRUE(Mover->BeginFromSweep[1]);
	const FHitResult& First = Mover->BeginSweepResults[0];
	EXPECT_EQ(First.GetComponent(), Passed->Box);
	EXPECT_EQ(First.GetActor(), Passed);
	EXPECT_FALSE(First.bBlockingHit);
	// Contact comes when the mover's centre is at -100, its front face at -50. That is 200 of the
	// 630 units from -300 to 330, about 0.317.
	EXPECT_NEAR(First.Time, 200.0 / 630.0, 1e-3);
	// An overlap on the way is reported at the contact itself. A pull-back of 0.1 would fall
	// outside the tolerance.
	EXPECT_NEAR(First.Location.X, -100.0, Tolerance);
	EXPECT_NEAR(First.ImpactPoint.X, -50.0, Tolerance);
	EXPECT_TRUE(First.ImpactNormal.Equals(FVector(-1.0, 0.0, 0.0), 1e-3)) << First.ImpactNormal;
	EXPECT_EQ(First.TraceStart, FVector(-300.0, 0.0, 0.0));
	EXPECT_NEAR(Mover->BeginSweepResults[1].ImpactPoint.X, 350.0, Tolerance);

	// The other side hears the same sweep, turned round.
	ASSERT_EQ(Passed->BeginFromSweep.Num(), 1);
	EXPECT_TRUE(Passed->BeginFromSweep[0]);
	// For the box that was passed, the normal points the opposite way from the one the mover got:
	// +X here, -X there.
	EXPECT_TRUE(Passed->BeginSweepResults[0].ImpactNormal.Equals(FVector(1.0, 0.0, 0.0), 1e-3));
	EXPECT_EQ(Joined(Passed->Heard), TEXT("Begin ") + Mover->GetName() + TEXT(", End ") + Mover->GetName());
	EXPECT_TRUE(Mover->Box->IsOverlappingActor(Reached));
	EXPECT_FALSE(Mover->Box->IsOverlappingActor(Passed));

	// A move without a sweep finds its overlaps where it lands, from no sweep.
	AOverlapBoxActor* Teleported = SpawnBox(World, FVector(0.0, 800.0, 0.0));
	Mover->SetActorLocation(FVector(40.0, 800.0, 0.0));
	ASSERT_EQ(Mover->BeginFromSweep.Num(), 3);
	EXPECT_FALSE(Mover->BeginFromSweep[2]);
	// With no sweep behind it, the begin carries a hit that names no component.
	EXPECT_EQ(Mover->BeginSweepResults[2].GetComponent(), nullptr);
	EXPECT_TRUE(Mover->Box->IsOverlappingActor(Teleported));
}

TEST(Sweep, ABodyMovedBySweepsIsFoundWhereItEndsAndNotWhereItWas)
{
	FTestWorld World;
	AOverlapBoxActor* Mover = SpawnBox(World, FVector::ZeroVector);
	for (int32 Step = 1; Step <= 10; ++Step)
	{
		// Ten swept steps of 500 cover 5000 units, so bounds that lag behind after a sweep would
		// have many chances to be left on the way.
		Mover->AddActorWorldOffset(FVector(500.0, 0.0, 0.0), true);
	}
	ASSERT_EQ(Mover->GetActorLocation(), FVector(5000.0, 0.0, 0.0));
	// A wall stops the last move part way: the body is where the move stopped.
	AOverlapBoxActor* Wall = SpawnBox(World, FVector(5400.0, 0.0, 0.0));
	SetResponses(*Mover, ECR_Block, *Wall, ECR_Block);
	// The wall's near face is at 5350, so the mover's centre can get to 5300 at most, less the
	// pull-back, out of the 6000 asked for.
	Mover->AddActorWorldOffset(FVector(1000.0, 0.0, 0.0), true);
	const FVector Stopped = Mover->GetActorLocation();
	ASSERT_NEAR(Stopped.X, 5300.0 - PullBack, Tolerance);
	// The mover's body is the world's first.
	FVector Min;
	FVector Max;
	ASSERT_TRUE(World->GetPhysicsScene()->GetBodyBounds(0, Min, Max));
	// The bounds may be larger than the box, so these two checks only require that they enclose
	// it.
	EXPECT_LE(Min.X, Stopped.X - 50.0);
	EXPECT_GE(Max.X, Stopped.X + 50.0);
	// This limits how much larger they may be: bounds stretched back to the start would have a
	// minimum near -50.
	EXPECT_GT(Min.X, 4000.0) << "the broadphase holds the body where it is";

	// Newcomers and queries find it there, and nothing is left at the start.
	AOverlapBoxActor* AtEnd = SpawnBox(World, Stopped - FVector(60.0, 0.0, 0.0));
	AOverlapBoxActor* AtStart = SpawnBox(World, FVector(40.0, 0.0, 0.0));
	EXPECT_TRUE(AtEnd->Box->IsOverlappingActor(Mover));
	EXPECT_FALSE(AtStart->Box->IsOverlappingActor(Mover));
	// Looks for the mover among the results instead of counting them, since other boxes stand at
	// both places too, such as AtStart around the origin.
	const auto FindsMoverAt = [&World, Mover](const FVector& Location)
	{
		TArray<FOverlapResult> Overlaps;
		World->OverlapMultiByChannel(Overlaps, Location, FQuat::Identity, ECC_WorldDynamic, FCollisionShape::MakeSphere(10.f));
		return Overlaps.ContainsByPredicate([Mover](const FOverlapResult& Overlap) { return Overlap.GetActor() == Mover; });
	};
	EXPECT_TRUE(FindsMoverAt(Stopped));
	EXPECT_FALSE(FindsMoverAt(FVector::ZeroVector));
}

TEST(Sweep, MultiSweepReportsWhatItStartsInThenTouchesThenTheBlocker)
{
	FTestWorld World;
	AOverlapBoxActor* Inside = SpawnBox(World, FVector(0.0, 0.0, 0.0));
	AOverlapBoxActor* Touched = SpawnBox(World, FVector(300.0, 0.0, 0.0));
	AOverlapBoxActor* Blocker = SpawnBox(World, FVector(600.0, 0.0, 0.0));
	AOverlapBoxActor* Beyond = SpawnBox(World, FVector(900.0, 0.0, 0.0));
	// Only this box blocks the channel. The others keep the response they were spawned with and
	// are reported as touches, so the sweep passes through them.
	Blocker->Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	TArray<FHitResult> Hits;
	// The return value tells whether a blocker was met, not whether the list holds something;
	// touches alone would not make it true.
	ASSERT_TRUE(World->SweepMultiByChannel(Hits, FVector(0.0, 0.0, 0.0), FVector(1200.0, 0.0, 0.0), FQuat::Identity, ECC_Visibility,
		FCollisionShape::MakeSphere(10.f)));
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[0].GetActor(), Inside);
	EXPECT_TRUE(Hits[0].bStartPenetrating);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_EQ(Hits[1].GetActor(), Touched);
	EXPECT_FALSE(Hits[1].bBlockingHit);
	// The box's face is at 250 and the sphere's radius is 10, so its centre is at 240 on contact.
	EXPECT_NEAR(Hits[1].Location.X, 240.0, Tolerance);
	EXPECT_EQ(Hits[2].GetActor(), Blocker);
	EXPECT_TRUE(Hits[2].bBlockingHit);
	// 600 - 50 - 10 = 540. A sweep asked of the world reports the contact with no pull-back,
	// unlike a component's move.
	EXPECT_NEAR(Hits[2].Location.X, 540.0, Tolerance);
	for (const FHitResult& Hit : Hits)
	{
		EXPECT_NE(Hit.GetActor(), Beyond) << "nothing past the blocker";
	}
}

TEST(Sweep, ACapsuleTakesItsNormalFromItsAxisAndAnEdgeItsMostOpposingFace)
{
	FTestWorld World;
	AOverlapBoxActor* Block = SpawnBox(World, FVector(500.0, 0.0, 0.0));
	Block->Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	// The half height of 80 includes the round ends of radius 20, so the straight side runs 60 up
	// and 60 down from the centre.
	const FCollisionShape Capsule = FCollisionShape::MakeCapsule(20.f, 80.f);
	FHitResult Hit;

	// Its straight side meets the block's face: the normal is level, however high the block meets it.
	for (const double Height : {-40.0, 0.0, 40.0})
	{
		SCOPED_TRACE(testing::Message() << "height " << Height);
		ASSERT_TRUE(World->SweepSingleByChannel(Hit, FVector(0.0, 0.0, Height), FVector(1000.0, 0.0, Height), FQuat::Identity,
			ECC_Visibility, Capsule));
		// The face at 450 less the radius of 20. At a height of 40 the straight side spans -20 to
		// 100, so it still meets the face, which spans -50 to 50.
		EXPECT_NEAR(Hit.Location.X, 430.0, Tolerance);
		EXPECT_TRUE(Hit.Normal.Equals(FVector(-1.0, 0.0, 0.0), 1e-3)) << Hit.Normal;
	}

	// Coming down onto the block's top edge: the surface is the top face, the capsule's own normal leans.
	ASSERT_TRUE(World->SweepSingleByChannel(Hit, FVector(440.0, 0.0, 300.0), FVector(440.0, 0.0, -300.0), FQuat::Identity, ECC_Visibility,
		Capsule));
	EXPECT_NEAR(Hit.ImpactPoint.X, 450.0, Tolerance);
	EXPECT_NEAR(Hit.ImpactPoint.Z, 50.0, Tolerance);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.0, 0.0, 1.0), 1e-3)) << Hit.ImpactNormal;
	// The edge is 10 to the side of the capsule's axis and the radius is 20, so the normal leans
	// by 10 / 20: about -0.5 in X and sqrt(0.75), about 0.87, in Z.
	EXPECT_GT(Hit.Normal.Z, 0.5);
	EXPECT_LT(Hit.Normal.Z, 1.0 - 1e-3);
	EXPECT_LT(Hit.Normal.X, 0.0);
}

TEST(Sweep, StraightUpOrDownOntoATurnedOrTiltedBoxMeetsItWhereTheShapeFirstTouches)
{
	struct FCase
	{
		const char* Name;
		FRotator BoxRotation;
		FCollisionShape Shape;
		FVector Start;
		FVector End;
		// Where the shape's centre stops, and the face's normal there.
		double ExpectedZ;
		FVector ExpectedImpactNormal;
		// Flat contacts are held to 1e-3; the rows with an edge or a tilted face use the wider
		// Tolerance.
		double ToleranceZ;
	};
	const FCollisionShape Capsule = FCollisionShape::MakeCapsule(20.f, 80.f);
	const FCollisionShape Sphere = FCollisionShape::MakeSphere(20.f);
	// The box is 100 a side at the origin. Near its turned corner, the capsule's end comes down 12 from the
	// edge's line: it meets the edge with its round end, sqrt(20^2 - 12^2) = 16 above the top.
	const FVector TurnedEdgeOutside = FRotator(0.0, 30.0, 0.0).RotateVector(FVector(62.0, 0.0, 0.0));
	// A top tilted about X: its plane (Up . P = 50) is met when the sphere's centre is 20 further along Up.
	const FVector Up = FRotator(0.0, 0.0, 20.0).RotateVector(FVector(0.0, 0.0, 1.0));
	// Solves Up . P = 50 + 20 for the height of the sphere's centre P = (0, 30, z): 30 * Up.Y + z
	// * Up.Z = 70.
	const double TiltedContactAtY30 = (50.0 + 20.0 - 30.0 * Up.Y) / Up.Z;
	// Over the flat top the capsule's centre stops at 50 + 80 = 130. The corner row turns its
	// start with the box, so (49, 49) stays 1 inside both edges and also gives 130. Past the edge,
	// the round end sinks 4 lower: 50 + 16 + 60 = 126.
	const FCase Cases[] = {
		{"CapsuleDownOntoATurnedTop", FRotator(0.0, 30.0, 0.0), Capsule, FVector(10.0, 20.0, 400.0), FVector(10.0, 20.0, -300.0), 50.0 + 80.0,
			FVector(0.0, 0.0, 1.0), 1e-3},
		{"CapsuleDownNearATurnedCorner", FRotator(0.0, 30.0, 0.0), Capsule, FRotator(0.0, 30.0, 0.0).RotateVector(FVector(49.0, 49.0, 0.0)) + FVector(0.0, 0.0, 400.0),
			FRotator(0.0, 30.0, 0.0).RotateVector(FVector(49.0, 49.0, 0.0)) - FVector(0.0, 0.0, 300.0), 50.0 + 80.0, FVector(0.0, 0.0, 1.0), 1e-3},
		{"CapsuleDownOverTheTurnedEdge", FRotator(0.0, 30.0, 0.0), Capsule, TurnedEdgeOutside + FVector(0.0, 0.0, 400.0),
			TurnedEdgeOutside - FVector(0.0, 0.0, 300.0), 50.0 + 16.0 + 60.0, FVector(0.0, 0.0, 1.0), Tolerance},
		{"SphereUpOntoABottom", FRotator(0.0, 45.0, 0.0), Sphere, FVector(-30.0, 5.0, -300.0), FVector(-30.0, 5.0, 300.0), -50.0 - 20.0,
			FVector(0.0, 0.0, -1.0), 1e-3},
		{"SphereDownOntoATiltedTop", FRotator(0.0, 0.0, 20.0), Sphere, FVector(0.0, 30.0, 400.0), FVector(0.0, 30.0, -300.0),
			TiltedContactAtY30, Up, Tolerance},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTestWorld World;
		AOverlapBoxActor* Block = World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), FVector::ZeroVector, Case.BoxRotation);
		Block->Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
		FHitResult Hit;
		ASSERT_TRUE(World->SweepSingleByChannel(Hit, Case.Start, Case.End, FQuat::Identity, ECC_Visibility, Case.Shape));
		EXPECT_FALSE(Hit.bStartPenetrating);
		EXPECT_EQ(Hit.GetActor(), Block);
		EXPECT_NEAR(Hit.Location.Z, Case.ExpectedZ, Case.ToleranceZ);
		// The paths are vertical, so X and Y must come through unchanged, even where the face or
		// the contact is slanted.
		EXPECT_NEAR(Hit.Location.X, Case.Start.X, 1e-6);
		EXPECT_NEAR(Hit.Location.Y, Case.Start.Y, 1e-6);
		// For the first row this is (130 - 400) / (-300 - 400), about 0.386 of the path.
		EXPECT_NEAR(Hit.Time, FMath::Abs((Case.ExpectedZ - Case.Start.Z) / (Case.End.Z - Case.Start.Z)), 1e-3);
		EXPECT_TRUE(Hit.ImpactNormal.Equals(Case.ExpectedImpactNormal, 1e-3)) << Hit.ImpactNormal;

		// Stopping short of the face, it meets nothing; a shape that starts on the far side of the face misses it.
		const double Short = FMath::Abs(Case.ExpectedZ - Case.Start.Z) - 1.0;
		const FVector Direction = (Case.End - Case.Start).GetSafeNormal();
		// For the first row the path is 270 - 1 = 269 long and ends at z = 131, one unit above the
		// contact height.
		EXPECT_FALSE(World->SweepSingleByChannel(Hit, Case.Start, Case.Start + Direction * Short, FQuat::Identity, ECC_Visibility, Case.Shape));
		// End is already beyond the box, at -300 for a downward row and 300 for the upward one,
		// and the path leads another 100 away from it.
		EXPECT_FALSE(World->SweepSingleByChannel(Hit, Case.End, Case.End + Direction * 100.0, FQuat::Identity, ECC_Visibility, Case.Shape));
	}
}
