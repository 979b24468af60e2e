#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "HAL/PlatformMisc.h"
#include "Templates/Function.h"
#include <memory>

using FInitializeStaticallyLinkedModule = TFunction<IModuleInterface*()>;

// Knows the modules linked into the executable and owns their module objects once they are initialised.
class CORE_API FModuleManager
{
public:
	static FModuleManager& Get();

	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);
	// Initialises the statically linked modules still waiting, in the order they registered.
	void LoadModulesForProject();
	IModuleInterface* LoadModule(const FName InModuleName);
	IModuleInterface* GetModule(const FName InModuleName) const;
	bool IsModuleLoaded(const FName InModuleName) const { return GetModule(InModuleName) != nullptr; }
	// Shuts down and deletes every module object, the last initialised first.
	void UnloadModulesAtShutdown();
	TArray<FName> GetStaticallyLinkedModuleNames() const;

private:
	struct FModuleEntry
	{
		FName Name;
		FInitializeStaticallyLinkedModule Initializer;
		std::unique_ptr<IModuleInterface> Module;
		int32 LoadOrder = INDEX_NONE;
	};
	FModuleEntry* Find(const FName InModuleName);
	const FModuleEntry* Find(const FName InModuleName) const;

	TArray<std::shared_ptr<FModuleEntry>> Modules;
	int32 NextLoadOrder = 0;
};

// A static object whose construction registers a statically linked module under its name.
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName),
			FInitializeStaticallyLinkedModule([this] { return InitializeModule(); }));
	}

	IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

// The project's name, a fixed text that the engine reads; defined by the primary game module.
extern TCHAR GInternalProjectName[64];
extern bool GIsGameAgnosticExe;
extern const TCHAR* GForeignEngineDir;

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName);

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The build's primary game module, with the project-level names that go with it in a monolithic build.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	TCHAR GInternalProjectName[64] = TEXT(GameName); \
	bool GIsGameAgnosticExe = false; \
	const TCHAR* GForeignEngineDir = TEXT(UE_ENGINE_DIRECTORY); \
	static struct FTargetNameRegistration##ModuleName \
	{ \
		FTargetNameRegistration##ModuleName() { FPlatformMisc::SetUBTTargetName(TEXT(UE_TARGET_NAME)); } \
	} GTargetNameRegistration##ModuleName; \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)
