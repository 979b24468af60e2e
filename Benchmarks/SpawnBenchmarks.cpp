// Spawning a batch of actors into a fresh world that has begun play, and destroying such a batch: native
// characters and a Blueprint class over them.
#include "BenchCharacter.h"
#include "BenchmarkRegistry.h"
#include "BenchmarkWorld.h"
#include "Components/CapsuleComponent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/Package.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace
{
	// Made once: its defaults differ from the native class's, so that spawning copies them.
	UClass* BlueprintCharacterClass()
	{
		static UClass* const Class = [] {
			UPackage* Package = CreatePackage(TEXT("/Game/Benchmarks/BP_BenchCharacter"));
			UBlueprintGeneratedClass* Made =
				UBlueprintGeneratedClass::Create(Package, FName(TEXT("BP_BenchCharacter_C")), ABenchCharacter::StaticClass());
			ABenchCharacter* Defaults = Made->GetDefaultObject<ABenchCharacter>();
			Defaults->Health = 250.f;
			Defaults->GetCharacterMovement()->MaxWalkSpeed = 450.f;
			Defaults->GetCapsuleComponent()->InitCapsuleSize(40.f, 90.f);
			return Made;
		}();
		return Class;
	}

	UClass* CharacterClass(bool bBlueprint)
	{
		return bBlueprint ? BlueprintCharacterClass() : ABenchCharacter::StaticClass();
	}

	// On a grid, as a level's actors would stand.
	FVector GridLocation(int32 Index)
	{
		return FVector(static_cast<double>(Index % 64) * 200.0, static_cast<double>(Index / 64) * 200.0, 100.0);
	}

	void SpawnBatch(UWorld* World, UClass* Class, int32 Count, TArray<AActor*>* OutActors = nullptr)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			AActor* Actor = World->SpawnActor<ABenchCharacter>(Class, GridLocation(Index), FRotator::ZeroRotator);
			check(Actor);
			if (OutActors)
			{
				OutActors->Add(Actor);
			}
		}
	}

	void SetPerActor(benchmark::State& State, int32 Count)
	{
		State.counters["per actor"] =
			benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}

	void SpawnCharacters(benchmark::State& State, bool bBlueprint)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		UClass* Class = CharacterClass(bBlueprint);
		std::unique_ptr<FBenchmarkWorld> World;
		for (auto _ : State)
		{
			State.PauseTiming();
			World = std::make_unique<FBenchmarkWorld>();
			State.ResumeTiming();
			SpawnBatch(World->Get(), Class, Count);
			State.PauseTiming();
			World.reset();
			State.ResumeTiming();
		}
		SetPerActor(State, Count);
	}

	void DestroyCharacters(benchmark::State& State, bool bBlueprint)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		UClass* Class = CharacterClass(bBlueprint);
		std::unique_ptr<FBenchmarkWorld> World;
		TArray<AActor*> Actors;
		for (auto _ : State)
		{
			State.PauseTiming();
			World = std::make_unique<FBenchmarkWorld>();
			Actors.Reset();
			SpawnBatch(World->Get(), Class, Count, &Actors);
			State.ResumeTiming();
			for (AActor* Actor : Actors)
			{
				Actor->Destroy();
			}
			State.PauseTiming();
			World.reset();
			State.ResumeTiming();
		}
		SetPerActor(State, Count);
	}

	// A fixed count of batches: each one's untimed set-up (a world, and for destroying a spawned batch)
	// costs more than the batch itself; enough of them that one noisy batch does not decide the ratio.
	void BatchSizes(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(10);
	}
}

void RegisterSpawnBenchmarks()
{
	benchmark::RegisterBenchmark("Spawn/Blueprint", SpawnCharacters, true)->Apply(BatchSizes);
	benchmark::RegisterBenchmark("Destroy/Blueprint", DestroyCharacters, true)->Apply(BatchSizes);
	benchmark::RegisterBenchmark("Spawn/Native", SpawnCharacters, false)->Apply(BatchSizes);
	benchmark::RegisterBenchmark("Destroy/Native", DestroyCharacters, false)->Apply(BatchSizes);
}
