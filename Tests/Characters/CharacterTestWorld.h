#pragma once

#include "CorePrinters.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

// Arrays print their elements, so that failures show what was recorded.
template <typename T>
void PrintTo(const TArray<T>& Array, std::ostream* Stream)
{
	*Stream << "{";
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		*Stream << (Index ? ", " : "") << ::testing::PrintToString(Array[Index]);
	}
	*Stream << "}";
}

// A game world that has begun play without a game mode, advanced in fixed frames of 1/60 s. Assets made
// with MakeAsset live in the world, so they go with it.
class FCharacterWorldTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TestWorld.BeginPlay();
		World = TestWorld.Get();
	}

	template <class T>
	T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		T* Actor = TestWorld.Spawn<T>(T::StaticClass(), Location, Rotation);
		check(Actor);
		return Actor;
	}

	template <class T>
	T* MakeAsset(const TCHAR* Name)
	{
		return NewObject<T>(World, T::StaticClass(), FName(Name));
	}

	void StepFrames(int32 Frames) { TestWorld.Step(Frames); }

	// The texts of the world's records of a category, in order.
	TArray<FString> RecordTexts(const TCHAR* Category) const
	{
		TArray<FString> Texts;
		for (const FGameEventRecord& Record : TestWorld.GetEvents().GetRecordsOfCategory(FName(Category)))
		{
			Texts.Add(Record.Text);
		}
		return Texts;
	}

	FTestWorld TestWorld;
	UWorld* World = nullptr;
};
