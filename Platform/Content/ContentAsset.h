#pragma once

#include "CoreMinimal.h"

class FContentErrorList;
class FContentObjectReader;
class UPackage;

// What a kind's reader gets of the file it makes an asset from: the package to make it in, the asset's
// name (the file's name), the document's root object (kind and version already read) and the error list.
struct FContentAsset
{
	UPackage& Package;
	FString AssetName;
	FContentObjectReader& Root;
	FContentErrorList& Errors;
};
