#pragma once

#include "UObject/Object.h"

// Reflected side of every interface; the native side is the matching I-class.
class COREUOBJECT_API UInterface : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UInterface;

	UInterface() = default;
	static UClass* StaticClass();
};

class COREUOBJECT_API IInterface
{
protected:
	virtual ~IInterface() = default;

public:
	typedef UInterface UClassType;
};
