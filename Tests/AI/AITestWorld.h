/*
 * Builds small scenes for AI tests from box walls, a floor, walkers and the controllers that
 * possess them. StandZ and AddFloor belong together: the height assumes the floor's top at zero.
 */
#pragma once

#include "AIController.h"
#include "AIWall.h"
#include "AIWalker.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace AITest
{
	// Adding 2 makes StandZ 98, so a capsule of this half-height starts 2 units clear of the
	// floor.
	constexpr double HalfHeight = 96.0;
	// Where a walker's centre is placed over a floor whose top is at z = 0.
	constexpr double StandZ = HalfHeight + 2.0;

	inline AAIWall* AddWall(FTestWorld& World, const FVector& Centre, const FVector& HalfSize)
	{
		AAIWall* Wall = World.Spawn<AAIWall>(AAIWall::StaticClass(), Centre);
		Wall->Box->SetBoxExtent(HalfSize);
		return Wall;
	}

	// A centre at -50 with a half-height of 50 puts the top at z = 0.
	inline AAIWall* AddFloor(FTestWorld& World) { return AddWall(World, FVector(0.0, 0.0, -50.0), FVector(5000.0, 5000.0, 50.0)); }

	template <class T = AAIWalker>
	T* SpawnWalker(FTestWorld& World, const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		T* Walker = World.Spawn<T>(T::StaticClass(), Location, Rotation);
		check(Walker);
		return Walker;
	}

	template <class TController = AAIController>
	TController* Possess(FTestWorld& World, APawn& Pawn)
	{
		TController* Controller = World->SpawnActor<TController>(TController::StaticClass());
		// A failed spawn stops here, so callers need no null test.
		check(Controller);
		Controller->Possess(&Pawn);
		return Controller;
	}
}
