#pragma once

// Asset types of content files. Every file names its kind in "Type"; a handler registered for
// that name builds the objects. Other modules add kinds by registering a handler (at start-up),
// without touching the loader:
//   FContentAssetTypeRegistry::Get().RegisterHandler(TEXT("SoundWave"), MakeShared<FSoundWaveContentHandler>());

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <mutex>

class FContentValue;
class UObject;
class UPackage;
class UClass;
class UScriptStruct;

DECLARE_LOG_CATEGORY_EXTERN(LogContent, Log, All);

// One problem found while loading an asset.
struct FContentLoadError
{
	// The asset file ("Content/Weapons/DT_Weapons.json", relative to the project when inside it).
	FString File;
	// Where in the asset: "Rows[2] (Sword).Damage", "Defaults.MaxHealth", "Actors[0] (Door_1)".
	FString Property;
	FString Problem;

	// "File: Property: Problem".
	FString ToString() const;
};

// What a handler builds with: where the asset is, its package, and where its errors go.
class FContentLoadContext
{
public:
	FContentLoadContext(const FString& InPackageName, const FString& InFilename, UPackage* InPackage);

	const FString& GetPackageName() const { return PackageName; }
	// The last part of the package name: the name the main object must have.
	const FString& GetAssetName() const { return AssetName; }
	const FString& GetFilename() const { return Filename; }
	// The file for messages (relative to the project folder when inside it).
	const FString& GetDisplayFilename() const { return DisplayFilename; }
	UPackage* GetPackage() const { return Package; }

	// Records (and logs as an error) a problem with one property or entry; loading goes on.
	void AddError(const FString& PropertyPath, const FString& Problem);
	// Logged as a warning and kept with the errors.
	void AddWarning(const FString& PropertyPath, const FString& Problem);
	const TArray<FContentLoadError>& GetErrors() const { return Errors; }
	int32 NumErrors() const { return Errors.Num(); }

	// The class a content text names: "/Script/Engine.Actor", "Actor", "AActor", or a content
	// class "/Game/Dir/BP_Door.BP_Door_C" (or "/Game/Dir/BP_Door"), loaded when needed. Null with
	// the reason in OutProblem when there is none, or it is not a RequiredBase (when given).
	static UClass* ResolveClass(const FString& ClassText, UClass* RequiredBase, FString& OutProblem);
	// A script struct by "/Script/Game.WeaponRow", "WeaponRow" or "FWeaponRow".
	static UScriptStruct* ResolveStruct(const FString& StructText, FString& OutProblem);

private:
	FString PackageName;
	FString AssetName;
	FString Filename;
	FString DisplayFilename;
	UPackage* Package = nullptr;
	TArray<FContentLoadError> Errors;
};

class IContentAssetHandler
{
public:
	virtual ~IContentAssetHandler() = default;

	// Builds the asset described by Document into Context's package and returns its main object,
	// named Context.GetAssetName(); problems go to Context. Null only when nothing usable could be
	// made (the loader then reports the asset as not loaded).
	virtual UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) = 0;

	// The class path of the main object ("/Script/Engine.DataTable") for the asset registry,
	// read from the document without building it.
	virtual FString GetAssetClassPath(const FContentValue& Document) const = 0;

	// Extra searchable values for the asset registry (e.g. a blueprint's parent class).
	virtual void GetAssetTags(const FContentValue& /*Document*/, TMap<FName, FString>& /*OutTags*/) const {}
};

class FContentAssetTypeRegistry
{
public:
	// The registry, with the engine's own kinds (DataTable, CurveTable, CurveFloat, CurveVector,
	// CurveLinearColor, DataAsset, Blueprint, Map) already in it.
	static FContentAssetTypeRegistry& Get();

	// Adds a handler for a "Type" name, replacing any handler registered for it.
	void RegisterHandler(FName TypeName, TSharedPtr<IContentAssetHandler> Handler);
	void UnregisterHandler(FName TypeName);
	// Null when no handler has that name.
	TSharedPtr<IContentAssetHandler> FindHandler(FName TypeName) const;
	TArray<FName> GetTypeNames() const;

private:
	FContentAssetTypeRegistry();

	mutable std::mutex Mutex;
	TMap<FName, TSharedPtr<IContentAssetHandler>> Handlers;
};
