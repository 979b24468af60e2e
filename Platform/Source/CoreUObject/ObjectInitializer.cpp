/*
 * Keeps a stack of initializers per thread, through which a constructor finds the data for the
 * object being built. Push and Pop must pair up around each construction; with nested
 * constructions, Get returns the innermost.
 */
#include "UObject/ObjectInitializer.h"
#include "UObject/Object.h"

namespace
{
	TArray<FObjectInitializer*>& InitializerStack()
	{
		// Being thread_local, a construction on one thread is not seen by another.
		thread_local TArray<FObjectInitializer*> Stack;
		return Stack;
	}
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, FName InName, UObject* InOuter,
	EObjectFlags InFlags, UObject* InArchetype)
	: Obj(InObj)
	, Class(InClass)
	, Name(InName)
	, Outer(InOuter)
	, Flags(InFlags)
	, Archetype(InArchetype)
{
}

FObjectInitializer& FObjectInitializer::Get()
{
	checkf(IsConstructing(), TEXT("FObjectInitializer::Get is only valid inside a constructor run by the object system"));
	return *InitializerStack().Last();
}

bool FObjectInitializer::IsConstructing()
{
	return !InitializerStack().IsEmpty();
}

void FObjectInitializer::Push(FObjectInitializer* Initializer)
{
	InitializerStack().Add(Initializer);
}

void FObjectInitializer::Pop()
{
	InitializerStack().Pop();
}
