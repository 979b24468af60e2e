#include "Characters/TestCharacter.h"
#include "Animation/AnimInstance.h"
#include "Characters/AttributeComponent.h"
#include "Characters/BackViewControls.h"
#include "Characters/WeaponCollisionSwitch.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemy/Enemy.h"
#include "EnhancedInputComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/GameHUD.h"
#include "HUD/HUDOverlay.h"
#include "InputActionValue.h"
#include "Items/Weapon.h"
#include "Kismet/GameplayStatics.h"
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
}

float ATestCharacter::TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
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
}

void ATestCharacter::EatPeanuts(const FInputActionValue& Value)
{
}

void ATestCharacter::DrinkVodka(const FInputActionValue& Value)
{
}

void ATestCharacter::DrinkBeer(const FInputActionValue& Value)
{
}

void ATestCharacter::DrinkRum(const FInputActionValue& Value)
{
}

void ATestCharacter::StartPickupTimer()
{
}

void ATestCharacter::EndPickup()
{
}

void ATestCharacter::RemovePickups()
{
}

void ATestCharacter::SetPickupAmmount(float Ammount, FString Name)
{
}

void ATestCharacter::GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter)
{
}

void ATestCharacter::BombDamage()
{
}

void ATestCharacter::SplashDamage()
{
}

void ATestCharacter::SetHealth(float Health)
{
}

void ATestCharacter::SetStamina(float Stamina)
{
}

void ATestCharacter::RespawnPlayer()
{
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
