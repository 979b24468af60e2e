#pragma once

#include "Model.h"
#include <string>

struct FModuleInfo
{
	std::string ModuleName;
	std::string PackageName;
	std::string ApiMacro;
};

struct FGeneratedFiles
{
	std::string Header;
	std::string Source;
};

// Checks the specifiers of every reflected declaration; throws FParseError on the first it cannot honour.
void ValidateHeader(const FHeaderDecl& Header);

// The .generated.h and .gen.cpp of one header. IncludePath is how the .gen.cpp includes the header.
FGeneratedFiles WriteGenerated(const FHeaderDecl& Header, const FModuleInfo& Module, const std::string& IncludePath,
	const std::string& FileId);
