#pragma once

#include "Delegates/DelegateCombinations.h"
#include "Delegates/DelegateSignature.h"
#include "Delegates/DynamicDelegate.h"
#include "Delegates/IDelegateInstance.h"
#include "Delegates/MulticastDelegate.h"
