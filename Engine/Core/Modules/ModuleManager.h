#pragma once

// Keeps the modules linked into the program: each registers a factory at static-initialisation
// time (IMPLEMENT_MODULE and friends), and the engine loop loads them at start-up.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"
#include "Modules/ModuleInterface.h"


class CORE_API FModuleManager
{
public:
	using FInitializeModuleFunction = IModuleInterface* (*)();

	static FModuleManager& Get();

	// Called by the IMPLEMENT_*_MODULE macros before main.
	static void RegisterStaticModule(const TCHAR* ModuleName, FInitializeModuleFunction InitializeFunction, bool bIsPrimaryGameModule);
	// A module start-up leaves alone: it is loaded only when someone asks for it by name (a
	// vendor runtime that a machine may or may not have).
	static void RegisterOnDemandModule(const TCHAR* ModuleName, FInitializeModuleFunction InitializeFunction);

	// Creates the module and runs its StartupModule; a module already loaded is returned as is.
	// Null (and a log line) for a name nobody registered.
	IModuleInterface* LoadModule(FName ModuleName);
	IModuleInterface& LoadModuleChecked(FName ModuleName);
	template<class T>
	T& LoadModuleChecked(FName ModuleName) { return static_cast<T&>(LoadModuleChecked(ModuleName)); }
	IModuleInterface* GetModule(FName ModuleName) const;
	template<class T>
	static T& GetModuleChecked(FName ModuleName);

	bool IsModuleLoaded(FName ModuleName) const;
	// Registered with a factory, loaded or not.
	bool ModuleExists(const TCHAR* ModuleName) const;
	// Runs ShutdownModule and deletes the module; false when it was not loaded.
	bool UnloadModule(FName ModuleName);

	// Loads every registered module not loaded yet, in registration order (the primary game module
	// last); modules registered on demand are left out.
	void StartupModules();
	// Shuts down the loaded modules in reverse load order.
	void ShutdownModules();

	FName GetPrimaryGameModuleName() const { return PrimaryGameModuleName; }

	// The project name the primary game module gave (empty when none did).
	static void SetProjectName(const TCHAR* ProjectName);
	static const TCHAR* GetProjectName();
	void GetModuleNames(TArray<FName>& OutNames, bool bLoadedOnly = false) const;
	int32 GetModuleCount() const { return Registered.Num(); }

private:
	struct FRegisteredModule
	{
		FName Name;
		FInitializeModuleFunction Initialize = nullptr;
		bool bPrimaryGame = false;
		bool bOnDemand = false;
	};
	struct FLoadedModule
	{
		FName Name;
		TUniquePtr<IModuleInterface> Module;
	};

	// A new registration, or null for a bad or taken name.
	FRegisteredModule* AddRegistration(const TCHAR* ModuleName, FInitializeModuleFunction InitializeFunction);
	const FRegisteredModule* FindRegistered(FName ModuleName) const;
	int32 FindLoaded(FName ModuleName) const;

	TArray<FRegisteredModule> Registered;
	TArray<FLoadedModule> Loaded;
	FName PrimaryGameModuleName;
};

template<class T>
T& FModuleManager::GetModuleChecked(FName ModuleName)
{
	return static_cast<T&>(Get().LoadModuleChecked(ModuleName));
}

// Registers ModuleImplClass under ModuleName so FModuleManager can create it.
struct FStaticallyLinkedModuleRegistrant
{
	FStaticallyLinkedModuleRegistrant(const TCHAR* ModuleName, FModuleManager::FInitializeModuleFunction InitializeFunction, bool bIsPrimaryGameModule = false, const TCHAR* ProjectName = nullptr)
	{
		FModuleManager::RegisterStaticModule(ModuleName, InitializeFunction, bIsPrimaryGameModule);
		if (ProjectName)
		{
			FModuleManager::SetProjectName(ProjectName);
		}
	}
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant ModuleRegistrant##ModuleName( \
		TEXT(#ModuleName), []() -> IModuleInterface* { return new ModuleImplClass(); }, false);

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The game's own module; GameName names the project.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	static FStaticallyLinkedModuleRegistrant ModuleRegistrant##ModuleName( \
		TEXT(#ModuleName), []() -> IModuleInterface* { return new ModuleImplClass(); }, true, TEXT(GameName));
