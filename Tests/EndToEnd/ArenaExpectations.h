#pragma once

#include "ArenaPlay.h"
#include <functional>
#include <string>
#include <vector>

// Whether the demo level's input script fights: the player kills every enemy, collects the drops and uses
// each consumable. Until its fighting content and script are in, the expectations marked bNeedsFight are
// checked and shown, but do not fail; set this to true once the level fights, and they must hold.
constexpr bool bArenaFights = true;

// What an expectation found: held, or what it expected and what the log shows.
struct FVerdict
{
	bool bHeld = true;
	std::string Message;

	void Fail(const std::string& Expected, const std::string& Shown);
};

// One named expectation of the play's outcome or of what holds across it.
struct FArenaExpectation
{
	const char* Name;
	bool bNeedsFight;
	std::function<void(const FArenaRun& Run, FVerdict& Verdict)> Check;
};

// The game's outcome, as the demo play shows it.
const std::vector<FArenaExpectation>& ArenaOutcome();
// What holds in every frame of every play (ArenaInvariants.cpp).
const std::vector<FArenaExpectation>& ArenaInvariants();

// Checks each expectation against the run: a failure for each that does not hold (once the level fights, for
// those that need it), a note for each that needs the fight and does not hold yet.
void ExpectAll(const std::vector<FArenaExpectation>& Expectations, const FArenaRun& Run);
