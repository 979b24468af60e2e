// Fails when the game module includes a header outside the engine include paths it may use, or names what
// only the stand-in declares.
//   MossgraveSeamCheck --module <dir> --engine-include <dir> --stand-in-only <dir>...
#include "SeamCheck.h"
#include <cstring>
#include <iostream>

int main(int Argc, char** Argv)
{
	FSeamRules Rules;
	for (int Index = 1; Index < Argc; ++Index)
	{
		const bool bHasValue = Index + 1 < Argc;
		if (bHasValue && std::strcmp(Argv[Index], "--module") == 0)
		{
			Rules.ModuleRoot = Argv[++Index];
		}
		else if (bHasValue && std::strcmp(Argv[Index], "--engine-include") == 0)
		{
			Rules.EngineIncludeRoot = Argv[++Index];
		}
		else if (bHasValue && std::strcmp(Argv[Index], "--stand-in-only") == 0)
		{
			Rules.StandInOnlyFolders.push_back(Argv[++Index]);
		}
		else
		{
			std::cerr << "MossgraveSeamCheck: unknown or incomplete argument '" << Argv[Index] << "'\n"
					  << "usage: MossgraveSeamCheck --module <dir> --engine-include <dir> --stand-in-only <dir>...\n";
			return 2;
		}
	}
	if (Rules.ModuleRoot.empty() || Rules.EngineIncludeRoot.empty() || Rules.StandInOnlyFolders.empty())
	{
		std::cerr << "MossgraveSeamCheck: --module, --engine-include and at least one --stand-in-only are required\n";
		return 2;
	}
	const std::vector<FSeamProblem> Problems = CheckModule(Rules);
	for (const FSeamProblem& Problem : Problems)
	{
		std::cerr << Problem.ToString() << "\n";
	}
	if (!Problems.empty())
	{
		std::cerr << Problems.size() << " seam problem(s) in " << Rules.ModuleRoot.string() << "\n";
		return 1;
	}
	std::cout << Rules.ModuleRoot.string() << ": engine headers and names only\n";
	return 0;
}
