#pragma once

#include "Model.h"
#include "ReflectedTypes.h"

// Gives each parameter of the header's reflected functions and delegates the type its parameter block
// stores. A function may take a plain enum (ECollisionChannel) or a namespaced one (ECollisionEnabled::Type)
// as it is, as the engine's functions do, and its parameter block stores it as TEnumAsByte, the form a member
// of that enum must have. Not so an output (a non-const reference), which the checks then reject. Runs after
// every header of the run is known to Types and before the checks.
void ResolveParameterStorage(FHeaderDecl& Header, const FReflectedTypes& Types);
