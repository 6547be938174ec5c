#pragma once

// IAssetRegistry: the content assets of every mounted folder, listed without loading them.
// The first query scans the mount points; SearchAllAssets or ScanPathsSynchronous rescan.

#include "CoreTypes.h"
#include "AssetRegistry/AssetData.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/TopLevelAssetPath.h"

class IAssetRegistry
{
public:
	virtual ~IAssetRegistry() = default;

	static IAssetRegistry* Get();
	static IAssetRegistry& GetChecked();

	// Assets whose main object is of the class; with bSearchSubClasses also of its child classes
	// (those in memory: native classes and loaded content classes).
	virtual bool GetAssetsByClass(FTopLevelAssetPath ClassPathName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses = false) const = 0;
	// Class given by short name ("DataTable") or path.
	virtual bool GetAssetsByClass(FName ClassName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses = false) const = 0;
	// Assets in the folder ("/Game/Weapons"), and in its sub-folders with bRecursive.
	virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive = false, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	virtual bool GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	// An invalid FAssetData when there is no such asset.
	virtual FAssetData GetAssetByObjectPath(const FSoftObjectPath& ObjectPath, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	virtual bool GetAllAssets(TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	// The classes ClassNames name and every class below them, native classes and content classes
	// alike (a content class counts whether it is loaded or not); a class in ExcludedClassNames
	// and everything below it are left out.
	virtual void GetDerivedClassNames(const TArray<FTopLevelAssetPath>& ClassNames, const TSet<FTopLevelAssetPath>& ExcludedClassNames, TSet<FTopLevelAssetPath>& OutDerivedClassNames) const = 0;

	// Rescans every mount point.
	virtual void SearchAllAssets(bool bSynchronousSearch) = 0;
	// Rescans the given folders ("/Game/Weapons").
	virtual void ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan = false) = 0;
	virtual bool IsLoadingAssets() const = 0;
};
