/*
 * Checks where bones and sockets of a skeletal mesh end up, from the reference pose through the
 * component to the world, and that attached items go along. The fixture builds a three-bone chain
 * with one socket on the hand and one without a bone. The first two tests query that mesh through
 * a character's component, while the last two edit the asset's bone and socket arrays directly and
 * ask the asset itself. Each expected position is the sum of offsets down the chain, turned by the
 * arm's yaw where that applies.
 */
#include "CharacterTestWorld.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Character.h"
#include "HeldItem.h"

namespace
{
	// Rotating by 90 degrees leaves tiny rounding errors, so exact equality would fail. Both
	// values are printed when the comparison does.
	void ExpectNear(const FVector& Actual, const FVector& Expected)
	{
		EXPECT_TRUE(Actual.Equals(Expected, 1e-6)) << TCHAR_TO_UTF8(*Actual.ToString()) << " vs " << TCHAR_TO_UTF8(*Expected.ToString());
	}

	void ExpectNear(const FRotator& Actual, const FRotator& Expected)
	{
		EXPECT_TRUE(Actual.Equals(Expected, 1e-6)) << TCHAR_TO_UTF8(*Actual.ToString()) << " vs " << TCHAR_TO_UTF8(*Expected.ToString());
	}

	// A null Parent marks a root bone. Location and Rotation are relative to the parent, not to
	// the mesh.
	FSkeletalMeshBoneInfo Bone(const TCHAR* Name, const TCHAR* Parent, const FVector& Location, const FRotator& Rotation)
	{
		FSkeletalMeshBoneInfo Info;
		Info.BoneName = FName(Name);
		Info.ParentBoneName = Parent ? FName(Parent) : NAME_None;
		Info.RelativeLocation = Location;
		Info.RelativeRotation = Rotation;
		return Info;
	}

	// A null BoneName leaves the socket without a bone, so its offset is measured from the
	// component itself.
	FSkeletalMeshSocketInfo Socket(const TCHAR* Name, const TCHAR* BoneName, const FVector& Location,
		const FRotator& Rotation = FRotator::ZeroRotator)
	{
		FSkeletalMeshSocketInfo Info;
		Info.SocketName = FName(Name);
		Info.BoneName = BoneName ? FName(BoneName) : NAME_None;
		Info.RelativeLocation = Location;
		Info.RelativeRotation = Rotation;
		return Info;
	}
}

class FSocketTest : public FCharacterWorldTest
{
protected:
	void SetUp() override
	{
		FCharacterWorldTest::SetUp();
		// A root at the mesh origin, an arm 100 up and turned 90 degrees right, a hand 50 along the arm.
		Mesh = MakeAsset<USkeletalMesh>(TEXT("SK_Fighter"));
		// Parents come before their children here, and must: a bone whose parent stands later in
		// the list is treated as a root.
		Mesh->Bones = {Bone(TEXT("root"), nullptr, FVector::ZeroVector, FRotator::ZeroRotator),
			Bone(TEXT("arm_r"), TEXT("root"), FVector(0.0, 0.0, 100.0), FRotator(0.0, 90.0, 0.0)),
			Bone(TEXT("hand_r"), TEXT("arm_r"), FVector(50.0, 0.0, 0.0), FRotator::ZeroRotator)};
		// The weapon socket also has a roll of 30 degrees, the third rotator value, so the tests
		// can tell its own rotation from the arm's yaw.
		Mesh->Sockets = {Socket(TEXT("Primary_Weapon"), TEXT("hand_r"), FVector(10.0, 0.0, 0.0), FRotator(0.0, 0.0, 30.0)),
			Socket(TEXT("Hip"), nullptr, FVector(0.0, -20.0, 40.0))};
	}

	USkeletalMesh* Mesh = nullptr;
};

TEST_F(FSocketTest, SocketsSitOnTheirBonesInTheReferencePose)
{
	ACharacter* Character = Spawn<ACharacter>(FVector(1000.0, 0.0, 0.0));
	USkeletalMeshComponent* MeshComponent = Character->GetMesh();
	MeshComponent->SetSkeletalMesh(Mesh);

	// The hand is 50 along the arm, which points along +Y; the socket 10 further along it.
	const FTransform InComponent = MeshComponent->GetSocketTransform(TEXT("Primary_Weapon"), RTS_Component);
	// The arm's yaw turns the summed offset (50 + 10, 0, 0) into (0, 60, 0), and the arm's height
	// adds 100.
	ExpectNear(InComponent.GetLocation(), FVector(0.0, 60.0, 100.0));
	ExpectNear(InComponent.Rotator(), FRotator(0.0, 90.0, 30.0));
	// Relative to its bone, the socket is at its own offset, untouched by the arm's turn.
	ExpectNear(MeshComponent->GetSocketTransform(TEXT("Primary_Weapon"), RTS_ParentBoneSpace).GetLocation(), FVector(10.0, 0.0, 0.0));
	ExpectNear(MeshComponent->GetSocketTransform(TEXT("Primary_Weapon")).GetLocation(), FVector(1000.0, 60.0, 100.0));
	// A socket without a bone sits on the component; a bone is a socket too; names ignore case.
	ExpectNear(MeshComponent->GetSocketTransform(TEXT("hip")).GetLocation(), FVector(1000.0, -20.0, 40.0));
	ExpectNear(MeshComponent->GetSocketTransform(TEXT("HAND_R")).GetLocation(), FVector(1000.0, 50.0, 100.0));
	// An unknown name gives the component itself.
	ExpectNear(MeshComponent->GetSocketTransform(TEXT("Nowhere")).GetLocation(), FVector(1000.0, 0.0, 0.0));

	EXPECT_TRUE(MeshComponent->DoesSocketExist(TEXT("Primary_Weapon")));
	// Bone names count as sockets for the existence check as well, whereas the empty name does
	// not.
	EXPECT_TRUE(MeshComponent->DoesSocketExist(TEXT("arm_r")));
	EXPECT_FALSE(MeshComponent->DoesSocketExist(TEXT("Nowhere")));
	EXPECT_FALSE(MeshComponent->DoesSocketExist(NAME_None));
	EXPECT_EQ(MeshComponent->GetSocketBoneName(TEXT("Primary_Weapon")), FName(TEXT("hand_r")));
}

TEST_F(FSocketTest, AnItemAttachedAtTheSocketFollowsTheMesh)
{
	ACharacter* Character = Spawn<ACharacter>();
	USkeletalMeshComponent* MeshComponent = Character->GetMesh();
	MeshComponent->SetSkeletalMesh(Mesh);
	// Spawned well away from the character, so that a sword which failed to snap could not pass by
	// standing in the right place.
	AHeldItem* Sword = Spawn<AHeldItem>(FVector(500.0, 500.0, 0.0));

	ASSERT_TRUE(Sword->ItemMesh->AttachToComponent(MeshComponent,
		FAttachmentTransformRules(EAttachmentRule::SnapToTarget, true), TEXT("Primary_Weapon")));
	ExpectNear(Sword->GetActorLocation(), MeshComponent->GetSocketLocation(TEXT("Primary_Weapon")));

	// The actor turns and moves: the socket goes with the mesh, and the sword with the socket.
	Character->SetActorLocation(FVector(200.0, 0.0, 0.0));
	Character->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	StepFrames(1);
	// The socket's offset (0, 60, 100) turned by 90 degrees is (-60, 0, 100), and the actor's 200
	// along X gives 140. The yaws add up to 180 while the roll of 30 stays.
	ExpectNear(Sword->GetActorLocation(), FVector(140.0, 0.0, 100.0));
	ExpectNear(Sword->GetActorRotation(), FRotator(0.0, 180.0, 30.0));

	// Another mesh asset moves the socket, and what hangs on it.
	USkeletalMesh* Other = MakeAsset<USkeletalMesh>(TEXT("SK_Other"));
	// This mesh has no bones, so the socket of the same name sits 10 above the component. The
	// sword is not attached again and no frame is stepped: setting the mesh must move it at once.
	Other->Sockets = {Socket(TEXT("Primary_Weapon"), nullptr, FVector(0.0, 0.0, 10.0))};
	MeshComponent->SetSkeletalMesh(Other);
	ExpectNear(Sword->GetActorLocation(), FVector(200.0, 0.0, 10.0));
}

TEST_F(FSocketTest, BonesWithAParentListedLaterAreTakenAsRoots)
{
	Mesh->Bones = {Bone(TEXT("child"), TEXT("parent"), FVector(1.0, 0.0, 0.0), FRotator::ZeroRotator),
		Bone(TEXT("parent"), nullptr, FVector(0.0, 0.0, 5.0), FRotator::ZeroRotator)};
	// The parent's 5 units of height are missing from the result, since the child was placed as a
	// root. An index of INDEX_NONE below gives the mesh origin.
	ExpectNear(Mesh->GetRefBoneComponentTransform(Mesh->GetBoneIndex(TEXT("child"))).GetLocation(), FVector(1.0, 0.0, 0.0));
	ExpectNear(Mesh->GetRefBoneComponentTransform(INDEX_NONE).GetLocation(), FVector::ZeroVector);
}

TEST_F(FSocketTest, ALookupAfterTheSkeletonOrASocketChangesSeesTheChange)
{
	// The index stays good through the edits below because they change a bone in place or append
	// one, and never reorder the array.
	const int32 Hand = Mesh->GetBoneIndex(TEXT("hand_r"));
	const FSkeletalMeshSocketInfo* Weapon = Mesh->FindSocketInfo(TEXT("Primary_Weapon"));
	// These first lookups matter: any placement remembered from them would be out of date after
	// the edits that follow.
	ExpectNear(Mesh->GetRefBoneComponentTransform(Hand).GetLocation(), FVector(0.0, 50.0, 100.0));
	ExpectNear(Mesh->GetSocketComponentTransform(*Weapon).GetLocation(), FVector(0.0, 60.0, 100.0));

	// The arm no longer turns: the hand and the socket on it now lie along +X.
	Mesh->Bones[1].RelativeRotation = FRotator::ZeroRotator;
	ExpectNear(Mesh->GetRefBoneComponentTransform(Hand).GetLocation(), FVector(50.0, 0.0, 100.0));
	ExpectNear(Mesh->GetSocketComponentTransform(*Weapon).GetLocation(), FVector(60.0, 0.0, 100.0));

	// The hand is at (50, 0, 100) by now, so a socket 5 above it is at height 105.
	Mesh->Sockets[0].RelativeLocation = FVector(0.0, 0.0, 5.0);
	ExpectNear(Mesh->GetSocketComponentTransform(*Mesh->FindSocketInfo(TEXT("Primary_Weapon"))).GetLocation(), FVector(50.0, 0.0, 105.0));

	// A bone added after the first lookup is found and placed.
	Mesh->Bones.Add(Bone(TEXT("finger_r"), TEXT("hand_r"), FVector(0.0, 0.0, 3.0), FRotator::ZeroRotator));
	ExpectNear(Mesh->GetRefBoneComponentTransform(Mesh->GetBoneIndex(TEXT("finger_r"))).GetLocation(), FVector(50.0, 0.0, 103.0));
}
