/*
 * Compares fragments of the text that DescribePackage makes for the game's script package with the
 * class, enum, property and function descriptions written out here, so that a change to a listed
 * name, type, specifier or default value shows up as a missing fragment.
 */
#include "CorePrinters.h"
#include "PackageListing.h"
#include <gtest/gtest.h>

// The listing is how content authors and the runner see the module: check a few lines of each kind.
TEST(PackageListing, ShowsTheModuleAsContentSeesIt)
{
	// The whole text is built once and the checks below search it, so a declaration that is
	// changed on purpose has to be changed in its fragment here as well.
	const FString Listing = DescribePackage(TEXT("/Script/Mossgrave"));
	// Each entry is matched on its own, anywhere in the listing. A short one such as the "config:
	// Engine" line therefore proves just that some class has it, while a fragment of several lines
	// also fixes their order and that nothing stands between them: a property listed between
	// EmbersEffect and bStophovering would break the APickups entry. New members that fall outside
	// a fragment go unnoticed.
	const TCHAR* const Expected[] = {
		TEXT("package /Script/Mossgrave\n"),
		TEXT("enum EActionState\n  0 EActionState::EAS_Unoccupied\n  1 EActionState::EAS_HitReaction\n"),
		TEXT("  4 EPickupState::EPS_Beer\n"),
		TEXT("class UAttributeComponent : UActorComponent\n  path: /Script/Mossgrave.AttributeComponent\n"),
		TEXT("  config: Engine\n"),
		TEXT("  property DodgeCost: float [FloatProperty] protected EditAnywhere default=15.0\n"),
		TEXT("  property PeanutsAmmount: int32 [IntProperty] private EditAnywhere default=0\n"),
		TEXT("  function GetActiveHealth: Native BlueprintCallable Final Public\n    param ReturnValue: float [FloatProperty] return\n"),
		TEXT("class AMossgraveGameMode : AGameModeBase\n  path: /Script/Mossgrave.MossgraveGameMode\n  flags: Native MinimalAPI"),
		TEXT("class UHitInterface : UInterface\n  path: /Script/Mossgrave.HitInterface\n  flags: Native Abstract Interface MinimalAPI\n"),
		TEXT("  function GetHit: Native Event BlueprintEvent Public\n    param ImpactPoint: const FVector& [StructProperty] const reference\n"
			 "    param Hitter: AActor* [ObjectProperty] value\n"),
		TEXT("class APickups : AItem\n  path: /Script/Mossgrave.Pickups\n  flags: Native RequiredAPI Config\n  config: Engine\n"
			 "  interfaces: -\n"
			 "  property EmbersEffect: UNiagaraComponent* [ObjectProperty] public EditAnywhere default=None\n"
			 "  property bStophovering: bool [BoolProperty] protected BlueprintReadWrite default=False\n"
			 "  property Sphere: USphereComponent* [ObjectProperty] protected BlueprintReadWrite default=/Script/Mossgrave.Default__Pickups:Sphere\n"
			 "  property TypeOfPickup: FString [StrProperty] protected EditAnywhere default=\"\"\n"
			 "  function OnSphereOverlap: Native Protected\n    param OverlappedComponent: UPrimitiveComponent* [ObjectProperty] value\n"),
		TEXT("  function OnSphereEndOverlap: Native Protected\n"),
		TEXT("class ABreakableActor : AActor\n  path: /Script/Mossgrave.BreakableActor\n  flags: Native RequiredAPI Config\n"
			 "  config: Engine\n  interfaces: UHitInterface\n"
			 "  property GeometryCollection: UGeometryCollectionComponent* [ObjectProperty] public VisibleAnywhere BlueprintReadWrite "
			 "default=/Script/Mossgrave.Default__BreakableActor:GeometryCollection\n"
			 "  property Capsule: UCapsuleComponent* [ObjectProperty] public VisibleAnywhere BlueprintReadWrite "
			 "default=/Script/Mossgrave.Default__BreakableActor:Capsule\n"
			 "  property PickUpArray: TArray<TSubclassOf<APickups>> [ArrayProperty] private EditAnywhere default=()\n"),
		TEXT("class ATestCharacter : ABaseCharacter\n  path: /Script/Mossgrave.TestCharacter\n  flags: Native Config\n  config: Game\n"
			 "  interfaces: UHitInterface, UPickupInterface\n"
			 "  property PickupTimer: FTimerHandle [StructProperty] public EditAnywhere default=(Handle=0)\n"),
		TEXT("  property bShouldRegenStamina: bool [BoolProperty] public EditAnywhere BlueprintReadWrite default=False\n"),
		TEXT("  property HitSound: USoundBase* [ObjectProperty] protected EditAnywhere default=None\n"
			 "  property CameraBoom: USpringArmComponent* [ObjectProperty] private VisibleAnywhere BlueprintReadOnly meta(AllowPrivateAccess=true) "
			 "default=/Script/Mossgrave.Default__TestCharacter:CameraBoom\n"),
		TEXT("  property GameOverlay: UHUDOverlay* [ObjectProperty] private - default=None\n"
			 "  function PlayRumAnimation: Native Event BlueprintEvent Public\n"),
		TEXT("  function SetPickupAmmount: Native BlueprintCallable Final Public\n    param Ammount: float [FloatProperty] value\n"
			 "    param Name: FString [StrProperty] value\n"),
		TEXT("  function ToFar: Native BlueprintCallable Final Protected\n"),
		TEXT("class AMossgraveCharacter : ACharacter\n  path: /Script/Mossgrave.MossgraveCharacter\n  flags: Native Config\n  config: Game\n"
			 "  interfaces: -\n"
			 "  property CameraBoom: USpringArmComponent* [ObjectProperty] private VisibleAnywhere BlueprintReadOnly meta(AllowPrivateAccess=true) "
			 "default=/Script/Mossgrave.Default__MossgraveCharacter:CameraBoom\n"),
		TEXT("class AjustTesting : AActor\n  path: /Script/Mossgrave.justTesting\n  flags: Native RequiredAPI Config\n  config: Engine\n"
			 "  interfaces: -\n"),
	};
	for (const TCHAR* Line : Expected)
	{
		// The search is case-sensitive because Contains ignores case by default, and spellings
		// such as bStophovering or PeanutsAmmount have to match exactly. EXPECT rather than ASSERT
		// lets the loop go on, so one run reports each missing fragment, with its text in the
		// message.
		EXPECT_TRUE(Listing.Contains(Line, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(Line);
	}
	// An unknown package gives an empty text. A wrong package name above would therefore show up
	// as a long row of missing fragments, not as an error of its own.
	EXPECT_TRUE(DescribePackage(TEXT("/Script/NoSuchPackage")).IsEmpty());
}
