#pragma once

#include "CoreMinimal.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/Script.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <new>
