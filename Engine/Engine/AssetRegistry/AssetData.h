#pragma once

// FAssetData: what the asset registry knows about one content asset without loading it.

#include "CoreTypes.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/TopLevelAssetPath.h"

class UClass;
class UObject;

struct FAssetData
{
	FAssetData() = default;
	FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPath);

	// "/Game/Weapons/DT_Weapons".
	FName PackageName;
	// "/Game/Weapons".
	FName PackagePath;
	// "DT_Weapons".
	FName AssetName;
	// "/Script/Engine.DataTable".
	FTopLevelAssetPath AssetClassPath;
	// Searchable values the asset's type gives ("ParentClass" of a blueprint, "RowStructure" of a table).
	TMap<FName, FString> TagsAndValues;

	bool IsValid() const { return !PackageName.IsNone() && !AssetName.IsNone(); }
	// "/Game/Weapons/DT_Weapons.DT_Weapons".
	FString GetObjectPathString() const;
	FSoftObjectPath GetSoftObjectPath() const { return FSoftObjectPath(GetObjectPathString()); }
	FString GetFullName() const;

	// The asset, loaded when needed (null when it cannot be).
	UObject* GetAsset() const;
	// Whether the asset is in memory.
	bool IsAssetLoaded() const;
	// The class of the asset when that class is in memory.
	UClass* GetClass() const;

	bool GetTagValue(FName Tag, FString& OutValue) const;
	FString GetTagValueRef(FName Tag) const;

	bool operator==(const FAssetData& Other) const { return PackageName == Other.PackageName && AssetName == Other.AssetName; }
	bool operator!=(const FAssetData& Other) const { return !(*this == Other); }
};
