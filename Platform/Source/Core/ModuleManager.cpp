/*
 * Keeps the statically linked modules and runs them from startup to shutdown. Registration just
 * stores a name and an initializer; LoadModule creates the module on first request, and later
 * requests return the same instance. Load order is recorded so that shutdown can run in reverse.
 */
#include "Modules/ModuleManager.h"
#include <algorithm>

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Instance;
	return Instance;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	auto Entry = std::make_shared<FModuleEntry>();
	Entry->Name = InModuleName;
	Entry->Initializer = InInitializerDelegate;
	Modules.Add(Entry);
}

FModuleManager::FModuleEntry* FModuleManager::Find(const FName InModuleName)
{
	// A linear search in registration order, so the first entry with a given name is the one
	// found.
	for (const std::shared_ptr<FModuleEntry>& Entry : Modules)
	{
		if (Entry->Name == InModuleName)
		{
			return Entry.get();
		}
	}
	return nullptr;
}

const FModuleManager::FModuleEntry* FModuleManager::Find(const FName InModuleName) const
{
	return const_cast<FModuleManager*>(this)->Find(InModuleName);
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	FModuleEntry* Entry = Find(InModuleName);
	if (!Entry)
	{
		return nullptr;
	}
	if (!Entry->Module)
	{
		// The module is stored before StartupModule runs, so a request for it from inside its own
		// startup returns this instance instead of creating a second.
		Entry->Module.reset(Entry->Initializer());
		Entry->LoadOrder = NextLoadOrder++;
		Entry->Module->StartupModule();
	}
	return Entry->Module.get();
}

void FModuleManager::LoadModulesForProject()
{
	// Indexed, with the count read anew each time, so modules registered during a startup are
	// loaded too.
	for (int32 Index = 0; Index < Modules.Num(); ++Index)
	{
		LoadModule(Modules[Index]->Name);
	}
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	const FModuleEntry* Entry = Find(InModuleName);
	return Entry ? Entry->Module.get() : nullptr;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	TArray<FModuleEntry*> Loaded;
	for (const std::shared_ptr<FModuleEntry>& Entry : Modules)
	{
		if (Entry->Module)
		{
			Loaded.Add(Entry.get());
		}
	}
	// The last initialised goes first.
	std::sort(Loaded.begin(), Loaded.end(), [](const FModuleEntry* A, const FModuleEntry* B) { return A->LoadOrder > B->LoadOrder; });
	for (FModuleEntry* Entry : Loaded)
	{
		Entry->Module->PreUnloadCallback();
		Entry->Module->ShutdownModule();
		// Released only after both callbacks, so GetModule still finds it during them. The entry
		// stays registered and could be loaded again.
		Entry->Module.reset();
	}
}

TArray<FName> FModuleManager::GetStaticallyLinkedModuleNames() const
{
	TArray<FName> Names;
	for (const std::shared_ptr<FModuleEntry>& Entry : Modules)
	{
		Names.Add(Entry->Name);
	}
	return Names;
}
