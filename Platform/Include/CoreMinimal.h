#pragma once

#include "CoreTypes.h"
#include "HAL/Platform.h"

#include "Misc/AssertionMacros.h"
#include "Misc/Char.h"
#include "Misc/CString.h"
#include "Misc/EnumClassFlags.h"

#include "Templates/Function.h"
#include "Templates/IsValidVariadicFunctionArg.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

#include "Delegates/Delegate.h"

#include "Math/Axis.h"
#include "Math/BoxSphereBounds.h"
#include "Math/Color.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include "Logging/LogCategory.h"
#include "Logging/LogMacros.h"
#include "Logging/LogVerbosity.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"
