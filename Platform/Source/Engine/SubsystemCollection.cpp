/*
 * Creates one subsystem for each concrete class under BaseType that agrees to be created, and owns
 * the list until Deinitialize. A subsystem can ask for another during its own Initialize through
 * InitializeDependency.
 */
#include "Subsystems/LocalPlayerSubsystem.h"
#include "UObject/UObjectIterator.h"

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType)
	: BaseType(InBaseType)
{
}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	check(NewOuter && !Outer);
	Outer = NewOuter;
	// Classes are gathered first, since creating subsystems adds objects while the iterator would
	// be walking them.
	TArray<UClass*> Classes;
	for (TObjectIterator<UClass> It; It; ++It)
	{
		if (It->IsChildOf(BaseType) && !It->HasAnyFlags(RF_MirroredGarbage))
		{
			Classes.Add(*It);
		}
	}
	for (UClass* Class : Classes)
	{
		InitializeDependency(Class);
	}
}

UObject* FSubsystemCollectionBase::InitializeDependency(UClass* SubsystemClass)
{
	check(Outer && SubsystemClass && SubsystemClass->IsChildOf(BaseType));
	for (UObject* Existing : Subsystems)
	{
		if (Existing->GetClass() == SubsystemClass)
		{
			return Existing;
		}
	}
	if (SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	ULocalPlayerSubsystem* Default = static_cast<ULocalPlayerSubsystem*>(SubsystemClass->GetDefaultObject());
	if (!Default->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}
	ULocalPlayerSubsystem* Subsystem = NewObject<ULocalPlayerSubsystem>(Outer, SubsystemClass);
	// Listed before Initialize, so two subsystems that depend on each other find the existing
	// entry instead of recursing.
	Subsystems.Add(Subsystem);
	Subsystem->Initialize(*this);
	return Subsystem;
}

UObject* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
	for (UObject* Subsystem : Subsystems)
	{
		// Accepts derived classes and returns the first added, whereas InitializeDependency
		// compares the exact class.
		if (Subsystem->IsA(SubsystemClass))
		{
			return Subsystem;
		}
	}
	return nullptr;
}

void FSubsystemCollectionBase::Deinitialize()
{
	if (!Outer)
	{
		return;
	}
	// Runs in reverse order of addition.
	for (int32 Index = Subsystems.Num() - 1; Index >= 0; --Index)
	{
		static_cast<ULocalPlayerSubsystem*>(Subsystems[Index])->Deinitialize();
	}
	Subsystems.Empty();
	Outer = nullptr;
}
