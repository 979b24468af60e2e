#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonValue.h"

class FContentErrorList;
class UClass;
class UObject;

// The modifiers or triggers of an input action or a key mapping, as content lists them: each entry is the
// class's name without its prefix ("Negate" for UInputModifierNegate, "Pressed" for UInputTriggerPressed)
// or {"type": "Negate", "properties": {"bY": false}}, with properties by reflected name. Each object is made
// inside Outer, so that it goes with the asset if the load fails.
class FInputInstancedObjects
{
public:
	template <class T>
	static void Read(const TArray<FJsonValue>& Values, const FString& Pointer, UObject& Outer, TArray<T*>& OutObjects, FContentErrorList& Errors)
	{
		for (int32 Index = 0; Index < Values.Num(); ++Index)
		{
			if (UObject* Object = ReadOne(Values[Index], Pointer, Index, T::StaticClass(), Outer, Errors))
			{
				OutObjects.Add(static_cast<T*>(Object));
			}
		}
	}

private:
	static UObject* ReadOne(const FJsonValue& Value, const FString& ArrayPointer, int32 Index, UClass* Base, UObject& Outer, FContentErrorList& Errors);
};
