#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the game module may include and name: its own headers, the engine include tree less its
// stand-in-only folders, and the header tool's .generated.h files.
struct FSeamRules
{
	std::filesystem::path ModuleRoot;
	std::filesystem::path EngineIncludeRoot;
	// Folders of the engine include tree that only the headless game and the tests may use.
	std::vector<std::filesystem::path> StandInOnlyFolders;
};

// A name that only the stand-in declares, and the header that declares it.
struct FStandInName
{
	std::string Name;
	std::filesystem::path Header;
};

struct FSeamProblem
{
	std::filesystem::path File;
	int Line = 0;
	std::string Reason;

	// "file:line: error: reason", as a compiler reports it.
	std::string ToString() const;
};

// The types, free functions and macros that the stand-in-only headers define (not those they only declare).
std::vector<FStandInName> CollectStandInNames(const FSeamRules& Rules);

// Every problem of every header and source under the module root, in file and line order; a rule that
// names a folder that does not exist is a problem too.
std::vector<FSeamProblem> CheckModule(const FSeamRules& Rules);
