#pragma once

#include "UObject/ReflectionBuilder.h"
#include <deque>
#include <vector>

// The types that compiled-in code has queued, and how to finish each class when they are processed.
class FCompiledInRegistry
{
public:
	static FCompiledInRegistry& Get();

	struct FQueued
	{
		const TCHAR* PackageName;
		std::vector<UECodeGen::FClassFunc> Classes;
		std::vector<UECodeGen::FStructFunc> Structs;
		std::vector<UECodeGen::FEnumFunc> Enums;
		std::vector<UECodeGen::FDelegateSignatureFunc> DelegateSignatures;
	};

	void Queue(FQueued&& Entry) { Pending.push_back(MoveTemp(Entry)); }
	void SetClassBuild(UClass* Class, UECodeGen::FClassBuildFunc Build, bool bInheritConfig);
	void ProcessPending();

private:
	struct FClassBuild
	{
		UClass* Class;
		UECodeGen::FClassBuildFunc Build;
		bool bInheritConfig;
		bool bBuilt;
	};
	void BuildClass(FClassBuild& Entry);
	FClassBuild* FindBuild(UClass* Class);

	std::vector<FQueued> Pending;
	// A deque: building one class can construct others, and references into it must stay valid.
	std::deque<FClassBuild> Builds;
};
