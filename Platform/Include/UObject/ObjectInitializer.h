#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

// What an object under construction is: its class, name, outer, flags and archetype. The object system
// keeps a stack of them so that constructors (and the subobjects they create) can reach their own.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer() = default;
	FObjectInitializer(UObject* InObj, UClass* InClass, FName InName, UObject* InOuter, EObjectFlags InFlags,
		UObject* InArchetype);

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	FName GetName() const { return Name; }
	UObject* GetOuter() const { return Outer; }
	EObjectFlags GetFlags() const { return Flags; }
	UObject* GetArchetype() const { return Archetype; }
	// The object's slot, taken before its constructor runs, so that the constructor can hand out weak
	// pointers and delegate bindings to it.
	uint32 GetObjectIndex() const { return ObjectIndex; }
	void SetObjectIndex(uint32 InObjectIndex) { ObjectIndex = InObjectIndex; }

	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, bool bTransient = false) const;

	// The initializer of the innermost object being constructed.
	static FObjectInitializer& Get();
	static bool IsConstructing();

	static void Push(FObjectInitializer* Initializer);
	static void Pop();

private:
	UObject* Obj = nullptr;
	UClass* Class = nullptr;
	FName Name;
	UObject* Outer = nullptr;
	EObjectFlags Flags = RF_NoFlags;
	UObject* Archetype = nullptr;
	uint32 ObjectIndex = 0;
};
