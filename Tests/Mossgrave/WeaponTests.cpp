/*
 * Tests the weapon's strikes by swinging an arena's blade through labelled targets and comparing
 * the journal they share. Each strike writes its field event, damage and hit call in order, so one
 * array comparison covers who was struck, how often and in what sequence. Switching the box's
 * collision off and on separates one attack window from the next. A last test covers the item's
 * motion helpers in a plain world without an arena.
 */
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/PlayerController.h"
#include "Items/Weapon.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"
#include "WeaponArena.h"
#include "WeaponTargets.h"
#include <gtest/gtest.h>

namespace
{
	const FName PlayerTag(TEXT("Player"));
	const FName EnemyTag(TEXT("Enemy"));

	// A damage target whose hit interface is content's only: its own GetHit body writes "BP GetHit".
	UClass* BlueprintOnlyTarget()
	{
		static UBlueprintGeneratedClass* Blueprint = [] {
			UBlueprintGeneratedClass* Class = UBlueprintGeneratedClass::Create(
				TestContentPackage(TEXT("BP_Crate")), FName(TEXT("BP_Crate_C")), ADamageDummy::StaticClass());
			// The interface is added to the generated class only; the native ADamageDummy
			// underneath does not gain it. That is what sets this target apart from AHitDummy in
			// the table of cases.
			Class->AddBlueprintInterface(UHitInterface::StaticClass());
			Class->OverrideEvent(FName(TEXT("GetHit")), [](UObject* Self, void*) {
				// The cast holds because the override belongs to a class derived from
				// ADamageDummy.
				ADamageDummy* Dummy = static_cast<ADamageDummy*>(Self);
				Dummy->Journal->Add(FString(TEXT("BP GetHit ")) + Dummy->Label);
			});
			return Class;
		}();
		return Blueprint;
	}
}

TEST(Weapon, StrikesEachEnemyOncePerWindowAndAgainAfterTheSwitch)
{
	FWeaponArena Arena(PlayerTag);
	AHitDummy* A = Arena.Target<AHitDummy>(AHitDummy::StaticClass(), TEXT("A"), EnemyTag, 400.0);
	AHitDummy* B = Arena.Target<AHitDummy>(AHitDummy::StaticClass(), TEXT("B"), EnemyTag, 700.0);
	APlayerController* Controller = Arena.World.Spawn<APlayerController>();
	// Possession gives the wielder a controller, which the damage is later expected to name as its
	// event instigator.
	Controller->Possess(Arena.Wielder);
	Arena.World.BeginPlay();

	Arena.Swing(900.0);
	EXPECT_TRUE(Arena.Journal.IsEmpty()) << "the box has no collision until the wielder switches it on";
	Arena.Swing(3.0);

	Arena.Wielder->SetWeaponCollisionEnabled(ECollisionEnabled::QueryOnly);
	Arena.Swing(900.0);
	// The order matters: fields first, then damage, then the hit call, and A complete before B,
	// since the blade reaches 400 before 700.
	const TArray<FString> OneStrikeEach = {TEXT("Fields"), TEXT("Damage A 25"), TEXT("GetHit A"), TEXT("Fields"), TEXT("Damage B 25"),
		TEXT("GetHit B")};
	EXPECT_EQ(Arena.Journal, OneStrikeEach);
	// Fatal, because both entries are read next.
	ASSERT_EQ(Arena.FieldLocations.Num(), 2);
	EXPECT_EQ(Arena.FieldLocations[0], A->LastImpactPoint) << "fields go off where the blade meets the target";
	EXPECT_EQ(Arena.FieldLocations[1], B->LastImpactPoint);
	// The impact lies 30 short of each target's centre, on the side the blade comes from: 400
	// gives 370 and 700 gives 670.
	EXPECT_NEAR(A->LastImpactPoint.X, 370.0, 0.5) << A->LastImpactPoint;
	EXPECT_NEAR(B->LastImpactPoint.X, 670.0, 0.5) << B->LastImpactPoint;
	EXPECT_EQ(A->LastHitter, Arena.Wielder);
	EXPECT_EQ(B->LastDamageCauser, Arena.Weapon);
	EXPECT_EQ(B->LastEventInstigator, Controller) << "the controller of the weapon's instigator";

	Arena.Swing(3.0);
	EXPECT_EQ(Arena.Journal, OneStrikeEach) << "swinging back in the same window strikes nobody again";

	// Cleared only after the first window's instigator was checked, so the null seen at the end
	// must come from the second window.
	Arena.Weapon->SetInstigator(nullptr);
	// Off and on again opens a new window, in which both targets can be struck once more.
	Arena.Wielder->SetWeaponCollisionEnabled(ECollisionEnabled::NoCollision);
	Arena.Wielder->SetWeaponCollisionEnabled(ECollisionEnabled::QueryOnly);
	Arena.Swing(900.0);
	TArray<FString> TwoWindows = OneStrikeEach;
	TwoWindows.Append(OneStrikeEach);
	EXPECT_EQ(Arena.Journal, TwoWindows);
	EXPECT_EQ(B->LastEventInstigator, nullptr) << "a weapon without an instigator damages with no event instigator";
}

// Switching the box on strikes what it already overlaps; that strike belongs to the window that opens, so a
// later overlap in the same window does not strike the same target again.
TEST(Weapon, AStrikeMadeAsTheBoxIsSwitchedOnCountsForItsWindow)
{
	FWeaponArena Arena(PlayerTag);
	// With the wielder at 3 the box covers 83 to 123, so a target at 110 is inside it before
	// anything moves.
	Arena.Target<AHitDummy>(AHitDummy::StaticClass(), TEXT("A"), EnemyTag, 110.0);
	// Parked at 900, far out of reach, until the test moves it into the box.
	AHitDummy* B = Arena.Target<AHitDummy>(AHitDummy::StaticClass(), TEXT("B"), EnemyTag, 900.0);
	Arena.World.BeginPlay();

	Arena.Wielder->SetWeaponCollisionEnabled(ECollisionEnabled::QueryOnly);
	const TArray<FString> StruckA = {TEXT("Fields"), TEXT("Damage A 25"), TEXT("GetHit A")};
	// Fatal, since the rest of the test means nothing unless A has already been struck in this
	// window.
	ASSERT_EQ(Arena.Journal, StruckA) << "the box overlaps A as it is switched on";

	// B steps into the box behind A: the trace along the blade passes A, already struck in this window.
	B->SetActorLocation(Arena.PathPoint(130.0));
	TArray<FString> ThenB = StruckA;
	// Only B's strike is added. A second set of lines for A would mean that the opening strike was
	// not counted for this window.
	ThenB.Append({TEXT("Fields"), TEXT("Damage B 25"), TEXT("GetHit B")});
	EXPECT_EQ(Arena.Journal, ThenB);
}

TEST(Weapon, AStruckActorCollectedWithinTheWindowLeavesNoEntryBehind)
{
	FWeaponArena Arena(PlayerTag);
	AHitDummy* A = Arena.Target<AHitDummy>(AHitDummy::StaticClass(), TEXT("A"), EnemyTag, 400.0);
	Arena.Target<AHitDummy>(AHitDummy::StaticClass(), TEXT("B"), EnemyTag, 700.0);
	Arena.World.BeginPlay();

	Arena.Wielder->SetWeaponCollisionEnabled(ECollisionEnabled::QueryOnly);
	// The walk ends at 493, where the box reaches to 613: past A at 400 but short of B at 700, so
	// only A has been struck.
	Arena.Swing(500.0);
	// A weak pointer watches A without keeping it alive through the collection.
	const FWeakObjectPtr WeakA(A);
	A->Destroy();
	CollectGarbage();
	// Passing true also returns an object that is merely marked for destruction, so null here
	// means that it is really gone.
	ASSERT_EQ(WeakA.Get(true), nullptr) << "A is freed";
	// The entry keeps its place and becomes null, so code that walks this list has to cope with
	// null entries.
	ASSERT_EQ(Arena.Weapon->IgnoreActors.Num(), 1);
	EXPECT_EQ(Arena.Weapon->IgnoreActors[0], nullptr) << "the collector clears A's entry";

	// B's overlap traces while A's entry is still in the list.
	Arena.Swing(900.0);
	const TArray<FString> Expected = {TEXT("Fields"), TEXT("Damage A 25"), TEXT("GetHit A"), TEXT("Fields"), TEXT("Damage B 25"),
		TEXT("GetHit B")};
	EXPECT_EQ(Arena.Journal, Expected);
}

TEST(Weapon, SideAndTraceRules)
{
	enum class EFirst
	{
		Native,
		BlueprintOnly
	};
	// One row of the table: how the arena is set up and the whole journal expected from a single
	// swing.
	struct FCase
	{
		// Shown by the scoped trace, so a failure names its row.
		const char* Label;
		FName WielderTag;
		FName FirstTag;
		// Chooses whether target A implements the hit interface in C++ or only in its generated
		// class.
		EFirst First;
		float AttackDamage;
		// Takes the owner away after equipping, so the weapon is still attached and swings but has
		// no side to compare.
		bool bOwnerless;
		bool bSelfBlocksVisibility;
		// Adds a wall tagged like the wielder that blocks the trace before it can reach a target.
		bool bOwnSideBlockerOnPath;
		TArray<FString> Expected;
	};
	// A is overlapped first, then B, which carries no tag and implements the interface natively.
	const TArray<FString> StrikeB = {TEXT("Fields"), TEXT("Damage B 25"), TEXT("GetHit B")};
	const TArray<FString> StrikeBoth = {TEXT("Fields"), TEXT("Damage A 25"), TEXT("GetHit A"), TEXT("Fields"), TEXT("Damage B 25"),
		TEXT("GetHit B")};
	// A default FName is None, which the arena and its targets take as "add no tag".
	const FName None;
	// In the last row the first trace, raised by A, meets the wall and sets off fields only. The
	// wall is then skipped, but A's overlap has already passed, so A is never damaged; B's overlap
	// traces through and strikes B.
	const FCase Cases[] = {
		{"overlapping the wielder's own tag traces nothing", PlayerTag, PlayerTag, EFirst::Native, 25.f, false, false, false, StrikeB},
		{"enemies do not strike enemies", EnemyTag, EnemyTag, EFirst::Native, 25.f, false, false, false, StrikeB},
		{"an untagged actor is of the other side", PlayerTag, None, EFirst::Native, 25.f, false, false, false, StrikeBoth},
		{"an untagged wielder strikes a player", None, PlayerTag, EFirst::Native, 25.f, false, false, false, StrikeBoth},
		{"an untagged wielder strikes an enemy", None, EnemyTag, EFirst::Native, 25.f, false, false, false, StrikeBoth},
		{"no damage applied at 0, GetHit still called", PlayerTag, EnemyTag, EFirst::Native, 0.f, false, false, false,
			{TEXT("Fields"), TEXT("GetHit A"), TEXT("Fields"), TEXT("GetHit B")}},
		{"a Blueprint-only implementer is damaged but gets no GetHit", PlayerTag, EnemyTag, EFirst::BlueprintOnly, 25.f, false, false,
			false, {TEXT("Fields"), TEXT("Damage A 25"), TEXT("Fields"), TEXT("Damage B 25"), TEXT("GetHit B")}},
		{"a weapon without an owner ignores every overlap", PlayerTag, EnemyTag, EFirst::Native, 25.f, true, false, false, {}},
		{"the weapon and its owner are never hit, though they block Visibility", PlayerTag, EnemyTag, EFirst::Native, 25.f, false, true,
			false, StrikeBoth},
		{"an own-side actor on the path gets fields only, then is skipped", PlayerTag, None, EFirst::Native, 25.f, false, false, true,
			{TEXT("Fields"), TEXT("Fields"), TEXT("Damage B 25"), TEXT("GetHit B")}},
	};
	// Each row builds its own arena, so the journal, the struck list and the changed settings do
	// not carry over.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FWeaponArena Arena(Case.WielderTag);
		// Set before play begins and before the swing, so every strike of the row uses it.
		Arena.Wielder->AttackDamage = Case.AttackDamage;
		UClass* FirstClass = Case.First == EFirst::Native ? AHitDummy::StaticClass() : BlueprintOnlyTarget();
		// Spawned as the base type because both possible classes derive from it; B stays a native
		// implementer in each row.
		Arena.Target<ADamageDummy>(FirstClass, TEXT("A"), Case.FirstTag, 400.0);
		Arena.Target<AHitDummy>(AHitDummy::StaticClass(), TEXT("B"), None, 700.0);
		if (Case.bOwnerless)
		{
			Arena.Weapon->SetOwner(nullptr);
		}
		if (Case.bSelfBlocksVisibility)
		{
			// Both sit where the trace starts.
			Arena.Weapon->GetWeaponBox()->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
			Arena.Wielder->Guard->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		}
		if (Case.bOwnSideBlockerOnPath)
		{
			// A long wall of the wielder's side under both targets that raises no overlaps of its own: every
			// trace of the swing starts inside it.
			ADamageDummy* Wall = Arena.Target<ADamageDummy>(ADamageDummy::StaticClass(), TEXT("Wall"), Case.WielderTag, 550.0);
			// A half length of 250 around 550 covers 300 to 800. The trace at A's overlap starts
			// near 333, inside the wall, and B at 700 lies within it too.
			Wall->Body->SetBoxExtent(FVector(250.0, 10.0, 10.0));
			// Without this the wall would raise an overlap itself and could be met before A's
			// overlap starts the trace.
			Wall->Body->SetGenerateOverlapEvents(false);
		}
		Arena.World.BeginPlay();

		Arena.Wielder->SetWeaponCollisionEnabled(ECollisionEnabled::QueryOnly);
		Arena.Swing(900.0);
		EXPECT_EQ(Arena.Journal, Case.Expected);
	}
}

TEST(Item, MotionHelpersFollowTheSummedFrameTimes)
{
	FTestWorld World;
	AItemProbe* Item = World.Spawn<AItemProbe>();
	World.BeginPlay();

	// Two unequal spans, so the total of 0.75 is reached only if frame times are added up rather
	// than replaced.
	World.StepSeconds(0.5);
	World.StepSeconds(0.25);
	const float* RunningTime = PropertyOf<float>(Item, TEXT("RunningTime"));
	// PropertyOf returns null for an unknown name, so this is checked before the value is read.
	ASSERT_NE(RunningTime, nullptr);
	EXPECT_NEAR(*RunningTime, 0.75f, 1e-5f);
	// These use the class's own amplitude and time constant; both are overwritten through
	// reflection below.
	EXPECT_NEAR(Item->TransformedSin(), -0.1429f, 1e-4f);
	EXPECT_NEAR(Item->TransformedCos(), -0.2051f, 1e-4f);

	*PropertyOf<float>(Item, TEXT("Amplitude")) = 2.f;
	*PropertyOf<float>(Item, TEXT("TimeConstant")) = 1.f;
	// With a time constant of 1 the angle is the running time itself, so the results are 2 *
	// sin(0.75) and 2 * cos(0.75).
	EXPECT_NEAR(Item->TransformedSin(), 2.f * FMath::Sin(0.75f), 1e-4f);
	EXPECT_NEAR(Item->TransformedCos(), 2.f * FMath::Cos(0.75f), 1e-4f);
}
