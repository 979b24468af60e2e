#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "Templates/SubclassOf.h"

// Iterates a world's actors of a class in spawn order, skipping those being destroyed. Actors
// spawned while iterating are not visited.
template <class T>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld, TSubclassOf<T> InClass = T::StaticClass())
		: Actors(InWorld ? InWorld->GetActors() : TArray<AActor*>())
		, Class(InClass.Get())
	{
		Advance();
	}

	explicit operator bool() const { return Index < Actors.Num(); }
	TActorIterator& operator++()
	{
		Advance();
		return *this;
	}
	T* operator*() const { return static_cast<T*>(Actors[Index]); }
	T* operator->() const { return **this; }

private:
	void Advance()
	{
		for (++Index; Index < Actors.Num(); ++Index)
		{
			AActor* Actor = Actors[Index];
			if (Class && Actor && Actor->IsA(Class) && !Actor->IsActorBeingDestroyed() && !Actor->IsPendingKillOrUnreachable())
			{
				return;
			}
		}
	}

	TArray<AActor*> Actors;
	UClass* Class;
	int32 Index = -1;
};
