/*
 * Converts object and native interface pointers by asking the object's reflected class; the const
 * form and CastChecked build on the main Cast, while ExactCast compares classes itself.
 */
#pragma once

#include "UObject/Class.h"

template <typename T>
concept CNativeInterface = requires { typename T::UClassType; };

// Casts an object to a class or to a native interface; null when it is neither.
template <typename To, typename From>
To* Cast(From* Src)
{
	if (!Src)
	{
		return nullptr;
	}
	UObject* Object = nullptr;
	if constexpr (std::is_base_of_v<UObject, From>)
	{
		Object = const_cast<UObject*>(static_cast<const UObject*>(Src));
	}
	else
	{
		// An interface pointer is no UObject here, so it supplies the object whose class is asked.
		Object = Src->_getUObject();
	}
	if constexpr (CNativeInterface<To> && !std::is_base_of_v<UObject, To>)
	{
		return static_cast<To*>(Object->GetInterfaceAddress(To::UClassType::StaticClass()));
	}
	else
	{
		return Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
}

template <typename To, typename From>
const To* Cast(const From* Src)
{
	return Cast<To>(const_cast<From*>(Src));
}

template <typename To, typename From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	// A null source fails here too, because Cast returns null for it.
	check(Result);
	return Result;
}

template <typename To, typename From>
To* ExactCast(From* Src)
{
	return Src && Src->GetClass() == To::StaticClass() ? static_cast<To*>(Src) : nullptr;
}
