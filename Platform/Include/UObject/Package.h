#pragma once

#include "UObject/Object.h"

enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	PKG_CompiledIn = 0x00000010u,
	PKG_ContainsMap = 0x00020000u,
};

// The outermost object: a package of compiled-in types ("/Script/Mossgrave") or of content ("/Game/...").
class COREUOBJECT_API UPackage : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UPackage;

	UPackage();
	static UClass* StaticClass();

	uint32 GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(uint32 Flags) { PackageFlags |= Flags; }
	bool HasAnyPackageFlags(uint32 Flags) const { return (PackageFlags & Flags) != 0; }

private:
	uint32 PackageFlags = PKG_None;
};
