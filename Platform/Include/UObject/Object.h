#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

class UClass;
class UFunction;
class UWorld;
class UPackage;
class FObjectInitializer;
struct FFrame;

COREUOBJECT_API bool UObjectClassImplementsInterface(const UClass* Class, const UClass* InterfaceClass);

// Base of every engine-managed object. Memory belongs to the object system: objects are made by
// NewObject or CreateDefaultSubobject and freed only by garbage collection.
class COREUOBJECT_API UObject
{
public:
	using ThisClass = UObject;

	// Takes class, name, outer and flags from the object initializer under construction.
	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject();

	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X);

	UClass* GetClass() const { return ClassPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	UObject* GetOuter() const { return OuterPrivate; }
	UPackage* GetPackage() const;
	UPackage* GetOutermost() const { return GetPackage(); }
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	FString GetFullName() const;
	// The object's slot: unique among live objects; a later object may take it once this one is collected.
	uint32 GetUniqueID() const { return InternalIndex; }

	template <typename T>
	T* GetTypedOuter() const
	{
		for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			if (Outer->IsA(T::StaticClass()))
			{
				return static_cast<T*>(Outer);
			}
		}
		return nullptr;
	}

	EObjectFlags GetFlags() const { return ObjectFlags; }
	void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
	void ClearFlags(EObjectFlags Flags) { ObjectFlags = ObjectFlags & ~Flags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != RF_NoFlags; }
	bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const { return IsA(T::StaticClass()); }
	bool IsInOuter(const UObject* SomeOuter) const;

	// Garbage: still a valid object until the next collection frees it.
	void MarkAsGarbage() { SetFlags(RF_MirroredGarbage); }
	bool IsValidLowLevel() const;
	bool IsPendingKillOrUnreachable() const { return HasAnyFlags(RF_MirroredGarbage); }

	virtual void PostInitProperties() {}
	virtual void BeginDestroy() { SetFlags(RF_BeginDestroyed); }
	virtual UWorld* GetWorld() const;

	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	// Runs a reflected function with a parameter block laid out as its parameters: the Blueprint
	// implementation where the object's class provides one, else the native body.
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// Address of the native interface, or null when the class does not implement it natively.
	void* GetInterfaceAddress(UClass* InterfaceClass);
	void* GetNativeInterfaceAddress(UClass* InterfaceClass);
	const void* GetNativeInterfaceAddress(UClass* InterfaceClass) const;
	template <typename InterfaceType>
	bool Implements() const;

	template <typename TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false);

	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault,
		bool bIsRequired, bool bIsTransient);

private:
	friend class FObjectInitializer;
	friend class FUObjectArray;
	friend class UClass;
	friend class FIntrinsicObjects;

	EObjectFlags ObjectFlags = RF_NoFlags;
	uint32 InternalIndex = 0;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};

// Not null and not marked as garbage: the engine's test before using an object that may have been destroyed.
inline bool IsValid(const UObject* Test)
{
	return Test && !Test->IsPendingKillOrUnreachable();
}

#include "UObject/ObjectInitializer.h"

template <typename InterfaceType>
bool UObject::Implements() const
{
	return UObjectClassImplementsInterface(GetClass(), InterfaceType::StaticClass());
}

template <typename TReturnType>
TReturnType* UObject::CreateDefaultSubobject(FName SubobjectName, bool bTransient)
{
	UClass* ReturnType = TReturnType::StaticClass();
	return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, bTransient));
}

template <class TReturnType>
TReturnType* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, bool bTransient) const
{
	return InOuter->template CreateDefaultSubobject<TReturnType>(SubobjectName, bTransient);
}
