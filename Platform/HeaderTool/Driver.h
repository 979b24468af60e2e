#pragma once

#include "Writer.h"
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

struct FToolOptions
{
	FModuleInfo Module;
	std::filesystem::path Root;
	std::filesystem::path Output;
	std::vector<std::filesystem::path> Headers;
	// Manifests of reflected types to know besides the headers' own: the module's and its dependencies'.
	std::vector<std::filesystem::path> Manifests;
	// Where to write the manifest of the headers' types; with bManifestOnly nothing else is written.
	std::filesystem::path WriteManifest;
	bool bManifestOnly = false;
	// Touched after a successful run: the build rule's output, so that unchanged generated files keep their times.
	std::filesystem::path Stamp;
};

// Empty on success, else what is wrong with the command line.
std::string ParseToolArguments(const std::vector<std::string>& Arguments, FToolOptions& Options);

// Lexes, preprocesses, parses and checks every header, reports every problem to Errors as
// "file:line: error: message", and writes the generated files of the headers that have none.
// Returns the process exit code: 0, or 1 when anything was reported.
int RunHeaderTool(const FToolOptions& Options, std::ostream& Errors);
