#include "Misc/PackageName.h"

#include "Internationalization/Text.h"
#include "Misc/Paths.h"

#include <mutex>

namespace PackageNamePrivate
{
struct FMountPoint
{
	FString RootPath;
	FString ContentPath;
};

struct FMountTable
{
	std::mutex Mutex;
	TArray<FMountPoint> MountPoints;
	// "/Game/" follows FPaths::ProjectContentDir() until someone mounts it elsewhere or removes it.
	bool bGameRootIsDefault = true;
};

FMountTable& GetMountTable()
{
	static FMountTable Table;
	return Table;
}

const FString& GameRoot()
{
	static const FString Root(TEXT("/Game/"));
	return Root;
}

// "/Test" or "Test/" -> "/Test/".
FString NormalizeRoot(const FString& RootPath)
{
	FString Root = RootPath;
	if (!Root.StartsWith(TEXT("/")))
	{
		Root = FString(TEXT("/")) + Root;
	}
	if (!Root.EndsWith(TEXT("/")))
	{
		Root += TEXT("/");
	}
	return Root;
}

FString NormalizeFolder(const FString& ContentPath)
{
	FString Folder = ContentPath;
	FPaths::NormalizeFilename(Folder);
	if (!Folder.IsEmpty() && !Folder.EndsWith(TEXT("/")))
	{
		Folder += TEXT("/");
	}
	return Folder;
}

// Every mount point, "/Game/" included while it follows the project folder; longest roots first
// would only matter for nested roots, which are not used.
TArray<FMountPoint> SnapshotMountPoints()
{
	FMountTable& Table = GetMountTable();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	TArray<FMountPoint> Result = Table.MountPoints;
	if (Table.bGameRootIsDefault)
	{
		Result.Add({GameRoot(), NormalizeFolder(FPaths::ProjectContentDir())});
	}
	return Result;
}

bool IsForbiddenCharacter(TCHAR Character)
{
	for (const TCHAR* Forbidden = TEXT("\\:*?\"<>|' ,.&!~\n\r\t@#"); *Forbidden; ++Forbidden)
	{
		if (Character == *Forbidden)
		{
			return true;
		}
	}
	return false;
}

void SetReason(FText* OutReason, const FString& Reason)
{
	if (OutReason)
	{
		*OutReason = FText::FromString(Reason);
	}
}
}

void FPackageName::RegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
	using namespace PackageNamePrivate;
	const FString Root = NormalizeRoot(RootPath);
	const FString Folder = NormalizeFolder(ContentPath);
	FMountTable& Table = GetMountTable();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	if (Root.Equals(GameRoot(), ESearchCase::IgnoreCase))
	{
		Table.bGameRootIsDefault = false;
	}
	for (FMountPoint& MountPoint : Table.MountPoints)
	{
		if (MountPoint.RootPath.Equals(Root, ESearchCase::IgnoreCase))
		{
			MountPoint.ContentPath = Folder;
			return;
		}
	}
	Table.MountPoints.Add({Root, Folder});
}

void FPackageName::UnRegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
	using namespace PackageNamePrivate;
	const FString Root = NormalizeRoot(RootPath);
	const FString Folder = NormalizeFolder(ContentPath);
	FMountTable& Table = GetMountTable();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	if (Root.Equals(GameRoot(), ESearchCase::IgnoreCase) && Table.bGameRootIsDefault && Folder == NormalizeFolder(FPaths::ProjectContentDir()))
	{
		Table.bGameRootIsDefault = false;
		return;
	}
	for (int32 Index = 0; Index < Table.MountPoints.Num(); ++Index)
	{
		const FMountPoint& MountPoint = Table.MountPoints[Index];
		if (MountPoint.RootPath.Equals(Root, ESearchCase::IgnoreCase) && MountPoint.ContentPath == Folder)
		{
			Table.MountPoints.RemoveAt(Index);
			return;
		}
	}
}

bool FPackageName::MountPointExists(const FString& RootPath)
{
	return !GetContentPathForRoot(RootPath).IsEmpty();
}

void FPackageName::QueryRootContentPaths(TArray<FString>& OutRootContentPaths)
{
	OutRootContentPaths.Reset();
	for (const PackageNamePrivate::FMountPoint& MountPoint : PackageNamePrivate::SnapshotMountPoints())
	{
		OutRootContentPaths.Add(MountPoint.RootPath);
	}
}

FString FPackageName::GetContentPathForRoot(const FString& RootPath)
{
	const FString Root = PackageNamePrivate::NormalizeRoot(RootPath);
	for (const PackageNamePrivate::FMountPoint& MountPoint : PackageNamePrivate::SnapshotMountPoints())
	{
		if (MountPoint.RootPath.Equals(Root, ESearchCase::IgnoreCase))
		{
			return MountPoint.ContentPath;
		}
	}
	return FString();
}

bool FPackageName::TryConvertLongPackageNameToFilename(const FString& InLongPackageName, FString& OutFilename, const FString& InExtension)
{
	if (!IsValidLongPackageName(InLongPackageName))
	{
		return false;
	}
	for (const PackageNamePrivate::FMountPoint& MountPoint : PackageNamePrivate::SnapshotMountPoints())
	{
		if (InLongPackageName.StartsWith(MountPoint.RootPath, ESearchCase::IgnoreCase))
		{
			OutFilename = MountPoint.ContentPath + InLongPackageName.RightChop(MountPoint.RootPath.Len()) + InExtension;
			return true;
		}
	}
	return false;
}

FString FPackageName::LongPackageNameToFilename(const FString& InLongPackageName, const FString& InExtension)
{
	FString Filename;
	TryConvertLongPackageNameToFilename(InLongPackageName, Filename, InExtension);
	return Filename;
}

bool FPackageName::TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName, FString* OutFailureReason)
{
	FString Filename = FPaths::ConvertRelativePathToFull(InFilename);
	for (const PackageNamePrivate::FMountPoint& MountPoint : PackageNamePrivate::SnapshotMountPoints())
	{
		FString Folder = FPaths::ConvertRelativePathToFull(MountPoint.ContentPath);
		if (!Folder.EndsWith(TEXT("/")))
		{
			Folder += TEXT("/");
		}
		if (Filename.StartsWith(Folder, ESearchCase::CaseSensitive))
		{
			FString Rest = Filename.RightChop(Folder.Len());
			const FString Extension = FPaths::GetExtension(Rest, true);
			if (!Extension.IsEmpty())
			{
				Rest = Rest.LeftChop(Extension.Len());
			}
			OutPackageName = MountPoint.RootPath + Rest;
			return true;
		}
	}
	if (OutFailureReason)
	{
		*OutFailureReason = FString::Printf(TEXT("'%s' is not inside any mounted content folder"), *InFilename);
	}
	return false;
}

FString FPackageName::GetShortName(const FString& LongName)
{
	int32 Slash = INDEX_NONE;
	return LongName.FindLastChar('/', Slash) ? LongName.RightChop(Slash + 1) : LongName;
}

FName FPackageName::GetShortFName(const FString& LongName)
{
	return FName(*GetShortName(LongName));
}

FString FPackageName::GetLongPackagePath(const FString& InLongPackageName)
{
	int32 Slash = INDEX_NONE;
	return InLongPackageName.FindLastChar('/', Slash) ? InLongPackageName.Left(Slash) : InLongPackageName;
}

FString FPackageName::ObjectPathToPackageName(const FString& InObjectPath)
{
	for (int32 Index = 0; Index < InObjectPath.Len(); ++Index)
	{
		if (InObjectPath[Index] == '.' || InObjectPath[Index] == ':')
		{
			return InObjectPath.Left(Index);
		}
	}
	return InObjectPath;
}

FString FPackageName::ObjectPathToObjectName(const FString& InObjectPath)
{
	for (int32 Index = 0; Index < InObjectPath.Len(); ++Index)
	{
		if (InObjectPath[Index] == '.' || InObjectPath[Index] == ':')
		{
			return InObjectPath.RightChop(Index + 1);
		}
	}
	return GetShortName(InObjectPath);
}

bool FPackageName::IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots, FText* OutReason)
{
	(void)bIncludeReadOnlyRoots;
	using namespace PackageNamePrivate;
	if (InLongPackageName.IsEmpty())
	{
		SetReason(OutReason, TEXT("Package name is empty"));
		return false;
	}
	if (!InLongPackageName.StartsWith(TEXT("/")))
	{
		SetReason(OutReason, FString::Printf(TEXT("'%s' does not start with '/'"), *InLongPackageName));
		return false;
	}
	if (InLongPackageName.EndsWith(TEXT("/")) || InLongPackageName.Contains(TEXT("//")))
	{
		SetReason(OutReason, FString::Printf(TEXT("'%s' has an empty part"), *InLongPackageName));
		return false;
	}
	for (int32 Index = 0; Index < InLongPackageName.Len(); ++Index)
	{
		if (IsForbiddenCharacter(InLongPackageName[Index]))
		{
			SetReason(OutReason, FString::Printf(TEXT("'%s' contains the character '%c'"), *InLongPackageName, InLongPackageName[Index]));
			return false;
		}
	}
	for (const FMountPoint& MountPoint : SnapshotMountPoints())
	{
		if (InLongPackageName.StartsWith(MountPoint.RootPath, ESearchCase::IgnoreCase) && InLongPackageName.Len() > MountPoint.RootPath.Len())
		{
			return true;
		}
	}
	SetReason(OutReason, FString::Printf(TEXT("'%s' does not start with a mounted root (such as /Game/)"), *InLongPackageName));
	return false;
}

bool FPackageName::IsValidObjectPath(const FString& InObjectPath, FText* OutReason)
{
	const FString PackageName = ObjectPathToPackageName(InObjectPath);
	if (PackageName.Len() == InObjectPath.Len() || PackageName.Len() + 1 >= InObjectPath.Len())
	{
		PackageNamePrivate::SetReason(OutReason, FString::Printf(TEXT("'%s' has no object name"), *InObjectPath));
		return false;
	}
	return IsValidLongPackageName(PackageName, false, OutReason);
}

bool FPackageName::IsShortPackageName(const FString& PossiblyLongName)
{
	int32 Slash = INDEX_NONE;
	return !PossiblyLongName.FindChar('/', Slash);
}

bool FPackageName::DoesPackageExist(const FString& LongPackageName, FString* OutFilename)
{
	FString Filename;
	if (!TryConvertLongPackageNameToFilename(ObjectPathToPackageName(LongPackageName), Filename, GetAssetPackageExtension()))
	{
		return false;
	}
	if (!FPaths::FileExists(Filename))
	{
		return false;
	}
	if (OutFilename)
	{
		*OutFilename = Filename;
	}
	return true;
}

const FString& FPackageName::GetAssetPackageExtension()
{
	static const FString Extension(TEXT(".json"));
	return Extension;
}
