/*
 * Turns command-line arguments into options and carries out one run of the tool, returning 0 or 1.
 * RunHeaderTool loads the manifests and parses the headers, then takes one of two paths. The
 * manifest-only path writes a manifest of the headers that include their generated header. The
 * full path checks the headers against one shared type table and writes two files for each header
 * without errors, then the manifest and the stamp if nothing failed. Problems are collected along
 * the way and printed in one go.
 */
#include "Driver.h"
#include "Checker.h"
#include "ParameterStorage.h"
#include "Parser.h"
#include "ReflectedTypes.h"
#include <fstream>
#include <sstream>

namespace
{
	bool ReadFile(const std::filesystem::path& Path, std::string& Out)
	{
		// Binary mode keeps line endings as they are, so WriteIfChanged compares byte for byte.
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			return false;
		}
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		Out = Buffer.str();
		return true;
	}

	// Leaves an unchanged file alone, so that what includes it is not rebuilt.
	bool WriteIfChanged(const std::filesystem::path& Path, const std::string& Content)
	{
		// The error is not looked at: if the directory is missing, opening the stream below fails
		// and the result is false.
		std::error_code Error;
		std::filesystem::create_directories(Path.parent_path(), Error);
		std::string Existing;
		if (ReadFile(Path, Existing) && Existing == Content)
		{
			return true;
		}
		std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
		Stream << Content;
		return static_cast<bool>(Stream);
	}

	// Leaves an empty file behind. Unlike WriteIfChanged, it opens the file for writing on every
	// call.
	bool Touch(const std::filesystem::path& Path)
	{
		std::error_code Error;
		std::filesystem::create_directories(Path.parent_path(), Error);
		std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
		return static_cast<bool>(Stream);
	}

	// Makes an identifier from the path: module Game and "UI/My-Hud.h" give FID_Game_UI_My_Hud_h.
	std::string MakeFileId(const std::string& ModuleName, const std::string& RelativePath)
	{
		std::string Id = "FID_" + ModuleName + "_";
		for (char C : RelativePath)
		{
			Id += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
		}
		return Id;
	}
}

// Returns an error text, empty on success. A repeated --manifest adds to the list, while for other
// options with a value the last one wins.
std::string ParseToolArguments(const std::vector<std::string>& Arguments, FToolOptions& Options)
{
	for (size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		const std::string& Arg = Arguments[Index];
		const bool bHasValue = Index + 1 < Arguments.size();
		// Moves Index on to the value, so the loop does not see it again. It needs a next
		// argument, which the bHasValue branch ensures by coming before every option that calls
		// it.
		auto Take = [&]() -> std::string { return Arguments[++Index]; };
		// Tested before the bHasValue branch because it takes no value and may stand last.
		if (Arg == "--manifest-only")
		{
			Options.bManifestOnly = true;
		}
		else if (!Arg.empty() && Arg[0] == '-' && !bHasValue)
		{
			return "unknown or incomplete option '" + Arg + "'";
		}
		else if (Arg == "--module")
		{
			Options.Module.ModuleName = Take();
		}
		else if (Arg == "--package")
		{
			Options.Module.PackageName = Take();
		}
		else if (Arg == "--api")
		{
			Options.Module.ApiMacro = Take();
		}
		else if (Arg == "--root")
		{
			Options.Root = Take();
		}
		else if (Arg == "--output")
		{
			Options.Output = Take();
		}
		else if (Arg == "--manifest")
		{
			Options.Manifests.emplace_back(Take());
		}
		else if (Arg == "--write-manifest")
		{
			Options.WriteManifest = Take();
		}
		else if (Arg == "--stamp")
		{
			Options.Stamp = Take();
		}
		else if (!Arg.empty() && Arg[0] == '-')
		{
			return "unknown option '" + Arg + "'";
		}
		else
		{
			Options.Headers.emplace_back(Arg);
		}
	}
	if (Options.bManifestOnly)
	{
		return Options.WriteManifest.empty() ? "--manifest-only needs --write-manifest" : "";
	}
	if (Options.Module.ModuleName.empty() || Options.Module.PackageName.empty() || Options.Module.ApiMacro.empty() ||
		Options.Root.empty() || Options.Output.empty())
	{
		return "--module, --package, --api, --root and --output are required";
	}
	return "";
}

int RunHeaderTool(const FToolOptions& Options, std::ostream& Errors)
{
	FDiagnostics Diagnostics;
	FReflectedTypes Types;
	Types.AddBuiltIns();
	for (const std::filesystem::path& Manifest : Options.Manifests)
	{
		std::string Problem;
		if (!Types.ReadManifest(Manifest.string(), Problem))
		{
			// Filed under the manifest's own path, so headers can still be generated, but the full
			// run then ends with 1 and writes neither manifest nor stamp.
			Diagnostics.Error(Manifest.string(), 1, Problem);
		}
	}

	std::vector<std::string> Paths;
	std::vector<FHeaderDecl> Headers;
	for (const std::filesystem::path& HeaderPath : Options.Headers)
	{
		Paths.push_back(HeaderPath.string());
		std::string Source;
		if (!ReadFile(HeaderPath, Source))
		{
			Diagnostics.Error(HeaderPath.string(), 1, "cannot read the header");
			// The placeholder keeps Headers in step with Options.Headers, which the generating
			// loop indexes together.
			Headers.emplace_back();
			Headers.back().Path = HeaderPath.string();
			continue;
		}
		Headers.push_back(ParseHeader(HeaderPath.string(), Source, Diagnostics));
	}
	if (Options.bManifestOnly)
	{
		// The reflected headers' own faults are reported by their own runs; this one reports what spans them,
		// and markup in a header that has no run because it does not include its .generated.h.
		FDiagnostics NameProblems;
		std::vector<std::string> ReflectedPaths;
		std::vector<FHeaderDecl> Reflected;
		for (const FHeaderDecl& Header : Headers)
		{
			if (Header.bIncludesGenerated)
			{
				ReflectedPaths.push_back(Header.Path);
				Reflected.push_back(Header);
			}
			else
			{
				for (const FDiagnostic& Item : Diagnostics.GetItems())
				{
					if (Item.Path == Header.Path)
					{
						NameProblems.Error(Item.Path, Item.Line, Item.Message);
					}
				}
			}
		}
		CheckHeaderNames(ReflectedPaths, NameProblems);
		NameProblems.Print(Errors);
		// The order matters: name problems keep the manifest from being written, and the stamp is
		// touched only after the manifest has succeeded.
		if (NameProblems.HasErrors() || !WriteIfChanged(Options.WriteManifest, FReflectedTypes::WriteManifest(Reflected)) ||
			(!Options.Stamp.empty() && !Touch(Options.Stamp)))
		{
			if (!NameProblems.HasErrors())
			{
				Errors << Options.WriteManifest.string() << ":1: error: cannot write the manifest\n";
			}
			return 1;
		}
		return 0;
	}

	CheckHeaderNames(Paths, Diagnostics);
	// All headers are added before the first is checked, so a header may use a type declared in
	// one that comes later in the list.
	for (const FHeaderDecl& Header : Headers)
	{
		Types.AddHeader(Header);
	}
	for (FHeaderDecl& Header : Headers)
	{
		ResolveParameterStorage(Header, Types);
		CheckHeader(Header, Types, Diagnostics);
	}

	std::error_code Error;
	std::filesystem::create_directories(Options.Output, Error);
	for (size_t Index = 0; Index < Headers.size(); ++Index)
	{
		const FHeaderDecl& Header = Headers[Index];
		// Only the faulty header is skipped; files generated for it earlier stay as they are.
		if (Diagnostics.HasErrorsIn(Header.Path))
		{
			continue;
		}
		const std::filesystem::path& HeaderPath = Options.Headers[Index];
		// Forward slashes on every platform, so the same header gets the same file id everywhere.
		const std::string Relative = std::filesystem::relative(HeaderPath, Options.Root).generic_string();
		const FGeneratedFiles Files = WriteGenerated(Header, Options.Module, Relative, MakeFileId(Options.Module.ModuleName, Relative));
		// Output is flat: UI/Hud.h gives Hud.generated.h and Hud.gen.cpp, hence the earlier check
		// for equal file names.
		const std::string Stem = HeaderPath.stem().string();
		if (!WriteIfChanged(Options.Output / (Stem + ".generated.h"), Files.Header) ||
			!WriteIfChanged(Options.Output / (Stem + ".gen.cpp"), Files.Source))
		{
			Diagnostics.Error(Header.Path, 1, "cannot write the generated files to " + Options.Output.string());
		}
	}
	if (!Diagnostics.HasErrors() && !Options.WriteManifest.empty() &&
		!WriteIfChanged(Options.WriteManifest, FReflectedTypes::WriteManifest(Headers)))
	{
		Diagnostics.Error(Options.WriteManifest.string(), 1, "cannot write the manifest");
	}
	// HasErrors is asked again so that a failed manifest write also holds back the stamp.
	if (!Diagnostics.HasErrors() && !Options.Stamp.empty() && !Touch(Options.Stamp))
	{
		Diagnostics.Error(Options.Stamp.string(), 1, "cannot write the stamp");
	}
	Diagnostics.Print(Errors);
	return Diagnostics.HasErrors() ? 1 : 0;
}
