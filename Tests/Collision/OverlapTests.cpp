/*
 * Checks when two components begin and end an overlap, mostly with box actors that write each
 * begin and end they hear into a Heard list. Each test builds a fresh FTestWorld, spawns actors at
 * chosen distances, then changes a position, rotation, size, response or collision mode. It asks
 * for the result straight after the call, with no tick of the world in between. Heard is not
 * cleared along the way, so an expected list holds an actor's whole history since it was spawned,
 * and the order of the steps matters.
 */
#include "CollisionFixtures.h"
#include "CorePrinters.h"
#include "PhysScene.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// A box reaches 50 from its centre along each axis. Two unturned boxes side by side therefore
	// overlap while their centres are less than 100 apart: 60 is inside, 101 is not.
	AOverlapBoxActor* SpawnBox(FTestWorld& World, const FVector& Location)
	{
		return World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), Location);
	}

	// Gives the text that a Heard entry must match, such as "Begin" and the other actor's name.
	// Some tests call it after Destroy, so it relies on a destroyed actor still being able to give
	// its name.
	FString Line(const TCHAR* Kind, const AActor* Other)
	{
		return FString(Kind) + TEXT(" ") + Other->GetName();
	}
}

// Event lists read as text in failure messages.
template <>
inline void testing::internal::UniversalPrinter<TArray<FString>>::Print(const TArray<FString>& Lines, std::ostream* Stream)
{
	*Stream << "[";
	// The space goes in front of each entry, so an empty list prints as [ ] and entries stay apart
	// without a special case for the last one.
	for (const FString& Text : Lines)
	{
		*Stream << " \"" << TCHAR_TO_UTF8(*Text) << "\"";
	}
	*Stream << " ]";
}

namespace
{
}

TEST(Overlap, RulesTableDecidesOverlapBlockOrNothing)
{
	struct FCase
	{
		const char* Label;
		// Each response is applied to the other side's type: AToB is what A answers to TypeB, and
		// BToA what B answers to TypeA.
		ECollisionChannel TypeA;
		ECollisionResponse AToB;
		ECollisionChannel TypeB;
		ECollisionResponse BToA;
		bool bEventsA;
		bool bEventsB;
		ECollisionEnabled::Type EnabledB;
		bool bOverlaps;
	};
	// The weaker response of the two decides, with ignore below overlap and overlap below block.
	// Overlap against block gives an overlap, block against ignore gives nothing, and only block
	// against block blocks. An overlap then also needs events switched on at both sides and a
	// collision mode that includes queries.
	const FCase Cases[] = {
		{"overlap both ways", ECC_WorldDynamic, ECR_Overlap, ECC_Pawn, ECR_Overlap, true, true, ECollisionEnabled::QueryAndPhysics, true},
		{"overlap one way, block the other", ECC_WorldDynamic, ECR_Overlap, ECC_Pawn, ECR_Block, true, true, ECollisionEnabled::QueryAndPhysics, true},
		{"block both ways is a blocking pair", ECC_WorldDynamic, ECR_Block, ECC_Pawn, ECR_Block, true, true, ECollisionEnabled::QueryAndPhysics, false},
		{"ignore one way", ECC_WorldDynamic, ECR_Ignore, ECC_Pawn, ECR_Overlap, true, true, ECollisionEnabled::QueryAndPhysics, false},
		{"ignore the other way", ECC_WorldDynamic, ECR_Block, ECC_Pawn, ECR_Ignore, true, true, ECollisionEnabled::QueryAndPhysics, false},
		{"no overlap events on one side", ECC_WorldDynamic, ECR_Overlap, ECC_Pawn, ECR_Overlap, true, false, ECollisionEnabled::QueryAndPhysics, false},
		{"no overlap events on the other", ECC_WorldDynamic, ECR_Overlap, ECC_Pawn, ECR_Overlap, false, true, ECollisionEnabled::QueryAndPhysics, false},
		{"query only still overlaps", ECC_WorldDynamic, ECR_Overlap, ECC_Pawn, ECR_Overlap, true, true, ECollisionEnabled::QueryOnly, true},
		{"physics only takes no part", ECC_WorldDynamic, ECR_Overlap, ECC_Pawn, ECR_Overlap, true, true, ECollisionEnabled::PhysicsOnly, false},
		{"no collision", ECC_WorldDynamic, ECR_Overlap, ECC_Pawn, ECR_Overlap, true, true, ECollisionEnabled::NoCollision, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FTestWorld World;
		AOverlapBoxActor* A = SpawnBox(World, FVector::ZeroVector);
		// 500 away, B is out of reach while the rules are set, so nothing is heard before the move
		// below.
		AOverlapBoxActor* B = SpawnBox(World, FVector(500.0, 0.0, 0.0));
		A->Box->SetCollisionObjectType(Case.TypeA);
		// Ignoring all channels first leaves the single response set next as the only one that can
		// let the pair meet.
		A->Box->SetCollisionResponseToAllChannels(ECR_Ignore);
		A->Box->SetCollisionResponseToChannel(Case.TypeB, Case.AToB);
		A->Box->SetGenerateOverlapEvents(Case.bEventsA);
		B->Box->SetCollisionObjectType(Case.TypeB);
		B->Box->SetCollisionResponseToAllChannels(ECR_Ignore);
		B->Box->SetCollisionResponseToChannel(Case.TypeA, Case.BToA);
		B->Box->SetGenerateOverlapEvents(Case.bEventsB);
		B->Box->SetCollisionEnabled(Case.EnabledB);

		// This puts the boxes 40 deep into each other. The move is not swept, so even the blocking
		// pair ends up in place and is judged by its rules alone.
		B->SetActorLocation(FVector(60.0, 0.0, 0.0));
		EXPECT_EQ(A->Box->IsOverlappingActor(B), Case.bOverlaps);
		EXPECT_EQ(B->Box->IsOverlappingActor(A), Case.bOverlaps);
		// Exactly one entry means one begin and no end; a pair that does not overlap must leave
		// both lists empty.
		EXPECT_EQ(A->Heard.Num(), Case.bOverlaps ? 1 : 0);
		EXPECT_EQ(B->Heard.Num(), Case.bOverlaps ? 1 : 0);
	}
}

TEST(Overlap, ChangingTheRulesWhileInPlaceBeginsAndEnds)
{
	FTestWorld World;
	AOverlapBoxActor* A = SpawnBox(World, FVector::ZeroVector);
	AOverlapBoxActor* B = SpawnBox(World, FVector(60.0, 0.0, 0.0));
	ASSERT_TRUE(A->Box->IsOverlappingActor(B)) << "spawning into an overlap begins it";

	// Only A's rule changes, yet B is asked: the end has to reach the side whose settings were
	// left alone.
	A->Box->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Ignore);
	EXPECT_FALSE(B->Box->IsOverlappingActor(A));
	A->Box->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
	// The type changes while the pair overlaps. A already overlaps pawns, so the overlap carries
	// on and neither an end nor a begin is heard.
	B->Box->SetCollisionObjectType(ECC_Pawn);
	EXPECT_TRUE(A->Box->IsOverlappingActor(B)) << "A overlaps pawns too";
	B->Box->SetGenerateOverlapEvents(false);
	EXPECT_FALSE(A->Box->IsOverlappingActor(B));
	B->Box->SetGenerateOverlapEvents(true);

	// Spawning, ignoring, overlapping again, events off and events on add one entry each. The
	// change to ECC_Pawn adds none, which is why there are five entries and not seven.
	const TArray<FString> Expected = {Line(TEXT("Begin"), B), Line(TEXT("End"), B), Line(TEXT("Begin"), B), Line(TEXT("End"), B),
		Line(TEXT("Begin"), B)};
	EXPECT_EQ(A->Heard, Expected);
}

TEST(Overlap, MovingInAndOutBeginsAndEndsOnBothSides)
{
	FTestWorld World;
	AOverlapBoxActor* A = SpawnBox(World, FVector::ZeroVector);
	AOverlapBoxActor* B = SpawnBox(World, FVector(300.0, 0.0, 0.0));
	EXPECT_TRUE(A->Heard.IsEmpty());

	B->SetActorLocation(FVector(90.0, 0.0, 0.0));
	// Both places are within 100 of A on each axis, so this move starts and ends inside.
	B->SetActorLocation(FVector(80.0, 10.0, 0.0));
	EXPECT_EQ(A->Heard, TArray<FString>{Line(TEXT("Begin"), B)}) << "staying inside begins nothing more";
	EXPECT_EQ(B->Heard, TArray<FString>{Line(TEXT("Begin"), A)});
	TArray<AActor*> Actors;
	A->GetOverlappingActors(Actors);
	EXPECT_EQ(Actors, TArray<AActor*>{B});
	// Actors still holds B from the call before, so an empty result also shows that the array is
	// emptied before it is filled.
	A->GetOverlappingActors(Actors, AArmedActor::StaticClass());
	EXPECT_TRUE(Actors.IsEmpty()) << "the class filter leaves out other classes";

	B->SetActorLocation(FVector(101.0, 0.0, 0.0));
	// The extra parentheses keep the comma between the two entries from splitting the macro's
	// arguments. A list of one entry has no such comma.
	EXPECT_EQ(A->Heard, (TArray<FString>{Line(TEXT("Begin"), B), Line(TEXT("End"), B)})) << "boxes 1 unit apart do not overlap";
	EXPECT_EQ(B->Heard, (TArray<FString>{Line(TEXT("Begin"), A), Line(TEXT("End"), A)}));
	EXPECT_FALSE(A->Box->IsOverlappingActor(B));

	// A turned box reaches further along its diagonal.
	B->SetActorLocation(FVector(115.0, 0.0, 0.0));
	EXPECT_FALSE(A->Box->IsOverlappingActor(B));
	// Turned by 45 degrees, B reaches 50 * sqrt(2), about 70.7, along X. With A's 50 that makes
	// 120.7, more than the 115 between the centres.
	B->SetActorRotation(FRotator(0.0, 45.0, 0.0));
	EXPECT_TRUE(A->Box->IsOverlappingActor(B));
}

TEST(Overlap, SwitchingCollisionOnInsideBeginsAtOnceAndOffEnds)
{
	FTestWorld World;
	AOverlapBoxActor* A = SpawnBox(World, FVector::ZeroVector);
	AOverlapBoxActor* B = SpawnBox(World, FVector(300.0, 0.0, 0.0));
	B->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	B->SetActorLocation(FVector(50.0, 0.0, 0.0));
	EXPECT_TRUE(A->Heard.IsEmpty());
	// With collision off the component has no physics body, so the move above had nothing to test
	// against A.
	EXPECT_FALSE(B->Box->HasValidPhysicsState());

	// No move follows: switching the mode has to look for overlaps itself.
	B->Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	EXPECT_EQ(A->Heard, TArray<FString>{Line(TEXT("Begin"), B)});
	B->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_EQ(A->Heard, (TArray<FString>{Line(TEXT("Begin"), B), Line(TEXT("End"), B)}));
	EXPECT_EQ(B->Heard, (TArray<FString>{Line(TEXT("Begin"), A), Line(TEXT("End"), A)}));
}

TEST(Overlap, GrowingOrShrinkingTheShapeBeginsAndEnds)
{
	FTestWorld World;
	AOverlapBoxActor* A = SpawnBox(World, FVector::ZeroVector);
	AOverlapBoxActor* B = SpawnBox(World, FVector(150.0, 0.0, 0.0));
	// B's near face is at x = 100. An extent of 120 reaches past it, and the 90 set afterwards
	// stops 10 short.
	A->Box->SetBoxExtent(FVector(120.0, 50.0, 50.0));
	EXPECT_TRUE(A->Box->IsOverlappingActor(B));
	A->Box->SetBoxExtent(FVector(90.0, 50.0, 50.0));
	EXPECT_FALSE(A->Box->IsOverlappingActor(B));
	// Scale grows the body too.
	A->Box->SetRelativeScale3D(FVector(1.5, 1.0, 1.0));
	// The extent is still 90, so the scale makes it 90 * 1.5 = 135, past B's face at 100.
	EXPECT_TRUE(A->Box->IsOverlappingActor(B));
}

TEST(Overlap, DestroyingOneSideEndsOnBoth)
{
	FTestWorld World;
	AOverlapBoxActor* A = SpawnBox(World, FVector::ZeroVector);
	AOverlapBoxActor* B = SpawnBox(World, FVector(50.0, 0.0, 0.0));
	// Kept before Destroy so that A can still be asked about this component afterwards.
	UBoxComponent* BBox = B->Box;
	B->Destroy();
	EXPECT_EQ(A->Heard, (TArray<FString>{Line(TEXT("Begin"), B), Line(TEXT("End"), B)}));
	EXPECT_EQ(B->Heard, (TArray<FString>{Line(TEXT("Begin"), A), Line(TEXT("End"), A)})) << "the destroyed side hears it too";
	EXPECT_FALSE(A->Box->IsOverlappingComponent(BBox));
	// The body left is A's; B's must have gone with its actor.
	EXPECT_EQ(World->GetPhysicsScene()->GetNumBodies(), 1);

	// Unregistering alone does the same.
	AOverlapBoxActor* C = SpawnBox(World, FVector(-50.0, 0.0, 0.0));
	// The actor C lives on here; only its component leaves the world.
	C->Box->UnregisterComponent();
	EXPECT_FALSE(A->Box->IsOverlappingActor(C));
	EXPECT_EQ(A->Heard.Last(), Line(TEXT("End"), C));
}

TEST(Overlap, ComponentsOfOneActorDoNotOverlapEachOtherButChildrenFollowTheirParent)
{
	FTestWorld World;
	AArmedActor* Armed = World.Spawn<AArmedActor>();
	Armed->Body->SetCollisionResponseToAllChannels(ECR_Overlap);
	Armed->Reach->SetCollisionResponseToAllChannels(ECR_Overlap);
	Armed->Reach->SetRelativeLocation(FVector(40.0, 0.0, 0.0));
	// The sphere's centre is 40 from the box's and both overlap all channels, so having the same
	// owner is all that keeps them apart.
	EXPECT_FALSE(Armed->Body->IsOverlappingComponent(Armed->Reach));

	Armed->Reach->SetRelativeLocation(FVector(200.0, 0.0, 0.0));
	AOverlapBoxActor* Target = SpawnBox(World, FVector(500.0, 0.0, 0.0));
	// Only the parent moves: the attached sphere's body goes with it.
	Armed->SetActorLocation(FVector(300.0, 0.0, 0.0));
	// With the root at 300 the sphere's centre is at 300 + 200 = 500, right on the target, while
	// the box stays 200 away from it.
	EXPECT_TRUE(Armed->Reach->IsOverlappingActor(Target));
	EXPECT_FALSE(Armed->Body->IsOverlappingActor(Target));
	EXPECT_EQ(Target->Heard, TArray<FString>{Line(TEXT("Begin"), Armed)});
}

TEST(Overlap, AMovedBodysBoundsFollowItToTheNextQuery)
{
	FTestWorld World;
	AOverlapBoxActor* Mover = SpawnBox(World, FVector::ZeroVector);
	Mover->SetActorLocation(FVector(5000.0, 0.0, 0.0));
	// A newcomer at the new place finds it only through the broadphase's refreshed bounds.
	AOverlapBoxActor* AtNewPlace = SpawnBox(World, FVector(5050.0, 0.0, 0.0));
	// A body left behind at the origin would be only 50 from this box, and would show up as a
	// false overlap.
	AOverlapBoxActor* AtOldPlace = SpawnBox(World, FVector(50.0, 0.0, 0.0));
	EXPECT_TRUE(AtNewPlace->Box->IsOverlappingActor(Mover));
	EXPECT_FALSE(AtOldPlace->Box->IsOverlappingActor(Mover));
}

TEST(Overlap, AHandlerThatDestroysTheOtherActorSkipsNoPendingEvent)
{
	FTestWorld World;
	AOverlapBoxActor* A = SpawnBox(World, FVector(300.0, 0.0, 0.0));
	AOverlapBoxActor* B = SpawnBox(World, FVector(-60.0, 0.0, 0.0));
	AOverlapBoxActor* C = SpawnBox(World, FVector(60.0, 0.0, 0.0));
	// A lands on B and C at once; on hearing of B it destroys B and moves C away.
	A->DuringBegin = [B, C](AActor* Other)
	{
		// The handler runs for C's begin as well, so the check limits the destroying and moving to
		// B's.
		if (Other == B)
		{
			B->Destroy();
			C->SetActorLocation(FVector(0.0, 1000.0, 0.0));
		}
	};
	A->SetActorLocation(FVector(0.0, 0.0, 0.0));

	// Both begins were due before the handler ran. C's is still delivered although C has already
	// moved off, and the ends caused by the handler come after it.
	EXPECT_EQ(A->Heard, (TArray<FString>{Line(TEXT("Begin"), B), Line(TEXT("Begin"), C), Line(TEXT("End"), B), Line(TEXT("End"), C)}));
	EXPECT_TRUE(B->Heard.IsEmpty()) << "delegates call no handler of an object already destroyed";
	EXPECT_EQ(C->Heard, (TArray<FString>{Line(TEXT("Begin"), A), Line(TEXT("End"), A)}));
	EXPECT_FALSE(A->Box->IsOverlappingActor(B));
	EXPECT_FALSE(A->Box->IsOverlappingActor(C));
}

TEST(Overlap, TurningAboutItsOwnAxisKeepsWhatACapsuleOverlapsAndTiltingItDoesNot)
{
	FTestWorld World;
	// The box spans 70 to 170 along Y: out of reach of the upright capsule, within reach of it lying along Y.
	AOverlapBoxActor* Box = SpawnBox(World, FVector(0.0, 120.0, 0.0));
	AOverlapCapsuleActor* Capsule = World.Spawn<AOverlapCapsuleActor>(AOverlapCapsuleActor::StaticClass(), FVector::ZeroVector);

	// A yaw turns the upright capsule about its own axis, so it covers the same space and must not
	// reach the box.
	Capsule->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	EXPECT_TRUE(Box->Heard.IsEmpty());

	Capsule->SetActorRotation(FRotator(0.0, 0.0, 90.0));
	EXPECT_EQ(Box->Heard, TArray<FString>{Line(TEXT("Begin"), Capsule)}) << "rolled over, it reaches the box";

	// Lying along Y, a pitch turns it about its own axis: it stays where it was.
	Capsule->SetActorRotation(FRotator(60.0, 0.0, 90.0));
	EXPECT_TRUE(Capsule->Capsule->IsOverlappingActor(Box));
	// A count still at 1 shows that the overlap was kept, not ended and begun again.
	EXPECT_EQ(Box->Heard.Num(), 1);

	// Without the roll the capsule stands upright again, out of reach of the box.
	Capsule->SetActorRotation(FRotator(0.0, 30.0, 0.0));
	EXPECT_EQ(Box->Heard, (TArray<FString>{Line(TEXT("Begin"), Capsule), Line(TEXT("End"), Capsule)}));

	// Moved within reach while it turns, the turn does not hide the move.
	Capsule->Capsule->SetRelativeLocationAndRotation(FVector(0.0, 60.0, 0.0), FRotator(0.0, 75.0, 0.0));
	// The centre is now at y = 60, only 10 from the box's face at 70. The rotation alone, a yaw
	// from 30 to 75, would have changed nothing.
	EXPECT_TRUE(Capsule->Capsule->IsOverlappingActor(Box));
}
