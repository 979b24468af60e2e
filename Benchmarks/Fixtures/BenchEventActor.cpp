/*
 * Holds the native bodies: one keeps a running total, the other builds a new string per call.
 */
#include "BenchEventActor.h"

int32 ABenchEventActor::AddScore_Implementation(int32 Points)
{
	Score += Points;
	return Score;
}

FString ABenchEventActor::Describe_Implementation(const FString& Prefix)
{
	return Prefix + TEXT("event actor");
}
