/*
 * Exports delegate properties as text by viewing the raw value as its script delegate type and
 * appending its ToString.
 */
#include "UObject/ScriptDelegates.h"
#include "UObject/UnrealType.h"

void FDelegateProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += static_cast<const FScriptDelegate*>(Value)->ToString();
}

void FMulticastInlineDelegateProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += static_cast<const FMulticastScriptDelegate*>(Value)->ToString();
}
