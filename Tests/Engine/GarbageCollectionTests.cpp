/*
 * Checks when a world frees destroyed actors, by elapsed time, by object growth or by an explicit
 * call, and that its actor list stays in spawn order through removals. The collection tests hold
 * weak pointers, which do not keep an object alive, and watch them become null as the world is
 * stepped.
 */
#include "CorePrinters.h"
#include "UObject/WeakObjectPtr.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

TEST(WorldGarbageCollection, DestroyedActorsStayValidUntilTheWorldCollectsAtItsInterval)
{
	FTestWorld World;
	World.BeginPlay();
	World->TimeBetweenPurgingPendingKillObjects = 1.f;
	AActor* Doomed = World.Spawn<AActor>();
	AActor* Kept = World.Spawn<AActor>();
	const FWeakObjectPtr WeakDoomed(Doomed);
	const FWeakObjectPtr WeakKept(Kept);
	Doomed->Destroy();
	// Passing true returns the object even when it is marked as garbage, so null here means that
	// it has really been collected.
	EXPECT_NE(WeakDoomed.Get(true), nullptr) << "marked as garbage, still an object";
	// Sixty steps make up the one second interval: the first 59 must leave the object alone and
	// the next must collect it.
	World.Step(59);
	EXPECT_NE(WeakDoomed.Get(true), nullptr);
	World.Step(1);
	EXPECT_EQ(WeakDoomed.Get(true), nullptr) << "one second of world time: collected";
	EXPECT_EQ(WeakKept.Get(), Kept);
}

TEST(WorldGarbageCollection, ANonPositiveIntervalLeavesCollectionToTheCaller)
{
	FTestWorld World;
	World.BeginPlay();
	// Zero turns the timed collection off, so even two minutes of world time free nothing.
	World->TimeBetweenPurgingPendingKillObjects = 0.f;
	AActor* Doomed = World.Spawn<AActor>();
	const FWeakObjectPtr WeakDoomed(Doomed);
	Doomed->Destroy();
	World.StepSeconds(120.0);
	EXPECT_NE(WeakDoomed.Get(true), nullptr);
	CollectGarbage();
	EXPECT_EQ(WeakDoomed.Get(true), nullptr);
}

TEST(WorldGarbageCollection, GrowthOfTheLiveObjectsCollectsBeforeTheInterval)
{
	FTestWorld World;
	World.BeginPlay();
	// With the timer off, only the growth limit can cause the collection seen below.
	World->TimeBetweenPurgingPendingKillObjects = 0.f;
	World->ObjectGrowthBeforeForcedPurge = 64;
	TArray<FWeakObjectPtr> Doomed;
	for (int32 Index = 0; Index < 40; ++Index)
	{
		AActor* Actor = World.Spawn<AActor>();
		Doomed.Add(FWeakObjectPtr(Actor));
		Actor->Destroy();
	}
	// Growth is checked during a step: 40 new objects are under the limit of 64, while the 80
	// reached after the second loop are over it.
	World.Step(1);
	EXPECT_NE(Doomed[0].Get(true), nullptr) << "40 objects more than after the last collection: not yet";
	for (int32 Index = 0; Index < 40; ++Index)
	{
		World.Spawn<AActor>()->Destroy();
	}
	World.Step(1);
	EXPECT_EQ(Doomed[0].Get(true), nullptr) << "80 more: collected without waiting for time";
}

TEST(WorldActorList, KeepsSpawnOrderThroughManyRemovals)
{
	FTestWorld World;
	World.BeginPlay();
	// Starts from the actors the world already has, since they come first in its list.
	TArray<AActor*> Expected(World->GetActors());
	TArray<AActor*> Spawned;
	for (int32 Index = 0; Index < 300; ++Index)
	{
		Spawned.Add(World.Spawn<AActor>());
	}
	// Enough removals that the list closes its holes while it is not being read.
	for (int32 Index = 0; Index < Spawned.Num(); ++Index)
	{
		// Keeps indices 1, 4, 7 and so on up to 298, which is 100 of the 300 actors, and leaves
		// holes of two between them.
		if (Index % 3 != 1)
		{
			Spawned[Index]->Destroy();
		}
		else
		{
			Expected.Add(Spawned[Index]);
		}
	}
	EXPECT_EQ(World->GetActors(), Expected);
	AActor* Late = World.Spawn<AActor>();
	// Removes index 298 after Late was added, so the hole lies just before the last entry and Late
	// must move up without changing the order.
	Expected[Expected.Num() - 1]->Destroy();
	Expected.Pop();
	Expected.Add(Late);
	EXPECT_EQ(World->GetActors(), Expected);
}
