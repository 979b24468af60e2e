#pragma once

#include "Diagnostics.h"
#include "Model.h"
#include "ReflectedTypes.h"
#include <string>
#include <vector>

// Everything the reflection cannot honour, found before the C++ compiler sees the generated code: unknown
// specifiers, member, parameter and return types the property kinds cannot hold, events that cannot be
// raised. Each problem is reported at its line and the check goes on.
void CheckHeader(const FHeaderDecl& Header, const FReflectedTypes& Types, FDiagnostics& Diagnostics);

// Headers of one module with the same file name would write the same generated files.
void CheckHeaderNames(const std::vector<std::string>& Paths, FDiagnostics& Diagnostics);

// Why a member of this C++ type cannot be reflected; empty when it can.
std::string WhyNotReflectable(const std::string& Type, const FReflectedTypes& Types);
