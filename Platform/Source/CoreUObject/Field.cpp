/*
 * Out-of-line default constructors for the field, script struct and package types.
 */
#include "UObject/Field.h"
#include "UObject/ScriptStruct.h"
#include "UObject/Package.h"

UField::UField() = default;
UScriptStruct::UScriptStruct() = default;
UPackage::UPackage() = default;
