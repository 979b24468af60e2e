#pragma once

#include "Diagnostics.h"
#include "Model.h"
#include "Preprocessor.h"
#include <string>

// Reads the markup of one header: reflected classes, interfaces, structs, enums and dynamic delegates with
// their members. A declaration it cannot read is reported and skipped up to the next one, so that every
// fault of the header is reported in one run.
FHeaderDecl ParseHeader(const std::string& Path, const std::string& Source, FDiagnostics& Diagnostics);
FHeaderDecl ParseHeader(const std::string& Path, const FPreprocessed& Source, FDiagnostics& Diagnostics);
