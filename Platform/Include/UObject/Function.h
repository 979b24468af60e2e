#pragma once

#include "UObject/Struct.h"
#include "Templates/Function.h"

class FProperty;
struct FFrame;

// The body of a function that content provides (a Blueprint implementation): it receives the object
// and the parameter block laid out as the function's parameters.
using FScriptFunctionBody = TFunction<void(UObject* Context, void* Parms)>;

// A reflected function. Its properties are its parameters, laid out in a parameter block of
// GetParmsSize() bytes; a native function runs through its exec thunk, a Blueprint one through its body.
class COREUOBJECT_API UFunction : public UStruct
{
public:
	using Super = UStruct;
	using ThisClass = UFunction;

	UFunction();
	static UClass* StaticClass();

	EFunctionFlags FunctionFlags = FUNC_None;

	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != FUNC_None; }
	bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }

	const FScriptFunctionBody& GetScriptBody() const { return ScriptBody; }
	void SetScriptBody(FScriptFunctionBody InBody) { ScriptBody = MoveTemp(InBody); }
	bool HasScriptBody() const { return static_cast<bool>(ScriptBody); }

	int32 GetParmsSize() const { return GetPropertiesSize(); }
	int32 NumParms() const { return GetOwnProperties().Num(); }
	FProperty* GetReturnProperty() const;
	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(GetSuperStruct()); }
	UClass* GetOwnerClass() const;

	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);

private:
	FNativeFuncPtr Func = nullptr;
	FScriptFunctionBody ScriptBody;
};
