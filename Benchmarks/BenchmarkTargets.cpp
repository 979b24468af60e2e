/*
 * Holds the suite's limits as one constant table and hands it out as a pointer and a count. Rows
 * that compare whole frames allow for the larger size: 12.0 between 1,000 and 10,000 lets the cost
 * per actor grow by a fifth. Rows whose work is the same at both sizes, such as 100 moved
 * colliders, or whose counter is already per character, would stay near 1 if the size did not
 * matter, so their limit is 3.0.
 */
#include "BenchmarkTargets.h"

namespace
{
	// Ratios bound how a cost grows with size: linear growth gives the size ratio (4 and 10), so the limits
	// leave a little room for caches and nothing for a cost that grows with what ever existed.
	const FBenchmarkTarget Targets[] = {
		{"spawn(4000) / spawn(1000), native", "Spawn/Native/4000", "Spawn/Native/1000", nullptr, 4.5},
		{"spawn(4000) / spawn(1000), Blueprint", "Spawn/Blueprint/4000", "Spawn/Blueprint/1000", nullptr, 4.5},
		{"frame(10000) / frame(1000)", "Frame/TickingActors/10000", "Frame/TickingActors/1000", nullptr, 12.0},
		{"firing 10,000 due timers in one frame", "Timers/FireDue/10000", nullptr, nullptr, 2.0, "ms"},
		{"destroying 1,000 actors among 10,000 live timers", "Timers/DestroyActorsAmongTimers/10000", nullptr, nullptr, 1.0, "ms"},
		{"int event: wrapper / direct call", "Event/Int/Wrapper", "Event/Int/Direct", nullptr, 3.0},
		{"FString event: wrapper / direct call", "Event/String/Wrapper", "Event/String/Direct", nullptr, 3.0},
		{"moving a collider among 10,000 / among 1,000", "Collision/MoveFew/10000", "Collision/MoveFew/1000", nullptr, 3.0},
		{"box trace among 10,000 / among 1,000", "Collision/BoxTrace/10000", "Collision/BoxTrace/1000", nullptr, 3.0},
		{"walking character, per character at 10,000 / at 1,000", "Movement/WalkingCharacters/10000", "Movement/WalkingCharacters/1000",
			"per character", 3.0},
		{"a frame of 1,000 enemies", "Enemies/Patrolling/1000", nullptr, nullptr, 2.0, "ms"},
		{"enemy frame(10000) / frame(1000)", "Enemies/Patrolling/10000", "Enemies/Patrolling/1000", nullptr, 12.0},
		{"a frame of the fight among 1,000 enemies", "Arena/Fighting/1000", nullptr, nullptr, 2.0, "ms"},
		{"fight frame(10000) / frame(1000)", "Arena/Fighting/10000", "Arena/Fighting/1000", nullptr, 12.0},
		{"resident growth over 10,000 frames of 1,000 spawned and destroyed", "Memory/SpawnDestroyFrames/1000", nullptr,
			"growth at 10,000 frames MB", 50.0, "MB"},
	};
}

const FBenchmarkTarget* BenchmarkTargets(int& OutCount)
{
	// Taken from the array itself, so a row added to or removed from the table changes the count
	// with it; the 15 rows now give 15.
	OutCount = static_cast<int>(sizeof(Targets) / sizeof(Targets[0]));
	return Targets;
}
