#include "Characters/TestCharacter.h"
#include "Animation/AnimInstance.h"
#include "Characters/AttributeComponent.h"
#include "Characters/BackViewControls.h"
#include "Characters/PickupCountDisplay.h"
#include "Characters/WeaponCollisionSwitch.h"
#include "Characters/WeaponSwap.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemy/Enemy.h"
#include "EnhancedInputComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "HUD/GameHUD.h"
#include "HUD/HUDOverlay.h"
#include "InputActionValue.h"
#include "Items/Pickups.h"
#include "Items/Weapon.h"
#include "Kismet/GameplayStatics.h"
#include "Math/RotationMatrix.h"
#include "TimerManager.h"

ATestCharacter::ATestCharacter()
	: bPickupActive(false)
	, PickupSound(nullptr)
	, PeanutPickupSound(nullptr)
	, ErrorSound(nullptr)
	, HealSound(nullptr)
	, GruntSound(nullptr)
	, LightAttackDamageAmmount(10)
	, HeavyAttackDamageAmmount(30)
	, IsInAir(false)
	, bDead(false)
	, bShouldNotMove(false)
	, bShouldgetHit(true)
	, bCanQuickDodge(true)
	, PickupState(EPickupState::EPS_None)
	, bIsStumbling(false)
	, bShouldRegenStamina(false)
	, bDoubleAttack(false)
	, bCanJump(true)
	, bIsLevel2(false)
	, bParryStumble(false)
	, bCanQuickAttack(false)
	, bAttack1(true)
	, bDodged(false)
	, bAttackInterupt(false)
	, iAttackNumber(0)
	, HitSound(nullptr)
	, CameraBoom(nullptr)
	, FollowCamera(nullptr)
	, DefaultMappingContext(nullptr)
	, JumpAction(nullptr)
	, MoveAction(nullptr)
	, LookAction(nullptr)
	, LightAttackAction(nullptr)
	, HeavyAttackAction(nullptr)
	, DodgeAction(nullptr)
	, ParryAction(nullptr)
	, Pickup1Action(nullptr)
	, Pickup2Action(nullptr)
	, Pickup3Action(nullptr)
	, Pickup4Action(nullptr)
	, GameOverlay(nullptr)
{
	FBackViewControls::SetUpMovement(*this);
	FBackViewControls::CreateCameraRig(*this, CameraBoom, FollowCamera);

	// Overlaps world-dynamic objects (the dodge switches this off and on), blocks visibility traces so that
	// enemy weapons find it, and ignores the rest.
	USkeletalMeshComponent* CharacterMesh = GetMesh();
	CharacterMesh->SetCollisionObjectType(ECollisionChannel::ECC_WorldDynamic);
	CharacterMesh->SetCollisionResponseToAllChannels(ECollisionResponse::ECR_Ignore);
	CharacterMesh->SetCollisionResponseToChannel(ECollisionChannel::ECC_Visibility, ECollisionResponse::ECR_Block);
	CharacterMesh->SetCollisionResponseToChannel(ECollisionChannel::ECC_WorldDynamic, ECollisionResponse::ECR_Overlap);
	CharacterMesh->SetGenerateOverlapEvents(true);
}

void ATestCharacter::BeginPlay()
{
	Super::BeginPlay();

	FBackViewControls::AddMappingContext(*this, DefaultMappingContext);

	// Appended even when content has set it already: weapons and enemies only ask whether it is there.
	Tags.Add(FName(TEXT("Player")));
	bCanQuickAttack = false;

	UWorld* World = GetWorld();
	if (World && WeaponClass.Num() > 0)
	{
		const int32 Index = bIsLevel2 ? 2 : 0;
		if (WeaponClass.IsValidIndex(Index))
		{
			EquippedWeapon = World->SpawnActor<AWeapon>(WeaponClass[Index]);
			if (EquippedWeapon)
			{
				EquippedWeapon->Equip(GetMesh(), FName(TEXT("Primary_Weapon")), this, this);
			}
		}
	}

	// The HUD began play before this pawn and made the overlay then.
	if (const APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		if (const AGameHUD* HUD = Cast<AGameHUD>(PlayerController->GetHUD()))
		{
			GameOverlay = HUD->GetKreshOverlay();
		}
	}
	if (GameOverlay && Attributes)
	{
		GameOverlay->SetHealthBarPercent(Attributes->GetHealthPercent());
		// Full whatever Stamina holds, until its next update.
		GameOverlay->SetStaminaBarPercent(1.f);
	}
}

void ATestCharacter::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);

	// Per tick, not per second: while hits are off the player is in effect unharmed.
	if (!bShouldgetHit && Attributes)
	{
		Attributes->SetHealthValue(Attributes->GetHealth() + 20.f);
		if (GameOverlay)
		{
			GameOverlay->SetHealthBarPercent(Attributes->GetHealthPercent());
		}
	}

	// No draw outside the idle drink states, so that the random stream is left alone there.
	if (ActionState == EActionState::EAS_Unoccupied && !bIsStumbling && PickupState >= EPickupState::EPS_Vodka)
	{
		if (FMath::RandRange(0, 500) == 50)
		{
			bIsStumbling = true;
			PlayMontageSection(StumbleMontage, SelectRandomSection(StumbleMontageSections));
		}
	}

	if (CombatTarget && bShouldRotate)
	{
		const FRotator LookAtTarget = FRotationMatrix::MakeFromX(CombatTarget->GetActorLocation() - GetActorLocation()).Rotator();
		const FRotator Turned = FMath::RInterpTo(GetActorRotation(), LookAtTarget, DeltaTime, 10.f);
		SetActorRotation(FRotator(0.f, Turned.Yaw, 0.f));
	}

	if (Attributes && Attributes->GetStaminaPercent() != 1.f && GameOverlay && bShouldRegenStamina)
	{
		Attributes->RegenStamina(DeltaTime);
		GameOverlay->SetStaminaBarPercent(Attributes->GetStaminaPercent());
	}

	// Only the bar: the drink timer ends the effect.
	if (bPickupActive && Attributes && GameOverlay)
	{
		Attributes->CountDownPickupTime(DeltaTime);
		GameOverlay->SetCountDownPercent(Attributes->GetPickupTimePercent());
	}
}

float ATestCharacter::TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// The engine's damage delegates are not raised: the player's damage is its own.
	float Applied = DamageAmount;
	if (Attributes && PickupState == EPickupState::EPS_Beer)
	{
		Applied *= Attributes->GetBeerDamageRate();
	}
	HandleDamage(Applied);
	if (GameOverlay && Attributes)
	{
		GameOverlay->SetHealthBarPercent(Attributes->GetHealthPercent());
	}
	return Applied;
}

void ATestCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	UEnhancedInputComponent* EnhancedInput = Cast<UEnhancedInputComponent>(PlayerInputComponent);
	if (!EnhancedInput)
	{
		return;
	}
	FBackViewControls::BindJump(*EnhancedInput, JumpAction, *this);
	EnhancedInput->BindAction(MoveAction, ETriggerEvent::Triggered, this, &ATestCharacter::Move);
	EnhancedInput->BindAction(LookAction, ETriggerEvent::Triggered, this, &ATestCharacter::Look);
	EnhancedInput->BindAction(LightAttackAction, ETriggerEvent::Triggered, this, &ATestCharacter::LightAttackInput);
	EnhancedInput->BindAction(HeavyAttackAction, ETriggerEvent::Triggered, this, &ATestCharacter::HeavyAttackInput);
	EnhancedInput->BindAction(DodgeAction, ETriggerEvent::Triggered, this, &ATestCharacter::DodgeInput);
	EnhancedInput->BindAction(ParryAction, ETriggerEvent::Triggered, this, &ATestCharacter::ParryInput);
	EnhancedInput->BindAction(Pickup1Action, ETriggerEvent::Triggered, this, &ATestCharacter::EatPeanuts);
	EnhancedInput->BindAction(Pickup2Action, ETriggerEvent::Triggered, this, &ATestCharacter::DrinkVodka);
	EnhancedInput->BindAction(Pickup3Action, ETriggerEvent::Triggered, this, &ATestCharacter::DrinkBeer);
	EnhancedInput->BindAction(Pickup4Action, ETriggerEvent::Triggered, this, &ATestCharacter::DrinkRum);
}

void ATestCharacter::Jump()
{
	if (bDead || ActionState != EActionState::EAS_Unoccupied || !bCanJump)
	{
		return;
	}
	bCanJump = false;
	UGameplayStatics::PlaySoundAtLocation(this, GruntSound, GetActorLocation(), FRotator::ZeroRotator);
	GetWorldTimerManager().SetTimer(JumpCooldownTimer, this, &ATestCharacter::EndJumpCooldown, 1.3f);
	Super::Jump();
}

void ATestCharacter::EndJumpCooldown()
{
	bCanJump = true;
}

void ATestCharacter::Move(const FInputActionValue& Value)
{
	if (bDead || bShouldNotMove)
	{
		return;
	}
	FBackViewControls::AddMovementInput(*this, Value);
}

void ATestCharacter::Look(const FInputActionValue& Value)
{
	if (bDead)
	{
		return;
	}
	FBackViewControls::AddLookInput(*this, Value);
}

void ATestCharacter::ToFar()
{
	ClearCombatTarget();
}

void ATestCharacter::SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType)
{
	FWeaponCollisionSwitch::Set(EquippedWeapon, CollisionType);
}

void ATestCharacter::AttackEnd()
{
	bDoubleAttack = false;
	bCanQuickAttack = true;
	AttackDamage = LightAttackDamageAmmount;
	Super::AttackEnd();
}

void ATestCharacter::PlayMontageSection(UAnimMontage* Montage, const FName& SectionName)
{
	Super::PlayMontageSection(Montage, SectionName);
}

void ATestCharacter::LightAttackInput(const FInputActionValue& Value)
{
	// Until content's AttackEnd, nothing starts another attack; outside Unoccupied only a quick attack or
	// the stumble lets one through.
	if (bDead || bShouldNotMove || bParryStumble || bDoubleAttack || !Attributes)
	{
		return;
	}
	if (!CanAttack() && !bCanQuickAttack && !bIsStumbling)
	{
		return;
	}
	bDoubleAttack = true;
	bAttackInterupt = true;
	bCanQuickAttack = false;

	// The combo falls back to its first step only if content clears bAttackInterupt before this fires.
	FTimerManager& TimerManager = GetWorldTimerManager();
	TimerManager.ClearTimer(AttackResetTimer);
	TimerManager.SetTimer(AttackResetTimer, this, &ATestCharacter::ResetAttackNumber, 0.75f);

	ActionState = EActionState::EAS_Attacking;
	AttackDamage = LightAttackDamageAmmount;

	if (PickupState == EPickupState::EPS_RUM)
	{
		AttackDamage *= Attributes->GetRumDamageAmmount();
		PlayMontageSection(GreatAttackMontage, CombatTarget ? FName(TEXT("LightAttack")) : FName(TEXT("LightNoMotion")));
		return;
	}

	// The montages with motion warp toward the target; without one, their twins stand still.
	UAnimMontage* ComboMontage = CombatTarget ? AttackMontage : AttackNoMotionMontage;
	switch (iAttackNumber)
	{
	case 0:
		PlayMontageSection(ComboMontage, FName(TEXT("Attack1")));
		break;
	case 1:
		PlayMontageSection(ComboMontage, FName(TEXT("Attack2")));
		break;
	case 2:
		PlayMontageSection(ComboMontage, FName(TEXT("Attack3")));
		break;
	case 3:
		// The finisher hits as hard as a heavy attack; content's montage calls it "Attack5".
		AttackDamage = HeavyAttackDamageAmmount;
		CheckSlowMo();
		PlayMontageSection(ComboMontage, FName(TEXT("Attack5")));
		break;
	default:
		break;
	}
	iAttackNumber = iAttackNumber >= 3 ? 0 : iAttackNumber + 1;
}

void ATestCharacter::HeavyAttackInput(const FInputActionValue& Value)
{
	if (bDead || bShouldNotMove || bParryStumble || bDoubleAttack || !Attributes)
	{
		return;
	}
	if (!CanAttack() && !bCanQuickAttack && !bIsStumbling)
	{
		return;
	}
	// Content shows the stamina bar on every try, and sounds the refusal after it.
	if (Attributes->GetHeavyAttackCost() > Attributes->GetStamina())
	{
		PlayStaminaAnimation();
		NostaminaSound();
		return;
	}
	PlayStaminaAnimation();
	Attributes->UseStamina(TEXT("HeavyAttack"));
	if (GameOverlay)
	{
		GameOverlay->SetStaminaBarPercent(Attributes->GetStaminaPercent());
	}

	bCanQuickAttack = false;
	bDoubleAttack = true;
	AttackDamage = HeavyAttackDamageAmmount;
	// Judged on the plain damage, before the rum doubles it.
	CheckSlowMo();
	ActionState = EActionState::EAS_Attacking;

	if (PickupState == EPickupState::EPS_RUM)
	{
		AttackDamage *= Attributes->GetRumDamageAmmount();
		PlayMontageSection(GreatAttackMontage, CombatTarget ? FName(TEXT("HeavyAttack")) : FName(TEXT("HeavyNoMotion")));
		return;
	}
	if (IsInAir)
	{
		PlayMontageSection(AirAttackMontage, SelectRandomSection(AirAttackMontageSections));
		return;
	}
	PlayMontageSection(CombatTarget ? HeavyAttackMontage : HeavyAttackNoMotionMontage, SelectRandomSection(HeavyAttackMontageSections));
}

void ATestCharacter::DodgeInput(const FInputActionValue& Value)
{
	// A dodge may cut into an attack or a parry, even in the air; content clears bDodged when the next may start.
	if (bDead || bDodged || !Attributes)
	{
		return;
	}
	switch (ActionState)
	{
	case EActionState::EAS_Unoccupied:
	case EActionState::EAS_Attacking:
	case EActionState::EAS_Dodge:
	case EActionState::EAS_Parry:
		break;
	default:
		return;
	}
	if (Attributes->GetDodgeCost() > Attributes->GetStamina())
	{
		PlayStaminaAnimation();
		NostaminaSound();
		return;
	}

	bDodged = true;
	bShouldRotate = false;
	// Content's TurnOnCollision at the dodge's end lets world-dynamic objects find the mesh again.
	TurnOffCollision();
	PlayStaminaAnimation();
	Attributes->UseStamina(TEXT("Dodge"));
	if (GameOverlay)
	{
		GameOverlay->SetStaminaBarPercent(Attributes->GetStaminaPercent());
	}

	bCanQuickAttack = false;
	bIsStumbling = false;
	ActionState = EActionState::EAS_Dodge;
	PlayMontageSection(DodgeMontage, SelectRandomSection(DodgeMontageSections));
}

void ATestCharacter::ParryInput(const FInputActionValue& Value)
{
	// Free of stamina, and allowed in the middle of an attack.
	if (bDead || bShouldNotMove || bParryStumble || ActionState == EActionState::EAS_Parry || IsInAir)
	{
		return;
	}
	// A riposte may follow at once.
	bCanQuickAttack = true;
	bIsStumbling = false;
	ActionState = EActionState::EAS_Parry;
	bShouldRotate = true;

	if (PickupState == EPickupState::EPS_RUM)
	{
		PlayMontageSection(GreatAttackMontage, FName(TEXT("Parry")));
		return;
	}
	PlayMontageSection(ParryMontage, SelectRandomSection(ParryMontageSections));
}

void ATestCharacter::CheckSlowMo()
{
	// One more hit of this damage would finish the enemy: content slows time for it.
	AEnemy* Enemy = Cast<AEnemy>(CombatTarget);
	if (Enemy && Enemy->bshouldGetHit && Enemy->IsNearDeath(AttackDamage))
	{
		SlowMo();
	}
}

void ATestCharacter::ResetAttackNumber()
{
	GetWorldTimerManager().ClearTimer(AttackResetTimer);
	if (!bAttackInterupt)
	{
		iAttackNumber = 0;
	}
}

void ATestCharacter::PlayReactMotnage()
{
	if (UAnimInstance* AnimInstance = GetMesh()->GetAnimInstance())
	{
		AnimInstance->StopAllMontages(0.25f);
	}
	ActionState = EActionState::EAS_Unoccupied;
	bDoubleAttack = false;
	PlayMontageSection(HitReactMontage, FName(TEXT("FromFront")));
}

void ATestCharacter::SetOverlappingPickup(AItem* Item, FString PickupName)
{
	// A pickup whose overlap ends hands over neither.
	if (!Item || PickupName.IsEmpty() || !Attributes || !GameOverlay)
	{
		return;
	}
	Attributes->AddPickup(PickupName);

	// The peanuts' own sound is the others' fallback.
	USoundBase* Sound = PickupName != TEXT("Peanuts") && PickupSound ? PickupSound : PeanutPickupSound;
	UGameplayStatics::PlaySoundAtLocation(this, Sound, GetActorLocation(), FRotator::ZeroRotator);

	FPickupCountDisplay::ShowCount(*GameOverlay, *Attributes, PickupName);
	if (PickupName == TEXT("Vodka"))
	{
		PlayVodkaAnimation();
	}
	else if (PickupName == TEXT("Rum"))
	{
		PlayRumAnimation();
	}
	else if (PickupName == TEXT("Beer"))
	{
		PlayBeerAnimation();
	}
	else
	{
		PlayPeanutAnimation();
	}

	if (APickups* Pickup = Cast<APickups>(Item))
	{
		Pickup->Destroy();
	}
}

void ATestCharacter::EatPeanuts(const FInputActionValue& Value)
{
	// At full health no peanut is used.
	if (bDead || bShouldNotMove || !Attributes || !GameOverlay || Attributes->GetPeanutsAmmount() <= 0 ||
		Attributes->GetHealth() == Attributes->GetMaxHealth())
	{
		return;
	}
	Attributes->Heal(50.f);
	GameOverlay->SetHealthBarPercent(Attributes->GetHealthPercent());
	Attributes->SpendPickup(TEXT("Peanuts"));
	UGameplayStatics::PlaySoundAtLocation(this, HealSound, GetActorLocation(), FRotator::ZeroRotator);
	PlayHealthAnimation();
	GameOverlay->SetPeanutsCount(Attributes->GetPeanutsAmmount());
}

void ATestCharacter::DrinkVodka(const FInputActionValue& Value)
{
	if (bDead || bShouldNotMove || !Attributes || !GameOverlay || Attributes->GetVodkaAmmount() <= 0)
	{
		return;
	}
	StartPickupTimer();
	Attributes->SpendPickup(TEXT("Vodka"));
	Attributes->AddPickupStamina(TEXT("Pickup"));
	GetCharacterMovement()->MaxWalkSpeed = Attributes->GetVodkaWalkingSpeed();
	GameOverlay->SetStaminaBarPercent(Attributes->GetStaminaPercent());
	GameOverlay->SetVodkaCount(Attributes->GetVodkaAmmount());
	PickupState = EPickupState::EPS_Vodka;
}

void ATestCharacter::DrinkBeer(const FInputActionValue& Value)
{
	if (bDead || bShouldNotMove || !Attributes || !GameOverlay || Attributes->GetBeerAmmount() <= 0)
	{
		return;
	}
	StartPickupTimer();
	Attributes->SpendPickup(TEXT("Beer"));
	Attributes->AddPickupStamina(TEXT("Pickup"));
	GameOverlay->SetStaminaBarPercent(Attributes->GetStaminaPercent());
	GameOverlay->SetBeerCount(Attributes->GetBeerAmmount());
	PickupState = EPickupState::EPS_Beer;
}

void ATestCharacter::DrinkRum(const FInputActionValue& Value)
{
	if (bDead || bShouldNotMove || !Attributes || !GameOverlay || Attributes->GetRumAmmount() <= 0 || !GetWorld())
	{
		return;
	}
	EquippedWeapon = FWeaponSwap::Swap(*this, EquippedWeapon, WeaponClass, 1);
	// Ending a rum effect still in force puts the normal weapon back in place of the one just taken.
	StartPickupTimer();
	Attributes->SpendPickup(TEXT("Rum"));
	Attributes->AddPickupStamina(TEXT("Pickup"));
	GameOverlay->SetStaminaBarPercent(Attributes->GetStaminaPercent());
	GameOverlay->SetRumCount(Attributes->GetRumAmmount());
	PickupState = EPickupState::EPS_RUM;
	PlayMontageSection(GreatAttackMontage, FName(TEXT("PowerUp")));
}

void ATestCharacter::StartPickupTimer()
{
	if (!Attributes)
	{
		return;
	}
	EndPickup();
	StopTimerSound();
	FTimerManager& TimerManager = GetWorldTimerManager();
	TimerManager.ClearTimer(PickupTimer);
	PlayTimerSound();
	Attributes->ResetPickupCurrentTime();
	bPickupActive = true;
	TimerManager.SetTimer(PickupTimer, this, &ATestCharacter::EndPickup, Attributes->GetPickupMaxTime());
}

void ATestCharacter::EndPickup()
{
	// The timer is left alone: called early by content, the effect ends now and the timer's call later
	// finds nothing more to undo.
	if (PickupState == EPickupState::EPS_RUM && GetWorld())
	{
		EquippedWeapon = FWeaponSwap::Swap(*this, EquippedWeapon, WeaponClass, bIsLevel2 ? 2 : 0);
	}
	bPickupActive = false;
	if (Attributes)
	{
		GetCharacterMovement()->MaxWalkSpeed = Attributes->GetNormalWalkingSpeed();
	}
	PickupState = EPickupState::EPS_None;
}

void ATestCharacter::RemovePickups()
{
	// A drink in force runs on to its end.
	if (!Attributes)
	{
		return;
	}
	Attributes->ClearAllPickups();
	if (GameOverlay)
	{
		FPickupCountDisplay::ShowAllCounts(*GameOverlay, *Attributes);
	}
}

void ATestCharacter::SetPickupAmmount(float Ammount, FString Name)
{
	if (!GameOverlay || !Attributes)
	{
		return;
	}
	// Content's -1 stands for one more of the named type.
	if (Ammount == -1.f)
	{
		Attributes->AddPickup(Name);
		FPickupCountDisplay::ShowCount(*GameOverlay, *Attributes, Name);
		return;
	}
	Attributes->SetAllPickups(Name, Ammount);
	FPickupCountDisplay::ShowAllCounts(*GameOverlay, *Attributes);
}

void ATestCharacter::GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter)
{
	// Content slows time down near a kill; any hit on the player, ignored or not, brings it back.
	UGameplayStatics::SetGlobalTimeDilation(this, 1.f);
	if (bDead || !HitParticles || !GetWorld())
	{
		return;
	}
	bDoubleAttack = false;
	UGameplayStatics::PlaySoundAtLocation(this, HitSound, ImpactPoint, FRotator::ZeroRotator);
	bDodged = false;
	PlayHealthAnimation();
	PlayHitReactMontage(DirectionalHitReact(ImpactPoint));
	// The light combo starts again from its first step.
	iAttackNumber = 0;
	bAttackInterupt = false;
	UGameplayStatics::SpawnEmitterAtLocation(this, HitParticles, ImpactPoint, FRotator::ZeroRotator, FVector(1.f), true,
		EPSCPoolMethod::None, true);
}

void ATestCharacter::BombDamage()
{
	if (Attributes)
	{
		TakeAreaDamage(Attributes->GetBombDamage());
	}
}

void ATestCharacter::SplashDamage()
{
	if (Attributes)
	{
		TakeAreaDamage(Attributes->GetSplashDamage());
	}
}

void ATestCharacter::TakeAreaDamage(float Damage)
{
	if (PickupState == EPickupState::EPS_Beer)
	{
		Damage *= 0.5f;
	}
	HandleDamage(Damage);
	if (GameOverlay)
	{
		GameOverlay->SetHealthBarPercent(Attributes->GetHealthPercent());
	}
}

void ATestCharacter::SetHealth(float Health)
{
	// Without the overlay the value is not set either.
	if (!Attributes || !GameOverlay)
	{
		return;
	}
	Attributes->SetHealthValue(Health);
	GameOverlay->SetHealthBarPercent(Attributes->GetHealthPercent());
}

void ATestCharacter::SetStamina(float Stamina)
{
	if (!Attributes || !GameOverlay)
	{
		return;
	}
	Attributes->SetStaminaValue(Stamina);
	GameOverlay->SetStaminaBarPercent(Attributes->GetStaminaPercent());
}

void ATestCharacter::RespawnPlayer()
{
	// The rest of a respawn, a new weapon included, is content's.
	if (EquippedWeapon)
	{
		EquippedWeapon->Destroy();
	}
}

void ATestCharacter::PlayRumAnimation_Implementation()
{
}

void ATestCharacter::PlayBeerAnimation_Implementation()
{
}

void ATestCharacter::PlayVodkaAnimation_Implementation()
{
}

void ATestCharacter::PlayPeanutAnimation_Implementation()
{
}

void ATestCharacter::NostaminaSound_Implementation()
{
}

void ATestCharacter::SlowMo_Implementation()
{
}

void ATestCharacter::StopTimerSound_Implementation()
{
}

void ATestCharacter::PlayHealthAnimation_Implementation()
{
}

void ATestCharacter::PlayTimerSound_Implementation()
{
}

void ATestCharacter::PlayStaminaAnimation_Implementation()
{
}
