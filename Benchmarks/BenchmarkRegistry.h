#pragma once

// Each family of benchmarks registers itself when called, so that the suite runs in a chosen order:
// today's object array never shrinks and a Blueprint spawn walks all of it, so the families that leave
// the most objects behind run last.
void RegisterEventBenchmarks();
void RegisterSpawnBenchmarks();
void RegisterTickBenchmarks();
void RegisterTimerBenchmarks();
void RegisterCollisionBenchmarks();
void RegisterMovementBenchmarks();
void RegisterEnemyBenchmarks();
void RegisterMemoryBenchmarks();
void RegisterArenaBenchmarks();
// Mounts the project's content at "/Game/" for the arena, before the engine starts; a failure is the arena's to report.
void MountArenaContent(const char* ProjectDir);
