#pragma once

#include "UObject/Struct.h"

struct FPropertyValueOps;

// A reflected plain struct (FVector, FHitResult, ...): its fields and how to construct and copy a value.
class COREUOBJECT_API UScriptStruct : public UStruct
{
public:
	using Super = UStruct;
	using ThisClass = UScriptStruct;

	UScriptStruct();
	static UClass* StaticClass();

	const FPropertyValueOps* GetCppStructOps() const { return CppStructOps; }
	void SetCppStructOps(const FPropertyValueOps* InOps) { CppStructOps = InOps; }
	FString GetStructCPPName() const { return TEXT("F") + GetName(); }

private:
	const FPropertyValueOps* CppStructOps = nullptr;
};
