#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "UObject/ObjectPropertyPath.h"
#include "UObject/WeakObjectPtr.h"
#include <memory>

class FContentErrorList;
class FProperty;
class UClass;
class UFunction;
class UObject;

// A Blueprint event's implementation as content writes it: a short list of steps run on the object that
// raised the event. A step calls a Blueprint-callable function with literal arguments, of self or of an
// object that a "target" path of object properties reaches from self; it sets a Blueprint-writable property
// of self, plays a sound or spawns an emitter at self, or sets the world's global time dilation; it may be
// guarded by one comparison with a literal of a property of self or of what a getter returns (a callable
// function without parameters, of self or of a target), as a graph branches on a variable or a pure call.
// Everything is bound when the Blueprint loads, so a bad step is a load error; running fails only where a
// target meets an empty object, and that call is skipped (a guard that meets one fails) with a warning.
class FContentEventGraph
{
public:
	// Null, with the errors, if any step does not bind against Class. Class's default object is the scratch
	// target that set steps are checked against; it is left as it was.
	static std::shared_ptr<const FContentEventGraph> Compile(UClass& Class, const FJsonValue& Steps, const FString& Pointer,
		FContentErrorList& Errors);

	void Run(UObject& Self) const;

private:
	enum class EStepKind : uint8
	{
		Call,
		Set,
		PlaySound,
		SpawnEmitter,
		SetGlobalTimeDilation,
	};
	enum class EComparison : uint8
	{
		Equal,
		NotEqual,
		Less,
		LessOrEqual,
		Greater,
		GreaterOrEqual,
	};
	struct FCondition
	{
		// The property compared: of self, or the getter's return value.
		const FProperty* Property = nullptr;
		const UFunction* Getter = nullptr;
		// What the getter is called on; empty for self.
		FObjectPropertyPath Target;
		EComparison Comparison = EComparison::Equal;
		// The literal as the property's kind reads it: numbers, bools and enum values as numbers.
		double Number = 0.0;
		FString Text;

		bool Holds(UObject& Self) const;
		bool Compares(const void* Value) const;
	};
	struct FStep
	{
		EStepKind Kind = EStepKind::Call;
		FName Name;
		// What a call is made on; empty for self.
		FObjectPropertyPath Target;
		FJsonObject Arguments;
		FJsonValue Value;
		TWeakObjectPtr<UObject> Asset;
		float TimeDilation = 1.f;
		bool bHasCondition = false;
		FCondition Condition;
	};

	static bool CompileStep(UClass& Class, const FJsonObject& Fields, const FString& Pointer, FContentErrorList& Errors, FStep& OutStep);
	static bool CompileCondition(UClass& Class, const FJsonValue& Value, const FString& Pointer, FContentErrorList& Errors,
		FCondition& OutCondition);
	// The return property of a getter for a condition; null, with the error, when the function is none.
	static const FProperty* CompileGetter(UClass& Class, const FString& Name, const FString& Pointer, FContentErrorList& Errors,
		FCondition& OutCondition);
	static bool CompileCall(UClass& Class, const FString& Name, const FJsonObject& Arguments, const FString& Pointer,
		FContentErrorList& Errors);
	static bool CompileSet(UClass& Class, const FString& Name, const FJsonValue& Value, const FString& Pointer, FContentErrorList& Errors);

	void RunStep(UObject& Self, const FStep& Step) const;

	TArray<FStep> Steps;
};
