// Moves held back by a scoped movement update: what is attached follows, and overlaps update, once at the end.
#include "CollisionFixtures.h"
#include "Components/ScopedMovementUpdate.h"
#include "CorePrinters.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	FString Line(const TCHAR* Kind, const AActor* Other)
	{
		return FString(Kind) + TEXT(" ") + Other->GetName();
	}

	// A box root with a sphere 200 forward. The root sweeps through Passed on its first move; the sphere
	// then stands in Brushed, and after the second move in Reached.
	struct FScopedMoveWorld
	{
		FScopedMoveWorld()
		{
			Armed = World.Spawn<AArmedActor>();
			Armed->Body->SetCollisionResponseToAllChannels(ECR_Overlap);
			Armed->Reach->SetCollisionResponseToAllChannels(ECR_Overlap);
			Passed = Spawn(FVector(0.0, 300.0, 0.0));
			Brushed = Spawn(FVector(250.0, 600.0, 0.0));
			Reached = Spawn(FVector(250.0, 1200.0, 0.0));
		}

		AOverlapBoxActor* Spawn(const FVector& Location)
		{
			return World.Spawn<AOverlapBoxActor>(AOverlapBoxActor::StaticClass(), Location);
		}

		FTestWorld World;
		AArmedActor* Armed = nullptr;
		AOverlapBoxActor* Passed = nullptr;
		AOverlapBoxActor* Brushed = nullptr;
		AOverlapBoxActor* Reached = nullptr;
	};
}

TEST(ScopedMovement, AttachedComponentsAndOverlapsFollowOnceWhenTheScopeEnds)
{
	struct FCase
	{
		const char* Label;
		EScopedUpdate::Type Behavior;
		bool bDeferred;
	};
	const FCase Cases[] = {
		{"deferred", EScopedUpdate::DeferredUpdates, true},
		{"immediate", EScopedUpdate::ImmediateUpdates, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FScopedMoveWorld W;
		UBoxComponent* Body = W.Armed->Body;
		USphereComponent* Reach = W.Armed->Reach;
		{
			FScopedMovementUpdate Scope(Body, Case.Behavior);
			EXPECT_EQ(Scope.IsDeferringUpdates(), Case.bDeferred);
			Body->SetWorldLocation(FVector(0.0, 600.0, 0.0), true);
			// Asked in between, the attached sphere is where its parent puts it either way.
			EXPECT_EQ(Reach->GetComponentLocation(), FVector(200.0, 600.0, 0.0));
			EXPECT_EQ(W.Passed->Heard.Num(), Case.bDeferred ? 0 : 2);
			EXPECT_EQ(Reach->IsOverlappingActor(W.Brushed), !Case.bDeferred);

			// The second sweep starts where the first one left the body.
			FHitResult Hit;
			Body->SetWorldLocation(FVector(0.0, 1200.0, 0.0), true, &Hit);
			EXPECT_EQ(Hit.TraceStart, FVector(0.0, 600.0, 0.0));
			EXPECT_EQ(Reach->GetComponentLocation(), FVector(200.0, 1200.0, 0.0));
		}
		EXPECT_EQ(Body->GetComponentLocation(), FVector(0.0, 1200.0, 0.0));
		EXPECT_EQ(Reach->GetComponentLocation(), FVector(200.0, 1200.0, 0.0));
		// What the root swept through begins from the sweep and ends; the sphere meets only where it ends up.
		EXPECT_EQ(W.Passed->Heard, (TArray<FString>{Line(TEXT("Begin"), W.Armed), Line(TEXT("End"), W.Armed)}));
		ASSERT_EQ(W.Passed->BeginFromSweep.Num(), 1);
		EXPECT_TRUE(W.Passed->BeginFromSweep[0]);
		const TArray<FString> BrushedHears =
			Case.bDeferred ? TArray<FString>{} : TArray<FString>{Line(TEXT("Begin"), W.Armed), Line(TEXT("End"), W.Armed)};
		EXPECT_EQ(W.Brushed->Heard, BrushedHears);
		EXPECT_EQ(W.Reached->Heard, TArray<FString>{Line(TEXT("Begin"), W.Armed)});
		EXPECT_TRUE(Reach->IsOverlappingActor(W.Reached));
		EXPECT_FALSE(Body->IsOverlappingActor(W.Passed));

		// The sphere's body stands where it ended: a newcomer there meets it.
		AOverlapBoxActor* Newcomer = W.Spawn(FVector(200.0, 1260.0, 0.0));
		EXPECT_TRUE(Newcomer->Box->IsOverlappingComponent(Reach));
	}
}

TEST(ScopedMovement, ARevertedScopePutsTheComponentBackAndHandsNothingOn)
{
	FScopedMoveWorld W;
	UBoxComponent* Body = W.Armed->Body;
	USphereComponent* Reach = W.Armed->Reach;
	{
		FScopedMovementUpdate Outer(Body);
		Body->SetWorldLocation(FVector(0.0, 600.0, 0.0));
		{
			FScopedMovementUpdate Inner(Body);
			Body->SetWorldLocation(FVector(0.0, 1200.0, 0.0), true);
			Inner.RevertMove();
			EXPECT_EQ(Body->GetComponentLocation(), FVector(0.0, 600.0, 0.0));
		}
	}
	// The outer move stands; nothing of the inner one is heard.
	EXPECT_EQ(Reach->GetComponentLocation(), FVector(200.0, 600.0, 0.0));
	EXPECT_EQ(W.Brushed->Heard, TArray<FString>{Line(TEXT("Begin"), W.Armed)});
	EXPECT_TRUE(W.Reached->Heard.IsEmpty());
	EXPECT_TRUE(W.Passed->Heard.IsEmpty());

	{
		FScopedMovementUpdate Scope(Body);
		Body->SetWorldLocation(FVector(0.0, 1200.0, 0.0));
		Body->SetRelativeScale3D(FVector(2.0));
		Scope.RevertMove();
	}
	EXPECT_EQ(Body->GetComponentLocation(), FVector(0.0, 600.0, 0.0));
	EXPECT_EQ(Body->GetComponentScale(), FVector(1.0));
	EXPECT_EQ(Reach->GetComponentLocation(), FVector(200.0, 600.0, 0.0));
	EXPECT_TRUE(Reach->IsOverlappingActor(W.Brushed));
	EXPECT_TRUE(W.Reached->Heard.IsEmpty());
	// The body is back in the scene where it stands.
	AOverlapBoxActor* Newcomer = W.Spawn(FVector(0.0, 680.0, 0.0));
	EXPECT_TRUE(Newcomer->Box->IsOverlappingComponent(Body));
}
