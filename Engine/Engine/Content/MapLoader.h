#pragma once

// Maps: a JSON asset of "Type": "Map" listing the world settings and the actors placed in the map.
// Reading gives plain data (FMapData, checked: classes found, names unique, attach parents known);
// building spawns the actors into a world with deferred construction, sets their properties by
// reflection, finishes spawning (before the world initialises its actors, which
// InitializeActorsForPlay does later), then attaches them.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Content/ContentAssetHandler.h"
#include "Content/ContentValue.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "UObject/NameTypes.h"

class UClass;
class UWorld;

// One actor placed in a map.
struct FMapActorData
{
	// Where the entry is in the file's "Actors" (for messages).
	int32 EntryIndex = INDEX_NONE;
	FString ClassPath;
	UClass* Class = nullptr;
	FName Name;
	// World-space placement.
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	FVector Scale = FVector::OneVector;
	// Another actor of the map to attach to (NAME_None: not attached), and where on it.
	FName AttachParent;
	FName AttachComponent;
	FName AttachSocket;
	// Property values of the actor (an object), and of its components by component name (an object of objects).
	FContentValue Properties;
	FContentValue ComponentProperties;
};

struct FMapData
{
	FString MapPath;
	FString Filename;
	// Null class: the world keeps the world settings it has.
	FString WorldSettingsClassPath;
	UClass* WorldSettingsClass = nullptr;
	FContentValue WorldSettingsProperties;
	TArray<FMapActorData> Actors;
	// Problems found while reading; the entries they concern were left out or corrected.
	TArray<FContentLoadError> Errors;
};

class FMapLoader
{
public:
	// "/Game/Maps/MAP_Start" or a short map name ("MAP_Start") known to the asset registry.
	static bool DoesMapExist(const FString& MapPath);
	// The long package name of a map given by either form; empty when there is no such map.
	static FString ResolveMapPath(const FString& MapPath);

	// Parse and validate: false (OutError says why) when the file is missing, not JSON or not a map.
	static bool ReadMap(const FString& MapPath, FMapData& OutMapData, FString& OutError);
	// Build: the world settings, then the actors, into World (its persistent level). False when
	// the world cannot take them; an actor that fails to spawn is reported and skipped.
	static bool BuildMap(UWorld* World, FMapData& MapData, FString& OutError);

	// ReadMap then BuildMap. Problems of single entries are logged (file, entry, property, problem)
	// and do not fail the load.
	static bool LoadMapIntoWorld(UWorld* World, const FString& MapPath, FString& OutError);
};

// "Type": "Map" in the asset registry; a map is not an object to load on its own.
class FMapContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;
};
