#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FProperty;

// Where content writes a property from.
enum class EPropertyWriteContext : uint8
{
	// A Blueprint class's defaults: EditAnywhere or EditDefaultsOnly.
	ClassDefaults,
	// A placed actor's instance properties: EditAnywhere or EditInstanceOnly.
	PlacedInstance,
	// A step of an event graph: BlueprintReadWrite.
	EventGraph,
};

// "class defaults", "placed instances", "event graphs".
COREUOBJECT_API const TCHAR* LexToString(EPropertyWriteContext Context);

// One specifier as its property flags read, and where it lets content write the property or only reach
// through it (a VisibleAnywhere component pointer: its own properties are written, the pointer is not).
struct FPropertySpecifierRule
{
	const TCHAR* Specifier;
	EPropertyFlags Flags;
	uint8 WritableIn;
	uint8 VisibleIn;

	bool IsWritableIn(EPropertyWriteContext Context) const { return (WritableIn & (1u << static_cast<uint8>(Context))) != 0; }
	bool IsVisibleIn(EPropertyWriteContext Context) const { return (VisibleIn & (1u << static_cast<uint8>(Context))) != 0; }
};

// The one table of what content may write: the package listing names specifiers from it and the import
// checks writes against it. Null when the flags form no specifier of that family.
COREUOBJECT_API const FPropertySpecifierRule* FindEditSpecifierRule(const FProperty& Property);
COREUOBJECT_API const FPropertySpecifierRule* FindBlueprintSpecifierRule(const FProperty& Property);

// Whether content may set the property's value from the context; if not, why ("not writable from class
// defaults: VisibleAnywhere").
COREUOBJECT_API bool CanWrite(const FProperty& Property, EPropertyWriteContext Context, FString* OutReason = nullptr);
// Whether content may write into the object the property points at (a default subobject) from the context.
COREUOBJECT_API bool CanWriteThrough(const FProperty& Property, EPropertyWriteContext Context, FString* OutReason = nullptr);
