/*
 * Finds a function's return property and owning class, and runs its native function, which must be
 * set before Invoke.
 */
#include "UObject/Function.h"
#include "UObject/Class.h"
#include "UObject/Property.h"

UFunction::UFunction() = default;

FProperty* UFunction::GetReturnProperty() const
{
	for (FProperty* Property : GetOwnProperties())
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

UClass* UFunction::GetOwnerClass() const
{
	// Null when the outer is not a class.
	return dynamic_cast<UClass*>(GetOuter());
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	check(Func);
	Func(Obj, Stack, RESULT_PARAM);
}
