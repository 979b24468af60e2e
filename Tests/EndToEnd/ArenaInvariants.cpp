#include "ArenaExpectations.h"
#include <map>
#include <set>

namespace
{
	// Each weapon's attack windows, from its box switching on to switching off ("Collision" records of the
	// weapon: "Weapon Box QueryOnly", "Weapon Box NoCollision"), against the strikes it makes ("Damage"
	// records "25.0 from BP_Cleaver_C_0" on the actor struck): at most one strike of an actor in a window, and
	// none while the box is off. A wielder's notify that switches its weapon again while the box is on starts
	// a new window, as it lets the weapon strike what it struck before; the log records only changes of the
	// box, so the notify ("Notify AM_Attack SetWeaponCollisionEnabled(QueryOnly)" on the wielder) tells.
	void CheckAttackWindows(const FArenaRun& Run, FVerdict& Verdict)
	{
		struct FWindow
		{
			bool bOpen = false;
			const FLoggedEvent* Opened = nullptr;
			std::map<std::string, const FLoggedEvent*> Struck;
		};
		std::map<std::string, FWindow> Windows;
		size_t Strikes = 0;
		for (const FLoggedEvent& Event : Run.Log.GetEvents())
		{
			if (Event.Kind == "Montage" && Event.Text.find(" SetWeaponCollisionEnabled(QueryOnly)") != std::string::npos)
			{
				for (auto& [Weapon, Window] : Windows)
				{
					const auto Wielder = Run.Wielders.find(Weapon);
					if (Window.bOpen && Wielder != Run.Wielders.end() && Wielder->second == Event.Name)
					{
						Window.Opened = &Event;
						Window.Struck.clear();
					}
				}
			}
			if (Event.Kind == "Collision" && Event.Text.rfind("Weapon Box ", 0) == 0)
			{
				FWindow& Window = Windows[Event.Name];
				Window.bOpen = Event.Text != "Weapon Box NoCollision";
				Window.Opened = &Event;
				Window.Struck.clear();
			}
			const size_t From = Event.Text.find(" from ");
			if (Event.Kind != "Damage" || From == std::string::npos)
			{
				continue;
			}
			++Strikes;
			const std::string Weapon = Event.Text.substr(From + 6);
			FWindow& Window = Windows[Weapon];
			if (!Window.bOpen)
			{
				Verdict.Fail(Weapon + " strikes only while its box is on", Event.Describe() + "\n  after " + (Window.Opened ? Window.Opened->Describe() : std::string("no switch of its box")));
				continue;
			}
			if (const auto Before = Window.Struck.find(Event.Name); Before != Window.Struck.end())
			{
				Verdict.Fail(Weapon + " strikes " + Event.Name + " once in the window that " + Window.Opened->Describe() + " opened",
					Before->second->Describe() + "\n    " + Event.Describe());
			}
			Window.Struck.emplace(Event.Name, &Event);
		}
		if (Strikes == 0)
		{
			Verdict.Fail("strikes to check", Run.Log.ExcerptOf("Damage"));
		}
	}

	std::vector<FArenaExpectation> MakeInvariants()
	{
		return {
			{"the play runs its input script to the end", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					if (!Run.Summary.ScriptFailures.IsEmpty() || !Run.Summary.ScriptPending.IsEmpty())
					{
						Verdict.Fail("every entry of the script done, none timed out", TCHAR_TO_UTF8(*Run.Summary.ToString()));
					}
				}},
			{"no target is struck twice in one attack window", false, CheckAttackWindows},
			{"no timer comes due for a destroyed actor", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					const FLoggedEvents Noted = Run.Log.Find("Timer");
					if (!Noted.empty())
					{
						Verdict.Fail("no \"Timer\" record", FEventLogChecker::Excerpt(Noted));
					}
				}},
			{"health and stamina stay within [0, max] in every frame", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					if (Run.AttributeFaults.Count > 0)
					{
						Verdict.Fail("every character's Health and Stamina within [0, MaxHealth] and [0, MaxStamina]", Run.AttributeFaults.Describe());
					}
					if (Run.PlayerSamples.size() != static_cast<size_t>(Run.Summary.Frames))
					{
						Verdict.Fail("the player read after each of the " + std::to_string(Run.Summary.Frames) + " frames",
							std::to_string(Run.PlayerSamples.size()) + " reads");
					}
				}},
			{"no destroyed actor is left in an overlap", false,
				[](const FArenaRun& Run, FVerdict& Verdict) {
					if (Run.OverlapFaults.Count > 0)
					{
						Verdict.Fail("every overlap between live components of live actors", Run.OverlapFaults.Describe());
					}
					if (Run.OverlapsLookedAt == 0)
					{
						Verdict.Fail("overlaps to look at (the player stands on pickups, weapons touch their wielders)", "none in any frame");
					}
				}},
		};
	}
}

const std::vector<FArenaExpectation>& ArenaInvariants()
{
	static const std::vector<FArenaExpectation> Invariants = MakeInvariants();
	return Invariants;
}
