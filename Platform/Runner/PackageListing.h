#pragma once

#include "CoreMinimal.h"

// The reflected contents of a package as content sees them: enums with their values; classes with base,
// interfaces, class flags and configuration section; properties with type, specifiers and access;
// functions with flags and parameters. Empty when there is no such package.
FString DescribePackage(const FString& PackageName);
