#include "Math/UnrealMathUtility.h"

namespace
{
	// The one generator state behind FMath::Rand, constant-initialised so static initialisers can draw too.
	uint32 GRandState = 1;
	uint32 GSRandState = 1;
}

void FMath::RandInit(int32 Seed)
{
	GRandState = static_cast<uint32>(Seed);
}

int32 FMath::Rand()
{
	// The Microsoft C runtime's rand(): the game's tuning was balanced against this exact sequence.
	GRandState = GRandState * 214013u + 2531011u;
	return static_cast<int32>((GRandState >> 16) & 0x7fffu);
}

void FMath::SRandInit(int32 Seed)
{
	GSRandState = static_cast<uint32>(Seed);
}

float FMath::SRand()
{
	GSRandState = GSRandState * 196314165u + 907633515u;
	return static_cast<float>(GSRandState >> 8) / 16777216.0f;
}
