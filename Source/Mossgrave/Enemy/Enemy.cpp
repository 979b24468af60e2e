/*
 * Runs an AI fighter that walks between patrol points, chases a player it sees, attacks at close
 * range and drops pickups when it dies. EnemyState decides which check Tick makes: the patrol
 * check while patrolling, the combat check in every other living state. Sight and damage set
 * CombatTarget, the range checks then move the state between chasing, waiting to strike
 * (Attacking) and striking (Engaged), and AttackEnd hands the decision back to the combat check.
 * Two timers carry the delays, one before the next patrol walk and one before a strike, so code
 * that changes the state must also clear the timer that no longer fits.
 */
#include "Enemy/Enemy.h"
#include "AIController.h"
#include "AITypes.h"
#include "Animation/AnimInstance.h"
#include "Characters/AttributeComponent.h"
#include "Characters/WeaponCollisionSwitch.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/WidgetComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/HealthBarComponent.h"
#include "Items/Pickups.h"
#include "Items/Weapon.h"
#include "Kismet/GameplayStatics.h"
#include "Math/RotationMatrix.h"
#include "Perception/PawnSensingComponent.h"
#include "TimerManager.h"

AEnemy::AEnemy()
	: HealthBarWidget(nullptr)
	, LockedWidgetComp(nullptr)
	, bIsTarget(false)
	, bIsHeavyTarget(false)
	, PeripheralAngle(45.f)
	, bIsInvinsable(false)
	, bIsBombBoss(false)
	, bHasBomb(false)
	, bshouldGetHit(true)
	, HitSound(nullptr)
	, RunSpeed(350.f)
	, PatrolSpeed(150.f)
	, DeathPose(EDeathPose::EDP_Alive)
	, EnemyState(EEnemyState::EES_Patrolling)
	, PawnSensing(nullptr)
	, CombatRadius(700.0)
	, AttackRadius(150.0)
	, EnemyController(nullptr)
	, PatrolTarget(nullptr)
	, PatrolRadius(200.0)
	, WaitMin(3.f)
	, WaitMax(5.f)
	, AttackMin(0.1f)
	, AttackMax(0.5f)
	, bDeathHandled(false)
{
	PrimaryActorTick.bCanEverTick = true;

	GetCapsuleComponent()->InitCapsuleSize(42.f, 96.f);

	// The controller's rotation is ignored on all axes; the body turns towards its movement, and
	// Tick turns it towards a target when bShouldRotate asks for it.
	bUseControllerRotationPitch = false;
	bUseControllerRotationYaw = false;
	bUseControllerRotationRoll = false;
	GetCharacterMovement()->bOrientRotationToMovement = true;

	PawnSensing = CreateDefaultSubobject<UPawnSensingComponent>(TEXT("PawnSensing"));
	PawnSensing->SightRadius = 4000.f;
	// The angle is measured from the forward vector to one side, so 45 gives a cone 90 degrees
	// wide.
	PawnSensing->SetPeripheralVisionAngle(45.f);

	// Blocks visibility so that the player's weapon trace finds it.
	USkeletalMeshComponent* CharacterMesh = GetMesh();
	CharacterMesh->SetCollisionObjectType(ECollisionChannel::ECC_WorldDynamic);
	CharacterMesh->SetCollisionResponseToChannel(ECollisionChannel::ECC_Visibility, ECollisionResponse::ECR_Block);
	// Camera is the channel a spring arm probes by default, so this mesh does not push a follow
	// camera inwards.
	CharacterMesh->SetCollisionResponseToChannel(ECollisionChannel::ECC_Camera, ECollisionResponse::ECR_Ignore);
	CharacterMesh->SetGenerateOverlapEvents(true);

	HealthBarWidget = CreateDefaultSubobject<UHealthBarComponent>(TEXT("HealthBar"));
	HealthBarWidget->SetupAttachment(GetRootComponent());

	LockedWidgetComp = CreateDefaultSubobject<UWidgetComponent>(TEXT("LWidget"));
	LockedWidgetComp->SetupAttachment(GetRootComponent());
}

void AEnemy::BeginPlay()
{
	Super::BeginPlay();

	if (PawnSensing)
	{
		// AddDynamic binds by function name, so PawnSeen has to remain a UFUNCTION with the
		// delegate's signature.
		PawnSensing->OnSeePawn.AddDynamic(this, &AEnemy::PawnSeen);
	}
	InitializeEnemy();
	Tags.Add(FName(TEXT("Enemy")));
}

void AEnemy::InitializeEnemy()
{
	GetCharacterMovement()->MaxWalkSpeed = PatrolSpeed;
	if (Attributes && HealthBarWidget)
	{
		HealthBarWidget->SetHealthPercent(Attributes->GetHealthPercent());
	}
	if (LockedWidgetComp)
	{
		LockedWidgetComp->SetVisibility(false);
	}
	if (HealthBarWidget)
	{
		HealthBarWidget->SetVisibility(false);
	}

	UWorld* World = GetWorld();
	if (World && WeaponClass.Num() > 0)
	{
		AWeapon* DefaultWeapon = World->SpawnActor<AWeapon>(WeaponClass[0]);
		if (DefaultWeapon)
		{
			DefaultWeapon->Equip(GetMesh(), FName(TEXT("Primary_Weapon")), this, this);
			EquippedWeapon = DefaultWeapon;
		}
	}

	// Must come before the first MoveToTarget, which does nothing while EnemyController is null.
	// The cast also gives null for a controller that is no AAIController.
	EnemyController = Cast<AAIController>(GetController());
	MoveToTarget(PatrolTarget);
}

void AEnemy::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);

	if (EnemyState == EEnemyState::EES_Dead)
	{
		return;
	}
	if (EnemyState == EEnemyState::EES_Patrolling)
	{
		CheckPatrolTarget();
	}
	else
	{
		CheckCombatTarget();
	}

	if (CombatTarget && bShouldRotate)
	{
		const FVector Direction = CombatTarget->GetActorLocation() - GetActorLocation();
		const FRotator Facing = FRotationMatrix::MakeFromX(Direction).Rotator();
		// Covers DeltaTime * 10 of the remaining angle per frame, at most all of it: at 60 frames
		// a second a 90 degree turn starts with about 15 degrees and then slows down. Only the yaw
		// is applied below, so a target standing higher or lower does not tilt the body.
		const FRotator NewRotation = FMath::RInterpTo(GetActorRotation(), Facing, DeltaTime, 10.f);
		SetActorRotation(FRotator(0.f, NewRotation.Yaw, 0.f));
	}
}

bool AEnemy::InTargetRange(AActor* Target, double Radius)
{
	if (Target == nullptr)
	{
		return false;
	}
	// Measured between the actors' origins in three dimensions, so height counts too. The limit is
	// inclusive, and a null target is out of every range, which callers rely on to drop a lost
	// target.
	const double DistanceToTarget = (Target->GetActorLocation() - GetActorLocation()).Size();
	return DistanceToTarget <= Radius;
}

void AEnemy::MoveToTarget(AActor* Target)
{
	if (EnemyController == nullptr || Target == nullptr)
	{
		return;
	}
	FAIMoveRequest MoveRequest;
	MoveRequest.SetGoalActor(Target);
	// Well inside the default attack and patrol radii of 150 and 200, so the range checks respond
	// before the walk has run its full length.
	MoveRequest.SetAcceptanceRadius(25.f);
	EnemyController->MoveTo(MoveRequest);
}

void AEnemy::CheckPatrolTarget()
{
	if (!InTargetRange(PatrolTarget, PatrolRadius))
	{
		return;
	}

	// The next point is drawn from the others, each listed once however often it appears in
	// PatrolTargets. With no other point the target becomes null, the range test above fails from
	// then on, and the enemy stays where it is.
	TArray<AActor*> ValidTargets;
	for (AActor* Target : PatrolTargets)
	{
		if (Target != PatrolTarget)
		{
			ValidTargets.AddUnique(Target);
		}
	}
	if (ValidTargets.Num() > 0)
	{
		const int32 TargetSelection = FMath::RandRange(0, ValidTargets.Num() - 1);
		PatrolTarget = ValidTargets[TargetSelection];
	}
	else
	{
		PatrolTarget = nullptr;
	}

	const float WaitTime = FMath::RandRange(WaitMin, WaitMax);
	// The target has already changed here, so the next Tick measures the distance to the new point
	// and normally does not restart this wait.
	GetWorldTimerManager().SetTimer(PatrolTimer, this, &AEnemy::PatrolTimerFinished, WaitTime, false);
}

void AEnemy::PatrolTimerFinished()
{
	MoveToTarget(PatrolTarget);
}

void AEnemy::PawnSeen(APawn* SeenPawn)
{
	// The sensing component reports a visible pawn again and again; the state test keeps those
	// reports from restarting a chase or breaking into an attack.
	const bool bCanNotice = EnemyState == EEnemyState::EES_NoState || EnemyState == EEnemyState::EES_Patrolling;
	if (!bCanNotice || SeenPawn == nullptr || !SeenPawn->ActorHasTag(FName(TEXT("Player"))))
	{
		return;
	}
	CombatTarget = SeenPawn;
	// A patrol wait still running would otherwise end during the chase and send the enemy back to
	// its patrol point.
	ClearPatrolTimer();
	ChaseTarget();
}

void AEnemy::ChaseTarget()
{
	if (!bHasBomb)
	{
		// Content's bomb sees the flag already set.
		bHasBomb = true;
		CreateBomb();
	}
	EnemyState = EEnemyState::EES_Chasing;
	GetCharacterMovement()->MaxWalkSpeed = RunSpeed;
	MoveToTarget(CombatTarget);
}

void AEnemy::CheckCombatTarget()
{
	// Three zones, shown with the default radii: at 800 units the target is dropped, at 400 a
	// waiting strike is cancelled and the chase resumes, and at 100 a strike may be prepared. An
	// Engaged enemy keeps its state in all three until AttackEnd.
	if (!InTargetRange(CombatTarget, CombatRadius))
	{
		ClearAttackTimer();
		CombatTarget = nullptr;
		if (HealthBarWidget)
		{
			HealthBarWidget->SetVisibility(false);
		}
		// An enemy mid-attack patrols again only after AttackEnd.
		if (EnemyState != EEnemyState::EES_Engaged)
		{
			EnemyState = EEnemyState::EES_Patrolling;
			GetCharacterMovement()->MaxWalkSpeed = PatrolSpeed;
			MoveToTarget(PatrolTarget);
		}
	}
	else if (!InTargetRange(CombatTarget, AttackRadius) && EnemyState != EEnemyState::EES_Chasing)
	{
		ClearAttackTimer();
		if (EnemyState != EEnemyState::EES_Engaged)
		{
			ChaseTarget();
		}
	}
	else if (InTargetRange(CombatTarget, AttackRadius) && EnemyState != EEnemyState::EES_Dead
		&& EnemyState != EEnemyState::EES_Attacking && EnemyState != EEnemyState::EES_Engaged)
	{
		// One call in three starts the strike. Since Tick calls this every frame, the draw adds
		// only a short, uneven hesitation, and the Attacking state then stops further draws.
		const int32 Draw = FMath::RandRange(0, 2);
		if (Draw == 2 && EnemyState != EEnemyState::EES_Parry)
		{
			StartAttackTimer();
		}
	}
}

void AEnemy::StartAttackTimer()
{
	EnemyState = EEnemyState::EES_Attacking;
	const float AttackTime = FMath::RandRange(AttackMin, AttackMax);
	// Setting the same handle again replaces a running countdown, so there is never more than one
	// strike pending. The delay must stay above zero, because SetTimer with a zero rate only
	// clears the timer.
	GetWorldTimerManager().SetTimer(AttackTimer, this, &AEnemy::Attack, AttackTime, false);
}

void AEnemy::ClearAttackTimer()
{
	GetWorldTimerManager().ClearTimer(AttackTimer);
}

void AEnemy::ClearPatrolTimer()
{
	GetWorldTimerManager().ClearTimer(PatrolTimer);
}

void AEnemy::Attack()
{
	if (bIsTarget)
	{
		AttackEnd();
		return;
	}
	if (CombatTarget == nullptr)
	{
		return;
	}
	EnemyState = EEnemyState::EES_Engaged;
	if (bIsInvinsable)
	{
		PlayMontageSection(AttackMontage, FName(TEXT("Attack2")));
		return;
	}
	// The second play restarts the montage at once, so the section drawn from the list is the one seen.
	const FName OpeningSection = FMath::RandRange(0, 1) == 0 ? FName(TEXT("Attack1")) : FName(TEXT("Attack3"));
	PlayMontageSection(AttackMontage, OpeningSection);
	PlayMontageSection(AttackMontage, SelectRandomSection(AttackMontageSections));
}

void AEnemy::AttackEnd()
{
	// Engaged has to be left first, as CheckCombatTarget neither chases, patrols nor starts a new
	// strike in that state. The check then picks the next step at once, without waiting for Tick.
	EnemyState = EEnemyState::EES_NoState;
	CheckCombatTarget();
}

bool AEnemy::IsOutsideAttackRadius()
{
	return !InTargetRange(CombatTarget, AttackRadius);
}

bool AEnemy::IsDead()
{
	return EnemyState == EEnemyState::EES_Dead;
}

void AEnemy::MustShowTargetLocked(bool State)
{
}

void AEnemy::Respawn()
{
}

void AEnemy::CreateBomb_Implementation()
{
}

float AEnemy::TakeDamage(float DamageAmount, FDamageEvent const& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	HandleDamage(DamageAmount);
	// A missing instigator clears the target. The range test then fails, ChaseTarget has nobody to
	// walk to, and the next combat check returns the enemy to patrol.
	CombatTarget = EventInstigator ? EventInstigator->GetPawn() : nullptr;
	if (InTargetRange(CombatTarget, AttackRadius))
	{
		// Set without a timer: it holds back the draw in CheckCombatTarget, and GetHit starts the
		// countdown for the counterattack.
		EnemyState = EEnemyState::EES_Attacking;
	}
	else
	{
		ChaseTarget();
	}
	return DamageAmount;
}

void AEnemy::HandleDamage(float DamageAmount)
{
	Super::HandleDamage(DamageAmount);
	// Taken a second time: every enemy has its bar, so an enemy loses twice the damage.
	if (Attributes && HealthBarWidget)
	{
		Attributes->ReceiveDamage(DamageAmount);
		HealthBarWidget->SetHealthPercent(Attributes->GetHealthPercent());
	}
}

void AEnemy::GetHit_Implementation(const FVector& ImpactPoint, AActor* Hitter)
{
	if (bDeathHandled || !bshouldGetHit)
	{
		return;
	}

	const FName Section = DirectionalHitReact(ImpactPoint);
	if (Attributes && Attributes->IsAlive())
	{
		UGameplayStatics::PlaySoundAtLocation(this, HitSound, ImpactPoint, FRotator::ZeroRotator);
		PlayHitReactMontage(Section);
	}
	else
	{
		Die();
	}

	// Also after Die hid it: the killed enemy shows its emptied bar.
	if (HealthBarWidget)
	{
		HealthBarWidget->SetVisibility(true);
	}
	if (HitParticles && GetWorld())
	{
		UGameplayStatics::SpawnEmitterAtLocation(this, HitParticles, ImpactPoint, FRotator::ZeroRotator, FVector(1.f),
			true, EPSCPoolMethod::None, true);
	}

	ClearAttackTimer();
	ClearPatrolTimer();
	// The interrupted attack may never reach the point that would close its weapon window, so the
	// box is switched off here.
	SetWeaponCollisionEnabled(ECollisionEnabled::NoCollision);
	if (!bIsInvinsable)
	{
		StopAttackMontage();
	}
	// The range test sees the target as the damage call left it, before the hitter replaces it.
	if (InTargetRange(CombatTarget, AttackRadius) && EnemyState != EEnemyState::EES_Dead)
	{
		CombatTarget = Hitter;
		StartAttackTimer();
	}
}

void AEnemy::Die()
{
	if (bDeathHandled)
	{
		return;
	}
	// Set before anything else, so a second call cannot drop pickups twice, and GetHit ignores
	// later hits.
	bDeathHandled = true;
	EnemyState = EEnemyState::EES_Dead;

	const FName Section = SelectRandomSection(DeathMontageSections);

	if (ABaseCharacter* FoughtCharacter = Cast<ABaseCharacter>(CombatTarget))
	{
		FoughtCharacter->ClearCombatTarget();
	}
	if (HealthBarWidget)
	{
		HealthBarWidget->SetVisibility(false);
	}

	UWorld* World = GetWorld();
	if (World && PickUpArray.Num() > 0)
	{
		// Offsets along the world axes, below the capsule's centre.
		const FVector Location = GetActorLocation();
		const int32 Selection = FMath::RandRange(0, PickUpArray.Num() - 1);
		if (bIsHeavyTarget)
		{
			World->SpawnActor<APickups>(PickUpArray[Selection], Location + FVector(50.0, 0.0, -110.0), GetActorRotation());
		}
		// A heavy enemy drops two pickups of the same drawn class, 100 units apart along the world
		// X axis; others drop one in the middle.
		const FVector DropOffset = bIsHeavyTarget ? FVector(-50.0, 0.0, -110.0) : FVector(0.0, 0.0, -110.0);
		World->SpawnActor<APickups>(PickUpArray[Selection], Location + DropOffset, GetActorRotation());
	}

	// The actor is destroyed after four seconds, so a longer death montage would be cut off.
	SetLifeSpan(4.f);
	PlayMontageSection(DeathMontage, Section);
	GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	GetCharacterMovement()->bOrientRotationToMovement = false;
	SetWeaponCollisionEnabled(ECollisionEnabled::NoCollision);
	if (EquippedWeapon)
	{
		EquippedWeapon->Destroy();
	}
}

bool AEnemy::IsNearDeath(float Damage)
{
	if (Attributes == nullptr)
	{
		return false;
	}
	// Twice the damage, because HandleDamage takes each hit off twice: with 40 health left, a hit
	// of 20 counts as near death, and one of 19 does not.
	return Attributes->GetActiveHealth() <= 2.f * Damage;
}

void AEnemy::SetHealt100(float input)
{
	if (Attributes && HealthBarWidget)
	{
		// The input is handed over as a health value, not as a percentage; the bar then reads the
		// resulting fraction. Without a bar the health is left unchanged as well.
		Attributes->SetHealthValue(input);
		HealthBarWidget->SetHealthPercent(Attributes->GetHealthPercent());
	}
}

void AEnemy::ShowHealthBar()
{
	if (HealthBarWidget)
	{
		HealthBarWidget->SetVisibility(true);
	}
}

void AEnemy::SetWeaponCollisionEnabled(TEnumAsByte<ECollisionEnabled::Type> CollisionType)
{
	FWeaponCollisionSwitch::Set(EquippedWeapon, CollisionType);
}
