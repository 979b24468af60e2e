#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/Casts.h"
#include "LocalPlayerSubsystem.generated.h"

class ULocalPlayer;
class ULocalPlayerSubsystem;

// The subsystems of one owner: one instance of every non-abstract subsystem class of a base class,
// made when the owner initialises it. (The engine keeps this type in Subsystems/SubsystemCollection.h.)
class ENGINE_API FSubsystemCollectionBase
{
public:
	explicit FSubsystemCollectionBase(UClass* InBaseType);

	void Initialize(UObject* NewOuter);
	void Deinitialize();
	bool IsInitialized() const { return Outer != nullptr; }

	// Makes the subsystem of this class now, for a subsystem whose Initialize needs another first.
	UObject* InitializeDependency(UClass* SubsystemClass);
	// The subsystem of this class or of a class derived from it.
	UObject* GetSubsystemInternal(UClass* SubsystemClass) const;

private:
	UClass* BaseType;
	UObject* Outer = nullptr;
	TArray<UObject*> Subsystems;
};

// A part of a local player's state that lives as long as the player: one per player and class.
UCLASS(Abstract, Within = LocalPlayer)
class ENGINE_API ULocalPlayerSubsystem : public UObject
{
	GENERATED_BODY()

public:
	ULocalPlayerSubsystem();

	virtual bool ShouldCreateSubsystem(UObject* Outer) const { (void)Outer; return true; }
	virtual void Initialize(FSubsystemCollectionBase& Collection) { (void)Collection; }
	virtual void Deinitialize() {}

	ULocalPlayer* GetLocalPlayer() const;
	template <class T>
	T* GetLocalPlayer() const
	{
		return Cast<T>(GetLocalPlayer());
	}
};
