/*
 * Judges a finished run of the demo level by a table of named checks, each a lambda that searches
 * the run's event log and per-frame player samples. A check reports what is missing through
 * FVerdict::Fail and mostly carries on, so one verdict can gather several complaints. ArenaOutcome
 * builds the table once, and ExpectAll gives each check a fresh verdict and turns a broken one
 * into a test failure or a printed note. The log, the samples and the end state must all be filled
 * before a check runs, since the checks compare them with each other by frame number.
 */
#include "ArenaExpectations.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace
{
	// A text shorter than the prefix compares unequal rather than throwing, because compare clamps
	// the length to what is there.
	bool StartsWith(const std::string& Text, const std::string& Prefix)
	{
		return Text.compare(0, Prefix.size(), Prefix) == 0;
	}

	bool EndsWith(const std::string& Text, const std::string& Suffix)
	{
		// The size test must come first: for a shorter text the unsigned subtraction would wrap to
		// a huge position and compare would throw.
		return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
	}

	// "25.0 from BP_Sword_C_0": the weapon.
	std::string CauserOf(const FLoggedEvent& Damage)
	{
		// " from " is 6 characters: in "25.0 from BP_Sword_C_0" it is found at 4, so the name
		// starts at 10. A record without it gives an empty name, which matches no weapon.
		const size_t From = Damage.Text.find(" from ");
		return From == std::string::npos ? std::string() : Damage.Text.substr(From + 6);
	}

	// The value after the widget's name: "HealthProgressBar 0.5" gives 0.5, "PeanutsCount \"2\"" gives 2.
	double ValueOf(const FLoggedEvent& Record)
	{
		// The quotes have to go because atof stops at the first character that is no number and
		// would give 0 for "\"2\"". In a text without a space, npos + 1 wraps to 0 and the whole
		// text is parsed.
		std::string Value = Record.Text.substr(Record.Text.find(' ') + 1);
		Value.erase(std::remove(Value.begin(), Value.end(), '"'), Value.end());
		return std::atof(Value.c_str());
	}

	// The bound itself counts as near. A NaN on either side is never near, so an unreadable number
	// fails the check that uses it.
	bool Near(double A, double B, double Tolerance)
	{
		return std::fabs(A - B) <= Tolerance;
	}

	// Per enemy: the first record of the kind and text it must show.
	void EachEnemyShows(const FArenaRun& Run, FVerdict& Verdict, const std::string& Kind, const std::string& TextPrefix, const std::string& What)
	{
		// A record at any time of the play is enough. The loop does not stop at the first enemy
		// without one, so the verdict names each of them.
		for (const std::string& Enemy : Run.Enemies)
		{
			if (!Run.Log.FindFirst(Kind, Enemy, TextPrefix))
			{
				Verdict.Fail(Enemy + " " + What + " (a " + Kind + " record \"" + TextPrefix + "...\" from " + Enemy + ")",
					Enemy + "'s " + Kind + " records:\n" + Run.Log.ExcerptOf(Kind, Enemy));
			}
		}
	}

	// The record of the enemy's death section, null when it did not die.
	const FLoggedEvent* DeathOf(const FArenaRun& Run, const std::string& Enemy)
	{
		// The space that ends the prefix keeps out sections whose longer names merely begin the
		// same way.
		return Run.Log.FindFirst("Montage", Enemy, "Section AM_EnemyDeath ");
	}

	// The pickups spawned during play (not those the level places).
	FLoggedEvents Drops(const FArenaRun& Run)
	{
		FLoggedEvents Spawned;
		for (const FLoggedEvent* Spawn : Run.Log.Find("Spawn", "", "BP_Pickup_"))
		{
			// Frame 0 holds what the level places, so only later spawns are drops. The list holds
			// pointers to the log's records, not copies, and is good only as long as the run is.
			if (Spawn->Frame > 0)
			{
				Spawned.push_back(Spawn);
			}
		}
		return Spawned;
	}

	// Drops spawned in the frame at the place.
	FLoggedEvents DropsAt(const FArenaRun& Run, int64_t Frame, double X, double Y, double Z)
	{
		FLoggedEvents At;
		for (const FLoggedEvent* Drop : Drops(Run))
		{
			// The frame must match exactly and each axis within 0.5. All matches are returned, so
			// that a caller can tell a doubled drop from a single one.
			if (Drop->Frame == Frame && Near(Drop->X, X, 0.5) && Near(Drop->Y, Y, 0.5) && Near(Drop->Z, Z, 0.5))
			{
				At.push_back(Drop);
			}
		}
		return At;
	}

	// Null when no sample was taken for exactly that frame, as before the first one, after the
	// last one or while there was no player. CheckDrink relies on this to see that an effect
	// outlasts the play.
	const FPlayerSample* SampleAt(const FArenaRun& Run, int64_t Frame)
	{
		const auto Found = std::find_if(Run.PlayerSamples.begin(), Run.PlayerSamples.end(), [Frame](const FPlayerSample& Sample) { return Sample.Frame == Frame; });
		return Found == Run.PlayerSamples.end() ? nullptr : &*Found;
	}

	// The spans of frames in which the player's PickupState was the state.
	std::vector<std::pair<int32, int32>> SpansOf(const FArenaRun& Run, const std::string& State)
	{
		// Both ends of a span are inclusive. If the state holds in frames 11, 12 and 14 but not in
		// 13, the spans are (11, 12) and (14, 14).
		std::vector<std::pair<int32, int32>> Spans;
		bool bIn = false;
		for (const FPlayerSample& Sample : Run.PlayerSamples)
		{
			// Matched by its ending, so text in front of the state's name does not matter; upper
			// and lower case do.
			const bool bNow = EndsWith(Sample.PickupState, State);
			if (bNow && !bIn)
			{
				// A span opens with its end equal to its start, so an effect of a single frame is
				// complete; the next step moves the end along while the state holds.
				Spans.emplace_back(Sample.Frame, Sample.Frame);
			}
			if (bNow)
			{
				Spans.back().second = Sample.Frame;
			}
			bIn = bNow;
		}
		return Spans;
	}

	// Both bounds are inclusive and may lie outside the play: frames without a sample are left
	// out, and a range with none says so instead of giving an empty excerpt.
	std::string DescribeSamples(const FArenaRun& Run, int32 From, int32 To)
	{
		std::string Text;
		for (const FPlayerSample& Sample : Run.PlayerSamples)
		{
			if (Sample.Frame >= From && Sample.Frame <= To)
			{
				char Line[256];
				std::snprintf(Line, sizeof(Line), "    frame %d: %s, walk speed %.0f, health %.2f, stamina %.2f\n", Sample.Frame, Sample.PickupState.c_str(),
					Sample.MaxWalkSpeed, Sample.Health, Sample.Stamina);
				Text += Line;
			}
		}
		return Text.empty() ? "    (no samples)\n" : Text;
	}

	// Ties one drink to the names it goes by elsewhere: the ending of the player's PickupState,
	// the key in a sample's Counts and the widget in the log. Count must be a key the sampling
	// fills in, since it is looked up with at(), which throws for an unknown one.
	struct FDrink
	{
		const char* Name;
		const char* State;
		const char* Count;
		const char* CountWidget;
	};

	// Finds the frames in which the effect ran, then compares the samples just before, at the
	// start of and just after them, and looks for the overlay's records from the start on.
	void CheckDrink(const FArenaRun& Run, const FDrink& Drink, FVerdict& Verdict)
	{
		const std::vector<std::pair<int32, int32>> Spans = SpansOf(Run, Drink.State);
		// No span means it was never drunk, several that it was drunk again. Either way there is
		// no one effect to measure, so the rest is skipped.
		if (Spans.size() != 1)
		{
			Verdict.Fail(std::string(Drink.Name) + " drunk once: one span of PickupState " + Drink.State,
				std::to_string(Spans.size()) + " spans; the countdown bar:\n" + Run.Log.ExcerptOf("ProgressBar", "CountDownProgressBar"));
			return;
		}
		const auto [Start, End] = Spans[0];
		const FPlayerSample* Before = SampleAt(Run, Start - 1);
		const FPlayerSample* First = SampleAt(Run, Start);
		const FPlayerSample* After = SampleAt(Run, End + 1);
		// Without a sample after the span the effect was still running when the play stopped, and
		// there is no later speed to compare with.
		if (!After)
		{
			Verdict.Fail(std::string(Drink.Name) + "'s effect ends within the play", "it still runs at the end:\n" + DescribeSamples(Run, End - 2, End));
			return;
		}
		// With 1 in stock in frame Start - 1, frame Start must hold 0. An effect that already runs
		// in the first sample has nothing before it, and the stock is not compared.
		if (Before && First && First->Counts.at(Drink.Count) != Before->Counts.at(Drink.Count) - 1)
		{
			Verdict.Fail(std::string(Drink.Name) + " drunk from the stock: " + Drink.Count + " one less as the effect starts",
				std::to_string(Before->Counts.at(Drink.Count)) + " before, " + std::to_string(First->Counts.at(Drink.Count)) + " after");
		}
		if (!Run.Log.FindFirst("TextBlock", Drink.CountWidget, "", Start))
		{
			Verdict.Fail(std::string("the overlay shows the ") + Drink.Name + " count as it is drunk", Run.Log.ExcerptOf("TextBlock", Drink.CountWidget));
		}
		// The search gives the earliest record from Start on, so if that one lies past End, none
		// lies within the effect.
		const FLoggedEvent* Countdown = Run.Log.FindFirst("ProgressBar", "CountDownProgressBar", "", Start);
		if (!Countdown || Countdown->Frame > End)
		{
			Verdict.Fail(std::string("the countdown bar runs during the ") + Drink.Name + " effect (frames " + std::to_string(Start) + " to " + std::to_string(End) + ")",
				Run.Log.ExcerptOf("ProgressBar", "CountDownProgressBar"));
		}
		// Name is a plain char pointer, so it is made a string to compare the text and not the
		// address. The speed in the effect's first frame must be strictly above that of the frame
		// after its last.
		if (std::string(Drink.Name) == "vodka" && First && !(First->MaxWalkSpeed > After->MaxWalkSpeed))
		{
			Verdict.Fail("vodka speeds the player up while it lasts and not after", DescribeSamples(Run, Start - 1, Start) + DescribeSamples(Run, End, End + 1));
		}
	}

	// Each entry is a name, whether it needs the fight, and the check. An entry marked false fails
	// the test whatever bArenaFights says.
	std::vector<FArenaExpectation> MakeOutcome()
	{
		return {
			{"every enemy patrols", false,
				[](const FArenaRun& Run, FVerdict& Verdict) { EachEnemyShows(Run, Verdict, "AI", "Move to Patrol_", "patrols"); }},
			{"every enemy sees the player", true,
				[](const FArenaRun& Run, FVerdict& Verdict) { EachEnemyShows(Run, Verdict, "AI", "See " + Run.Player, "sees the player"); }},
			{"every enemy chases the player", true,
				[](const FArenaRun& Run, FVerdict& Verdict) { EachEnemyShows(Run, Verdict, "AI", "Move to " + Run.Player, "chases the player"); }},
			{"every enemy attacks", true,
				[](const FArenaRun& Run, FVerdict& Verdict) { EachEnemyShows(Run, Verdict, "Montage", "Section AM_EnemyAttack ", "plays its attack sections"); }},
			{"the player kills every enemy, which is destroyed 4 s later", true,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					for (const std::string& Enemy : Run.Enemies)
					{
						// The frame of the death section is what the other evidence is held
						// against: the damage, the enemy's state and the time of its destruction.
						const FLoggedEvent* Death = DeathOf(Run, Enemy);
						if (!Death)
						{
							Verdict.Fail(Enemy + " dies (its death section)", Enemy + "'s montages:\n" + Run.Log.ExcerptOf("Montage", Enemy));
							continue;
						}
						bool bByThePlayer = false;
						for (const FLoggedEvent* Damage : Run.Log.Find("Damage", Enemy))
						{
							for (const std::string& Weapon : Run.PlayerWeaponClasses)
							{
								// The causer is an actor's name and the list holds class names, so
								// "BP_Sword_C_0" is matched by its beginning "BP_Sword_C". One
								// fitting record in the death frame is enough, whatever else
								// struck then.
								bByThePlayer |= Damage->Frame == Death->Frame && StartsWith(CauserOf(*Damage), Weapon);
							}
						}
						if (!bByThePlayer)
						{
							Verdict.Fail(Enemy + " is killed by a weapon of the player's in the frame it dies (" + std::to_string(Death->Frame) + ")",
								Enemy + "'s damage:\n" + Run.Log.ExcerptOf("Damage", Enemy));
						}
						const auto DeadFrame = Run.EnemyDeadFrame.find(Enemy);
						// The state is read from the world after each frame while the death comes
						// from the log, so this holds only if both number the frames alike.
						if (DeadFrame == Run.EnemyDeadFrame.end() || DeadFrame->second != Death->Frame)
						{
							Verdict.Fail(Enemy + "'s EnemyState EES_Dead from the frame it dies (" + std::to_string(Death->Frame) + ")",
								DeadFrame == Run.EnemyDeadFrame.end() ? std::string("never EES_Dead") : "EES_Dead from frame " + std::to_string(DeadFrame->second));
						}
						const FLoggedEvent* Destroyed = Run.Log.FindFirst("Destroy", Enemy, "");
						// A timer can only come due on a frame, so a frame and a half of slack is
						// allowed: at 60 fps that is 0.025 s, from 3.975 to 4.025 s after the
						// death.
						if (!Destroyed || !Near(Destroyed->Time - Death->Time, 4.0, 1.5 / Run.FramesPerSecond))
						{
							Verdict.Fail(Enemy + " destroyed 4 s after it dies (at " + std::to_string(Death->Time) + " s)",
								Destroyed ? Destroyed->Describe() : std::string("no Destroy record"));
						}
						// at() finds each enemy here because the end state is first entered for
						// all of Run.Enemies.
						if (Run.EnemyStateAtEnd.at(Enemy) != "destroyed")
						{
							Verdict.Fail(Enemy + " gone from the world at the end", "it is there, " + Run.EnemyStateAtEnd.at(Enemy));
						}
					}
				}},
			{"every enemy drops a pickup below it as it dies, a heavy target two", true,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					for (const std::string& Enemy : Run.Enemies)
					{
						const FLoggedEvent* Death = DeathOf(Run, Enemy);
						// The earliest damage from the death frame on. It must fall in that very
						// frame, because its position is what the drop places are worked out from.
						const FLoggedEvent* Struck = Death ? Run.Log.FindFirst("Damage", Enemy, "", Death->Frame) : nullptr;
						if (!Struck || Struck->Frame != Death->Frame)
						{
							Verdict.Fail(Enemy + " struck dead", "no death with damage: " + (Death ? Death->Describe() : std::string("no death")));
							continue;
						}
						const bool bHeavy = std::count(Run.HeavyTargets.begin(), Run.HeavyTargets.end(), Enemy) > 0;
						// A heavy target struck at (100, 200, 150) must drop at (150, 200, 40) and
						// (50, 200, 40), another enemy at (100, 200, 40) alone.
						const std::vector<double> Offsets = bHeavy ? std::vector<double>{50.0, -50.0} : std::vector<double>{0.0};
						for (const double Offset : Offsets)
						{
							// Exactly one at each place: none and two both fail.
							if (DropsAt(Run, Death->Frame, Struck->X + Offset, Struck->Y, Struck->Z - 110.0).size() != 1)
							{
								char Where[128];
								std::snprintf(Where, sizeof(Where), " at (%.0f, %.0f, %.0f)", Struck->X + Offset, Struck->Y, Struck->Z - 110.0);
								Verdict.Fail(Enemy + (bHeavy ? " (a heavy target)" : "") + " drops one pickup" + Where + " in frame " + std::to_string(Death->Frame),
									"the pickups spawned in play:\n" + FEventLogChecker::Excerpt(Drops(Run)));
							}
						}
					}
				}},
			{"the breakable drops one pickup, once", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					for (const FLoggedEvent* Breakable : Run.Log.Find("Spawn", "", "BP_Breakable"))
					{
						// Counted over the whole play and not in one frame, so a second drop at
						// the same place later on makes 2 and fails.
						size_t Dropped = 0;
						for (const FLoggedEvent* Drop : Drops(Run))
						{
							Dropped += Near(Drop->X, Breakable->X, 0.5) && Near(Drop->Y, Breakable->Y, 0.5) && Near(Drop->Z, Breakable->Z + 75.0, 0.5) ? 1 : 0;
						}
						if (Dropped != 1)
						{
							Verdict.Fail(Breakable->Name + " drops one pickup 75 above it", std::to_string(Dropped) + " there; the pickups spawned in play:\n"
								+ FEventLogChecker::Excerpt(Drops(Run)));
						}
					}
				}},
			{"every drop is collected and counted on the overlay", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					for (const FLoggedEvent* Drop : Drops(Run))
					{
						// Searched from the drop's own spawn frame on. The type is then cut from
						// the spawn's text by dropping the 10 characters of "BP_Pickup_" and the 2
						// of "_C": "BP_Pickup_Vodka_C" has 17, which leaves the 5 of "Vodka".
						const FLoggedEvent* Collected = Run.Log.FindFirst("Destroy", Drop->Name, "", Drop->Frame);
						// "BP_Pickup_Vodka_C": the overlay's "VodkaCount".
						const std::string Type = Drop->Text.substr(10, Drop->Text.size() - 12);
						// The search starts at the collection, so an earlier showing of the same
						// count cannot stand in for this one; the test below then demands the very
						// same frame.
						const FLoggedEvent* Counted = Collected ? Run.Log.FindFirst("TextBlock", Type + "Count", "", Collected->Frame) : nullptr;
						if (!Collected || !Counted || Counted->Frame != Collected->Frame)
						{
							Verdict.Fail(Drop->Name + " (" + Drop->Describe() + ") collected: destroyed, with the overlay's " + Type + "Count shown in that frame",
								(Collected ? Collected->Describe() : std::string("no Destroy record")) + "\n the overlay's " + Type + "Count:\n"
									+ Run.Log.ExcerptOf("TextBlock", Type + "Count"));
						}
					}
				}},
			{"peanuts are eaten once, healing the player", true,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					std::vector<int32> Eaten;
					// Compares neighbouring samples, so it starts at the second; with fewer than
					// two there is nothing to compare and nothing counts as eaten.
					for (size_t Index = 1; Index < Run.PlayerSamples.size(); ++Index)
					{
						const FPlayerSample& Before = Run.PlayerSamples[Index - 1];
						const FPlayerSample& After = Run.PlayerSamples[Index];
						if (After.Counts.at("PeanutsAmmount") == Before.Counts.at("PeanutsAmmount") - 1)
						{
							Eaten.push_back(After.Frame);
							// Health must really rise between the two samples, so peanuts eaten at
							// full health fail here.
							if (!(After.Health > Before.Health))
							{
								Verdict.Fail("peanuts heal as they are eaten", DescribeSamples(Run, Before.Frame, After.Frame));
							}
						}
					}
					if (Eaten.size() != 1)
					{
						Verdict.Fail("peanuts eaten once (PeanutsAmmount one less, once)", std::to_string(Eaten.size()) + " times; the overlay's count:\n"
							+ Run.Log.ExcerptOf("TextBlock", "PeanutsCount"));
					}
				}},
			{"vodka, beer and rum are drunk once each, their effects starting and ending", true,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					// The states are compared with their case, and EPS_RUM is in capitals where
					// the others are not.
					const FDrink Drinks[] = {{"vodka", "EPS_Vodka", "VodkaAmmount", "VodkaCount"}, {"beer", "EPS_Beer", "BeerAmmount", "BeerCount"},
						{"rum", "EPS_RUM", "RumAmmount", "RumCount"}};
					for (const FDrink& Drink : Drinks)
					{
						CheckDrink(Run, Drink, Verdict);
					}
				}},
			{"the overlay's bars follow the player's health and stamina", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					// Pairs each bar with a pointer to the sample's member it shows, so that one
					// loop serves both.
					const std::pair<const char*, double FPlayerSample::*> Bars[] = {{"HealthProgressBar", &FPlayerSample::Health}, {"StaminaProgressBar", &FPlayerSample::Stamina}};
					for (const auto& [Bar, Value] : Bars)
					{
						const FLoggedEvents Records = Run.Log.Find("ProgressBar", Bar);
						for (size_t Index = 0; Index < Records.size(); ++Index)
						{
							// The last fill of a frame is what the frame ends with.
							if (Index + 1 < Records.size() && Records[Index + 1]->Frame == Records[Index]->Frame)
							{
								continue;
							}
							const FPlayerSample* Sample = SampleAt(Run, Records[Index]->Frame);
							// A fill in a frame without a player sample has nothing to be compared
							// with and is passed over.
							if (!Sample)
							{
								continue;
							}
							const double Max = Value == &FPlayerSample::Health ? Sample->MaxHealth : Sample->MaxStamina;
							// The bar shows a fraction: health 50 of 100 must read 0.5. A maximum
							// of 0 gives no finite fraction and so fails.
							if (!Near(ValueOf(*Records[Index]), Sample->*Value / Max, 1e-4))
							{
								Verdict.Fail(std::string(Bar) + " shows the player's value over its maximum", Records[Index]->Describe() + "\n" + DescribeSamples(Run, Sample->Frame, Sample->Frame));
							}
						}
					}
					// With no records the loop above compares nothing and would pass, so at least
					// one health record is demanded.
					if (Run.Log.Find("ProgressBar", "HealthProgressBar").empty())
					{
						Verdict.Fail("the health bar moves as the player is hit", Run.Log.ExcerptOf("ProgressBar"));
					}
				}},
			{"the overlay's counts follow the player's stock", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					// One word gives both names: "Rum" the widget "RumCount" and the stock
					// "RumAmmount", spelled as the samples' keys are.
					for (const char* Type : {"Peanuts", "Vodka", "Beer", "Rum"})
					{
						const FLoggedEvents Records = Run.Log.Find("TextBlock", std::string(Type) + "Count");
						for (size_t Index = 0; Index < Records.size(); ++Index)
						{
							const FLoggedEvent* Record = Records[Index];
							// As with the bars, only the last text of a frame is compared, since
							// the sample is taken when the frame is over.
							if (Index + 1 < Records.size() && Records[Index + 1]->Frame == Record->Frame)
							{
								continue;
							}
							const FPlayerSample* Sample = SampleAt(Run, Record->Frame);
							if (Sample && static_cast<int>(ValueOf(*Record)) != Sample->Counts.at(std::string(Type) + "Ammount"))
							{
								Verdict.Fail(std::string("the overlay's ") + Type + "Count shows " + Type + "Ammount",
									Record->Describe() + ", while the stock holds " + std::to_string(Sample->Counts.at(std::string(Type) + "Ammount")));
							}
						}
					}
				}},
			{"the player takes hits from the enemies' weapons", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					const FLoggedEvents Hits = Run.Log.Find("Damage", Run.Player);
					// none_of is true for an empty list, so a player who was never hit fails as
					// well.
					if (std::none_of(Hits.begin(), Hits.end(), [](const FLoggedEvent* Damage) { return StartsWith(CauserOf(*Damage), "BP_Cleaver_C_"); }))
					{
						Verdict.Fail("Damage records on " + Run.Player + " from BP_Cleaver_C_N", Run.Log.ExcerptOf("Damage"));
					}
				}},
			{"the player survives", true,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					// Written as a negation so that a NaN health counts as not surviving.
					if (!(Run.PlayerHealthAtEnd > 0.0))
					{
						Verdict.Fail(Run.Player + "'s health above 0 at the end", std::to_string(Run.PlayerHealthAtEnd) + "; the damage it took:\n" + Run.Log.ExcerptOf("Damage", Run.Player));
					}
				}},
		};
	}
}

// Can be called repeatedly: each call adds its text and bHeld stays false, since nothing here sets
// it back. A newline is added only where the excerpt lacks one, and the empty test comes first
// because back() on an empty string is undefined.
void FVerdict::Fail(const std::string& Expected, const std::string& Shown)
{
	bHeld = false;
	Message += "  expected " + Expected + "\n  the log shows:\n" + Shown + (Shown.empty() || Shown.back() != '\n' ? "\n" : "");
}

const std::vector<FArenaExpectation>& ArenaOutcome()
{
	// Built on the first call and kept until the program ends, so the reference stays good for
	// callers.
	static const std::vector<FArenaExpectation> Outcome = MakeOutcome();
	return Outcome;
}

void ExpectAll(const std::vector<FArenaExpectation>& Expectations, const FArenaRun& Run)
{
	for (const FArenaExpectation& Expectation : Expectations)
	{
		// A new verdict for each expectation keeps one's failure and message out of the next.
		FVerdict Verdict;
		Expectation.Check(Run, Verdict);
		const std::string Where = Run.Label + " (" + std::to_string(Run.FramesPerSecond) + " fps, seed " + std::to_string(Run.Seed) + ", log " + Run.LogFilename + ")";
		if (Verdict.bHeld)
		{
			continue;
		}
		// Only reached when the check did not hold. While bArenaFights is false such an
		// expectation is printed and the test goes on; once it is true, it falls through to the
		// failure below.
		if (Expectation.bNeedsFight && !bArenaFights)
		{
			std::printf("[ not yet  ] %s: holds once the level fights; now, in %s:\n%s", Expectation.Name, Where.c_str(), Verdict.Message.c_str());
			continue;
		}
		// ADD_FAILURE does not leave the function, so one run reports all broken expectations
		// together.
		ADD_FAILURE() << Expectation.Name << ", in " << Where << ":\n" << Verdict.Message;
	}
}
