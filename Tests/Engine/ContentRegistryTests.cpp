/*
 * Covers the registry that maps package paths to loader functions, and the object and class
 * lookups that trigger those loaders. Tests register a path, look up an object by its full name,
 * and count loader runs to tell a fresh load from one answered from memory. Failure cases compare
 * the returned null with the number of log lines. The registry is shared by the whole process, so
 * tests use package paths of their own.
 */
#include "ContentRegistry.h"
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Pawn.h"
#include "UObject/Package.h"
#include "WorldTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	FContentRegistry& Registry()
	{
		return FContentRegistry::Get();
	}

	// Makes a loader that creates one Blueprint class. Parent is a function rather than a class,
	// so it is evaluated only when the package loads and may itself load another package.
	FContentRegistry::FPackageLoader BlueprintLoader(const TCHAR* ClassName, TFunction<UClass*()> Parent, int32* Loads)
	{
		// Copied into an FString that the lambda owns, as the loader runs after this function has
		// returned. Loads stays a raw pointer, so the counter must be alive whenever the loader
		// runs.
		const FString Name(ClassName);
		return [Name, Parent, Loads](UPackage& Package, FString& Error) {
			// Counted before the parent is checked, so failed attempts count too.
			++*Loads;
			UClass* ParentClass = Parent();
			if (!ParentClass)
			{
				Error = TEXT("no parent class");
				return false;
			}
			UBlueprintGeneratedClass::Create(&Package, FName(*Name), ParentClass);
			return true;
		};
	}
}

TEST(ContentRegistry, LoadsARegisteredPackageOnDemandAndOnlyOnce)
{
	int32 Loads = 0;
	const TCHAR* Path = TEXT("/Game/EngineTests/Registry/BP_OnDemand");
	ASSERT_TRUE(Registry().RegisterPackage(Path, BlueprintLoader(TEXT("BP_OnDemand_C"), [] { return APawn::StaticClass(); }, &Loads)));
	EXPECT_TRUE(Registry().IsRegistered(Path));
	EXPECT_FALSE(Registry().IsLoaded(Path));
	// FindObject looks only at objects in memory, so it finds nothing yet and does not trigger the
	// loader.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Game/EngineTests/Registry/BP_OnDemand.BP_OnDemand_C")), nullptr);
	EXPECT_EQ(Loads, 0) << "registering does not load";

	UClass* Class = LoadClass<APawn>(nullptr, TEXT("/Game/EngineTests/Registry/BP_OnDemand.BP_OnDemand_C"));
	ASSERT_NE(Class, nullptr);
	EXPECT_TRUE(Class->IsChildOf(APawn::StaticClass()));
	EXPECT_TRUE(Registry().IsLoaded(Path));
	// Both remaining ways of loading must return the same class object, and the count below stays
	// at 1.
	EXPECT_EQ(LoadObject<UClass>(nullptr, TEXT("/Game/EngineTests/Registry/BP_OnDemand.BP_OnDemand_C")), Class);
	EXPECT_EQ(StaticLoadObject(UClass::StaticClass(), nullptr, TEXT("/Game/EngineTests/Registry/BP_OnDemand.BP_OnDemand_C")), Class);
	EXPECT_EQ(Loads, 1);
}

TEST(ContentRegistry, APathNamingOnlyThePackageMeansTheObjectNamedAsIt)
{
	int32 Loads = 0;
	ASSERT_TRUE(Registry().RegisterPackage(TEXT("/Game/EngineTests/Registry/Shield"), [&Loads](UPackage& Package, FString&) {
		++Loads;
		NewObject<UObject>(&Package, UObject::StaticClass(), FName(TEXT("Shield")));
		return true;
	}));
	// With no object name given, the path is read as "/Game/EngineTests/Registry/Shield.Shield".
	UObject* Shield = LoadObject<UObject>(nullptr, TEXT("/Game/EngineTests/Registry/Shield"));
	ASSERT_NE(Shield, nullptr);
	EXPECT_EQ(Shield->GetPathName(), FString(TEXT("/Game/EngineTests/Registry/Shield.Shield")));
}

TEST(ContentRegistry, AFailedLoadIsLoggedOnceAndNotRetried)
{
	int32 Loads = 0;
	const TCHAR* Path = TEXT("/Game/EngineTests/Registry/BP_Broken");
	// A null parent makes the loader set its error and return false.
	ASSERT_TRUE(Registry().RegisterPackage(Path, BlueprintLoader(TEXT("BP_Broken_C"), [] { return static_cast<UClass*>(nullptr); }, &Loads)));
	FLogCapture Log;
	// LOAD_NoWarn silences the not-found warning but not the loader's failure. The second call
	// neither runs the loader again nor logs, which leaves one run and one line.
	EXPECT_EQ(LoadClass<AActor>(nullptr, TEXT("/Game/EngineTests/Registry/BP_Broken.BP_Broken_C"), nullptr, LOAD_NoWarn), nullptr);
	EXPECT_EQ(LoadClass<AActor>(nullptr, TEXT("/Game/EngineTests/Registry/BP_Broken.BP_Broken_C"), nullptr, LOAD_NoWarn), nullptr);
	EXPECT_EQ(Loads, 1);
	EXPECT_FALSE(Registry().IsLoaded(Path));
	ASSERT_EQ(Log.GetLines().Num(), 1);
	EXPECT_TRUE(Log.GetLines()[0].Text.Contains(TEXT("no parent class")));
}

TEST(ContentRegistry, UnknownObjectsAreNullWithAWarningUnlessAskedNotTo)
{
	FLogCapture Log;
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("/Game/EngineTests/Registry/Nowhere.Nothing")), nullptr);
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 1);
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("/Game/EngineTests/Registry/Nowhere.Nothing"), nullptr, LOAD_NoWarn), nullptr);
	// The count is cumulative, so staying at 1 means the second lookup logged nothing.
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 1);
}

TEST(ContentRegistry, LoadClassRefusesAClassOfAnotherBase)
{
	int32 Loads = 0;
	ASSERT_TRUE(Registry().RegisterPackage(
		TEXT("/Game/EngineTests/Registry/BP_Prop"), BlueprintLoader(TEXT("BP_Prop_C"), [] { return AActor::StaticClass(); }, &Loads)));
	FLogCapture Log;
	// Only the base class check fails here. The package itself loads, so asking for the same class
	// as an AActor succeeds below.
	EXPECT_EQ(LoadClass<APawn>(nullptr, TEXT("/Game/EngineTests/Registry/BP_Prop.BP_Prop_C")), nullptr);
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 1);
	EXPECT_NE(LoadClass<AActor>(nullptr, TEXT("/Game/EngineTests/Registry/BP_Prop.BP_Prop_C")), nullptr);
}

TEST(ContentRegistry, ALoaderMayLoadThePackagesItDependsOn)
{
	int32 ParentLoads = 0;
	int32 ChildLoads = 0;
	ASSERT_TRUE(Registry().RegisterPackage(TEXT("/Game/EngineTests/Registry/BP_Parent"),
		BlueprintLoader(TEXT("BP_Parent_C"), [] { return APawn::StaticClass(); }, &ParentLoads)));
	// The parent is loaded from inside the child's loader, so the two loads nest. Asking for the
	// child alone has to run both loaders once.
	ASSERT_TRUE(Registry().RegisterPackage(TEXT("/Game/EngineTests/Registry/BP_Child"),
		BlueprintLoader(TEXT("BP_Child_C"), [] { return LoadClass<APawn>(nullptr, TEXT("/Game/EngineTests/Registry/BP_Parent.BP_Parent_C")); },
			&ChildLoads)));
	UClass* Child = LoadClass<APawn>(nullptr, TEXT("/Game/EngineTests/Registry/BP_Child.BP_Child_C"));
	ASSERT_NE(Child, nullptr);
	EXPECT_EQ(Child->GetSuperClass()->GetPathName(), FString(TEXT("/Game/EngineTests/Registry/BP_Parent.BP_Parent_C")));
	EXPECT_EQ(ParentLoads, 1);
	EXPECT_EQ(ChildLoads, 1);
}

TEST(ContentRegistry, RefusesBadPathsAndSecondRegistrations)
{
	int32 Loads = 0;
	FLogCapture Log;
	// Three refusals follow, with one error each: a path under /Script, a path that includes an
	// object name, and a path already registered that differs only in case.
	EXPECT_FALSE(Registry().RegisterPackage(TEXT("/Script/Engine"), BlueprintLoader(TEXT("X_C"), [] { return APawn::StaticClass(); }, &Loads)));
	EXPECT_FALSE(Registry().RegisterPackage(TEXT("/Game/EngineTests/Registry/BP_X.BP_X_C"),
		BlueprintLoader(TEXT("X_C"), [] { return APawn::StaticClass(); }, &Loads)));
	ASSERT_TRUE(Registry().RegisterPackage(
		TEXT("/Game/EngineTests/Registry/BP_Twice"), BlueprintLoader(TEXT("BP_Twice_C"), [] { return APawn::StaticClass(); }, &Loads)));
	EXPECT_FALSE(Registry().RegisterPackage(
		TEXT("/game/enginetests/registry/bp_twice"), BlueprintLoader(TEXT("BP_Twice_C"), [] { return APawn::StaticClass(); }, &Loads)));
	EXPECT_EQ(Log.CountAtOrAbove(ELogVerbosity::Error), 3);
}

TEST(ContentRegistry, NativeClassesAreFoundWithoutAnyLoader)
{
	// Paths under /Script name compiled classes, which exist without a registered package.
	EXPECT_EQ(LoadClass<APawn>(nullptr, TEXT("/Script/Engine.Pawn")), APawn::StaticClass());
}
