/*
 * Implements actors and components that count their ticks and, for most events, add a line to the
 * shared journal, so tests can check both how often and in which order the engine called them.
 * Overrides call the base class first and record afterwards, so whatever the base call triggers is
 * journalled ahead of the caller's own line. The timer target keeps its own lists instead of using
 * the journal.
 */
#include "TickFixtures.h"
#include "Engine/World.h"
#include "FixtureJournal.h"
#include "TimerManager.h"

UJournalComponent::UJournalComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UJournalComponent::BeginPlay()
{
	Super::BeginPlay();
	FixtureJournal().Add(GetName() + TEXT(" BeginPlay"));
}

void UJournalComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	++EndPlays;
	// The reason is written as its enum number, so a destroyed component named Ticker gives
	// "Ticker EndPlay 0".
	FixtureJournal().Add(FString::Printf(TEXT("%s EndPlay %d"), *GetName(), static_cast<int32>(EndPlayReason)));
}

void UJournalComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++Ticks;
	FixtureJournal().Add(GetName() + TEXT(" Tick"));
}

ATickingActor::ATickingActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Ticker = CreateDefaultSubobject<UJournalComponent>(TEXT("Ticker"));
	// Only Ticker is allowed to tick; Idle keeps the component default, which is not to, and
	// serves as the contrast.
	Ticker->PrimaryComponentTick.bCanEverTick = true;
	Ticker->bAutoActivate = true;
	Idle = CreateDefaultSubobject<UJournalComponent>(TEXT("Idle"));
}

void ATickingActor::BeginPlay()
{
	// The base call begins the components, so their lines come before "Actor BeginPlay".
	Super::BeginPlay();
	FixtureJournal().Add(TEXT("Actor BeginPlay"));
}

void ATickingActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	++EndPlays;
	FixtureJournal().Add(FString::Printf(TEXT("Actor EndPlay %d"), static_cast<int32>(EndPlayReason)));
}

void ATickingActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++Ticks;
	LastDeltaSeconds = DeltaSeconds;
	FixtureJournal().Add(TEXT("Actor Tick"));
	// An empty function tests false, and calling one is an error, so actors without a callback
	// must skip this.
	if (OnTick)
	{
		OnTick(*this);
	}
}

AIdleActor::AIdleActor()
{
	Ticker = CreateDefaultSubobject<UJournalComponent>(TEXT("Ticker"));
	Ticker->PrimaryComponentTick.bCanEverTick = true;
}

void AIdleActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++Ticks;
}

ATimerTarget::ATimerTarget()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ATimerTarget::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (DelayToSetOnTick > 0.f)
	{
		GetWorldTimerManager().SetTimer(OwnHandle, this, &ATimerTarget::OnTimer, DelayToSetOnTick);
		// Back to zero so that the timer is set once; otherwise each tick would restart it and it
		// might never fire.
		DelayToSetOnTick = 0.f;
	}
}

void ATimerTarget::OnTimer()
{
	// FireTimes and Fired grow together here, so equal indices describe one call; -1 marks a call
	// without a world.
	FireTimes.Add(GetWorld() ? GetWorld()->GetTimeSeconds() : -1.0);
	Fired.Add(TEXT("OnTimer"));
}

void ATimerTarget::OnOtherTimer()
{
	FireTimes.Add(GetWorld() ? GetWorld()->GetTimeSeconds() : -1.0);
	Fired.Add(TEXT("OnOtherTimer"));
}

void ATimerTarget::ClearOwnTimer()
{
	// Adds to Fired alone, so after this call the two lists no longer match index by index.
	Fired.Add(TEXT("ClearOwnTimer"));
	GetWorldTimerManager().ClearTimer(OwnHandle);
}

AMortalActor::AMortalActor()
{
	InitialLifeSpan = 0.5f;
}
