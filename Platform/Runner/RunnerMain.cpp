// The headless game: starts the engine with the game module linked in and does what the command line asks.
#include "CoreMinimal.h"
#include "LaunchEngineLoop.h"
#include "PackageListing.h"
#include <iostream>

THIRD_PARTY_INCLUDES_START
#include <CLI/CLI.hpp>
THIRD_PARTY_INCLUDES_END

int main(int Argc, char** Argv)
{
	CLI::App App{"Mossgrave headless runner"};
	std::string PackageName;
	App.add_option("--list-package", PackageName, "Print the reflected contents of a package, e.g. /Script/Mossgrave")->required();
	CLI11_PARSE(App, Argc, Argv);

	GEngineLoop.PreInit(TEXT(""));
	const FString Listing = DescribePackage(FString(PackageName.c_str()));
	GEngineLoop.Exit();
	if (Listing.IsEmpty())
	{
		std::cerr << "mossgrave: --list-package: no package named '" << PackageName << "'\n";
		return 1;
	}
	std::cout << TCHAR_TO_UTF8(*Listing);
	return 0;
}
