/*
 * Checks how an animation instance plays montages on a character: return values, positions,
 * sections, interruptions, end events and notifies. The fixture spawns the character, builds a
 * montage from section lengths and collects the end events in Ended. Tests start montages, advance
 * the world by whole frames, then compare positions, Ended, the character's Calls and the texts
 * recorded under "Montage". Where a boundary matters, the frame count goes a little past it,
 * because positions add up in float steps.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "CharacterTestWorld.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Kismet/GameplayStatics.h"
#include "NotifyCharacter.h"

namespace
{
	// Gives a length but no start time: a section starts where the lengths before it add up to, so
	// "Attack3" after 1 s and 0.5 s starts at 1.5.
	FCompositeSection Section(const TCHAR* Name, float Length)
	{
		FCompositeSection Result;
		Result.SectionName = FName(Name);
		Result.Length = Length;
		return Result;
	}

	// Arguments are JSON values in the order of the function's parameters; a function without
	// parameters takes the empty default.
	FAnimNotifyEvent Notify(const TCHAR* Function, float Time, TArray<FJsonValue> Arguments = {})
	{
		FAnimNotifyEvent Result;
		Result.NotifyName = FName(Function);
		Result.TriggerTime = Time;
		Result.Arguments = MoveTemp(Arguments);
		return Result;
	}

	// One OnMontageEnded broadcast. The defaulted comparison lets a test check a whole array of
	// them, order included.
	struct FEnded
	{
		UAnimMontage* Montage;
		bool bInterrupted;

		bool operator==(const FEnded&) const = default;
	};

	// GoogleTest finds this by argument-dependent lookup and uses it to show montage names when a
	// comparison of Ended fails.
	void PrintTo(const FEnded& Ended, std::ostream* Stream)
	{
		*Stream << (Ended.Montage ? TCHAR_TO_UTF8(*Ended.Montage->GetName()) : "null") << (Ended.bInterrupted ? " interrupted" : " completed");
	}

	FJsonValue Text(const TCHAR* String)
	{
		return FJsonValue::MakeString(String);
	}

	constexpr float Tolerance = 1e-4f;
}

// A character whose mesh has the plain animation instance, and an attack montage of 2 s:
// "Attack1" [0, 1), "Attack2" [1, 1.5), "Attack3" [1.5, 2]. Frames are 1/60 s.
class FMontageTest : public FCharacterWorldTest
{
protected:
	void SetUp() override
	{
		FCharacterWorldTest::SetUp();
		Character = Spawn<ANotifyCharacter>();
		AnimInstance = Character->GetMesh()->GetAnimInstance();
		ASSERT_NE(AnimInstance, nullptr);
		// Bound before any montage plays, so Ended also holds the ends that happen inside a Play
		// or Stop call.
		AnimInstance->OnMontageEnded.AddLambda([this](UAnimMontage* Montage, bool bInterrupted) { Ended.Add({Montage, bInterrupted}); });
		Attack = MakeMontage(TEXT("AM_Attack"), {Section(TEXT("Attack1"), 1.f), Section(TEXT("Attack2"), 0.5f), Section(TEXT("Attack3"), 0.5f)});
	}

	UAnimMontage* MakeMontage(const TCHAR* Name, TArray<FCompositeSection> Sections)
	{
		UAnimMontage* Montage = MakeAsset<UAnimMontage>(Name);
		Montage->CompositeSections = MoveTemp(Sections);
		return Montage;
	}

	ANotifyCharacter* Character = nullptr;
	UAnimInstance* AnimInstance = nullptr;
	UAnimMontage* Attack = nullptr;
	TArray<FEnded> Ended;
};

TEST_F(FMontageTest, PlayReturnsTheLengthOrTheDurationAtTheRate)
{
	struct FCase
	{
		float Rate;
		float RateScale;
		EMontagePlayReturnType ReturnType;
		float Expected;
	};
	// A duration is the length over rate times scale: 2 / (0.5 × 2) = 2 and 2 / (0.5 × 1) = 4.
	// MontageLength leaves the rate out.
	const FCase Cases[] = {
		{1.f, 1.f, EMontagePlayReturnType::MontageLength, 2.f},
		{2.f, 1.f, EMontagePlayReturnType::MontageLength, 2.f},
		{2.f, 1.f, EMontagePlayReturnType::Duration, 1.f},
		{0.5f, 2.f, EMontagePlayReturnType::Duration, 2.f},
		{0.5f, 1.f, EMontagePlayReturnType::Duration, 4.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "rate " << Case.Rate << " scale " << Case.RateScale);
		// The scale belongs to the shared asset, so each case sets it anew, even when it is 1.
		Attack->RateScale = Case.RateScale;
		EXPECT_FLOAT_EQ(AnimInstance->Montage_Play(Attack, Case.Rate, Case.ReturnType), Case.Expected);
		EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Attack));
	}
}

TEST_F(FMontageTest, NothingPlaysForANullOrEmptyMontageOrABackwardRate)
{
	UAnimMontage* Empty = MakeMontage(TEXT("AM_Empty"), {});
	EXPECT_EQ(AnimInstance->Montage_Play(nullptr), 0.f);
	EXPECT_EQ(AnimInstance->Montage_Play(Empty), 0.f);
	EXPECT_EQ(AnimInstance->Montage_Play(Attack, -1.f), 0.f);
	EXPECT_FALSE(AnimInstance->IsAnyMontagePlaying());
	// A refused play leaves no record either, not even a stop or an end.
	EXPECT_TRUE(RecordTexts(TEXT("Montage")).IsEmpty());
}

TEST_F(FMontageTest, MontageTimeRunsWithWorldTimeAtThePlayRate)
{
	struct FCase
	{
		float Rate;
		float Dilation;
		float StartAt;
		float Expected;
	};
	// 30 frames of 1/60 s.
	const FCase Cases[] = {
		{1.f, 1.f, 0.f, 0.5f},
		{2.f, 1.f, 0.f, 1.f},
		{1.f, 0.5f, 0.f, 0.25f},
		{2.f, 0.5f, 0.25f, 0.75f},
		{0.f, 1.f, 0.4f, 0.4f},
	};
	// Expected is StartAt + 0.5 s × dilation × rate: 0.25 + 0.5 × 0.5 × 2 = 0.75. Rate 0, unlike a
	// negative one, does play, but holds its position at 0.4.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "rate " << Case.Rate << " dilation " << Case.Dilation);
		UGameplayStatics::SetGlobalTimeDilation(World, Case.Dilation);
		AnimInstance->Montage_Play(Attack, Case.Rate, EMontagePlayReturnType::MontageLength, Case.StartAt);
		StepFrames(30);
		EXPECT_NEAR(AnimInstance->Montage_GetPosition(Attack), Case.Expected, Tolerance);
	}
}

TEST_F(FMontageTest, SectionsPlayOnInOrderUntilTheMontageEnds)
{
	AnimInstance->Montage_Play(Attack);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(), FName(TEXT("Attack1")));
	// 70 frames are 1.167 s, inside "Attack2"; 30 more make 1.667 s, inside "Attack3".
	StepFrames(70);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(Attack), FName(TEXT("Attack2")));
	StepFrames(30);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(Attack), FName(TEXT("Attack3")));
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), Attack);
	EXPECT_TRUE(Ended.IsEmpty());

	// 121 frames in all, 2.017 s. Stopping at 120 would leave the end to the rounding of the
	// summed steps.
	StepFrames(21);
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(Attack));
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), nullptr);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(), NAME_None);
	// A montage that has ended reports position 0, not its last one.
	EXPECT_EQ(AnimInstance->Montage_GetPosition(Attack), 0.f);
	EXPECT_EQ(Ended, (TArray<FEnded>{{Attack, false}}));
	EXPECT_EQ(RecordTexts(TEXT("Montage")), (TArray<FString>{TEXT("Play AM_Attack rate 1.0"), TEXT("End AM_Attack completed")}));
}

TEST_F(FMontageTest, JumpToSectionMovesToItsStartAndPlaysOn)
{
	AnimInstance->Montage_Play(Attack);
	StepFrames(6);
	AnimInstance->Montage_JumpToSection(TEXT("Attack3"), Attack);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Attack), 1.5f);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(), FName(TEXT("Attack3")));

	// Unknown sections, and montages that do not play, change nothing.
	UAnimMontage* Idle = MakeMontage(TEXT("AM_Idle"), {Section(TEXT("Attack1"), 1.f)});
	// Idle does have an "Attack1" section, so what makes the second jump do nothing is that Idle
	// is not playing.
	AnimInstance->Montage_JumpToSection(TEXT("Attack9"), Attack);
	AnimInstance->Montage_JumpToSection(TEXT("Attack1"), Idle);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Attack), 1.5f);

	// A null montage means the one playing; the name ignores case.
	AnimInstance->Montage_JumpToSection(TEXT("attack2"));
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Attack), 1.f);
	// One second is left from the start of "Attack2", and 61 frames pass it. The records below
	// hold the two jumps that worked and nothing of the two ignored ones.
	StepFrames(61);
	EXPECT_EQ(Ended, (TArray<FEnded>{{Attack, false}}));
	EXPECT_EQ(RecordTexts(TEXT("Montage")), (TArray<FString>{TEXT("Play AM_Attack rate 1.0"), TEXT("Section AM_Attack Attack3"),
		TEXT("Section AM_Attack Attack2"), TEXT("End AM_Attack completed")}));
}

TEST_F(FMontageTest, PlayAnimMontageStartsAtTheSectionAndReturnsTheLength)
{
	// The return value is the whole length, 2, although play starts at 1 s and runs at twice the
	// rate.
	EXPECT_FLOAT_EQ(Character->PlayAnimMontage(Attack, 2.f, TEXT("Attack2")), 2.f);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Attack), 1.f);
	// 16 frames at rate 2 add 0.533 s and reach 1.533, in "Attack3"; at rate 1 it would still be
	// at 1.267, in "Attack2".
	StepFrames(16);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(Attack), FName(TEXT("Attack3"))) << "played on at twice the rate";

	// What cannot play leaves the playing montage alone.
	const float Position = AnimInstance->Montage_GetPosition(Attack);
	EXPECT_EQ(Character->PlayAnimMontage(nullptr, 1.f, TEXT("Attack1")), 0.f);
	EXPECT_EQ(Character->PlayAnimMontage(Attack, -1.f, TEXT("Attack1")), 0.f);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Attack), Position);

	// Without a section, or with an unknown one, it plays from the start.
	EXPECT_FLOAT_EQ(Character->PlayAnimMontage(Attack), 2.f);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Attack), 0.f);
	EXPECT_FLOAT_EQ(Character->PlayAnimMontage(Attack, 1.f, TEXT("Attack9")), 2.f);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Attack), 0.f);
	// The last record is the play itself, so the unknown section left no section record after it.
	EXPECT_EQ(RecordTexts(TEXT("Montage")).Last(), TEXT("Play AM_Attack rate 1.0"));
}

TEST_F(FMontageTest, StopWithANullMontageStopsEveryPlayingMontage)
{
	UAnimMontage* Wave = MakeMontage(TEXT("AM_Wave"), {Section(TEXT("Default"), 3.f)});
	UAnimMontage* Nod = MakeMontage(TEXT("AM_Nod"), {Section(TEXT("Default"), 3.f)});
	AnimInstance->Montage_Play(Attack);
	// The last argument, false, lets the montages already playing go on. With the default, this
	// play would interrupt Attack.
	AnimInstance->Montage_Play(Wave, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false);
	AnimInstance->Montage_Play(Nod, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false);
	ASSERT_TRUE(AnimInstance->Montage_IsPlaying(Attack) && AnimInstance->Montage_IsPlaying(Wave) && AnimInstance->Montage_IsPlaying(Nod));

	AnimInstance->Montage_Stop(0.1f, Wave);
	// The end is reported inside the stop call, as interrupted, without waiting for the 0.1 s
	// blend-out: no frame has been stepped yet.
	EXPECT_EQ(Ended, (TArray<FEnded>{{Wave, true}}));
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Attack));

	AnimInstance->Montage_Stop(0.25f);
	EXPECT_FALSE(AnimInstance->IsAnyMontagePlaying());
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(nullptr));
	// The remaining montages end in the order they were started, and Wave is not reported a second
	// time.
	EXPECT_EQ(Ended, (TArray<FEnded>{{Wave, true}, {Attack, true}, {Nod, true}}));
	const TArray<FString> Texts = RecordTexts(TEXT("Montage"));
	EXPECT_TRUE(Texts.Contains(TEXT("Stop AM_Wave blend-out 0.1")));
	EXPECT_TRUE(Texts.Contains(TEXT("Stop AM_Attack blend-out 0.25")));
	EXPECT_TRUE(Texts.Contains(TEXT("End AM_Nod interrupted")));

	// Nothing is left to stop or to end.
	AnimInstance->StopAllMontages(0.25f);
	// 200 frames are 3.33 s, longer than the longest montage here, so an end still pending would
	// show up.
	StepFrames(200);
	EXPECT_EQ(Ended.Num(), 3);
}

TEST_F(FMontageTest, PlayingAnotherMontageInterruptsThePlayingOneFirst)
{
	UAnimMontage* Dodge = MakeMontage(TEXT("AM_Dodge"), {Section(TEXT("Default"), 1.f)});
	AnimInstance->Montage_Play(Attack);
	StepFrames(10);
	AnimInstance->Montage_Play(Dodge, 1.5f);
	// The old montage's end comes before the new one's play, in the broadcasts and in the records.
	EXPECT_EQ(Ended, (TArray<FEnded>{{Attack, true}}));
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), Dodge);
	EXPECT_EQ(RecordTexts(TEXT("Montage")),
		(TArray<FString>{TEXT("Play AM_Attack rate 1.0"), TEXT("End AM_Attack interrupted"), TEXT("Play AM_Dodge rate 1.5")}));

	// The same montage again starts over, even when others may go on playing.
	StepFrames(30);
	// 30 frames at rate 1.5 are 0.75 s of Dodge's 1 s, so it is still playing here and its restart
	// counts as an interruption.
	AnimInstance->Montage_Play(Dodge, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false);
	EXPECT_EQ(Ended, (TArray<FEnded>{{Attack, true}, {Dodge, true}}));
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Dodge), 0.f);
}

TEST_F(FMontageTest, EndHandlersMayStartTheNextMontage)
{
	UAnimMontage* Recover = MakeMontage(TEXT("AM_Recover"), {Section(TEXT("Default"), 1.f)});
	AnimInstance->OnMontageEnded.AddLambda([this, Recover](UAnimMontage* Montage, bool) {
		// Without this check Recover's own end would start Recover again.
		if (Montage == Attack)
		{
			AnimInstance->Montage_Play(Recover);
		}
	});
	AnimInstance->Montage_Play(Attack, 1.f, EMontagePlayReturnType::MontageLength, 1.9f);
	// From 1.9 s the end falls in the seventh frame. Position 0 afterwards shows that the montage
	// started by the handler gets no time from the frame that started it.
	StepFrames(7);
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), Recover);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Recover), 0.f);
}

// Adds notifies to the attack montage. They are listed out of time order on purpose, 1.26 before
// 0.51, so the order of calls has to come from their times.
class FMontageNotifyTest : public FMontageTest
{
protected:
	void SetUp() override
	{
		// Must come first: it creates Attack and the character that the notifies call.
		FMontageTest::SetUp();
		// Off the frame boundaries: 0.51 s falls in frame 31, 1.26 s in frame 76, 1.76 s in frame 106.
		Attack->Notifies = {Notify(TEXT("SetWeaponCollisionEnabled"), 1.26f, {Text(TEXT("QueryOnly"))}),
			Notify(TEXT("AttackEnd"), 0.51f),
			Notify(TEXT("Stagger"), 1.76f, {FJsonValue::MakeNumber(2.5), Text(TEXT("spine")), FJsonValue::MakeBoolean(true)})};
	}
};

TEST_F(FMontageNotifyTest, NotifiesCallTheOwnersFunctionsWhenTheirTimeIsPassed)
{
	AnimInstance->Montage_Play(Attack);
	// 30 frames end at 0.5 s, just short of 0.51. The next one ends at 0.517, and that frame time
	// is what gets recorded, not the notify's own.
	StepFrames(30);
	EXPECT_TRUE(Character->Calls.IsEmpty());
	StepFrames(1);
	EXPECT_EQ(Character->Calls, (TArray<FString>{TEXT("AttackEnd@0.517")}));

	StepFrames(45);
	// The JSON text "QueryOnly" reaches the function as the enum value, printed as 1, while the
	// montage's record further down keeps the text.
	EXPECT_EQ(Character->CallNames(), (TArray<FString>{TEXT("AttackEnd"), TEXT("SetWeaponCollisionEnabled(1)")}));
	EXPECT_EQ(Character->WeaponBox->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);

	StepFrames(60);
	EXPECT_EQ(Character->CallNames(),
		(TArray<FString>{TEXT("AttackEnd"), TEXT("SetWeaponCollisionEnabled(1)"), TEXT("Stagger(2.5, spine, true)")}));
	const TArray<FString> Texts = RecordTexts(TEXT("Montage"));
	EXPECT_TRUE(Texts.Contains(TEXT("Notify AM_Attack AttackEnd")));
	EXPECT_TRUE(Texts.Contains(TEXT("Notify AM_Attack SetWeaponCollisionEnabled(QueryOnly)")));
	EXPECT_EQ(Texts.Last(), TEXT("End AM_Attack completed"));
}

TEST_F(FMontageNotifyTest, NotifiesInOneFrameFireInTimeOrderAndAtTheVeryEnd)
{
	// Listed latest first, with one notify exactly at the montage's length and one enum value
	// written with its scope.
	Attack->Notifies = {Notify(TEXT("TurnOnCollision"), 2.f), Notify(TEXT("AttackEnd"), 0.3f), Notify(TEXT("SetWeaponCollisionEnabled"), 0.1f, {Text(TEXT("ECollisionEnabled::NoCollision"))})};
	// A third of a second of montage per frame.
	AnimInstance->Montage_Play(Attack, 20.f);
	StepFrames(1);
	EXPECT_EQ(Character->CallNames(), (TArray<FString>{TEXT("SetWeaponCollisionEnabled(0)"), TEXT("AttackEnd")}));
	// At 0.333 s a frame the 2 s end after about six frames; the rest is margin. The notify at 2.0
	// still has to fire before the montage is gone.
	StepFrames(20);
	EXPECT_EQ(Character->CallNames().Last(), TEXT("TurnOnCollision"));
	EXPECT_EQ(Ended, (TArray<FEnded>{{Attack, false}}));
}

TEST_F(FMontageNotifyTest, NoNotifyFiresAfterItsMontageIsStopped)
{
	AnimInstance->Montage_Play(Attack);
	// Stopped at 0.4 s with a blend-out of 0.25 s, so the notify at 0.51 would fall within the
	// blend-out. It must not fire there either.
	StepFrames(24);
	AnimInstance->Montage_Stop(0.25f, Attack);
	StepFrames(200);
	EXPECT_TRUE(Character->Calls.IsEmpty());
}

TEST_F(FMontageNotifyTest, NotifiesJumpedPastNeverFire)
{
	AnimInstance->Montage_Play(Attack);
	// At 0.2 s the jump goes to 1.0 and skips the notify at 0.51; those at 1.26 and 1.76 still lie
	// ahead.
	StepFrames(12);
	AnimInstance->Montage_JumpToSection(TEXT("Attack2"));
	StepFrames(200);
	EXPECT_EQ(Character->CallNames(), (TArray<FString>{TEXT("SetWeaponCollisionEnabled(1)"), TEXT("Stagger(2.5, spine, true)")}));
}

TEST_F(FMontageNotifyTest, AHandlerThatStopsTheMontageCancelsTheRestOfItsFrame)
{
	// Both times fall in frame 31, between 0.5 and 0.517 s, so the second notify is already due
	// when the first one's handler stops the montage.
	Attack->Notifies = {Notify(TEXT("StopAllMontages"), 0.51f), Notify(TEXT("AttackEnd"), 0.512f)};
	AnimInstance->Montage_Play(Attack);
	StepFrames(40);
	EXPECT_EQ(Character->CallNames(), (TArray<FString>{TEXT("StopAllMontages")}));
	EXPECT_EQ(Ended, (TArray<FEnded>{{Attack, true}}));
}

TEST_F(FMontageNotifyTest, NotifiesThatDoNotFitTheirFunctionCallNothing)
{
	// The misfits are an unknown enum name, one text where three parameters are needed, an
	// argument for a function that takes none, and a function that does not exist. The last notify
	// fits and shows that the others do not hold up what follows.
	Attack->Notifies = {Notify(TEXT("SetWeaponCollisionEnabled"), 0.1f, {Text(TEXT("Sideways"))}),
		Notify(TEXT("Stagger"), 0.2f, {Text(TEXT("heavy"))}),
		Notify(TEXT("AttackEnd"), 0.3f, {Text(TEXT("extra"))}),
		Notify(TEXT("NoSuchFunction"), 0.4f),
		Notify(TEXT("TurnOnCollision"), 0.5f)};
	FLogCapture Log;
	AnimInstance->Montage_Play(Attack);
	StepFrames(40);
	EXPECT_EQ(Character->CallNames(), (TArray<FString>{TEXT("TurnOnCollision")}));
	// One warning for each of the four misfits.
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 4);
	EXPECT_EQ(Character->WeaponBox->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Attack));
}
