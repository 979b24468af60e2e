#pragma once

#include "CoreMinimal.h"

// One problem of a content load: the file, the JSON pointer (RFC 6901) of the field it concerns ("" for the
// whole document) and why it was refused.
struct FContentError
{
	FString File;
	FString Pointer;
	FString Reason;

	// "Content/Maps/Arena.json:/actors/2/class: no such class '/Script/Mossgrave.Nope'"
	FString ToString() const { return File + TEXT(":") + Pointer + TEXT(": ") + Reason; }

	bool operator==(const FContentError& Other) const
	{
		return File.Equals(Other.File) && Pointer.Equals(Other.Pointer) && Reason.Equals(Other.Reason);
	}
};
