/*
 * Keeps the target name in one fixed static buffer, "UnrealGame" until it is set.
 */
#include "HAL/PlatformMisc.h"
#include "Misc/CString.h"

namespace
{
	constexpr int32 TargetNameCapacity = 128;

	TCHAR* TargetNameBuffer()
	{
		static TCHAR Buffer[TargetNameCapacity] = TEXT("UnrealGame");
		return Buffer;
	}
}

void FPlatformMisc::SetUBTTargetName(const TCHAR* InTargetName)
{
	// Longer names are cut to 127 characters plus the terminator. Pointers handed out earlier see
	// the new text.
	FCString::Strncpy(TargetNameBuffer(), InTargetName, TargetNameCapacity);
}

const TCHAR* FPlatformMisc::GetUBTTargetName()
{
	return TargetNameBuffer();
}

const TCHAR* FPlatformMisc::GetUBTTargetNameBuffer(int32& OutCapacity)
{
	OutCapacity = TargetNameCapacity;
	return TargetNameBuffer();
}
