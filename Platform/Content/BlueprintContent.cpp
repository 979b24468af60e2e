/*
 * Builds a Blueprint class from its content file, and makes none when the fields yield no parent
 * class.
 */
#include "BlueprintContent.h"
#include "BlueprintClassFields.h"
#include "ContentAsset.h"
#include "ContentObjectReader.h"
#include "Engine/BlueprintGeneratedClass.h"

void FBlueprintContent::Load(const FContentAsset& Asset)
{
	const FBlueprintClassFields Fields(Asset);
	Asset.Root.RejectUnknownFields();
	if (Fields.GetParent())
	{
		Fields.MakeClass(UBlueprintGeneratedClass::StaticClass());
	}
}
