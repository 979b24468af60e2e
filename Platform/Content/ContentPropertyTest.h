#pragma once

#include "CoreMinimal.h"

class FProperty;
class UClass;
class UObject;

// A test of one reflected property of an actor, by its path from the actor ("EnemyState",
// "Attributes.Health": object properties with a dot between two). Numbers compare as numbers; any other
// value compares by its text, as the property exports it ("True", "EES_Dead").
struct FContentPropertyTest
{
	enum class EComparison : uint8
	{
		Equals,
		NotEquals,
		AtMost,
		AtLeast,
	};

	TArray<FName> Path;
	EComparison Comparison = EComparison::Equals;
	// Whether the value is a number; otherwise Text holds it.
	bool bNumber = false;
	double Number = 0.0;
	FString Text;

	bool IsSet() const { return !Path.IsEmpty(); }
	// Whether the object's property passes; false when the object has no such property (or a null object on
	// the way), as an actor the test cannot see into.
	bool Passes(const UObject& Object) const;

	// The property at the end of Path from Class; null, with why, when a name is unknown or one before the
	// last is not an object property.
	static const FProperty* FindProperty(const UClass* Class, const TArray<FName>& Path, FString* OutReason = nullptr);
};
