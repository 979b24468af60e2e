// The enemy as content sees it: its reflected members and functions with their defaults, what its
// constructor builds and what begin play sets up.
#include "AIController.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/WidgetComponent.h"
#include "CorePrinters.h"
#include "Enemy/Enemy.h"
#include "EnemyArena.h"
#include "EnemyFixtures.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/HealthBarComponent.h"
#include "Items/Weapon.h"
#include "Perception/PawnSensingComponent.h"
#include <gtest/gtest.h>

using namespace EnemyTest;

// Looks the enemy's members and functions up by name, as Blueprints and saved content do, so a
// rename, a type change or a lost specifier fails here even though the C++ still builds. No world
// is needed: the tables are checked against the class, and the default values against its default
// object.
TEST(EnemySetUp, ReflectsItsMembersAndFunctionsForContent)
{
	UClass* Class = AEnemy::StaticClass();
	constexpr EPropertyFlags Public = CPF_NativeAccessSpecifierPublic;
	constexpr EPropertyFlags Protected = CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags Private = CPF_NativeAccessSpecifierPrivate;
	// Edit together with EditConst is what VisibleAnywhere sets: shown in the details panel but
	// not changeable there.
	constexpr EPropertyFlags Visible = CPF_Edit | CPF_EditConst;
	// Flags lists every bit of the mask below that a member must carry; a bit left out is asserted
	// to be absent. CombatRadius, for example, has no CPF_BlueprintVisible, so exposing it to
	// Blueprint graphs fails the test, and bHasBomb without CPF_BlueprintReadOnly must stay
	// writable from them.
	const struct
	{
		const TCHAR* Name;
		const TCHAR* Type;
		EPropertyFlags Flags;
	} Members[] = {
		{TEXT("HealthBarWidget"), TEXT("UHealthBarComponent*"), Visible | Public},
		{TEXT("LockedWidgetComp"), TEXT("UWidgetComponent*"), Visible | Public},
		{TEXT("PickUpArray"), TEXT("TArray<TSubclassOf<APickups>>"), CPF_Edit | Public},
		{TEXT("bIsTarget"), TEXT("bool"), CPF_Edit | Public},
		{TEXT("bIsHeavyTarget"), TEXT("bool"), CPF_Edit | Public},
		{TEXT("PeripheralAngle"), TEXT("float"), CPF_Edit | Public},
		{TEXT("bIsInvinsable"), TEXT("bool"), CPF_Edit | Public},
		{TEXT("bIsBombBoss"), TEXT("bool"), CPF_Edit | Public},
		{TEXT("bHasBomb"), TEXT("bool"), CPF_Edit | CPF_BlueprintVisible | Public},
		{TEXT("bshouldGetHit"), TEXT("bool"), CPF_BlueprintVisible | Public},
		{TEXT("HitSound"), TEXT("USoundBase*"), CPF_Edit | Protected},
		{TEXT("RunSpeed"), TEXT("float"), CPF_Edit | Protected},
		{TEXT("PatrolSpeed"), TEXT("float"), CPF_Edit | Protected},
		{TEXT("DeathPose"), TEXT("EDeathPose"), CPF_BlueprintVisible | CPF_BlueprintReadOnly | Protected},
		{TEXT("EnemyState"), TEXT("EEnemyState"), CPF_BlueprintVisible | Protected},
		{TEXT("PawnSensing"), TEXT("UPawnSensingComponent*"), CPF_Edit | Private},
		{TEXT("CombatRadius"), TEXT("double"), CPF_Edit | Private},
		{TEXT("AttackRadius"), TEXT("double"), CPF_Edit | Private},
		{TEXT("EnemyController"), TEXT("AAIController*"), Private},
		{TEXT("PatrolTarget"), TEXT("AActor*"), CPF_Edit | CPF_DisableEditOnTemplate | Private},
		{TEXT("PatrolTargets"), TEXT("TArray<AActor*>"), CPF_Edit | CPF_DisableEditOnTemplate | Private},
		{TEXT("PatrolRadius"), TEXT("double"), CPF_Edit | Private},
		{TEXT("WaitMin"), TEXT("float"), CPF_Edit | Private},
		{TEXT("WaitMax"), TEXT("float"), CPF_Edit | Private},
		{TEXT("AttackMin"), TEXT("float"), CPF_Edit | Private},
		{TEXT("AttackMax"), TEXT("float"), CPF_Edit | Private},
	};
	// Limits the comparison to editing, Blueprint access and C++ access. A property carries other
	// bits too, such as those describing its storage, and comparing them would make the equality
	// fail for reasons content never sees.
	constexpr EPropertyFlags Shown = CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate | CPF_BlueprintVisible |
		CPF_BlueprintReadOnly | Public | Protected | Private;
	for (const auto& Member : Members)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Member.Name));
		const FProperty* Property = Class->FindPropertyByName(FName(Member.Name));
		// Fatal, because the next lines dereference the property. The trace above puts the
		// member's name into the failure message.
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetCPPType(), FString(Member.Type));
		EXPECT_EQ(Property->GetPropertyFlags() & Shown, Member.Flags);
	}
	// These names must stay unknown to reflection, so here the lookup has to come back null.
	for (const TCHAR* Hidden : {TEXT("AttackTimer"), TEXT("PatrolTimer"), TEXT("bDeathHandled")})
	{
		EXPECT_EQ(Class->FindPropertyByName(FName(Hidden)), nullptr) << TCHAR_TO_UTF8(Hidden);
	}

	// The default object holds what the constructor set, before any instance or begin play can
	// change it.
	AEnemy* Defaults = Class->GetDefaultObject<AEnemy>();
	const struct
	{
		const TCHAR* Name;
		bool bValue;
	} Flags[] = {{TEXT("bIsTarget"), false}, {TEXT("bIsHeavyTarget"), false}, {TEXT("bIsInvinsable"), false}, {TEXT("bIsBombBoss"), false},
		{TEXT("bHasBomb"), false}, {TEXT("bshouldGetHit"), true}};
	for (const auto& Flag : Flags)
	{
		// PropertyOf is told the value type, so bool, float and double members are read in
		// separate groups. A member whose type changes must move to the matching group as well as
		// change in the table above.
		EXPECT_EQ(*PropertyOf<bool>(Defaults, Flag.Name), Flag.bValue) << TCHAR_TO_UTF8(Flag.Name);
	}
	const struct
	{
		const TCHAR* Name;
		double Value;
	} Numbers[] = {{TEXT("PeripheralAngle"), 45.0}, {TEXT("RunSpeed"), 350.0}, {TEXT("PatrolSpeed"), 150.0}, {TEXT("WaitMin"), 3.0},
		{TEXT("WaitMax"), 5.0}, {TEXT("AttackMin"), 0.1}, {TEXT("AttackMax"), 0.5}};
	for (const auto& Number : Numbers)
	{
		// The table holds doubles, and 0.1 as a double is not equal to 0.1f. Narrowing first, then
		// comparing with the few units in the last place that EXPECT_FLOAT_EQ allows, avoids a
		// false failure.
		EXPECT_FLOAT_EQ(*PropertyOf<float>(Defaults, Number.Name), static_cast<float>(Number.Value)) << TCHAR_TO_UTF8(Number.Name);
	}
	// Whole numbers of this size are exact in a double, so plain equality is enough.
	EXPECT_EQ(*PropertyOf<double>(Defaults, TEXT("CombatRadius")), 700.0);
	EXPECT_EQ(*PropertyOf<double>(Defaults, TEXT("AttackRadius")), 150.0);
	EXPECT_EQ(*PropertyOf<double>(Defaults, TEXT("PatrolRadius")), 200.0);
	EXPECT_EQ(*PropertyOf<EEnemyState>(Defaults, TEXT("EnemyState")), EEnemyState::EES_Patrolling);
	EXPECT_EQ(*PropertyOf<EDeathPose>(Defaults, TEXT("DeathPose")), EDeathPose::EDP_Alive);
	EXPECT_TRUE(Defaults->PickUpArray.IsEmpty());
	EXPECT_EQ(Class->GetConfigName(), FString(TEXT("Game")));

	// Flags names what must be present. FUNC_Native is added to each entry in the loop, so it is
	// not repeated here.
	const struct
	{
		const TCHAR* Name;
		EFunctionFlags Flags;
	} Functions[] = {
		{TEXT("Attack"), FUNC_BlueprintCallable | FUNC_Private},
		{TEXT("CreateBomb"), FUNC_BlueprintEvent | FUNC_Event | FUNC_Public},
		{TEXT("IsDead"), FUNC_BlueprintCallable | FUNC_Public},
		{TEXT("IsOutsideAttackRadius"), FUNC_BlueprintCallable | FUNC_Private},
		{TEXT("MustShowTargetLocked"), FUNC_BlueprintCallable | FUNC_Public},
		{TEXT("PawnSeen"), FUNC_Protected},
		{TEXT("Respawn"), FUNC_BlueprintCallable | FUNC_Public},
		{TEXT("SetHealt100"), FUNC_BlueprintCallable | FUNC_Public},
		{TEXT("ShowHealthBar"), FUNC_BlueprintCallable | FUNC_Public},
	};
	for (const auto& Function : Functions)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Function.Name));
		const UFunction* Found = Class->FindFunctionByName(FName(Function.Name));
		ASSERT_NE(Found, nullptr);
		// This accepts extra flags, so it can't notice a function that gained one. The two checks
		// after it close that gap for const and for Blueprint calls.
		EXPECT_TRUE(Found->HasAllFunctionFlags(Function.Flags | FUNC_Native));
		EXPECT_FALSE(Found->HasAnyFunctionFlags(FUNC_Const));
		// Compares presence in both directions: PawnSeen and CreateBomb have no
		// FUNC_BlueprintCallable in the table, so for them the expected value is false and making
		// either callable fails.
		EXPECT_EQ(Found->HasAnyFunctionFlags(FUNC_BlueprintCallable), (Function.Flags & FUNC_BlueprintCallable) != 0);
	}
	// Parameter names belong to the reflected signature, so they are looked up too. Chaining on
	// the lookup result is possible because the loop above has already stopped the test if one of
	// these functions is missing.
	EXPECT_NE(Class->FindFunctionByName(FName(TEXT("SetHealt100")))->FindPropertyByName(FName(TEXT("input"))), nullptr);
	EXPECT_NE(Class->FindFunctionByName(FName(TEXT("MustShowTargetLocked")))->FindPropertyByName(FName(TEXT("State"))), nullptr);
	EXPECT_NE(Class->FindFunctionByName(FName(TEXT("IsDead")))->GetReturnProperty(), nullptr);
}

// Works in two stages around begin play: the checks before it read what construction left, those
// after it what begin play changed. A second world then repeats begin play without a weapon class
// and without a controller.
TEST(EnemySetUp, BuildsItsBodySightAndBarsAndAtBeginPlayTakesItsWeaponControllerAndTag)
{
	FEnemyLevel Level;
	// The weapon class has to be in place before begin play, which is when the weapon is made from
	// it.
	AEnemyProbe* Enemy = Level.Enemy;
	*PropertyOf<TArray<TSubclassOf<AWeapon>>>(Enemy, TEXT("WeaponClass")) = {AWeapon::StaticClass()};
	// Content may have given the tag already; begin play adds it all the same.
	Enemy->Tags.Add(FName(TEXT("Enemy")));

	EXPECT_TRUE(Enemy->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Enemy->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 42.f);
	EXPECT_EQ(Enemy->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 96.f);
	// The three flags are joined with "or", so one that is set is enough to fail the line.
	EXPECT_FALSE(Enemy->bUseControllerRotationPitch || Enemy->bUseControllerRotationYaw || Enemy->bUseControllerRotationRoll);
	EXPECT_TRUE(Enemy->GetCharacterMovement()->bOrientRotationToMovement);
	// The member is private, so the test reaches it through reflection instead of opening the
	// class.
	UPawnSensingComponent* Sensing = *PropertyOf<UPawnSensingComponent*>(Enemy, TEXT("PawnSensing"));
	ASSERT_NE(Sensing, nullptr);
	EXPECT_EQ(Sensing->GetFName(), FName(TEXT("PawnSensing")));
	EXPECT_EQ(Sensing->SightRadius, 4000.f);
	// Agrees with the enemy's own PeripheralAngle default of 45, which the reflection test checks.
	EXPECT_EQ(Sensing->GetPeripheralVisionAngle(), 45.f);
	EXPECT_EQ(Sensing->SensingInterval, 0.5f) << "the engine's default";
	EXPECT_TRUE(Sensing->bOnlySensePlayers);
	const USkeletalMeshComponent* Mesh = Enemy->GetMesh();
	EXPECT_EQ(Mesh->GetCollisionObjectType(), ECC_WorldDynamic);
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block);
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore);
	EXPECT_TRUE(Mesh->GetGenerateOverlapEvents());
	EXPECT_EQ(Enemy->HealthBarWidget->GetFName(), FName(TEXT("HealthBar")));
	EXPECT_EQ(Enemy->HealthBarWidget->GetAttachParent(), Enemy->GetRootComponent());
	EXPECT_EQ(Enemy->LockedWidgetComp->GetFName(), FName(TEXT("LWidget")));
	EXPECT_EQ(Enemy->LockedWidgetComp->GetAttachParent(), Enemy->GetRootComponent());

	Level.BeginPlay();
	// One tag was added by the test and one by begin play, giving 2. Were begin play to skip a tag
	// that is already there, the count would be 1.
	EXPECT_EQ(Enemy->Tags.FilterByPredicate([](const FName& Tag) { return Tag == FName(TEXT("Enemy")); }).Num(), 2);
	// The same number as the PatrolSpeed default: the enemy starts at its patrol pace, not at the
	// RunSpeed of 350.
	EXPECT_EQ(Enemy->GetCharacterMovement()->MaxWalkSpeed, 150.f);
	EXPECT_FALSE(Enemy->HealthBarWidget->IsVisible());
	EXPECT_FALSE(Enemy->LockedWidgetComp->IsVisible());
	EXPECT_EQ(*PropertyOf<AAIController*>(Enemy, TEXT("EnemyController")), Level.EnemyController);
	AWeapon* Weapon = Enemy->EquippedWeapon;
	// Fatal, since the lines below read through the weapon.
	ASSERT_NE(Weapon, nullptr);
	EXPECT_EQ(Weapon->GetClass(), AWeapon::StaticClass());
	EXPECT_EQ(Weapon->GetOwner(), Enemy);
	EXPECT_EQ(Weapon->GetInstigator(), Enemy);
	// The parent and the socket are checked apart, because a component can hang on the right mesh
	// and still name no socket or another one.
	EXPECT_EQ(Weapon->ItemMesh->GetAttachParent(), Enemy->GetMesh());
	EXPECT_EQ(Weapon->ItemMesh->GetAttachSocketName(), FName(TEXT("Primary_Weapon")));

	// An empty entry gives no weapon; an enemy that no AI controller possesses has none to move it.
	FTestWorld World;
	// This enemy lives in a plain world, without the controller that the level fixture supplies.
	// Its class array has one entry and that entry is null, so the array is not empty and the null
	// itself has to be handled.
	AEnemyProbe* Unarmed = World.Spawn<AEnemyProbe>();
	*PropertyOf<TArray<TSubclassOf<AWeapon>>>(Unarmed, TEXT("WeaponClass")) = {nullptr};
	World.BeginPlay();
	EXPECT_EQ(Unarmed->EquippedWeapon, nullptr);
	EXPECT_EQ(*PropertyOf<AAIController*>(Unarmed, TEXT("EnemyController")), nullptr);
}
