/*
 * Checks the start-up state that linking the game module leaves behind: the global project and
 * target names, the module object that the module manager holds, and the compiled-in script
 * package. The tests just read this state and do not depend on each other's order.
 */
#include "CoreMinimal.h"
#include "HAL/PlatformMisc.h"
#include "Misc/CString.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <gtest/gtest.h>

TEST(ModuleRegistration, ProjectAndTargetNames)
{
	EXPECT_EQ(FCString::Strcmp(GInternalProjectName, TEXT("Mossgrave")), 0);
	EXPECT_EQ(sizeof(GInternalProjectName) / sizeof(TCHAR), 64u);

	int32 Capacity = 0;
	const TCHAR* TargetName = FPlatformMisc::GetUBTTargetNameBuffer(Capacity);
	EXPECT_EQ(Capacity, 128);
	// The name has nine characters, so its null belongs at index 9, where "UnrealGame" has its
	// tenth and last letter. Strcmp stops at that null and cannot see what follows.
	EXPECT_EQ(FCString::Strcmp(TargetName, TEXT("Mossgrave")), 0);
	// Copied with its null: nothing of the longer default "UnrealGame" remains behind it.
	EXPECT_EQ(TargetName[9], TEXT('\0'));

	EXPECT_FALSE(GIsGameAgnosticExe);
	EXPECT_EQ(FCString::Strcmp(GForeignEngineDir, TEXT("../../../../UE_5.1/Engine/")), 0);
}

TEST(ModuleRegistration, GameModuleInitialisedAtStartup)
{
	FModuleManager& Manager = FModuleManager::Get();
	EXPECT_TRUE(Manager.GetStaticallyLinkedModuleNames().Contains(FName(TEXT("Mossgrave"))));
	IModuleInterface* Module = Manager.GetModule(FName(TEXT("Mossgrave")));
	ASSERT_NE(Module, nullptr);
	EXPECT_NE(dynamic_cast<FDefaultGameModuleImpl*>(Module), nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
}

TEST(ModuleRegistration, PackageIsCompiledIn)
{
	UPackage* Package = FindPackage(nullptr, TEXT("/Script/Mossgrave"));
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Package->GetName(), FString(TEXT("/Script/Mossgrave")));
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
}
