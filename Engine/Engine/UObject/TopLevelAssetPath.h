#pragma once

// FTopLevelAssetPath: the path of an object directly inside a package, "/Script/Engine.Actor" or
// "/Game/Dir/Asset.Asset", kept as package name plus asset name.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"
#include "UObject/NameTypes.h"

class UObject;

struct FTopLevelAssetPath
{
	FTopLevelAssetPath() = default;
	FTopLevelAssetPath(FName InPackageName, FName InAssetName)
		: PackageName(InPackageName)
		, AssetName(InAssetName)
	{
	}
	// "/Package/Path.AssetName"; anything else makes a null path.
	FTopLevelAssetPath(const FString& Path) { TrySetPath(Path); }
	FTopLevelAssetPath(const TCHAR* Path) { TrySetPath(FString(Path)); }
	// The path of an object directly inside its package (null for anything else).
	FTopLevelAssetPath(const UObject* Object);

	bool TrySetPath(const FString& Path);
	void Reset()
	{
		PackageName = NAME_None;
		AssetName = NAME_None;
	}

	FName GetPackageName() const { return PackageName; }
	FName GetAssetName() const { return AssetName; }
	bool IsValid() const { return !PackageName.IsNone() && !AssetName.IsNone(); }
	bool IsNull() const { return !IsValid(); }
	// "/Package/Path.AssetName", "" when null.
	FString ToString() const;

	bool operator==(const FTopLevelAssetPath& Other) const { return PackageName == Other.PackageName && AssetName == Other.AssetName; }
	bool operator!=(const FTopLevelAssetPath& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const FTopLevelAssetPath& Path) { return HashCombineFast(GetTypeHash(Path.PackageName), GetTypeHash(Path.AssetName)); }

private:
	FName PackageName;
	FName AssetName;
};
