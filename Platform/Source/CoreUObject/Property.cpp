/*
 * Sets up the part common to reflected properties and exports a container's member as text through
 * the virtual ExportTextItem.
 */
#include "UObject/Property.h"

FProperty::FProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
	const FString& InCppType)
	: Name(InName)
	, PropertyFlags(InFlags)
	, Offset(InOffset)
	, Ops(&InOps)
	, CppType(InCppType)
{
}

FString FProperty::ExportText_InContainer(const void* Container) const
{
	FString Out;
	ExportTextItem(Out, ContainerPtrToValuePtr(Container));
	return Out;
}
