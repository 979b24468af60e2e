#include "UObject/Field.h"
#include "UObject/ScriptStruct.h"
#include "UObject/Package.h"
#include "UObject/Interface.h"

UField::UField() = default;
UScriptStruct::UScriptStruct() = default;
UPackage::UPackage() = default;

void UInterface::__DefaultConstructor(const FObjectInitializer& X)
{
	new (X.GetObj()) UInterface;
}
