#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "BlueprintGeneratedClass.generated.h"

class UPackage;

// A class that content defines: it derives from a native class (or another such class) without native
// code of its own. It has its own property defaults on its default object, its own bodies for the
// Blueprint events it overrides, and interfaces that only it implements (with no native interface).
UCLASS()
class ENGINE_API UBlueprintGeneratedClass : public UClass
{
	GENERATED_BODY()

public:
	UBlueprintGeneratedClass();

	// GeneratedClassType: this class or a kind of it that some content adds to (a widget class's layout).
	static UBlueprintGeneratedClass* Create(UPackage* Package, FName Name, UClass* ParentClass,
		UClass* GeneratedClassType = UBlueprintGeneratedClass::StaticClass());

	void AddBlueprintInterface(UClass* InterfaceClass);
	// Gives an inherited Blueprint event a body of this class; null when the parent has no such event.
	UFunction* OverrideEvent(FName EventName, FScriptFunctionBody Body);
};
