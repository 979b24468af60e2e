/*
 * Checks how a breakable answers a blade: the first hit may drop one pickup from its list, and
 * later hits leave the world's pickups as they were. Each drop case builds an arena, puts a probe
 * in the blade's path, begins play, seeds the global random generator and strikes. The arena's
 * journal, the generator's next value and the pickups found in the world then tell what happened.
 * The second test needs no weapon: it traces lines through the actor to show which component
 * answers which channel.
 */
#include "BreakableProbe.h"
#include "Components/CapsuleComponent.h"
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "EngineUtils.h"
#include "GeometryCollection/GeometryCollectionComponent.h"
#include "GeometryCollection/GeometryCollectionObject.h"
#include "Items/Pickups.h"
#include "WeaponArena.h"
#include <gtest/gtest.h>

namespace
{
	const FName PlayerTag(TEXT("Player"));
	// The offset lies along Z, so the breakable's yaw of 30 degrees leaves it unchanged.
	const FVector DropOffset(0.0, 0.0, 75.0);

	// First draws of the generator after seeding: 1 gives 41, then 18467 (low); 5600 gives 18325, then
	// 3979 (the middle of three); 10000 gives 32694, then 12743 (the last of three).
	constexpr int32 LowSeed = 1;
	constexpr int32 MiddleSeed = 5600;
	constexpr int32 HighSeed = 10000;

	// Makes one pickup subclass per name and hands back the same pointer on later calls. The map
	// is static, so it outlives the arenas, and tests can compare a drop's class by pointer.
	UClass* PickupClass(const TCHAR* Name)
	{
		static TMap<FString, UClass*> Classes;
		if (UClass* const* Found = Classes.Find(Name))
		{
			return *Found;
		}
		// Generated classes carry the suffix "_C": "BP_DropRum" gives "BP_DropRum_C".
		const FString ClassName = FString(Name) + TEXT("_C");
		UClass* Class = UBlueprintGeneratedClass::Create(TestContentPackage(Name), FName(*ClassName), APickups::StaticClass());
		Classes.Add(Name, Class);
		return Class;
	}

	using FPickupClassList = TArray<TSubclassOf<APickups>>;

	// Finds the list by its property name and returns a reference into the actor, so a test can
	// replace the entries even after play has begun.
	FPickupClassList& PickUpArrayOf(ABreakableActor* Breakable)
	{
		return *PropertyOf<FPickupClassList>(Breakable, TEXT("PickUpArray"));
	}

	TArray<APickups*> PickupsIn(UWorld* World)
	{
		// The iterator also visits subclasses of APickups, which is how actors of the generated
		// classes are found.
		TArray<APickups*> Found;
		for (TActorIterator<APickups> It(World); It; ++It)
		{
			Found.Add(*It);
		}
		return Found;
	}

	// Content's fractured mesh: pieces that fill a 60-unit cube about the actor.
	void GivePieces(ABreakableActor* Breakable)
	{
		UGeometryCollection* Pieces = NewObject<UGeometryCollection>(Breakable);
		// The sphere radius is the cube's half-diagonal, 30 * sqrt(3) = 51.96, so the sphere
		// encloses the corners too.
		Pieces->SetImportedBounds(FBoxSphereBounds(FVector::ZeroVector, FVector(30.0, 30.0, 30.0), 30.0 * FMath::Sqrt(3.0)));
		Breakable->GeometryCollection->SetRestCollection(Pieces);
	}

	// A breakable on the blade's path, turned so that its rotation shows.
	ABreakableProbe* PlaceBreakable(FWeaponArena& Arena, const FPickupClassList& PickUpArray)
	{
		ABreakableProbe* Breakable =
			Arena.World.Spawn<ABreakableProbe>(ABreakableProbe::StaticClass(), Arena.PathPoint(400.0), FRotator(0.0, 30.0, 0.0));
		Breakable->Label = TEXT("Crate");
		// The probe shares the arena's journal by pointer, so its entries and the strike's fall
		// into one ordered list. The label set above is the name in entries such as "GetHit
		// Crate".
		Breakable->Journal = &Arena.Journal;
		GivePieces(Breakable);
		PickUpArrayOf(Breakable) = PickUpArray;
		return Breakable;
	}
}

TEST(BreakableActor, DropsOneOfItsPickupsOnTheFirstHitOnly)
{
	UClass* const Peanuts = PickupClass(TEXT("BP_DropPeanuts"));
	UClass* const Vodka = PickupClass(TEXT("BP_DropVodka"));
	UClass* const Rum = PickupClass(TEXT("BP_DropRum"));
	struct FCase
	{
		const char* Label;
		FPickupClassList PickUpArray;
		int32 Seed;
		// Null where the case expects no pickup.
		UClass* Dropped;
		// What the generator gives after the hit: no draw leaves the first value, one draw the second.
		int32 NextDraw;
	};
	const FCase Cases[] = {
		{"a low draw drops the first entry", {Peanuts, Vodka, Rum}, LowSeed, Peanuts, 18467},
		{"a middle draw drops the middle entry", {Peanuts, Vodka, Rum}, MiddleSeed, Vodka, 3979},
		{"a high draw drops the last entry", {Peanuts, Vodka, Rum}, HighSeed, Rum, 12743},
		{"one entry is always dropped", {Vodka}, HighSeed, Vodka, 12743},
		{"an empty entry drawn drops nothing and is not drawn again", {nullptr, Rum}, LowSeed, nullptr, 18467},
		{"an empty list breaks it without a draw", {}, LowSeed, nullptr, 41},
	};
	// What one strike writes, in this order. Three strikes must give exactly three copies, so a
	// broken breakable still takes damage and hits.
	const TArray<FString> OneStrike = {TEXT("Fields"), TEXT("Damage Crate 25"), TEXT("GetHit Crate")};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FWeaponArena Arena(PlayerTag);
		ABreakableProbe* Breakable = PlaceBreakable(Arena, Case.PickUpArray);
		Arena.World.BeginPlay();

		// Seeded after play has begun and just before the strike, so that draws made during set-up
		// cannot shift the sequence.
		FMath::RandInit(Case.Seed);
		Arena.Strike(900.0);
		// This check takes a value itself, so it has to come directly after the strike. With
		// LowSeed and a full list the hit uses 41 and 18467 is next; an empty list leaves 41.
		EXPECT_EQ(FMath::Rand(), Case.NextDraw);
		EXPECT_EQ(Arena.Journal, OneStrike) << "the breakable carries no side tag: it is damaged and hit";
		const TArray<APickups*> Drops = PickupsIn(Arena.World.Get());
		if (Case.Dropped)
		{
			// Drops[0] is read below, so a wrong count has to stop the test here.
			ASSERT_EQ(Drops.Num(), 1);
			EXPECT_EQ(Drops[0]->GetClass(), Case.Dropped);
			EXPECT_EQ(Drops[0]->GetActorLocation(), Breakable->GetActorLocation() + DropOffset)
				<< "above the breakable, wherever the blade struck it";
			EXPECT_TRUE(Drops[0]->GetActorRotation().Equals(Breakable->GetActorRotation(), 1e-6)) << Drops[0]->GetActorRotation();
			EXPECT_EQ(Drops[0]->GetOwner(), nullptr);
			EXPECT_EQ(Drops[0]->GetInstigator(), nullptr);
		}
		else
		{
			EXPECT_TRUE(Drops.IsEmpty());
		}

		// Whatever the first hit dropped, the breakable is broken: entries added later change nothing.
		PickUpArrayOf(Breakable) = {Peanuts};
		Arena.Strike(900.0);
		Arena.Strike(900.0);
		TArray<FString> ThreeStrikes = OneStrike;
		ThreeStrikes.Append(OneStrike);
		ThreeStrikes.Append(OneStrike);
		EXPECT_EQ(Arena.Journal, ThreeStrikes);
		// Dropped pickups stay in the world, so the count must still be that of the first hit: 1
		// after a drop, 0 after none. A second break would now find Peanuts and raise it.
		EXPECT_EQ(PickupsIn(Arena.World.Get()).Num(), Drops.Num());
	}
	// The generator is shared by the whole process; this keeps the last case's seed from carrying
	// over into later tests.
	FMath::RandInit(1);
}

TEST(BreakableActor, PawnsMeetTheCapsuleAndSightMeetsThePieces)
{
	FTestWorld World;
	ABreakableActor* Breakable = World.Spawn<ABreakableActor>();
	GivePieces(Breakable);
	World.BeginPlay();
	EXPECT_FALSE(Breakable->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Breakable->GetRootComponent(), Breakable->GeometryCollection);
	EXPECT_TRUE(Breakable->GeometryCollection->GetGenerateOverlapEvents()) << "the weapon's box must overlap the pieces";

	// Along x through the pieces (30 from the centre) and the capsule inside them (22).
	struct FCase
	{
		ECollisionChannel Channel;
		UPrimitiveComponent* Hit;
		double ImpactX;
	};
	// Each trace runs from x = -200 to 200, so it meets the near side first: the pieces at -30 or
	// the capsule at -22. A pawn trace that reports -22 has therefore passed through the pieces.
	// The camera trace must pass both, and its ImpactX is not read.
	const FCase Cases[] = {
		{ECC_Visibility, Breakable->GeometryCollection, -30.0},
		{ECC_Pawn, Breakable->Capsule, -22.0},
		{ECC_Camera, nullptr, 0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int>(Case.Channel));
		FHitResult Hit;
		World->LineTraceSingleByChannel(Hit, FVector(-200.0, 0.0, 0.0), FVector(200.0, 0.0, 0.0), Case.Channel);
		EXPECT_EQ(Hit.GetComponent(), Case.Hit);
		if (Case.Hit)
		{
			EXPECT_NEAR(Hit.ImpactPoint.X, Case.ImpactX, 0.01);
		}
	}
}
