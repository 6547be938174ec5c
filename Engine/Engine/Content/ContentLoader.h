#pragma once

// FContentLoader: finds content assets by path, reads their JSON file, builds them through the
// handler of their "Type" and keeps them: the same path always gives the same object. It is the
// object system's load handler (LoadObject, LoadClass, StaticLoadObject, soft references).
//
// Paths: "/Game/Dir/Asset" (the package: its main object), "/Game/Dir/Asset.Asset" (the main
// object), "/Game/Dir/BP_Door.BP_Door_C" (a blueprint's class), "/Game/Dir/Asset.Asset:Sub".
// Loaded packages are rooted, so garbage collection keeps their objects.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Content/ContentAssetHandler.h"
#include "UObject/NameTypes.h"

#include <mutex>

class FContentValue;
class UClass;
class UObject;
class UPackage;

class FContentLoader
{
public:
	static FContentLoader& Get();

	// Makes this the object system's load handler (done at start-up; calling again is harmless).
	static void Install();

	// The object at ObjectPath, loading its package when needed; null (logged) when the file is
	// missing, unreadable, of an unknown type, or has no such object, or it is not a RequiredClass.
	UObject* LoadAsset(const FString& ObjectPath, UClass* RequiredClass = nullptr);
	template<class T>
	T* LoadAsset(const FString& ObjectPath)
	{
		return static_cast<T*>(LoadAsset(ObjectPath, T::StaticClass()));
	}

	bool IsPackageLoaded(const FString& PackageName) const;
	// The main object of a loaded package; null when it is not loaded.
	UObject* FindLoadedAsset(const FString& PackageName) const;

	// Reads and parses the file of a package; false with the reason when it is missing or not JSON.
	static bool ReadDocument(const FString& PackageName, FContentValue& OutDocument, FString& OutFilename, FString& OutError);

	// The problems found when the package was loaded (empty for a clean load or a package not loaded).
	TArray<FContentLoadError> GetLoadErrors(const FString& PackageName) const;

private:
	FContentLoader() = default;

	struct FLoadedPackage
	{
		UPackage* Package = nullptr;
		UObject* MainObject = nullptr;
		TArray<FContentLoadError> Errors;
	};

	// Loads (or finds) the package and gives its main object; null when it cannot be built.
	UObject* LoadPackage(const FString& PackageName);

	mutable std::recursive_mutex Mutex;
	TMap<FName, FLoadedPackage> LoadedPackages;
	// Packages being built right now (a blueprint loading its parent), to catch cycles.
	TArray<FName> PackagesInProgress;
};
