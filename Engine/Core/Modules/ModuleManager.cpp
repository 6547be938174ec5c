/*
 * Keeps two lists: factories registered by name, and module instances in the order they were
 * loaded. Registration only records a factory; LoadModule looks it up, creates the instance,
 * stores it and runs its start-up. Shutting down walks the loaded list from the end, so a module
 * goes before those loaded earlier. The lists have no lock here, so callers must not change them
 * from several threads at once.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

namespace ModuleManagerPrivate
{
FString& ProjectNameStorage()
{
	// A function-local static is built on first use, so a registrant in another source file can
	// set the name before main, whatever the initialisation order.
	static FString Name;
	return Name;
}
}

void FModuleManager::SetProjectName(const TCHAR* ProjectName)
{
	ModuleManagerPrivate::ProjectNameStorage() = ProjectName ? ProjectName : TEXT("");
}

const TCHAR* FModuleManager::GetProjectName()
{
	return *ModuleManagerPrivate::ProjectNameStorage();
}

FModuleManager& FModuleManager::Get()
{
	// Built on first use as well, because static registrants call Get before main.
	static FModuleManager Manager;
	return Manager;
}

// Registrations run before main, in link order; a second registration of a name replaces nothing.
FModuleManager::FRegisteredModule* FModuleManager::AddRegistration(const TCHAR* ModuleName, FInitializeModuleFunction InitializeFunction)
{
	const FName Name(ModuleName);
	// An empty name, a null factory or a taken name gives null, and the first registration stays
	// as it was.
	if (Name.IsNone() || !InitializeFunction || FindRegistered(Name))
	{
		return nullptr;
	}
	FRegisteredModule& Entry = Registered.AddDefaulted_GetRef();
	Entry.Name = Name;
	Entry.Initialize = InitializeFunction;
	// Points into the array, so it holds only until the next registration, which may move the
	// entries. Callers set their flags at once and don't keep it.
	return &Entry;
}

void FModuleManager::RegisterStaticModule(const TCHAR* ModuleName, FInitializeModuleFunction InitializeFunction, bool bIsPrimaryGameModule)
{
	FModuleManager& Manager = Get();
	FRegisteredModule* Entry = Manager.AddRegistration(ModuleName, InitializeFunction);
	// A rejected registration skips this, so a duplicate can't turn an existing module into the
	// primary one. If several primary modules register under different names, the last one's name
	// is kept.
	if (Entry && bIsPrimaryGameModule)
	{
		Entry->bPrimaryGame = true;
		Manager.PrimaryGameModuleName = Entry->Name;
	}
}

void FModuleManager::RegisterOnDemandModule(const TCHAR* ModuleName, FInitializeModuleFunction InitializeFunction)
{
	if (FRegisteredModule* Entry = Get().AddRegistration(ModuleName, InitializeFunction))
	{
		Entry->bOnDemand = true;
	}
}

const FModuleManager::FRegisteredModule* FModuleManager::FindRegistered(FName ModuleName) const
{
	for (const FRegisteredModule& Entry : Registered)
	{
		if (Entry.Name == ModuleName)
		{
			return &Entry;
		}
	}
	return nullptr;
}

int32 FModuleManager::FindLoaded(FName ModuleName) const
{
	for (int32 Index = 0; Index < Loaded.Num(); ++Index)
	{
		if (Loaded[Index].Name == ModuleName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// Creates the module once and runs its start-up.
IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
	const int32 LoadedIndex = FindLoaded(ModuleName);
	if (LoadedIndex != INDEX_NONE)
	{
		return Loaded[LoadedIndex].Module.Get();
	}
	const FRegisteredModule* Entry = FindRegistered(ModuleName);
	if (!Entry)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("No module named '%s' is linked into this program"), *ModuleName.ToString());
		return nullptr;
	}
	IModuleInterface* Module = Entry->Initialize();
	if (!Module)
	{
		UE_LOG(LogModuleManager, Error, TEXT("Module '%s' could not be created"), *ModuleName.ToString());
		return nullptr;
	}
	// Stored before StartupModule runs, so a start-up that asks for its own module finds this
	// instance instead of creating a second. Modules loaded from inside the start-up land after it
	// and are therefore shut down before it.
	FLoadedModule& Slot = Loaded.AddDefaulted_GetRef();
	Slot.Name = ModuleName;
	Slot.Module = TUniquePtr<IModuleInterface>(Module);
	Module->StartupModule();
	// Returns the raw pointer, not Slot.Module: a nested load may have grown the array and left
	// Slot dangling, while the module object itself doesn't move.
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(FName ModuleName)
{
	IModuleInterface* Module = LoadModule(ModuleName);
	checkf(Module, TEXT("Module '%s' is required"), *ModuleName.ToString());
	return *Module;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	const int32 Index = FindLoaded(ModuleName);
	return Index != INDEX_NONE ? Loaded[Index].Module.Get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(FName ModuleName) const
{
	return FindLoaded(ModuleName) != INDEX_NONE;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	return FindRegistered(FName(ModuleName)) != nullptr;
}

bool FModuleManager::UnloadModule(FName ModuleName)
{
	const int32 Index = FindLoaded(ModuleName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Out of the list first: a module's shut-down may ask whether it is still loaded.
	TUniquePtr<IModuleInterface> Module = MoveTemp(Loaded[Index].Module);
	// Removal keeps the order of the rest, which the reverse shutdown relies on. The local pointer
	// keeps the module alive through both callbacks and deletes it on return.
	Loaded.RemoveAt(Index);
	Module->PreUnloadCallback();
	Module->ShutdownModule();
	return true;
}

// Engine modules first (registration order), then the primary game module, as the engine starts a game.
void FModuleManager::StartupModules()
{
	// Iterates over a copy, because a module's start-up may register more modules and reallocate
	// the array. Those newcomers aren't loaded by this call.
	const TArray<FRegisteredModule> Snapshot = Registered;
	for (const FRegisteredModule& Entry : Snapshot)
	{
		if (!Entry.bPrimaryGame && !Entry.bOnDemand)
		{
			// A module already pulled in by an earlier start-up is simply returned, not started
			// twice. The result is ignored, so one that can't be created doesn't stop the rest.
			LoadModule(Entry.Name);
		}
	}
	for (const FRegisteredModule& Entry : Snapshot)
	{
		if (Entry.bPrimaryGame)
		{
			LoadModule(Entry.Name);
		}
	}
}

void FModuleManager::ShutdownModules()
{
	// Looks up the last entry afresh each time, since a shut-down may itself load or unload
	// modules; the loop ends only when the list is empty.
	while (Loaded.Num() > 0)
	{
		UnloadModule(Loaded.Last().Name);
	}
}

void FModuleManager::GetModuleNames(TArray<FName>& OutNames, bool bLoadedOnly) const
{
	OutNames.Reset();
	if (bLoadedOnly)
	{
		for (const FLoadedModule& Entry : Loaded)
		{
			OutNames.Add(Entry.Name);
		}
		return;
	}
	for (const FRegisteredModule& Entry : Registered)
	{
		OutNames.Add(Entry.Name);
	}
}
