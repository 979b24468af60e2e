#pragma once

#include "CoreMinimal.h"

class FJsonObject;
class FJsonValue;
class UBlueprintGeneratedClass;
class UClass;
struct FContentAsset;

// The fields every kind of Blueprint file has: "parent", "interfaces", "defaults" and "events". A kind that
// adds fields of its own reads them after these and rejects unknown fields before it makes the class.
class FBlueprintClassFields
{
public:
	explicit FBlueprintClassFields(const FContentAsset& InAsset);

	// Null when the parent is missing or cannot be resolved (the error is given already).
	UClass* GetParent() const { return Parent; }
	const FString& GetParentPath() const { return ParentPath; }

	// The class "<Asset>_C" of the parent, made as a GeneratedClassType, with its interfaces, defaults and
	// events. Only with a parent.
	UBlueprintGeneratedClass* MakeClass(UClass* GeneratedClassType) const;

private:
	const FContentAsset& Asset;
	FString ParentPath;
	UClass* Parent = nullptr;
	const TArray<FJsonValue>* Interfaces = nullptr;
	const FJsonObject* Defaults = nullptr;
	const FJsonObject* Events = nullptr;
};
