/*
 * Checks how a skeletal mesh component makes, updates, replaces and lets go of its anim instance.
 * The tests spawn characters into the fixture's world and look at the instance their mesh holds,
 * using a counting instance class where initializations, begin plays or updated time matter.
 * Montages played on an instance show that it is wound up properly, whether its class changes or
 * its character is destroyed.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "CharacterTestWorld.h"
#include "Components/SkeletalMeshComponent.h"
#include "CountingAnimInstance.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Kismet/GameplayStatics.h"
#include "NotifyCharacter.h"
#include "UObject/Package.h"

namespace
{
	// Makes a class derived from ANotifyCharacter and sets AnimClass on the mesh of its default
	// object. Characters spawned from the class take their mesh's settings from that template, so
	// this has to be done before the spawn. A null AnimClass asks for the plain instance.
	UBlueprintGeneratedClass* MakeCharacterBlueprint(const TCHAR* Name, UClass* AnimClass)
	{
		UPackage* Package = CreatePackage(*(FString(TEXT("/Game/Characters/")) + Name));
		// The class takes the engine's suffix for generated classes: BP_Plain gives the class
		// BP_Plain_C in the package /Game/Characters/BP_Plain.
		UBlueprintGeneratedClass* Class =
			UBlueprintGeneratedClass::Create(Package, FName(*(FString(Name) + TEXT("_C"))), ANotifyCharacter::StaticClass());
		Class->GetDefaultObject<ANotifyCharacter>()->GetMesh()->AnimClass = AnimClass;
		return Class;
	}
}

using FAnimInstanceTest = FCharacterWorldTest;

TEST_F(FAnimInstanceTest, ARegisteredMeshWithoutAnimClassGetsAPlainInstanceThatKnowsItsOwners)
{
	ANotifyCharacter* Character = Spawn<ANotifyCharacter>();
	UAnimInstance* Instance = Character->GetMesh()->GetAnimInstance();
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->GetClass(), UAnimInstance::StaticClass());
	EXPECT_EQ(Instance->GetOwningComponent(), Character->GetMesh());
	EXPECT_EQ(Instance->GetOwningActor(), Character);
	EXPECT_EQ(Instance->TryGetPawnOwner(), Character);
	EXPECT_EQ(Instance->GetWorld(), World);

	// Templates are never registered, so they have none.
	EXPECT_EQ(ANotifyCharacter::StaticClass()->GetDefaultObject<ANotifyCharacter>()->GetMesh()->GetAnimInstance(), nullptr);
}

TEST_F(FAnimInstanceTest, BlueprintCharactersGetAnInstanceOfTheirAnimClassOrAPlainOne)
{
	ANotifyCharacter* WithClass = World->SpawnActor<ANotifyCharacter>(MakeCharacterBlueprint(TEXT("BP_Counted"), UCountingAnimInstance::StaticClass()),
		FVector::ZeroVector, FRotator::ZeroRotator);
	ANotifyCharacter* WithoutClass = World->SpawnActor<ANotifyCharacter>(MakeCharacterBlueprint(TEXT("BP_Plain"), nullptr),
		FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_TRUE(WithClass && WithoutClass);

	const UCountingAnimInstance* Counted = Cast<UCountingAnimInstance>(WithClass->GetMesh()->GetAnimInstance());
	ASSERT_NE(Counted, nullptr);
	// Spawning runs each of these once, with no second instance made or the same one started
	// twice.
	EXPECT_EQ(Counted->Initializations, 1);
	EXPECT_EQ(Counted->BeginPlays, 1);
	ASSERT_NE(WithoutClass->GetMesh()->GetAnimInstance(), nullptr);
	EXPECT_EQ(WithoutClass->GetMesh()->GetAnimInstance()->GetClass(), UAnimInstance::StaticClass());
}

TEST_F(FAnimInstanceTest, TheMeshTickUpdatesItsInstanceWithDilatedWorldTime)
{
	ANotifyCharacter* Character = Spawn<ANotifyCharacter>();
	// Set after the spawn, so this instance replaces the plain one and its count of seconds starts
	// here.
	Character->GetMesh()->SetAnimInstanceClass(UCountingAnimInstance::StaticClass());
	const UCountingAnimInstance* Counted = Cast<UCountingAnimInstance>(Character->GetMesh()->GetAnimInstance());
	ASSERT_NE(Counted, nullptr);

	StepFrames(30);
	UGameplayStatics::SetGlobalTimeDilation(World, 0.25f);
	StepFrames(30);
	// 30 frames at 60 a second are 0.5 seconds; the next 30 at a quarter of the speed add 0.5 *
	// 0.25 = 0.125, so 0.625 in all.
	EXPECT_NEAR(Counted->UpdatedSeconds, 0.5 + 0.125, 1e-4);
}

TEST_F(FAnimInstanceTest, ANewAnimClassReplacesTheInstanceAndEndsItsMontages)
{
	ANotifyCharacter* Character = Spawn<ANotifyCharacter>();
	USkeletalMeshComponent* Mesh = Character->GetMesh();
	UAnimInstance* Old = Mesh->GetAnimInstance();
	UAnimMontage* Montage = MakeAsset<UAnimMontage>(TEXT("AM_Long"));
	Montage->CompositeSections.Add(FCompositeSection{TEXT("Default"), 5.f});
	Old->Montage_Play(Montage);
	// Starts false and is set only by the ended event, so true later proves both that the event
	// came and that it told of an interruption.
	bool bInterrupted = false;
	Old->OnMontageEnded.AddLambda([&bInterrupted](UAnimMontage*, bool bWasInterrupted) { bInterrupted = bWasInterrupted; });

	// An actor class is no anim instance class: the call changes nothing, and the old instance
	// stays.
	Mesh->SetAnimInstanceClass(AActor::StaticClass());
	EXPECT_EQ(Mesh->GetAnimInstance(), Old);

	Mesh->SetAnimInstanceClass(UCountingAnimInstance::StaticClass());
	UAnimInstance* New = Mesh->GetAnimInstance();
	ASSERT_NE(New, Old);
	EXPECT_TRUE(New->IsA<UCountingAnimInstance>());
	EXPECT_EQ(Mesh->AnimClass.Get(), UCountingAnimInstance::StaticClass());
	EXPECT_TRUE(bInterrupted);
	// The montage ends with the old instance and is not carried over to the new one.
	EXPECT_FALSE(Old->IsAnyMontagePlaying());
	EXPECT_FALSE(New->IsAnyMontagePlaying());

	// None goes back to the plain instance.
	Mesh->SetAnimInstanceClass(nullptr);
	EXPECT_EQ(Mesh->GetAnimInstance()->GetClass(), UAnimInstance::StaticClass());
}

TEST_F(FAnimInstanceTest, ADestroyedCharacterEndsItsMontagesAndKeepsItsInstanceUntilCollected)
{
	ANotifyCharacter* Character = Spawn<ANotifyCharacter>();
	UAnimInstance* Instance = Character->GetMesh()->GetAnimInstance();
	UAnimMontage* Montage = MakeAsset<UAnimMontage>(TEXT("AM_Long"));
	Montage->CompositeSections.Add(FCompositeSection{TEXT("Default"), 5.f});
	Instance->Montage_Play(Montage);

	Character->Destroy();
	// Destroy does not free the character at once, so it, its mesh and the instance can still be
	// read here; no garbage is collected in between.
	EXPECT_EQ(Character->GetMesh()->GetAnimInstance(), Instance);
	EXPECT_FALSE(Instance->IsAnyMontagePlaying());
	// The montage's end also reaches the event records, marked as interrupted because it did not
	// play out.
	EXPECT_TRUE(RecordTexts(TEXT("Montage")).Contains(TEXT("End AM_Long interrupted")));
}
