// Reads the reflection markup of a module's headers and writes, for each, the code that describes its
// types to the object system: X.generated.h (what GENERATED_BODY() expands to) and X.gen.cpp.
#include "Parser.h"
#include "Writer.h"
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
	struct FOptions
	{
		FModuleInfo Module;
		std::filesystem::path Root;
		std::filesystem::path Output;
		std::vector<std::filesystem::path> Headers;
	};

	int Usage(const std::string& Problem)
	{
		std::cerr << "MossgraveHeaderTool: " << Problem << "\n"
				  << "usage: MossgraveHeaderTool --module NAME --package /Script/NAME --api NAME_API --root DIR --output DIR HEADER...\n";
		return 2;
	}

	bool ReadFile(const std::filesystem::path& Path, std::string& Out)
	{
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

	// Leaves an unchanged file alone, so that a header edit rebuilds only what it changes.
	bool WriteIfChanged(const std::filesystem::path& Path, const std::string& Content)
	{
		std::string Existing;
		if (ReadFile(Path, Existing) && Existing == Content)
		{
			return true;
		}
		std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
		Stream << Content;
		return static_cast<bool>(Stream);
	}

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

int main(int Argc, char** Argv)
{
	FOptions Options;
	for (int Index = 1; Index < Argc; ++Index)
	{
		const std::string Arg = Argv[Index];
		auto Value = [&](std::string& Out) {
			if (Index + 1 >= Argc)
			{
				return false;
			}
			Out = Argv[++Index];
			return true;
		};
		std::string Text;
		if (Arg == "--module" && Value(Options.Module.ModuleName))
		{
		}
		else if (Arg == "--package" && Value(Options.Module.PackageName))
		{
		}
		else if (Arg == "--api" && Value(Options.Module.ApiMacro))
		{
		}
		else if (Arg == "--root" && Value(Text))
		{
			Options.Root = Text;
		}
		else if (Arg == "--output" && Value(Text))
		{
			Options.Output = Text;
		}
		else if (!Arg.empty() && Arg[0] == '-')
		{
			return Usage("unknown or incomplete option '" + Arg + "'");
		}
		else
		{
			Options.Headers.emplace_back(Arg);
		}
	}
	if (Options.Module.ModuleName.empty() || Options.Module.PackageName.empty() || Options.Module.ApiMacro.empty() ||
		Options.Root.empty() || Options.Output.empty())
	{
		return Usage("--module, --package, --api, --root and --output are required");
	}
	std::error_code Error;
	std::filesystem::create_directories(Options.Output, Error);

	int Failures = 0;
	for (const std::filesystem::path& HeaderPath : Options.Headers)
	{
		std::string Source;
		if (!ReadFile(HeaderPath, Source))
		{
			std::cerr << HeaderPath.string() << ":1: error: cannot read the header\n";
			++Failures;
			continue;
		}
		const std::string Relative = std::filesystem::relative(HeaderPath, Options.Root).generic_string();
		try
		{
			const FHeaderDecl Header = ParseHeader(HeaderPath.string(), Source);
			ValidateHeader(Header);
			const FGeneratedFiles Files = WriteGenerated(Header, Options.Module, Relative, MakeFileId(Options.Module.ModuleName, Relative));
			const std::string Stem = HeaderPath.stem().string();
			if (!WriteIfChanged(Options.Output / (Stem + ".generated.h"), Files.Header) ||
				!WriteIfChanged(Options.Output / (Stem + ".gen.cpp"), Files.Source))
			{
				std::cerr << HeaderPath.string() << ":1: error: cannot write the generated files to " << Options.Output.string() << "\n";
				++Failures;
			}
		}
		catch (const FParseError& Fault)
		{
			std::cerr << HeaderPath.string() << ":" << Fault.Line << ": error: " << Fault.what() << "\n";
			++Failures;
		}
	}
	return Failures == 0 ? 0 : 1;
}
