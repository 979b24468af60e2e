/*
 * Checks that a class finder run inside a constructor turns a content path into a Blueprint class,
 * loading the package when needed. Tests register an in-memory package with a loader, then
 * construct a probe actor whose constructor does the search, and read the class and success flag
 * it stored. Log capture shows how many messages a search gave. The path reaches the probe through
 * a static field, so probes have to be made one at a time.
 */
#include "ContentRegistry.h"
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "FinderFixtures.h"
#include "PlayFixtures.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/Package.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	// Registers a package holding one Blueprint class of Parent, named as the engine names it, and counts loads.
	void RegisterBlueprint(const TCHAR* PackagePath, UClass* Parent, int32* Loads = nullptr)
	{
		// The loader runs at load time, not here. It splits at the last slash, so
		// "/Game/EngineTests/Finder/BP_FoundPawn" gives "BP_FoundPawn" and the class
		// "BP_FoundPawn_C".
		ASSERT_TRUE(FContentRegistry::Get().RegisterPackage(PackagePath, [Parent, Loads](UPackage& Package, FString&) {
			FString Directory;
			FString AssetName;
			Package.GetName().Split(TEXT("/"), &Directory, &AssetName, ESearchCase::IgnoreCase, ESearchDir::FromEnd);
			UBlueprintGeneratedClass::Create(&Package, FName(*(AssetName + TEXT("_C"))), Parent);
			if (Loads)
			{
				++*Loads;
			}
			return true;
		}));
	}

	AFinderProbe* ConstructProbe(const TCHAR* Path)
	{
		// NewObject passes no arguments to the constructor, so the path goes through the static.
		// It is emptied afterwards so that probes constructed later do not search.
		AFinderProbe::PathToFind = Path;
		AFinderProbe* Probe = NewObject<AFinderProbe>();
		AFinderProbe::PathToFind.Empty();
		return Probe;
	}
}

TEST(ClassFinder, FindsTheBlueprintClassAtARegisteredPath)
{
	int32 Loads = 0;
	RegisterBlueprint(TEXT("/Game/EngineTests/Finder/BP_FoundPawn"), AJournalPawn::StaticClass(), &Loads);
	FLogCapture Log;
	AFinderProbe* Probe = ConstructProbe(TEXT("/Game/EngineTests/Finder/BP_FoundPawn"));
	EXPECT_TRUE(Probe->bSucceeded);
	ASSERT_NE(*Probe->FoundClass, nullptr);
	EXPECT_EQ(Probe->FoundClass->GetPathName(), FString(TEXT("/Game/EngineTests/Finder/BP_FoundPawn.BP_FoundPawn_C")));
	EXPECT_TRUE(Probe->FoundClass->IsChildOf(AJournalPawn::StaticClass()));
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 0);

	// The package is in memory now: finding it again loads nothing.
	AFinderProbe* Again = ConstructProbe(TEXT("/Game/EngineTests/Finder/BP_FoundPawn"));
	EXPECT_EQ(*Again->FoundClass, *Probe->FoundClass);
	EXPECT_EQ(Loads, 1);
}

TEST(ClassFinder, AcceptsAFullObjectPathAndAClassWrapper)
{
	RegisterBlueprint(TEXT("/Game/EngineTests/Finder/BP_WrappedPawn"), AJournalPawn::StaticClass());
	AFinderProbe* Full = ConstructProbe(TEXT("/Game/EngineTests/Finder/BP_WrappedPawn.BP_WrappedPawn_C"));
	EXPECT_TRUE(Full->bSucceeded);
	AFinderProbe* Wrapped = ConstructProbe(TEXT("Class'/Game/EngineTests/Finder/BP_WrappedPawn.BP_WrappedPawn_C'"));
	EXPECT_EQ(*Wrapped->FoundClass, *Full->FoundClass);
}

TEST(ClassFinder, LogsOneErrorWhenThereIsNoSuchClass)
{
	FLogCapture Log;
	AFinderProbe* Probe = ConstructProbe(TEXT("/Game/EngineTests/Finder/BP_Missing"));
	EXPECT_FALSE(Probe->bSucceeded);
	EXPECT_EQ(*Probe->FoundClass, nullptr);
	// Fatal on mismatch, because the next line indexes the first entry.
	ASSERT_EQ(Log.GetLines().Num(), 1);
	const FLogCapture::FLine& Line = Log.GetLines()[0];
	EXPECT_EQ(Line.Verbosity, ELogVerbosity::Error);
	EXPECT_EQ(Line.Category, FName(TEXT("LogUObjectGlobals")));
	EXPECT_EQ(Line.Text, FString(TEXT("CDO Constructor (FinderProbe): Failed to find /Game/EngineTests/Finder/BP_Missing.BP_Missing_C")));
}

TEST(ClassFinder, AClassThatIsNotATIsNotFound)
{
	// The package loads and holds the named class, but its parent is AActor, so the finder for
	// APawn must reject it.
	RegisterBlueprint(TEXT("/Game/EngineTests/Finder/BP_NotAPawn"), AActor::StaticClass());
	FLogCapture Log;
	AFinderProbe* Probe = ConstructProbe(TEXT("/Game/EngineTests/Finder/BP_NotAPawn"));
	EXPECT_FALSE(Probe->bSucceeded);
	EXPECT_EQ(*Probe->FoundClass, nullptr);
	EXPECT_EQ(Log.GetLines().Num(), 1);
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 1);
}

TEST(ClassFinderDeathTest, IsForConstructorsOnly)
{
	// The statement runs in a child process, which must die with this text in its error output.
	EXPECT_DEATH({ ConstructorHelpers::FClassFinder<APawn> Finder(TEXT("/Game/EngineTests/Finder/BP_Anything")); }, "outside of constructors");
}
