#pragma once

#include "CoreMinimal.h"

// JSON pointers (RFC 6901) to the fields of a content file, for its error messages.
struct FJsonPointer
{
	// "/defaults" + "Attributes" -> "/defaults/Attributes"; "~" and "/" in the key are escaped.
	static FString Append(const FString& Pointer, const FString& Key);
	static FString Append(const FString& Pointer, int32 Index);
	// A property import's path ("Attributes.MaxHealth", "WeaponClass[1]") under Pointer.
	static FString FromPropertyPath(const FString& Pointer, const FString& PropertyPath);
};
