/*
 * Tests how scene components hang on one another: where a child ends up when its parent moves,
 * what the attach and detach rules keep, and what destroying a component or an actor does to the
 * tree. Each test starts from the same rig in a world of its own, a chain of root, arm and hand,
 * turned 90 degrees so that local and world axes differ and a mix-up of the two shows. Expected
 * places are worked out by hand from the rig's numbers or composed as child times parent, the
 * child's transform being applied first.
 */
#include "CorePrinters.h"
#include "SceneFixtures.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	constexpr double Tolerance = 1e-9;

	::testing::AssertionResult TransformsMatch(const FTransform& Actual, const FTransform& Expected)
	{
		// Rotations are compared by where they point forward and up, which together fix an
		// orientation. Comparing quaternions by their numbers would tell q from -q, though both
		// are the same turn.
		const FVector ActualForward = Actual.GetRotation().GetForwardVector();
		const FVector ActualUp = Actual.GetRotation().GetUpVector();
		if (Actual.GetLocation().Equals(Expected.GetLocation(), 1e-6) && ActualForward.Equals(Expected.GetRotation().GetForwardVector(), 1e-6) &&
			ActualUp.Equals(Expected.GetRotation().GetUpVector(), 1e-6) && Actual.GetScale3D().Equals(Expected.GetScale3D(), 1e-6))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "at " << TCHAR_TO_UTF8(*Actual.GetLocation().ToString()) << " turned "
											 << TCHAR_TO_UTF8(*Actual.Rotator().ToString()) << " scaled "
											 << TCHAR_TO_UTF8(*Actual.GetScale3D().ToString()) << ", expected at "
											 << TCHAR_TO_UTF8(*Expected.GetLocation().ToString()) << " turned "
											 << TCHAR_TO_UTF8(*Expected.Rotator().ToString()) << " scaled "
											 << TCHAR_TO_UTF8(*Expected.GetScale3D().ToString());
	}

	// The rig the tests share. GoogleTest builds a new fixture for each test, so a test may move,
	// detach or destroy parts of it without touching the next.
	class AttachmentTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// With yaw 90 at (100, 0, 0), the offsets below put the arm at (80, 0, 0) and the hand
			// at (80, 30, 0) in the world. Many expected values in the tests rest on these
			// numbers.
			Rig = World.Spawn<ARigActor>(ARigActor::StaticClass(), FVector(100.0, 0.0, 0.0), FRotator(0.0, 90.0, 0.0));
			Rig->Arm->SetRelativeLocation(FVector(0.0, 20.0, 0.0));
			Rig->Hand->SetRelativeLocation(FVector(30.0, 0.0, 0.0));
		}

		// Makes a component that the rig owns but that is attached to nothing, so its relative
		// transform equals its world transform until a test attaches it.
		USceneComponent* MakeComponent(const FVector& WorldLocation, const FRotator& WorldRotation)
		{
			USceneComponent* Component = NewObject<USceneComponent>(Rig, USceneComponent::StaticClass());
			Component->RegisterComponent();
			Component->SetWorldLocation(WorldLocation);
			Component->SetWorldRotation(WorldRotation);
			return Component;
		}

		FTestWorld World;
		ARigActor* Rig = nullptr;
	};
}

TEST_F(AttachmentTest, ChildrenFollowTheirParentsThroughTheChain)
{
	// Turned 90 degrees, the rig's +X is the world's +Y and its +Y the world's -X.
	EXPECT_TRUE(Rig->Arm->GetComponentLocation().Equals(FVector(80.0, 0.0, 0.0), Tolerance)) << Rig->Arm->GetComponentLocation();
	EXPECT_TRUE(Rig->Hand->GetComponentLocation().Equals(FVector(80.0, 30.0, 0.0), Tolerance)) << Rig->Hand->GetComponentLocation();
	EXPECT_EQ(Rig->Hand->GetAttachParent(), Rig->Arm);
	EXPECT_TRUE(Rig->Arm->GetAttachChildren().Contains(Rig->Hand));
	EXPECT_TRUE(Rig->Hand->IsAttachedTo(Rig->Root));

	Rig->SetActorLocation(FVector(0.0, 0.0, 50.0));
	// The arm's 20 along the rig's +Y becomes -20 in world X, and the hand's 30 along +X becomes
	// 30 in world Y. Once the rotation is zeroed below, the offsets add up unturned to (30, 20,
	// 50).
	EXPECT_TRUE(Rig->Hand->GetComponentLocation().Equals(FVector(-20.0, 30.0, 50.0), Tolerance)) << Rig->Hand->GetComponentLocation();
	Rig->SetActorRotation(FRotator::ZeroRotator);
	EXPECT_TRUE(Rig->Hand->GetComponentLocation().Equals(FVector(30.0, 20.0, 50.0), Tolerance)) << Rig->Hand->GetComponentLocation();
	EXPECT_TRUE(Rig->Hand->GetForwardVector().Equals(FVector::ForwardVector, Tolerance));
}

TEST_F(AttachmentTest, AComponentAtASocketFollowsTheSocket)
{
	USceneComponent* Blade = MakeComponent(FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_TRUE(Rig->Hand->DoesSocketExist(USocketedComponent::GripSocket));
	ASSERT_TRUE(Blade->AttachToComponent(Rig->Hand, FAttachmentTransformRules::SnapToTargetNotIncludingScale, USocketedComponent::GripSocket));
	EXPECT_EQ(Blade->GetAttachSocketName(), USocketedComponent::GripSocket);
	const FTransform Socket = Rig->Hand->GetSocketTransform(USocketedComponent::GripSocket);
	EXPECT_TRUE(TransformsMatch(Blade->GetComponentTransform(), Socket));
	// The socket's place is its offset within the hand, then the hand's own transform. The order
	// matters, since the hand is turned.
	EXPECT_TRUE(TransformsMatch(Socket, USocketedComponent::GripOffset * Rig->Hand->GetComponentTransform()));

	Blade->SetRelativeLocation(FVector(5.0, 0.0, 0.0));
	Rig->SetActorLocation(FVector(-300.0, 40.0, 0.0));
	// The blade's offset is now measured in the socket's space, so the 5 runs along the socket's
	// X, wherever the rig has gone.
	const FTransform Expected = FTransform(FVector(5.0, 0.0, 0.0)) * Rig->Hand->GetSocketTransform(USocketedComponent::GripSocket);
	EXPECT_TRUE(TransformsMatch(Blade->GetComponentTransform(), Expected));
}

TEST_F(AttachmentTest, AttachmentRulesDecideTheNewRelativeTransform)
{
	const FVector Start(10.0, 20.0, 30.0);
	const FRotator StartRotation(0.0, 30.0, 0.0);
	const FTransform ArmWorld = Rig->Arm->GetComponentTransform();

	USceneComponent* KeptWorld = MakeComponent(Start, StartRotation);
	KeptWorld->AttachToComponent(Rig->Arm, FAttachmentTransformRules::KeepWorldTransform);
	EXPECT_TRUE(TransformsMatch(KeptWorld->GetComponentTransform(), FTransform(StartRotation, Start)));
	// From the arm at (80, 0, 0) the start lies (-70, 20, 30) away in the world, which in the
	// arm's turned axes is (20, 70, 30), with yaw 30 - 90 = -60.
	EXPECT_TRUE(TransformsMatch(KeptWorld->GetRelativeTransform(), FTransform(StartRotation, Start).GetRelativeTransform(ArmWorld)));

	USceneComponent* KeptRelative = MakeComponent(Start, StartRotation);
	KeptRelative->AttachToComponent(Rig->Arm, FAttachmentTransformRules::KeepRelativeTransform);
	EXPECT_TRUE(TransformsMatch(KeptRelative->GetRelativeTransform(), FTransform(StartRotation, Start)));
	// The same numbers are now read in the arm's space: (10, 20, 30) lands at (80 - 20, 0 + 10,
	// 30) = (60, 10, 30), with yaw 30 + 90 = 120.
	EXPECT_TRUE(TransformsMatch(KeptRelative->GetComponentTransform(), FTransform(StartRotation, Start) * ArmWorld));

	USceneComponent* Snapped = MakeComponent(Start, StartRotation);
	// A scale other than one is needed here, or the check that snapping resets the scale would
	// hold whatever the rule did.
	Snapped->SetRelativeScale3D(FVector(2.0));
	Snapped->AttachToComponent(Rig->Arm, FAttachmentTransformRules::SnapToTargetIncludingScale);
	EXPECT_TRUE(TransformsMatch(Snapped->GetComponentTransform(), ArmWorld));
	EXPECT_EQ(Snapped->GetRelativeLocation(), FVector::ZeroVector);
	EXPECT_EQ(Snapped->GetRelativeScale3D(), FVector::OneVector);
}

TEST_F(AttachmentTest, DetachingKeepsTheWorldTransformOrTheRelativeOne)
{
	const FTransform HandWorld = Rig->Hand->GetComponentTransform();
	Rig->Hand->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_EQ(Rig->Hand->GetAttachParent(), nullptr);
	EXPECT_FALSE(Rig->Arm->GetAttachChildren().Contains(Rig->Hand));
	EXPECT_TRUE(TransformsMatch(Rig->Hand->GetComponentTransform(), HandWorld));

	Rig->Arm->DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform);
	// The arm's relative (0, 20, 0) is now its world transform: it jumps from (80, 0, 0) and loses
	// the root's turn.
	EXPECT_TRUE(TransformsMatch(Rig->Arm->GetComponentTransform(), FTransform(FVector(0.0, 20.0, 0.0))));
}

TEST_F(AttachmentTest, AttachingIntoACycleOrToItselfIsRefused)
{
	// The hand hangs below the root by way of the arm, so this would close a loop, and a walk up
	// the parents would never end. A refusal returns false and leaves the tree as it was, as the
	// last two checks show.
	EXPECT_FALSE(Rig->Root->AttachToComponent(Rig->Hand, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_FALSE(Rig->Arm->AttachToComponent(Rig->Arm, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_FALSE(Rig->Arm->AttachToComponent(nullptr, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_EQ(Rig->Root->GetAttachParent(), nullptr);
	EXPECT_EQ(Rig->Arm->GetAttachParent(), Rig->Root);
}

TEST_F(AttachmentTest, WorldPlacementOfAnAttachedComponentSetsItsRelativeTransform)
{
	Rig->Hand->SetWorldLocation(FVector(0.0, 0.0, 0.0));
	EXPECT_TRUE(Rig->Hand->GetComponentLocation().Equals(FVector::ZeroVector, 1e-9)) << Rig->Hand->GetComponentLocation();
	// The world origin is (-80, 0, 0) from the arm, and world -X is the arm's +Y, hence (0, 80,
	// 0).
	EXPECT_TRUE(Rig->Hand->GetRelativeLocation().Equals(FVector(0.0, 80.0, 0.0), 1e-9)) << Rig->Hand->GetRelativeLocation();
	Rig->Hand->SetWorldRotation(FRotator(0.0, 0.0, 0.0));
	// The arm faces yaw 90, so facing yaw 0 in the world takes -90 relative to it.
	EXPECT_NEAR(Rig->Hand->GetRelativeRotation().Yaw, -90.0, 1e-9);
	EXPECT_TRUE(Rig->Hand->GetForwardVector().Equals(FVector::ForwardVector, 1e-9));
	// Relative values as given are kept exactly.
	Rig->Hand->SetRelativeRotation(FRotator(10.0, 33.3, 0.0));
	// Compared exactly, without a tolerance: a rotation that went through a quaternion and back
	// could differ in its last digits.
	EXPECT_EQ(Rig->Hand->GetRelativeRotation(), FRotator(10.0, 33.3, 0.0));
}

TEST_F(AttachmentTest, ADestroyedComponentIsDetachedAndSoAreItsChildren)
{
	const FTransform HandWorld = Rig->Hand->GetComponentTransform();
	// Called without asking for promotion, unlike in the test of the root below, so the hand is
	// left without a parent but keeps its world transform.
	Rig->Arm->DestroyComponent();
	EXPECT_TRUE(Rig->Arm->IsBeingDestroyed());
	EXPECT_TRUE(Rig->Arm->IsPendingKillOrUnreachable());
	EXPECT_FALSE(Rig->Arm->IsRegistered());
	EXPECT_EQ(Rig->Arm->GetAttachParent(), nullptr);
	EXPECT_FALSE(Rig->Root->GetAttachChildren().Contains(Rig->Arm));
	EXPECT_EQ(Rig->Hand->GetAttachParent(), nullptr) << "children are detached, not promoted";
	EXPECT_TRUE(TransformsMatch(Rig->Hand->GetComponentTransform(), HandWorld));
	EXPECT_FALSE(Rig->GetComponents().Contains(Rig->Arm));
	// Reading Rig->Arm after the destroy relies on no garbage collection having run in this test.
	EXPECT_EQ(Rig->Arm->GetOwner(), Rig) << "still a valid object that knows its owner until collected";
}

TEST_F(AttachmentTest, ADestroyedActorLeavesWhatItHangsOnAndWhatHangsOnItStaysInTheWorldWhereItIs)
{
	// Held in the hand, as a character holds its weapon.
	ARigActor* Held = World.Spawn<ARigActor>(ARigActor::StaticClass(), FVector::ZeroVector);
	ASSERT_TRUE(Held->Root->AttachToComponent(Rig->Hand, FAttachmentTransformRules::SnapToTargetNotIncludingScale));
	Held->Destroy();
	// The link must be gone from both ends, the child's parent and the parent's list of children.
	EXPECT_EQ(Held->Root->GetAttachParent(), nullptr);
	EXPECT_FALSE(Rig->Hand->GetAttachChildren().Contains(Held->Root));
	EXPECT_EQ(Held->Arm->GetAttachParent(), Held->Root) << "its own components keep their tree";
	// Held may be freed from here on and must not be used again; the rest of this part asks only
	// the hand.
	CollectGarbage();
	// The hand no longer reaches the collected weapon when it moves.
	Rig->SetActorLocation(FVector(0.0, 300.0, 0.0));
	EXPECT_TRUE(Rig->Hand->GetAttachChildren().IsEmpty());

	ARigActor* Carried = World.Spawn<ARigActor>(ARigActor::StaticClass(), FVector(0.0, 0.0, 40.0));
	ASSERT_TRUE(Carried->Root->AttachToComponent(Rig->Arm, FAttachmentTransformRules::KeepWorldTransform));
	const FTransform CarriedWorld = Carried->GetActorTransform();
	// Now the other way round: the parent's actor goes and the attached actor has to survive it,
	// freed from the arm and not moved.
	Rig->Destroy();
	EXPECT_FALSE(Carried->IsActorBeingDestroyed());
	EXPECT_EQ(Carried->Root->GetAttachParent(), nullptr);
	EXPECT_TRUE(TransformsMatch(Carried->GetActorTransform(), CarriedWorld));
	CollectGarbage();
	// Moves the survivor once its old parent has been collected: a link left behind would lead
	// this move to a dead component or place it relative to one.
	Carried->SetActorLocation(FVector(0.0, 0.0, 80.0));
	EXPECT_TRUE(Carried->GetActorLocation().Equals(FVector(0.0, 0.0, 80.0), Tolerance)) << Carried->GetActorLocation();
}

TEST_F(AttachmentTest, DestroyingTheRootCanPromoteItsChild)
{
	const FTransform ArmWorld = Rig->Arm->GetComponentTransform();
	// True asks for promotion: the arm takes over as root where it stands and keeps the hand. The
	// actor's transform is its root component's, so it now reads as the arm's.
	Rig->Root->DestroyComponent(true);
	EXPECT_EQ(Rig->GetRootComponent(), Rig->Arm);
	EXPECT_EQ(Rig->Arm->GetAttachParent(), nullptr);
	EXPECT_TRUE(TransformsMatch(Rig->Arm->GetComponentTransform(), ArmWorld));
	EXPECT_EQ(Rig->Hand->GetAttachParent(), Rig->Arm);
	EXPECT_TRUE(TransformsMatch(Rig->GetActorTransform(), ArmWorld));
}

TEST_F(AttachmentTest, VisibilityPropagatesToChildrenOnlyWhenAsked)
{
	Rig->Root->SetVisibility(false);
	EXPECT_FALSE(Rig->Root->IsVisible());
	// Each component answers for its own flag, so the arm stays visible under a hidden root.
	EXPECT_TRUE(Rig->Arm->IsVisible());
	// The root is hidden already, so this also shows that the call reaches the children when the
	// root's own flag does not change.
	Rig->Root->SetVisibility(false, true);
	EXPECT_FALSE(Rig->Arm->IsVisible());
	EXPECT_FALSE(Rig->Hand->IsVisible());
}

TEST_F(AttachmentTest, SocketTransformInActorAndComponentSpace)
{
	const FTransform InComponent = Rig->Hand->GetSocketTransform(USocketedComponent::GripSocket, RTS_Component);
	EXPECT_TRUE(TransformsMatch(InComponent, USocketedComponent::GripOffset));
	// With no socket named, the component's own transform is meant: (0, 20, 0) from the actor's
	// root, and identity when measured from itself.
	EXPECT_TRUE(TransformsMatch(Rig->Arm->GetSocketTransform(NAME_None, RTS_Actor), FTransform(FVector(0.0, 20.0, 0.0))));
	EXPECT_TRUE(TransformsMatch(Rig->Arm->GetSocketTransform(NAME_None, RTS_Component), FTransform::Identity));
	EXPECT_FALSE(Rig->Arm->DoesSocketExist(USocketedComponent::GripSocket));
}

TEST_F(AttachmentTest, TheCachedTransformFollowsMovesAndReattachment)
{
	USocketedComponent* Hand = Rig->Hand;
	// Placing the rig in SetUp may have recorded updates, so both records start empty here and the
	// counts below are of this test's moves alone.
	Hand->TransformUpdates.Reset();
	Hand->UpdatedLocations.Reset();

	Rig->SetActorLocation(FVector(0.0, 0.0, 50.0));
	EXPECT_TRUE(Hand->GetComponentLocation().Equals(FVector(-20.0, 30.0, 50.0), Tolerance)) << Hand->GetComponentLocation();
	ASSERT_EQ(Hand->TransformUpdates.Num(), 1);
	EXPECT_TRUE(Hand->TransformUpdates[0] == EUpdateTransformFlags::PropagateFromParent);
	EXPECT_TRUE(Hand->UpdatedLocations[0].Equals(FVector(-20.0, 30.0, 50.0), Tolerance)) << "the hook sees the new place";
	// The same place a second time: the hook must stay silent, and the count remains 1.
	Rig->SetActorLocation(FVector(0.0, 0.0, 50.0));
	EXPECT_EQ(Hand->TransformUpdates.Num(), 1) << "no move, no update";

	Rig->Arm->SetRelativeRotation(FRotator(0.0, -90.0, 0.0));
	// The arm's -90 cancels the rig's 90, so from the arm at (-20, 0, 50) the hand's 30 now runs
	// along world +X, to (10, 0, 50).
	EXPECT_TRUE(Hand->GetComponentLocation().Equals(FVector(10.0, 0.0, 50.0), Tolerance)) << Hand->GetComponentLocation();
	Hand->SetRelativeLocation(FVector(30.0, 0.0, 10.0));
	// One update each from the actor's move, the arm's turn and the hand's own move. Only the last
	// lacks the flag that says it came from a parent.
	ASSERT_EQ(Hand->TransformUpdates.Num(), 3);
	EXPECT_TRUE(Hand->TransformUpdates[2] == EUpdateTransformFlags::None) << "it moved itself";
	EXPECT_TRUE(Hand->GetComponentLocation().Equals(FVector(10.0, 0.0, 60.0), Tolerance)) << Hand->GetComponentLocation();

	// Re-attached to the root with its relative transform: the arm no longer moves it, the root does.
	Hand->AttachToComponent(Rig->Root, FAttachmentTransformRules::KeepRelativeTransform);
	// The relative (30, 0, 10) is now taken from the root at (0, 0, 50) with yaw 90: 30 along
	// world Y and 10 up.
	EXPECT_TRUE(Hand->GetComponentLocation().Equals(FVector(0.0, 30.0, 60.0), Tolerance)) << Hand->GetComponentLocation();
	// Counted after the attach, so that any update the attach itself causes is not taken for one
	// from the arm.
	const int32 UpdatesAfterAttach = Hand->TransformUpdates.Num();
	Rig->Arm->SetRelativeLocation(FVector(0.0, 500.0, 0.0));
	EXPECT_EQ(Hand->TransformUpdates.Num(), UpdatesAfterAttach);
	EXPECT_TRUE(Hand->GetComponentLocation().Equals(FVector(0.0, 30.0, 60.0), Tolerance)) << Hand->GetComponentLocation();
	Rig->Root->SetRelativeScale3D(FVector(2.0, 2.0, 2.0));
	// The root's scale stretches the child's offset as well as its size: (30, 0, 10) becomes (60,
	// 0, 20) before the turn, which gives (0, 60, 70).
	EXPECT_TRUE(Hand->GetComponentLocation().Equals(FVector(0.0, 60.0, 70.0), Tolerance)) << Hand->GetComponentLocation();
	EXPECT_TRUE(Hand->GetComponentScale().Equals(FVector(2.0, 2.0, 2.0), Tolerance));

	// Detached keeping its world transform: nothing moved, so nothing to tell.
	const int32 UpdatesBeforeDetach = Hand->TransformUpdates.Num();
	Hand->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_TRUE(Hand->GetComponentLocation().Equals(FVector(0.0, 60.0, 70.0), 1e-6)) << Hand->GetComponentLocation();
	Rig->SetActorLocation(FVector(1000.0, 0.0, 0.0));
	EXPECT_TRUE(Hand->GetComponentLocation().Equals(FVector(0.0, 60.0, 70.0), 1e-6)) << "no parent any more";
	// One update at most is allowed for the detach and the actor's move together.
	EXPECT_LE(Hand->TransformUpdates.Num(), UpdatesBeforeDetach + 1);
}
