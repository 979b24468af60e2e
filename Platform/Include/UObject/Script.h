#pragma once

#include "UObject/ObjectMacros.h"

class UObject;
class UFunction;

// One call of a reflected function: the object, the function and its parameter block.
struct FFrame
{
	UObject* Object = nullptr;
	UFunction* Node = nullptr;
	void* Locals = nullptr;

	FFrame(UObject* InObject, UFunction* InNode, void* InLocals)
		: Object(InObject)
		, Node(InNode)
		, Locals(InLocals)
	{
	}
};
