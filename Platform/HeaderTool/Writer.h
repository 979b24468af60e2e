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

// The .generated.h and .gen.cpp of one checked header. IncludePath is how the .gen.cpp includes the header.
FGeneratedFiles WriteGenerated(const FHeaderDecl& Header, const FModuleInfo& Module, const std::string& IncludePath,
	const std::string& FileId);
