#pragma once

#include "Delegates/DelegateSignature.h"
#include "Delegates/MulticastDelegate.h"

#define DECLARE_DELEGATE(DelegateName) using DelegateName = TDelegate<void()>
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) using DelegateName = TDelegate<void(Param1Type)>
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) \
	using DelegateName = TDelegate<void(Param1Type, Param2Type)>
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) \
	using DelegateName = TDelegate<void(Param1Type, Param2Type, Param3Type)>

#define DECLARE_DELEGATE_RetVal(ReturnValueType, DelegateName) using DelegateName = TDelegate<ReturnValueType()>
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, Param1Type) \
	using DelegateName = TDelegate<ReturnValueType(Param1Type)>

#define DECLARE_MULTICAST_DELEGATE(DelegateName) using DelegateName = TMulticastDelegate<void()>
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type) \
	using DelegateName = TMulticastDelegate<void(Param1Type)>
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) \
	using DelegateName = TMulticastDelegate<void(Param1Type, Param2Type)>
