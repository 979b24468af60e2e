/*
 * Checks the world's collision queries against small scenes of boxes, a sphere and a capsule whose
 * faces lie at known coordinates, so that the expected hits can be worked out by hand. Each test
 * builds its own FTestWorld, places actors that block or only overlap the traced channel, runs
 * sweeps, line traces or overlaps, and then reads the hit result. Some queries go straight to the
 * world and others through UKismetSystemLibrary, which takes trace types and a list of actors to
 * ignore. Several tests reuse one hit result between queries, so they also depend on each query
 * replacing what the last one left.
 */
#include "CollisionFixtures.h"
#include "Components/CapsuleComponent.h"
#include "CorePrinters.h"
#include "Engine/World.h"
#include "Kismet/KismetSystemLibrary.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// A box of half size 50 that blocks Visibility and only overlaps every other channel.
	AOverlapBoxActor* SpawnBlocker(FTestWorld& World, const FVector& Location)
	{
		// The actor is already in the world when its response changes, so queries have to read the
		// response as it is now. Only Visibility is raised to a block, which lets the tests use
		// the camera channel as one that the same boxes do not stop.
		AOverlapBoxActor* Actor = World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), Location);
		Actor->Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
		return Actor;
	}

	// For positions and distances, in world units. Hit times are fractions of the trace's length,
	// so they are compared with a much tighter margin.
	constexpr double Tolerance = 0.05;
}

TEST(Trace, ABoxSweepStopsAtTheFirstBlockerAndFillsTheHit)
{
	FTestWorld World;
	// Stands nearer to the start than either blocker, so a sweep that wrongly stopped at overlaps
	// would report this one first.
	AOverlapBoxActor* Overlapper = World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), FVector(200.0, 0.0, 0.0));
	AOverlapBoxActor* Near = SpawnBlocker(World, FVector(500.0, 0.0, 0.0));
	AOverlapBoxActor* Far = SpawnBlocker(World, FVector(800.0, 0.0, 0.0));

	FHitResult Hit;
	const FVector Start(0.0, 0.0, 0.0);
	const FVector End(1000.0, 0.0, 0.0);
	ASSERT_TRUE(World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Visibility, FCollisionShape::MakeBox(FVector(10.0, 10.0, 10.0))));
	EXPECT_EQ(Hit.GetActor(), Near) << "the overlap-only box in the way does not stop it";
	EXPECT_EQ(Hit.GetComponent(), Near->Box);
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_FALSE(Hit.bStartPenetrating);
	// The sweeping box's front face meets the blocker's at x = 450, so its centre stops at 440.
	EXPECT_NEAR(Hit.Location.X, 440.0, Tolerance);
	EXPECT_NEAR(Hit.Distance, 440.0, Tolerance);
	// Time is the distance over the length of the sweep: 440 / 1000.
	EXPECT_NEAR(Hit.Time, 0.44, 1e-4);
	EXPECT_NEAR(Hit.ImpactPoint.X, 450.0, Tolerance);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(-1.0, 0.0, 0.0), 1e-3)) << Hit.ImpactNormal;
	EXPECT_TRUE(Hit.Normal.Equals(FVector(-1.0, 0.0, 0.0), 1e-3)) << Hit.Normal;
	EXPECT_EQ(Hit.TraceStart, Start);
	EXPECT_EQ(Hit.TraceEnd, End);

	// With Near ignored the sweep goes on to Far, whose front face is at 800 - 50 = 750. The
	// sphere's radius of 10 stops its centre at 740.
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Near);
	ASSERT_TRUE(World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(10.f), Params));
	EXPECT_EQ(Hit.GetActor(), Far) << "an ignored actor is passed through";
	EXPECT_NEAR(Hit.Location.X, 740.0, Tolerance);
	// The ignored actors add up in the same Params, so Near stays ignored along with these two and
	// nothing is left to hit.
	Params.AddIgnoredActors(TArray<AActor*>{Far, Overlapper});
	EXPECT_FALSE(World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(10.f), Params));
	// Hit still held the blocking hit on Far before this sweep, so these lines show that a miss
	// resets it, with the time at the full length of the sweep.
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.Time, 1.f);

	// No Params are given here, so all three boxes take part, and each of them only overlaps this
	// channel.
	EXPECT_FALSE(World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Camera, FCollisionShape::MakeSphere(10.f)))
		<< "nothing blocks the camera channel";
}

TEST(Trace, ZeroLengthAndStartingInsideReportTheBlockerAsPenetrating)
{
	FTestWorld World;
	AOverlapBoxActor* Blocker = SpawnBlocker(World, FVector(0.0, 0.0, 0.0));
	struct FCase
	{
		const char* Label;
		FVector Start;
		FVector End;
	};
	// The blocker spans -50 to 50. The swept box has a half size of 10, so at x = 55 it spans 45
	// to 65 and cuts 5 units into the blocker, although its centre is outside.
	const FCase Cases[] = {
		{"zero length inside", FVector(10.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0)},
		{"zero length touching through the edge", FVector(55.0, 0.0, 0.0), FVector(55.0, 0.0, 0.0)},
		{"starting inside and leaving", FVector(0.0, 0.0, 0.0), FVector(500.0, 0.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FHitResult Hit;
		ASSERT_TRUE(World->SweepSingleByChannel(Hit, Case.Start, Case.End, FQuat::Identity, ECC_Visibility,
			FCollisionShape::MakeBox(FVector(10.0, 10.0, 10.0))));
		EXPECT_EQ(Hit.GetActor(), Blocker);
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_TRUE(Hit.bStartPenetrating);
		// A hit that starts penetrating blocks, yet does not count as a valid blocking hit, so
		// callers that test only one of the two see different answers.
		EXPECT_FALSE(Hit.IsValidBlockingHit());
		EXPECT_EQ(Hit.Time, 0.f);
		// The shape has not moved, so the location is the exact start, even in the case whose end
		// lies far outside.
		EXPECT_EQ(Hit.Location, Case.Start);
		EXPECT_GT(Hit.PenetrationDepth, 0.f);
	}
	// At x = 70 the box spans 60 to 80, which leaves 10 units to the blocker's face at 50.
	FHitResult Miss;
	EXPECT_FALSE(World->SweepSingleByChannel(Miss, FVector(70.0, 0.0, 0.0), FVector(70.0, 0.0, 0.0), FQuat::Identity, ECC_Visibility,
		FCollisionShape::MakeBox(FVector(10.0, 10.0, 10.0))))
		<< "a zero-length sweep clear of everything hits nothing";
}

TEST(Trace, BoxTraceSweepsAnOrientedBox)
{
	FTestWorld World;
	AOverlapBoxActor* Target = SpawnBlocker(World, FVector(500.0, 130.0, 0.0));
	FHitResult Hit;
	// A box of half size 60 passes 20 units clear of the target's side at y = 80; turned 45 degrees its corner reaches 84.9.
	const FVector HalfSize(60.0, 60.0, 10.0);
	EXPECT_FALSE(UKismetSystemLibrary::BoxTraceSingle(World.Get(), FVector::ZeroVector, FVector(1000.0, 0.0, 0.0), HalfSize, FRotator::ZeroRotator,
		TraceTypeQuery1, false, {}, EDrawDebugTrace::ForDuration, Hit, true));
	// The second argument of FRotator is the yaw, so the box turns about the vertical axis. Its
	// corner then reaches 60 * sqrt(2) = 84.9 sideways, past the target's side at 80.
	ASSERT_TRUE(UKismetSystemLibrary::BoxTraceSingle(World.Get(), FVector::ZeroVector, FVector(1000.0, 0.0, 0.0), HalfSize,
		FRotator(0.0, 45.0, 0.0), TraceTypeQuery1, false, {}, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Target);
	EXPECT_FALSE(Hit.bStartPenetrating);
	// Location is the box's centre, which trails the part that touches. At y = 80 the turned box
	// extends about 4.9 ahead of its centre, so it stops near x = 445, short of the face at 450.
	EXPECT_LT(Hit.Location.X, 450.0);
	EXPECT_FALSE(UKismetSystemLibrary::BoxTraceSingle(World.Get(), FVector::ZeroVector, FVector(1000.0, 0.0, 0.0), HalfSize,
		FRotator(0.0, 45.0, 0.0), TraceTypeQuery1, false, {Target}, EDrawDebugTrace::None, Hit, true))
		<< "ActorsToIgnore";
}

TEST(Trace, LineTracesMapTraceTypesToChannelsAndIgnoreSelf)
{
	FTestWorld World;
	AOverlapBoxActor* Self = SpawnBlocker(World, FVector(0.0, 0.0, 0.0));
	AOverlapBoxActor* Wall = SpawnBlocker(World, FVector(400.0, 0.0, 0.0));
	// The wall blocks both channels and Self only Visibility, so the camera trace below can tell
	// the two trace types apart.
	Wall->Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Block);
	FHitResult Hit;
	const FVector Start(100.0, 0.0, 0.0);
	const FVector End(1000.0, 0.0, 0.0);
	// Starts behind Self, so the line must cross it to reach the wall. Only the last argument,
	// bIgnoreSelf, differs between this trace and the next.
	ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(Self, FVector(-200.0, 0.0, 0.0), End, TraceTypeQuery1, false, {},
		EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Wall) << "bIgnoreSelf passes through the context object's actor";
	ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(Self, FVector(-200.0, 0.0, 0.0), End, TraceTypeQuery1, false, {},
		EDrawDebugTrace::None, Hit, false));
	EXPECT_EQ(Hit.GetActor(), Self);
	EXPECT_NEAR(Hit.ImpactPoint.X, -50.0, Tolerance);
	EXPECT_EQ(Hit.Location, Hit.ImpactPoint) << "a ray's location is its impact point";

	ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(Self, Start, End, TraceTypeQuery2, false, {}, EDrawDebugTrace::None, Hit, false));
	EXPECT_EQ(Hit.GetActor(), Wall) << "TraceTypeQuery2 is the camera channel, which only the wall blocks";
	EXPECT_NEAR(Hit.Time, 250.0 / 900.0, 1e-4);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(-1.0, 0.0, 0.0), 1e-3));
}

TEST(Trace, ALineStartingInsideABlockerReportsItWhereItStarts)
{
	FTestWorld World;
	// One lane along x for each shape, all ending at a wall whose face is at x = 450.
	AOverlapBoxActor* Wall = SpawnBlocker(World, FVector(500.0, 600.0, 0.0));
	// Spans y from -400 to 1600 and z from -100 to 100, so it closes off every lane from y = 0 to
	// y = 1200, including the capsule lines at z = 70 and 72.
	Wall->Box->SetBoxExtent(FVector(50.0, 1000.0, 100.0));
	AOverlapBoxActor* Box = SpawnBlocker(World, FVector(0.0, 0.0, 0.0));
	AOverlapBoxActor* TurnedBox = SpawnBlocker(World, FVector(0.0, 300.0, 0.0));
	TurnedBox->SetActorRotation(FRotator(0.0, 45.0, 0.0));
	AArmedActor* Armed = World.Spawn<AArmedActor>(AArmedActor::StaticClass(), FVector(0.0, 600.0, 0.0));
	Armed->Reach->SetCollisionResponseToAllChannels(ECR_Block);
	AOverlapBoxActor* CapsuleHolder = World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), FVector(0.0, 900.0, 0.0));
	// Leaves the capsule as the only shape of this actor that a query can meet.
	CapsuleHolder->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	// A component made after its actor has spawned must be registered to take part in the world.
	// Size, responses and attachment are set first, so it registers in its final state.
	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(CapsuleHolder);
	// The half height of 80 includes the rounded ends, so with a radius of 30 the half spheres are
	// centred 50 above and below the middle.
	Capsule->InitCapsuleSize(30.f, 80.f);
	Capsule->SetCollisionResponseToAllChannels(ECR_Block);
	Capsule->SetupAttachment(CapsuleHolder->GetRootComponent());
	Capsule->RegisterComponent();
	// The plain overlap box of the last lane, which a Visibility line should pass even when it
	// starts inside.
	World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), FVector(0.0, 1200.0, 0.0));

	// What of the first lane's Box the query leaves out: the whole actor, or just its component.
	enum class EIgnore
	{
		Nothing,
		Actor,
		Component
	};
	struct FCase
	{
		const char* Label;
		FVector Start;
		FVector End;
		EIgnore Ignore;
		// Null when the line should pass on to the wall.
		UPrimitiveComponent* StartsInside;
	};
	// Starts are picked where a rougher test would give the wrong answer. The turned box reaches
	// 70.7 along x, so x = 60 is inside it but outside its unturned faces at 50. In the capsule's
	// end, (20, 70) is 28.3 from the half sphere's centre at height 50, just within the radius of
	// 30.
	const FCase Cases[] = {
		{"inside a box, leaving aslant", FVector(10.0, 0.0, 0.0), FVector(310.0, 400.0, 0.0), EIgnore::Nothing, Box->Box},
		{"inside a turned box, beyond where its faces would be unturned", FVector(60.0, 300.0, 0.0), FVector(1000.0, 300.0, 0.0),
			EIgnore::Nothing, TurnedBox->Box},
		{"inside a sphere", FVector(210.0, 600.0, 0.0), FVector(1000.0, 600.0, 0.0), EIgnore::Nothing, Armed->Reach},
		{"at a capsule's centre, on its axis", FVector(0.0, 900.0, 0.0), FVector(1000.0, 900.0, 0.0), EIgnore::Nothing, Capsule},
		{"inside a capsule's rounded end", FVector(20.0, 900.0, 70.0), FVector(1000.0, 900.0, 70.0), EIgnore::Nothing, Capsule},
		// 33 from the centre of the end's half sphere, of radius 30, yet within the capsule's bounds.
		{"beside a capsule's rounded end", FVector(25.0, 900.0, 72.0), FVector(1000.0, 900.0, 72.0), EIgnore::Nothing, nullptr},
		{"inside a shape that only overlaps the channel", FVector(0.0, 1200.0, 0.0), FVector(1000.0, 1200.0, 0.0), EIgnore::Nothing,
			nullptr},
		{"inside an ignored actor", FVector(10.0, 0.0, 0.0), FVector(1000.0, 0.0, 0.0), EIgnore::Actor, nullptr},
		{"inside an ignored component", FVector(10.0, 0.0, 0.0), FVector(1000.0, 0.0, 0.0), EIgnore::Component, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FCollisionQueryParams Params;
		if (Case.Ignore == EIgnore::Actor)
		{
			Params.AddIgnoredActor(Box);
		}
		else if (Case.Ignore == EIgnore::Component)
		{
			Params.AddIgnoredComponent(Box->Box);
		}
		FHitResult Hit;
		ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, Case.Start, Case.End, ECC_Visibility, Params));
		EXPECT_TRUE(Hit.bBlockingHit);
		// Checks that the line passed on to the wall as an ordinary hit. The checks after this
		// block hold only for a start inside a shape.
		if (!Case.StartsInside)
		{
			EXPECT_EQ(Hit.GetComponent(), Wall->Box);
			EXPECT_FALSE(Hit.bStartPenetrating);
			EXPECT_NEAR(Hit.ImpactPoint.X, 450.0, Tolerance);
			continue;
		}
		EXPECT_EQ(Hit.GetComponent(), Case.StartsInside);
		EXPECT_TRUE(Hit.bStartPenetrating);
		EXPECT_FALSE(Hit.IsValidBlockingHit());
		EXPECT_EQ(Hit.Time, 0.f);
		EXPECT_EQ(Hit.Distance, 0.f);
		EXPECT_EQ(Hit.Location, Case.Start);
		EXPECT_EQ(Hit.ImpactPoint, Case.Start);
		// From inside there is no face to take a normal from, so both normals point back along the
		// line. The aslant case runs along (0.6, 0.8, 0) and expects (-0.6, -0.8, 0), which a
		// box's face normal could not give.
		const FVector Back = -(Case.End - Case.Start).GetSafeNormal();
		EXPECT_TRUE(Hit.Normal.Equals(Back, 1e-6)) << Hit.Normal;
		EXPECT_TRUE(Hit.ImpactNormal.Equals(Back, 1e-6)) << Hit.ImpactNormal;
	}

	// The same through the Blueprint library, whose list of actors to ignore may hold empty entries.
	FHitResult Hit;
	// The context is the world and not an actor, so bIgnoreSelf leaves nothing out and the line
	// still finds Box.
	ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(World.Get(), FVector(10.0, 0.0, 0.0), FVector(1000.0, 0.0, 0.0), TraceTypeQuery1,
		false, {nullptr}, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Box);
	EXPECT_TRUE(Hit.bStartPenetrating);
	// An empty entry ahead of Box must not end the list early, or Box would be hit again.
	ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(World.Get(), FVector(10.0, 0.0, 0.0), FVector(1000.0, 0.0, 0.0), TraceTypeQuery1,
		false, {nullptr, Box}, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Wall);
}

TEST(Trace, OverlapMultiFindsOverlappersAndBlockers)
{
	FTestWorld World;
	AOverlapBoxActor* Overlapper = World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), FVector(0.0, 0.0, 0.0));
	AOverlapBoxActor* Blocker = SpawnBlocker(World, FVector(80.0, 0.0, 0.0));
	SpawnBlocker(World, FVector(400.0, 0.0, 0.0));
	TArray<FOverlapResult> Overlaps;
	// The sphere spans x from 20 to 60, so it meets the overlapper, which ends at 50, and the
	// blocker, which begins at 30. The third box begins at 350 and stays out. The result is true
	// because one of the overlaps blocks.
	EXPECT_TRUE(World->OverlapMultiByChannel(Overlaps, FVector(40.0, 0.0, 0.0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(20.f)));
	ASSERT_EQ(Overlaps.Num(), 2);
	EXPECT_EQ(Overlaps[0].GetActor(), Overlapper);
	EXPECT_FALSE(Overlaps[0].bBlockingHit);
	EXPECT_EQ(Overlaps[1].GetActor(), Blocker);
	EXPECT_TRUE(Overlaps[1].bBlockingHit);

	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Blocker);
	// False here means that nothing blocks, not that nothing was found: the overlapper is still
	// listed. The count of 1 also shows that the array is refilled and not appended to.
	EXPECT_FALSE(World->OverlapMultiByChannel(Overlaps, FVector(40.0, 0.0, 0.0), FQuat::Identity, ECC_Visibility,
		FCollisionShape::MakeSphere(20.f), Params));
	EXPECT_EQ(Overlaps.Num(), 1);
}
