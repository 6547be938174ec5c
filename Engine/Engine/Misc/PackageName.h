#pragma once

// FPackageName: long package names ("/Game/Maps/Start") and the content folders they live in.
// A mount point maps a root ("/Game/") to a folder ("<Project>/Content/"); "/Game/" is mounted on
// FPaths::ProjectContentDir() unless registered otherwise. Asset files are "<Folder>/<Rest>.json".

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

class FText;

class FPackageName
{
public:
	// RootPath "/Test/" (slashes added when missing), ContentPath the folder it maps to.
	static void RegisterMountPoint(const FString& RootPath, const FString& ContentPath);
	static void UnRegisterMountPoint(const FString& RootPath, const FString& ContentPath);
	static bool MountPointExists(const FString& RootPath);
	// The registered roots ("/Game/", ...).
	static void QueryRootContentPaths(TArray<FString>& OutRootContentPaths);
	// The folder a root is mounted on ("" when it is not mounted).
	static FString GetContentPathForRoot(const FString& RootPath);

	// "/Game/Maps/Start" -> "<Content>/Maps/Start<Extension>"; false for a name outside every mount point.
	static bool TryConvertLongPackageNameToFilename(const FString& InLongPackageName, FString& OutFilename, const FString& InExtension = TEXT(""));
	static FString LongPackageNameToFilename(const FString& InLongPackageName, const FString& InExtension = TEXT(""));
	// The reverse: a file inside a mounted folder -> its long package name (extension dropped).
	static bool TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName, FString* OutFailureReason = nullptr);

	// "/Game/Maps/Start" -> "Start"; "/Game/Maps/Start.Start" -> "Start.Start".
	static FString GetShortName(const FString& LongName);
	static FName GetShortFName(const FString& LongName);
	// "/Game/Maps/Start" -> "/Game/Maps".
	static FString GetLongPackagePath(const FString& InLongPackageName);
	// "/Game/A/B.C:D" -> "/Game/A/B".
	static FString ObjectPathToPackageName(const FString& InObjectPath);
	// "/Game/A/B.C:D" -> "C:D"; "/Game/A/B" -> "B".
	static FString ObjectPathToObjectName(const FString& InObjectPath);

	// Starts at a mounted root, has no '.', ':', "//", trailing '/' or forbidden characters.
	static bool IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots = false, FText* OutReason = nullptr);
	// "/Root/Path/Package.Object" with a valid package name and an object name.
	static bool IsValidObjectPath(const FString& InObjectPath, FText* OutReason = nullptr);
	// A bare name without any '/'.
	static bool IsShortPackageName(const FString& PossiblyLongName);

	// Whether the package's file exists (its path in OutFilename when asked).
	static bool DoesPackageExist(const FString& LongPackageName, FString* OutFilename = nullptr);

	// ".json": every content asset is one JSON file.
	static const FString& GetAssetPackageExtension();
};
