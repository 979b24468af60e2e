#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "ContentFixtures.h"
#include "ContentLevel.h"
#include "ContentTestSupport.h"
#include "CorePrinters.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/GameModeBase.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundWave.h"
#include "UObject/UObjectGlobals.h"
#include "WorldTestSupport.h"

namespace
{
	template <class T>
	T* FindPlaced(UWorld* World, const TCHAR* Name)
	{
		for (AActor* Actor : World->GetActors())
		{
			if (Actor->GetName() == Name)
			{
				return Cast<T>(Actor);
			}
		}
		return nullptr;
	}

	TArray<FString> RecordTexts(const FTestWorld& World, const TCHAR* Category)
	{
		TArray<FString> Texts;
		for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(Category)))
		{
			Texts.Add(Record.Text);
		}
		return Texts;
	}
}

TEST(BlueprintContent, DefaultsReachASpawnedInstanceAndItsSubobjects)
{
	UClass* Child = LoadClass<AContentGadget>(nullptr, TEXT("/Game/Good/BP_GadgetChild.BP_GadgetChild_C"));
	ASSERT_NE(Child, nullptr);
	UClass* Parent = Child->GetSuperClass();
	EXPECT_EQ(Parent->GetPathName(), FString(TEXT("/Game/Good/BP_Gadget.BP_Gadget_C")));
	EXPECT_EQ(Parent->GetSuperClass(), AContentGadget::StaticClass());

	FTestWorld World;
	World.BeginPlay();
	AContentGadget* Gadget = World.Spawn<AContentGadget>(Parent);
	AContentGadget* Guard = World.Spawn<AContentGadget>(Child);
	ASSERT_NE(Gadget, nullptr);
	ASSERT_NE(Guard, nullptr);
	for (AContentGadget* Instance : {Gadget, Guard})
	{
		EXPECT_EQ(Instance->Score, 5);
		EXPECT_EQ(Instance->Mood, EContentMood::Angry);
		EXPECT_EQ(Instance->Label, FName(TEXT("Gizmo")));
		EXPECT_EQ(Instance->DefaultsOnly, 7);
		EXPECT_EQ(Instance->Offsets, TArray<FVector>{FVector(1.0, 2.0, 3.0)});
		ASSERT_NE(Instance->Stats, nullptr);
		EXPECT_EQ(Instance->Stats->GetOuter(), Instance) << "each instance has a subobject of its own";
		EXPECT_EQ(Instance->Stats->MaxHealth, 150.f);
	}
	EXPECT_EQ(Gadget->Stats->Lives, 9);
	EXPECT_EQ(Gadget->Speed, 1.f);
	EXPECT_EQ(Guard->Stats->Lives, 1) << "the child's own default";
	EXPECT_EQ(Guard->Speed, 3.5f);
	EXPECT_EQ(AContentGadget::StaticClass()->GetDefaultObject<AContentGadget>()->Score, 0) << "the native defaults stay";
}

TEST(BlueprintContent, StepsRunWhenTheEventIsRaisedThroughItsWrapper)
{
	UClass* Class = LoadClass<AContentGadget>(nullptr, TEXT("/Game/Good/BP_Gadget.BP_Gadget_C"));
	ASSERT_NE(Class, nullptr);
	FTestWorld World;
	World.BeginPlay();
	AContentGadget* Gadget = World.Spawn<AContentGadget>(Class, FVector(10.0, 0.0, 0.0));
	ASSERT_NE(Gadget, nullptr);

	Gadget->Poke();
	EXPECT_EQ(Gadget->Calls, TArray<FString>{TEXT("AddScore(2)")}) << "the Blueprint's body replaces the native one";
	EXPECT_EQ(Gadget->Score, 7);
	EXPECT_EQ(Gadget->Mood, EContentMood::Asleep);
	EXPECT_TRUE(Gadget->bAwake);
	EXPECT_EQ(Gadget->Label, FName(TEXT("Gizmo"))) << "the condition Score >= 100 does not hold";
	EXPECT_EQ(RecordTexts(World, TEXT("Sound")), TArray<FString>{TEXT("S_Ping")});

	Gadget->Score = 100;
	Gadget->Poke();
	EXPECT_EQ(Gadget->Label, FName(TEXT("Champion")));

	Gadget->Wake(1.f);
	EXPECT_EQ(Gadget->Mood, EContentMood::Calm) << "Mood == Asleep held";
	EXPECT_EQ(Gadget->Score, 102) << "bAwake != true did not hold";
	EXPECT_EQ(RecordTexts(World, TEXT("Particles")), TArray<FString>{TEXT("P_Spark")});

	ASSERT_TRUE(Class->ImplementsInterface(UContentUsable::StaticClass()));
	EXPECT_EQ(Cast<IContentUsable>(Gadget), nullptr) << "a Blueprint-only interface has no native cast";
	IContentUsable::Execute_Use(Gadget);
	EXPECT_EQ(Gadget->Score, 112);
}

TEST(AnimMontageContent, ANotifyCallsItsFunctionOnTheCharacterAtItsTime)
{
	UAnimMontage* Montage = LoadObject<UAnimMontage>(nullptr, TEXT("/Game/Good/AM_Attack"));
	ASSERT_NE(Montage, nullptr);
	ASSERT_EQ(Montage->GetNumSections(), 2);
	EXPECT_EQ(Montage->GetSectionName(1), FName(TEXT("Attack2")));
	EXPECT_FLOAT_EQ(Montage->GetPlayLength(), 1.5f);
	ASSERT_EQ(Montage->Notifies.Num(), 2);
	EXPECT_FLOAT_EQ(Montage->Notifies[1].TriggerTime, 1.25f) << "a notify's time counts from its section's start";
	EXPECT_EQ(Montage->Notifies[0].Arguments, TArray<FString>{TEXT("QueryOnly")});

	FTestWorld World;
	World.BeginPlay();
	AContentCharacter* Character = World.Spawn<AContentCharacter>();
	ASSERT_NE(Character, nullptr);
	UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr);
	EXPECT_GT(AnimInstance->Montage_Play(Montage), 0.f);
	World.StepSeconds(1.2);
	ASSERT_EQ(Character->Calls.Num(), 1);
	EXPECT_TRUE(Character->Calls[0].StartsWith(TEXT("SetWeaponCollisionEnabled(1)@"))) << *Character->Calls[0];
	World.StepSeconds(0.1);
	ASSERT_EQ(Character->Calls.Num(), 2) << "AttackEnd comes at 1.25 s";
	EXPECT_TRUE(Character->Calls[1].StartsWith(TEXT("AttackEnd@1.2"))) << *Character->Calls[1];
}

TEST(AssetContent, SoundsParticlesAndMeshesTakeTheirProperties)
{
	const USoundWave* Sound = LoadObject<USoundWave>(nullptr, TEXT("/Game/Good/S_Ping"));
	ASSERT_NE(Sound, nullptr);
	EXPECT_FLOAT_EQ(Sound->GetDuration(), 0.25f);
	const UParticleSystem* Particles = LoadObject<UParticleSystem>(nullptr, TEXT("/Game/Good/P_Spark"));
	ASSERT_NE(Particles, nullptr);
	EXPECT_FLOAT_EQ(Particles->Duration, 0.5f);
	const USkeletalMesh* Mesh = LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/Good/SK_Hero"));
	ASSERT_NE(Mesh, nullptr);
	const FSkeletalMeshSocketInfo* Socket = Mesh->FindSocketInfo(FName(TEXT("Primary_Weapon")));
	ASSERT_NE(Socket, nullptr);
	const FVector Location = Mesh->GetSocketComponentTransform(*Socket).GetLocation();
	EXPECT_NEAR(Location.X, 5.0, 1e-6);
	EXPECT_NEAR(Location.Y, 40.0, 1e-6);
	EXPECT_NEAR(Location.Z, 120.0, 1e-6);
}

TEST(InputContent, ActionsAndMappingContextsTakeTheirSettingsModifiersAndTriggers)
{
	const UInputMappingContext* Context = LoadObject<UInputMappingContext>(nullptr, TEXT("/Game/Good/IMC_Walk"));
	ASSERT_NE(Context, nullptr);
	const UInputAction* Walk = LoadObject<UInputAction>(nullptr, TEXT("/Game/Good/IA_Walk"));
	const UInputAction* Attack = LoadObject<UInputAction>(nullptr, TEXT("/Game/Good/IA_Attack"));
	ASSERT_NE(Walk, nullptr);
	ASSERT_NE(Attack, nullptr);
	EXPECT_EQ(Walk->ValueType, EInputActionValueType::Axis2D);
	EXPECT_EQ(Walk->AccumulationBehavior, EInputActionAccumulationBehavior::Cumulative);
	EXPECT_FALSE(Walk->bConsumeInput);
	ASSERT_EQ(Walk->Modifiers.Num(), 1);
	const UInputModifierScalar* Scalar = Cast<UInputModifierScalar>(Walk->Modifiers[0]);
	ASSERT_NE(Scalar, nullptr);
	EXPECT_EQ(Scalar->Scalar, FVector(2.0, 2.0, 1.0));
	EXPECT_TRUE(Scalar->IsInOuter(Walk)) << "made inside its asset, so that it goes with it";
	EXPECT_EQ(Attack->ValueType, EInputActionValueType::Boolean);
	EXPECT_TRUE(Attack->bConsumeInput);
	ASSERT_EQ(Attack->Triggers.Num(), 1);
	EXPECT_NE(Cast<UInputTriggerPressed>(Attack->Triggers[0]), nullptr);

	const TArray<FEnhancedActionKeyMapping>& Mappings = Context->GetMappings();
	ASSERT_EQ(Mappings.Num(), 5);
	const FKey Keys[] = {EKeys::W, EKeys::S, EKeys::A, EKeys::D, EKeys::LeftMouseButton};
	const int32 ModifierCounts[] = {1, 2, 1, 0, 0};
	for (int32 Index = 0; Index < Mappings.Num(); ++Index)
	{
		EXPECT_EQ(Mappings[Index].Key, Keys[Index]) << Index;
		EXPECT_EQ(Mappings[Index].Action, Index < 4 ? Walk : Attack) << Index;
		EXPECT_EQ(Mappings[Index].Modifiers.Num(), ModifierCounts[Index]) << Index;
	}
	EXPECT_NE(Cast<UInputModifierSwizzleAxis>(Mappings[1].Modifiers[0]), nullptr);
	const UInputModifierNegate* Negate = Cast<UInputModifierNegate>(Mappings[2].Modifiers[0]);
	ASSERT_NE(Negate, nullptr);
	EXPECT_TRUE(Negate->bX);
	EXPECT_FALSE(Negate->bY);
}

class FLevelContentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TArray<FContentError> Errors;
		Level = FContentLoader::Get().LoadLevel(TEXT("/Game/Good/L_Yard.L_Yard"), Errors);
		ASSERT_NE(Level, nullptr);
		ASSERT_EQ(Errors, TArray<FContentError>());
	}

	UContentLevel* Level = nullptr;
};

TEST_F(FLevelContentTest, KeepsWorldSettingsPlayerStartAndInputScript)
{
	EXPECT_EQ(*Level->GameModeOverride, AGameModeBase::StaticClass());
	ASSERT_TRUE(Level->bHasPlayerStart);
	EXPECT_EQ(Level->PlayerStart.GetLocation(), FVector(100.0, 0.0, 90.0));
	EXPECT_NEAR(Level->PlayerStart.Rotator().Yaw, 180.0, 1e-6);
	ASSERT_EQ(Level->InputScript.Num(), 4);
	EXPECT_EQ(Level->InputScript[1].Time, 1.5);
	EXPECT_EQ(Level->InputScript[1].Key, EKeys::W);
	EXPECT_EQ(Level->InputScript[1].Event, IE_Released);
	ASSERT_NE(Level->InputScript[2].Action.Get(), nullptr);
	EXPECT_EQ(Level->InputScript[2].Action->GetPathName(), FString(TEXT("/Game/Good/IA_Attack.IA_Attack")));
	EXPECT_FALSE(Level->InputScript[2].Key.IsValid());
	EXPECT_EQ(Level->InputScript[2].Event, IE_Pressed);
	EXPECT_EQ(Level->InputScript[3].Key, EKeys::Mouse2D);
	EXPECT_EQ(Level->InputScript[3].Event, IE_Axis);
	EXPECT_EQ(Level->InputScript[3].Value, FVector(2.5, -1.0, 0.0));
}

TEST_F(FLevelContentTest, PlayStartSpawnsThePlacedActorsWithPropertiesAndReferences)
{
	FTestWorld World;
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	AContentGadget* Post1 = FindPlaced<AContentGadget>(World.Get(), TEXT("Post1"));
	AContentGadget* Post2 = FindPlaced<AContentGadget>(World.Get(), TEXT("Post2"));
	AContentGadget* Guard = FindPlaced<AContentGadget>(World.Get(), TEXT("Guard"));
	ASSERT_NE(Post1, nullptr);
	ASSERT_NE(Post2, nullptr);
	ASSERT_NE(Guard, nullptr);
	EXPECT_EQ(Post1->GetClass(), AContentGadget::StaticClass());
	EXPECT_EQ(Guard->GetClass()->GetName(), FString(TEXT("BP_GadgetChild_C")));
	EXPECT_EQ(Post1->GetActorLocation(), FVector(500.0, 0.0, 0.0));
	EXPECT_EQ(Guard->GetActorLocation(), FVector(10.0, 20.0, 30.0));
	EXPECT_NEAR(Guard->GetActorRotation().Yaw, 90.0, 1e-6);
	EXPECT_EQ(Guard->GetActorScale3D(), FVector(2.0, 2.0, 2.0));

	EXPECT_EQ(Post2->InstanceOnly, 2);
	EXPECT_EQ(Post2->Score, 5) << "the Blueprint's default";
	EXPECT_EQ(Guard->Score, 42);
	EXPECT_EQ(Guard->InstanceOnly, 3);
	EXPECT_EQ(Guard->Stats->MaxHealth, 80.f);
	EXPECT_EQ(Guard->Stats->Lives, 1);
	EXPECT_EQ(Guard->Partner, Post1);
	EXPECT_EQ(Guard->PatrolPoints, (TArray<AContentGadget*>{Post1, Post2}));
	EXPECT_EQ(Post1->Partner, nullptr);
	EXPECT_TRUE(Guard->HasActorBegunPlay());
}

TEST_F(FLevelContentTest, SpawningIsAllOrNothing)
{
	FTestWorld World;
	World.BeginPlay();
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(TEXT("Post2"));
	ASSERT_NE(World->SpawnActor(AActor::StaticClass(), nullptr, Parameters), nullptr);
	const int32 ActorsBefore = World->GetActors().Num();

	TArray<FContentError> Errors;
	EXPECT_FALSE(Level->SpawnPlacedActors(*World.Get(), Errors));
	EXPECT_EQ(Errors, (TArray<FContentError>{{TestContentFolder() / TEXT("Good/L_Yard.json"), TEXT("/actors/1/name"),
						  TEXT("the world has an object named 'Post2' already")}}));
	EXPECT_EQ(World->GetActors().Num(), ActorsBefore);
	EXPECT_EQ(FindPlaced<AActor>(World.Get(), TEXT("Post1")), nullptr);
}
