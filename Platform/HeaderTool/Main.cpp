// Reads the reflection markup of a module's headers and writes, for each, the code that describes its
// types to the object system: X.generated.h (what GENERATED_BODY() expands to) and X.gen.cpp.
#include "Driver.h"
#include <iostream>

int main(int Argc, char** Argv)
{
	FToolOptions Options;
	const std::string Problem = ParseToolArguments(std::vector<std::string>(Argv + 1, Argv + Argc), Options);
	if (!Problem.empty())
	{
		std::cerr << "MossgraveHeaderTool: " << Problem << "\n"
				  << "usage: MossgraveHeaderTool --module NAME --package /Script/NAME --api NAME_API --root DIR --output DIR\n"
				  << "       [--manifest FILE]... [--write-manifest FILE] [--stamp FILE] HEADER...\n"
				  << "       MossgraveHeaderTool --manifest-only --write-manifest FILE [--stamp FILE] HEADER...\n";
		return 2;
	}
	return RunHeaderTool(Options, std::cerr);
}
