/*
 * Loads assets of the test content by their /Game paths and checks the objects that come out:
 * Blueprint classes, montages, sounds, meshes, input assets and levels. Many tests go on to use
 * them in an FTestWorld, where actors are spawned, events raised or frames stepped, and results
 * are read from the fixtures' Calls lists, the world's event records or the captured log. The
 * expected numbers mirror the content files, so a change to an asset needs a matching change here.
 * Levels load through FContentLoader, which reports its errors in an array, and their actors
 * appear when play starts with the level's spawner.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/BoxComponent.h"
#include "ContentFixtures.h"
#include "ContentLevel.h"
#include "ContentTestSupport.h"
#include "CorePrinters.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "GeometryCollection/GeometryCollectionObject.h"
#include "GameFramework/GameModeBase.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundWave.h"
#include "UObject/UObjectGlobals.h"
#include "WorldTestSupport.h"

namespace
{
	// Stops at the first actor of that name. The result is null both when no actor has the name
	// and when the one found is not a T, so a null check in a test covers the class as well.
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

	// Gathers the texts of one category, so a test can compare the whole list at once and catch
	// extra records as well as missing ones.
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
	// The path names the generated class, hence the _C at its end. Only the child is asked for,
	// and its parent is then reached through the class itself.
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
	// The values both classes share. The child has to inherit them from its parent Blueprint, as
	// the native class knows nothing of them.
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
	// From here the two classes part, which shows that the child's defaults do not leak into its
	// parent.
	EXPECT_EQ(Gadget->Stats->Lives, 9);
	EXPECT_EQ(Gadget->Speed, 1.f);
	EXPECT_EQ(Guard->Stats->Lives, 1) << "the child's own default";
	EXPECT_EQ(Guard->Speed, 3.5f);
	// Blueprint defaults must land on the Blueprint's own default object. Written to the native
	// one, they would change every other gadget.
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

	// Called through the event's wrapper, which picks the Blueprint's steps over
	// Poke_Implementation. That native body would have added "native Poke" to Calls.
	Gadget->Poke();
	EXPECT_EQ(Gadget->Calls, TArray<FString>{TEXT("AddScore(2)")}) << "the Blueprint's body replaces the native one";
	// The default of 5 plus the 2 from AddScore.
	EXPECT_EQ(Gadget->Score, 7);
	EXPECT_EQ(Gadget->Mood, EContentMood::Asleep);
	EXPECT_TRUE(Gadget->bAwake);
	EXPECT_EQ(Gadget->Label, FName(TEXT("Gizmo"))) << "the condition Score >= 100 does not hold";
	EXPECT_EQ(RecordTexts(World, TEXT("Sound")), TArray<FString>{TEXT("S_Ping")});

	// Poke adds 2 again and gives 102, so the condition that failed at 7 now holds.
	Gadget->Score = 100;
	Gadget->Poke();
	EXPECT_EQ(Gadget->Label, FName(TEXT("Champion")));

	// Relies on the state Poke left behind: Mood is Asleep, so the first guard holds, and bAwake
	// is true, so the second does not and the score stays at 102.
	Gadget->Wake(1.f);
	EXPECT_EQ(Gadget->Mood, EContentMood::Calm) << "Mood == Asleep held";
	EXPECT_EQ(Gadget->Score, 102) << "bAwake != true did not hold";
	EXPECT_EQ(RecordTexts(World, TEXT("Particles")), TArray<FString>{TEXT("P_Spark")});

	// The interface is known to the Blueprint class but is not a base of the C++ object. Callers
	// therefore have to ask the class and go through Execute_Use, since the cast gives null.
	ASSERT_TRUE(Class->ImplementsInterface(UContentUsable::StaticClass()));
	EXPECT_EQ(Cast<IContentUsable>(Gadget), nullptr) << "a Blueprint-only interface has no native cast";
	IContentUsable::Execute_Use(Gadget);
	// Use adds 10 to the 102 from before.
	EXPECT_EQ(Gadget->Score, 112);
}

TEST(BlueprintContent, AGuardCallsItsGetterOnItsTargetEachTimeAndAStepSetsTheWorldsTimeDilation)
{
	UClass* Class = LoadClass<AContentGadget>(nullptr, TEXT("/Game/Good/BP_Gadget.BP_Gadget_C"));
	ASSERT_NE(Class, nullptr);
	FTestWorld World;
	World.BeginPlay();
	AContentGadget* Gadget = World.Spawn<AContentGadget>(Class);
	ASSERT_NE(Gadget, nullptr);

	// Use runs three times in this test and adds 10 each time, whether or not its guard holds.
	IContentUsable::Execute_Use(Gadget);
	EXPECT_EQ(Gadget->Label, FName(TEXT("Gizmo"))) << "GetLives() <= 1 does not hold with the Blueprint's 9 lives";
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(Gadget), 0.25f);

	// Changes the value behind the getter after loading, so a result stored at load time would
	// leave the label as it was.
	Gadget->Stats->Lives = 1;
	IContentUsable::Execute_Use(Gadget);
	EXPECT_EQ(Gadget->Label, FName(TEXT("LastLife"))) << "the getter reads the value of now, not of load";

	// Put back first, since a leftover LastLife would hide whether the guard held in the next
	// call.
	Gadget->Label = FName(TEXT("Gizmo"));
	Gadget->Stats = nullptr;
	IContentUsable::Execute_Use(Gadget);
	EXPECT_EQ(Gadget->Label, FName(TEXT("Gizmo"))) << "a guard whose target is none does not hold";
	// The default of 5 plus three times 10, so the call with no Stats also ran its unguarded
	// steps.
	EXPECT_EQ(Gadget->Score, 35) << "the steps without the guard still ran";
}

TEST(AnimMontageContent, ANotifyCallsItsFunctionOnTheCharacterAtItsTime)
{
	UAnimMontage* Montage = LoadObject<UAnimMontage>(nullptr, TEXT("/Game/Good/AM_Attack"));
	ASSERT_NE(Montage, nullptr);
	ASSERT_EQ(Montage->GetNumSections(), 2);
	EXPECT_EQ(Montage->GetSectionName(1), FName(TEXT("Attack2")));
	EXPECT_FLOAT_EQ(Montage->GetPlayLength(), 1.5f);
	ASSERT_EQ(Montage->Notifies.Num(), 2);
	// TriggerTime is already counted from the montage's start, so code that uses it must not add
	// the section's start again.
	EXPECT_FLOAT_EQ(Montage->Notifies[1].TriggerTime, 1.25f) << "a notify's time counts from its section's start";
	ASSERT_EQ(Montage->Notifies[0].Arguments.Num(), 1);
	// The argument is kept as written in the content, quotes included, and becomes the parameter's
	// type later.
	EXPECT_EQ(Montage->Notifies[0].Arguments[0].ToString(), TEXT("\"QueryOnly\""));

	FTestWorld World;
	World.BeginPlay();
	AContentCharacter* Character = World.Spawn<AContentCharacter>();
	ASSERT_NE(Character, nullptr);
	UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr);
	// Montage_Play returns the length it will play, and 0 when it could not start.
	EXPECT_GT(AnimInstance->Montage_Play(Montage), 0.f);
	// Stops short of the second notify at 1.25 s, so exactly one call may have been made.
	World.StepSeconds(1.2);
	ASSERT_EQ(Character->Calls.Num(), 1);
	// The 1 is the number of QueryOnly, which shows that the text argument was turned into the
	// enum value.
	EXPECT_TRUE(Character->Calls[0].StartsWith(TEXT("SetWeaponCollisionEnabled(1)@"))) << *Character->Calls[0];
	World.StepSeconds(0.1);
	ASSERT_EQ(Character->Calls.Num(), 2) << "AttackEnd comes at 1.25 s";
	// The notify fires on the first frame that reaches 1.25 s, so only the start of the time is
	// compared, which allows for the length of a frame.
	EXPECT_TRUE(Character->Calls[1].StartsWith(TEXT("AttackEnd@1.2"))) << *Character->Calls[1];
}

// BP_Swordsman's BeginPlay plays AM_Swing from its "Swing" section at 0.5 s. Then the blade (the equipped
// weapon's box) is on from 0.2 s to 0.6 s and the character's own kick box from 0.3 s to 0.7 s; the Windup
// notify that would switch the kick box on is never reached.
TEST(ContentTargets, NotifiesSwitchTheBoxesTheirTargetsReachAsTheMontageAdvances)
{
	TArray<FContentError> Errors;
	const UContentLevel* Level = FContentLoader::Get().LoadLevel(TEXT("/Game/Good/L_Duel.L_Duel"), Errors);
	ASSERT_NE(Level, nullptr);
	ASSERT_EQ(Errors, TArray<FContentError>());
	// Created before play starts, because the first of the expected warnings comes from BeginPlay.
	FLogCapture Log;
	FTestWorld World;
	// The actors of the level are spawned as part of starting play, so they can only be looked up
	// after this call.
	World.StartPlay(Level->GameModeOverride, Level->MakePlacedActorSpawner());
	AContentCharacter* Swordsman = FindPlaced<AContentCharacter>(World.Get(), TEXT("Swordsman"));
	AContentCharacter* Unarmed = FindPlaced<AContentCharacter>(World.Get(), TEXT("Unarmed"));
	AContentWeapon* Sword = FindPlaced<AContentWeapon>(World.Get(), TEXT("Sword"));
	ASSERT_NE(Swordsman, nullptr);
	ASSERT_NE(Unarmed, nullptr);
	ASSERT_NE(Sword, nullptr);
	// The reference between placed actors must be set, or the sword's box would never be switched.
	ASSERT_EQ(Swordsman->EquippedWeapon, Sword);
	EXPECT_FALSE(Sword->WeaponBox->GetGenerateOverlapEvents()) << "BeginPlay's step called through its target";

	struct FCase
	{
		double Time;
		ECollisionEnabled::Type Blade;
		ECollisionEnabled::Type Kick;
	};
	// Each time lies at least 0.05 s from the nearest switch, so a notify that fires a frame late
	// does not change the outcome.
	const FCase Cases[] = {
		{0.1, ECollisionEnabled::NoCollision, ECollisionEnabled::NoCollision},
		{0.25, ECollisionEnabled::QueryOnly, ECollisionEnabled::NoCollision},
		{0.45, ECollisionEnabled::QueryOnly, ECollisionEnabled::QueryOnly},
		{0.65, ECollisionEnabled::NoCollision, ECollisionEnabled::QueryOnly},
		{0.75, ECollisionEnabled::NoCollision, ECollisionEnabled::NoCollision},
	};
	int32 Frames = 0;
	for (const FCase& Case : Cases)
	{
		// Steps by the difference between two frame counts taken from the start. Rounding each
		// interval on its own could let the errors add up and shift the later samples.
		World.Step(World.FramesFor(Case.Time) - Frames);
		Frames = World.FramesFor(Case.Time);
		SCOPED_TRACE(testing::Message() << "at " << World->GetTimeSeconds() << " s");
		EXPECT_EQ(Sword->WeaponBox->GetCollisionEnabled(), Case.Blade);
		EXPECT_EQ(Swordsman->KickBox->GetCollisionEnabled(), Case.Kick);
		EXPECT_EQ(Unarmed->KickBox->GetCollisionEnabled(), Case.Kick) << "the notifies without a weapon still run";
	}
	// The montage is 1.5 s long and began at 0.5 s, so it ends after 1 s of play. This takes the
	// world to about 1.25 s, past that end.
	World.StepSeconds(0.5);

	TArray<FString> Texts;
	for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Montage"))))
	{
		// Unarmed plays the same montage and leaves records of its own, so only those of the
		// swordsman are kept.
		if (Record.Source == Swordsman->GetPathName())
		{
			Texts.Add(Record.Text);
		}
	}
	// The whole sequence in order. No Windup notify appears, because play began after that
	// section.
	EXPECT_EQ(Texts, (TArray<FString>{TEXT("Play AM_Swing rate 1.0"), TEXT("Section AM_Swing Swing"),
						 TEXT("Notify AM_Swing EquippedWeapon.WeaponBox.SetCollisionEnabled(QueryOnly)"),
						 TEXT("Notify AM_Swing KickBox.SetCollisionEnabled(ECollisionEnabled::QueryOnly)"),
						 TEXT("Notify AM_Swing EquippedWeapon.WeaponBox.SetCollisionEnabled(NoCollision)"),
						 TEXT("Notify AM_Swing KickBox.SetCollisionEnabled(NoCollision)"), TEXT("Notify AM_Swing AttackEnd"),
						 TEXT("End AM_Swing completed")}));
	// A notify without a target goes to the playing character itself, so the missing weapon does
	// not affect it.
	EXPECT_EQ(Unarmed->Calls.Num(), 1) << "AttackEnd, on the owner itself";

	// Without a weapon, each call through EquippedWeapon is skipped with a warning, as Blueprint's "Accessed None".
	TArray<FString> Skipped;
	for (const FLogCapture::FLine& Line : Log.GetLines())
	{
		if (Line.Text.Contains(TEXT("Accessed None")))
		{
			EXPECT_EQ(Line.Verbosity, ELogVerbosity::Warning);
			Skipped.Add(Line.Text);
		}
	}
	const FString Read = TEXT("Accessed None trying to read property EquippedWeapon, on the target 'EquippedWeapon.WeaponBox' of Unarmed");
	// The times in the warnings are montage times. The blade's switches at 0.2 s and 0.6 s of play
	// come at 0.7 and 1.1, as play began 0.5 s in. The first warning is from BeginPlay and so
	// names no notify.
	EXPECT_EQ(Skipped, (TArray<FString>{Read + TEXT(": SetGenerateOverlapEvents is not called"),
						   TEXT("Notify of AM_Swing at 0.7: ") + Read + TEXT(": SetCollisionEnabled is not called"),
						   TEXT("Notify of AM_Swing at 1.1: ") + Read + TEXT(": SetCollisionEnabled is not called")}));
}

// The notifies are checked against ContentCharacter; played on a character of another class, the targeted
// calls find no property to follow and are skipped with a warning.
TEST(ContentTargets, AnOwnerOfAnotherClassSkipsTheTargetedCalls)
{
	UAnimMontage* Swing = LoadObject<UAnimMontage>(nullptr, TEXT("/Game/Good/AM_Swing"));
	ASSERT_NE(Swing, nullptr);
	FLogCapture Log;
	FTestWorld World;
	World.BeginPlay();
	ACharacter* Stranger = World.Spawn<ACharacter>();
	ASSERT_NE(Stranger, nullptr);
	// The return value is the montage's whole length of 1.5 s, although starting at the Swing
	// section leaves only 1 s to play.
	EXPECT_FLOAT_EQ(Stranger->PlayAnimMontage(Swing, 1.f, TEXT("Swing")), 1.5f);
	World.StepSeconds(1.5);
	int32 Skipped = 0;
	for (const FLogCapture::FLine& Line : Log.GetLines())
	{
		// Adds 1 for a line that has both parts. The character's name and the ending tie the
		// warning to this character and to the skipped call.
		Skipped += Line.Text.Contains(FString::Printf(TEXT("%s has no object property "), *Stranger->GetName()))
			&& Line.Text.EndsWith(TEXT(": SetCollisionEnabled is not called"));
	}
	// Two switches of the blade and two of the kick box. Here even KickBox is not found, as a
	// plain ACharacter has no such property.
	EXPECT_EQ(Skipped, 4);
	EXPECT_FALSE(Stranger->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Swing)) << "the montage played to its end";
}

TEST(AssetContent, SoundsParticlesMeshesCollectionsAndNiagaraSystemsTakeTheirProperties)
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
	// The socket's place within the whole mesh, in component space, which may differ from the
	// offset stored on the socket relative to its bone.
	const FVector Location = Mesh->GetSocketComponentTransform(*Socket).GetLocation();
	EXPECT_NEAR(Location.X, 5.0, 1e-6);
	EXPECT_NEAR(Location.Y, 40.0, 1e-6);
	EXPECT_NEAR(Location.Z, 120.0, 1e-6);
	EXPECT_NE(LoadObject<UNiagaraSystem>(nullptr, TEXT("/Game/Good/NS_Embers")), nullptr);

	const UStaticMesh* Crate = LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Good/SM_Crate"));
	const UGeometryCollection* Barrel = LoadObject<UGeometryCollection>(nullptr, TEXT("/Game/Good/GC_Barrel"));
	ASSERT_NE(Crate, nullptr);
	ASSERT_NE(Barrel, nullptr);
	// The arguments are the centre, the half extents and the sphere's radius. The crate's 86.6 is
	// the half diagonal of its box, 50 * sqrt(3), and the mesh's 106.3 comes from 40, 40 and 90 in
	// the same way.
	EXPECT_EQ(Crate->GetBounds(), FBoxSphereBounds(FVector(0.0, 0.0, 50.0), FVector(50.0), 86.6));
	EXPECT_EQ(Mesh->GetBounds(), FBoxSphereBounds(FVector(0.0, 0.0, 90.0), FVector(40.0, 40.0, 90.0), 106.3));
	EXPECT_EQ(Barrel->GetBounds(), FBoxSphereBounds(FVector(0.0, 0.0, 45.0), FVector(30.0, 30.0, 45.0), 62.0));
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
	// The outer decides how long the modifier lives, so one made elsewhere could outlast its asset
	// or be shared by mistake.
	EXPECT_TRUE(Scalar->IsInOuter(Walk)) << "made inside its asset, so that it goes with it";
	EXPECT_EQ(Attack->ValueType, EInputActionValueType::Boolean);
	EXPECT_TRUE(Attack->bConsumeInput);
	ASSERT_EQ(Attack->Triggers.Num(), 1);
	EXPECT_NE(Cast<UInputTriggerPressed>(Attack->Triggers[0]), nullptr);

	// The mappings keep the order of the content, and the arrays below are matched to them by
	// index.
	const TArray<FEnhancedActionKeyMapping>& Mappings = Context->GetMappings();
	ASSERT_EQ(Mappings.Num(), 5);
	const FKey Keys[] = {EKeys::W, EKeys::S, EKeys::A, EKeys::D, EKeys::LeftMouseButton};
	// In the order of Keys: W has one modifier, S two, A one, and D and the mouse button none.
	const int32 ModifierCounts[] = {1, 2, 1, 0, 0};
	for (int32 Index = 0; Index < Mappings.Num(); ++Index)
	{
		EXPECT_EQ(Mappings[Index].Key, Keys[Index]) << Index;
		// The first four mappings are the walking keys and the last is the attack. The pointers
		// must be the very assets loaded above, so a mapping that made its own copy of an action
		// would fail.
		EXPECT_EQ(Mappings[Index].Action, Index < 4 ? Walk : Attack) << Index;
		EXPECT_EQ(Mappings[Index].Modifiers.Num(), ModifierCounts[Index]) << Index;
	}
	// Modifiers run in the order of the list, each on the result of the one before, so the place
	// of the swizzle in S's list matters and not only its presence.
	EXPECT_NE(Cast<UInputModifierSwizzleAxis>(Mappings[1].Modifiers[0]), nullptr);
	const UInputModifierNegate* Negate = Cast<UInputModifierNegate>(Mappings[2].Modifiers[0]);
	ASSERT_NE(Negate, nullptr);
	// Each axis has a flag of its own, and only X is to be turned round here.
	EXPECT_TRUE(Negate->bX);
	EXPECT_FALSE(Negate->bY);
}

// Loads the L_Yard level before each test that uses it. A failed assertion in SetUp keeps the
// test's body from running, so the bodies may use Level without a null check. Gtest makes a new
// fixture object for each test, so the pointer is not carried over from one to the next.
class FLevelContentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TArray<FContentError> Errors;
		Level = FContentLoader::Get().LoadLevel(TEXT("/Game/Good/L_Yard.L_Yard"), Errors);
		ASSERT_NE(Level, nullptr);
		// A level that loads but reports errors also ends the test here, and the message lists the
		// errors.
		ASSERT_EQ(Errors, TArray<FContentError>());
	}

	UContentLevel* Level = nullptr;
};

TEST_F(FLevelContentTest, KeepsWorldSettingsPlayerStartAndInputScript)
{
	EXPECT_EQ(*Level->GameModeOverride, AGameModeBase::StaticClass());
	ASSERT_TRUE(Level->bHasPlayerStart);
	EXPECT_EQ(Level->PlayerStart.GetLocation(), FVector(100.0, 0.0, 90.0));
	// The yaw is worked back from the transform's quaternion, so it is compared with a margin.
	EXPECT_NEAR(Level->PlayerStart.Rotator().Yaw, 180.0, 1e-6);
	ASSERT_EQ(Level->InputScript.Num(), 4);
	EXPECT_EQ(Level->InputScript[1].Time, 1.5);
	EXPECT_EQ(Level->InputScript[1].Key, EKeys::W);
	EXPECT_EQ(Level->InputScript[1].Event, IE_Released);
	// An entry names either an action or a key. This one has an action, so its key must be
	// invalid, while the entries around it are told apart by their keys.
	ASSERT_NE(Level->InputScript[2].Action.Get(), nullptr);
	EXPECT_EQ(Level->InputScript[2].Action->GetPathName(), FString(TEXT("/Game/Good/IA_Attack.IA_Attack")));
	EXPECT_FALSE(Level->InputScript[2].Key.IsValid());
	EXPECT_EQ(Level->InputScript[2].Event, IE_Pressed);
	EXPECT_EQ(Level->InputScript[3].Key, EKeys::Mouse2D);
	EXPECT_EQ(Level->InputScript[3].Event, IE_Axis);
	// An axis entry carries its amounts in Value: 2.5 along X and -1 along Y for the mouse.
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
	// A placed actor may be of a native class or of a Blueprint class, and the level holds both.
	EXPECT_EQ(Post1->GetClass(), AContentGadget::StaticClass());
	EXPECT_EQ(Guard->GetClass()->GetName(), FString(TEXT("BP_GadgetChild_C")));
	EXPECT_EQ(Post1->GetActorLocation(), FVector(500.0, 0.0, 0.0));
	EXPECT_EQ(Guard->GetActorLocation(), FVector(10.0, 20.0, 30.0));
	EXPECT_NEAR(Guard->GetActorRotation().Yaw, 90.0, 1e-6);
	EXPECT_EQ(Guard->GetActorScale3D(), FVector(2.0, 2.0, 2.0));

	EXPECT_EQ(Post2->InstanceOnly, 2);
	// Post2 sets InstanceOnly in the level but not its score, so the class's default has to
	// survive the placement.
	EXPECT_EQ(Post2->Score, 5) << "the Blueprint's default";
	// The level's value wins over the Blueprint's 5. Likewise MaxHealth is 80 and not 150, while
	// Lives, which the level leaves alone, keeps the child's 1.
	EXPECT_EQ(Guard->Score, 42);
	EXPECT_EQ(Guard->InstanceOnly, 3);
	EXPECT_EQ(Guard->Stats->MaxHealth, 80.f);
	EXPECT_EQ(Guard->Stats->Lives, 1);
	// References in the level are names of other placed actors and must resolve to the spawned
	// ones, in the order listed for PatrolPoints.
	EXPECT_EQ(Guard->Partner, Post1);
	EXPECT_EQ(Guard->PatrolPoints, (TArray<AContentGadget*>{Post1, Post2}));
	EXPECT_EQ(Post1->Partner, nullptr);
	EXPECT_TRUE(Guard->HasActorBegunPlay());
}

TEST_F(FLevelContentTest, SpawningIsAllOrNothing)
{
	FTestWorld World;
	// Starts play without the level's spawner, so none of its actors exist until the call under
	// test.
	World.BeginPlay();
	FActorSpawnParameters Parameters;
	// Takes a name that the level needs, so that placing its actors must fail.
	Parameters.Name = FName(TEXT("Post2"));
	ASSERT_NE(World->SpawnActor(AActor::StaticClass(), nullptr, Parameters), nullptr);
	// Counted after the clashing actor has spawned, so any difference later comes from the failed
	// call.
	const int32 ActorsBefore = World->GetActors().Num();

	TArray<FContentError> Errors;
	EXPECT_FALSE(Level->SpawnPlacedActors(*World.Get(), Errors));
	// The error points into the level's file. Indices count from 0, so /actors/1 is the second
	// entry, and one actor comes before the clash.
	EXPECT_EQ(Errors, (TArray<FContentError>{{TestContentFolder() / TEXT("Good/L_Yard.json"), TEXT("/actors/1/name"),
						  TEXT("the world has an object named 'Post2' already")}}));
	EXPECT_EQ(World->GetActors().Num(), ActorsBefore);
	// The count alone could hide one actor being swapped for another, so Post1 is looked up by
	// name too.
	EXPECT_EQ(FindPlaced<AActor>(World.Get(), TEXT("Post1")), nullptr);
}
