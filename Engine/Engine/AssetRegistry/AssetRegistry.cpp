// The asset registry: every content file under the mount points, read for its type (and the
// class and tags its handler gives) without building it.

#include "AssetRegistry/AssetRegistryModule.h"

#include "Content/ContentAssetHandler.h"
#include "Content/ContentLoader.h"
#include "Content/ContentValue.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"

#include <mutex>

IMPLEMENT_MODULE(FAssetRegistryModule, AssetRegistry)

namespace AssetRegistryPrivate
{
// "/Game/" + "Weapons/DT_Weapons" for a file under a root's folder.
bool ReadAssetFile(const FString& Root, const FString& Folder, const FString& File, FAssetData& OutAsset)
{
	// The rest of the function cuts the folder off by length, which is only right when the path
	// really begins with it.
	if (!File.StartsWith(Folder, ESearchCase::CaseSensitive))
	{
		return false;
	}
	FString Relative = File.RightChop(Folder.Len());
	if (!Relative.EndsWith(FPackageName::GetAssetPackageExtension()))
	{
		return false;
	}
	Relative = Relative.LeftChop(FPackageName::GetAssetPackageExtension().Len());
	const FString PackageName = Root + Relative;
	if (!FPackageName::IsValidLongPackageName(PackageName))
	{
		UE_LOG(LogContent, Verbose, TEXT("%s: not a valid package name (%s); not listed"), *File, *PackageName);
		return false;
	}
	FString Text;
	FContentValue Document;
	FString Error;
	// The order matters: parsing needs the loaded text, and the object test needs a parsed
	// document.
	if (!FFileHelper::LoadFileToString(Text, *File) || !FContentValue::Parse(Text, Document, Error) || !Document.IsObject())
	{
		UE_LOG(LogContent, Verbose, TEXT("%s: not a readable asset; not listed"), *File);
		return false;
	}
	// The handler for the document's "Type" knows which class the asset has, so a file without a
	// handler cannot be listed.
	const TSharedPtr<IContentAssetHandler> Handler = FContentAssetTypeRegistry::Get().FindHandler(FName(*Document.GetString(TEXT("Type"))));
	if (!Handler)
	{
		UE_LOG(LogContent, Verbose, TEXT("%s: unknown asset type; not listed"), *File);
		return false;
	}
	// OutAsset is written only from here on, so a rejected file leaves it as it was.
	// "/Game/Weapons/DT_Weapons" splits into the path "/Game/Weapons" and the name "DT_Weapons".
	OutAsset = FAssetData(FName(*PackageName), FName(*FPackageName::GetLongPackagePath(PackageName)), FName(*FPackageName::GetShortName(PackageName)),
		FTopLevelAssetPath(Handler->GetAssetClassPath(Document)));
	OutAsset.TagsAndValues.Add(FName(TEXT("Type")), Document.GetString(TEXT("Type")));
	Handler->GetAssetTags(Document, OutAsset.TagsAndValues);
	return true;
}

// The in-memory class a class path names (nothing is loaded for the question).
UClass* FindClass(const FTopLevelAssetPath& ClassPath)
{
	// Null covers both an invalid path and a class that is not loaded; callers treat the two
	// alike.
	return ClassPath.IsValid() ? FindObject<UClass>(nullptr, *ClassPath.ToString()) : nullptr;
}

// The class a content class asset makes ("/Game/BP_Door" holds "/Game/BP_Door.BP_Door_C").
FTopLevelAssetPath ContentClassPath(const FAssetData& Asset)
{
	return FTopLevelAssetPath(Asset.PackageName, FName(*(Asset.AssetName.ToString() + TEXT("_C"))));
}

// A content class's parent as its asset names it: a script class path, a content class or its
// asset ("/Game/BP_Base", "/Game/BP_Base.BP_Base", "/Game/BP_Base.BP_Base_C"), or a short name
// of a class in memory.
FTopLevelAssetPath ParentClassPath(const FString& ParentText)
{
	const FString Text = ParentText.TrimStartAndEnd();
	if (Text.StartsWith(TEXT("/Script/")))
	{
		return FTopLevelAssetPath(Text);
	}
	if (Text.StartsWith(TEXT("/")))
	{
		// These defaults serve a text without a dot, where Split fails and leaves them alone:
		// "/Game/BP_Base" becomes package "/Game/BP_Base" and class "BP_Base_C". With a dot, Split
		// overwrites both.
		FString PackagePart = Text;
		FString AssetPart = FPackageName::GetShortName(Text);
		Text.Split(TEXT("."), &PackagePart, &AssetPart);
		if (!AssetPart.EndsWith(TEXT("_C")))
		{
			AssetPart += TEXT("_C");
		}
		return FTopLevelAssetPath(FName(*PackagePart), FName(*AssetPart));
	}
	// A short name that matches no class in memory gives an invalid path, which ends the walk up
	// the parents in GetDerivedClassNames.
	UClass* Class = Text.IsEmpty() ? nullptr : FindFirstObject<UClass>(*Text);
	return Class ? FTopLevelAssetPath(Class) : FTopLevelAssetPath();
}

// Holds the listing as a flat array that queries search from start to end. Each query takes the
// lock, lets EnsureScanned refresh a missing or outdated listing, then copies matches out, so
// callers never hold references into the array.
class FAssetRegistryImpl : public IAssetRegistry
{
public:
	bool GetAssetsByClass(FTopLevelAssetPath ClassPathName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses) const override
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		EnsureScanned();
		// When the base class is not in memory this is null, and the search falls back to exact
		// path matches.
		UClass* BaseClass = bSearchSubClasses ? FindClass(ClassPathName) : nullptr;
		// Results are appended to whatever the caller's array already holds, so the return value
		// compares counts to tell whether this call added something.
		const int32 Before = OutAssetData.Num();
		for (const FAssetData& Asset : Assets)
		{
			// Comparing paths first finds assets whose class is not loaded; only the subclass test
			// needs the class objects.
			bool bMatch = Asset.AssetClassPath == ClassPathName;
			if (!bMatch && BaseClass)
			{
				UClass* AssetClass = FindClass(Asset.AssetClassPath);
				bMatch = AssetClass && AssetClass->IsChildOf(BaseClass);
			}
			if (bMatch)
			{
				OutAssetData.Add(Asset);
			}
		}
		return OutAssetData.Num() > Before;
	}

	bool GetAssetsByClass(FName ClassName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses) const override
	{
		const FString Text = ClassName.ToString();
		if (Text.StartsWith(TEXT("/")))
		{
			// Paths and classes in memory go to the other overload, which takes the lock itself.
			return GetAssetsByClass(FTopLevelAssetPath(Text), OutAssetData, bSearchSubClasses);
		}
		if (UClass* Class = FindFirstObject<UClass>(*Text))
		{
			return GetAssetsByClass(FTopLevelAssetPath(Class), OutAssetData, bSearchSubClasses);
		}
		// A class not in memory: its short name against the listed class paths.
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		// Without a class object there is no hierarchy to ask, so bSearchSubClasses has no effect
		// from here on.
		EnsureScanned();
		const int32 Before = OutAssetData.Num();
		for (const FAssetData& Asset : Assets)
		{
			if (Asset.AssetClassPath.GetAssetName() == ClassName)
			{
				OutAssetData.Add(Asset);
			}
		}
		return OutAssetData.Num() > Before;
	}

	bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive, bool) const override
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		EnsureScanned();
		FString Folder = PackagePath.ToString();
		if (Folder.EndsWith(TEXT("/")))
		{
			// "/Game/Weapons/" and "/Game/Weapons" must mean the same folder, since PackagePath is
			// stored without the final slash.
			Folder = Folder.LeftChop(1);
		}
		// The slash keeps a recursive search of "/Game/Weapons" from also taking in
		// "/Game/WeaponsOld".
		const FString Prefix = Folder + TEXT("/");
		const int32 Before = OutAssetData.Num();
		for (const FAssetData& Asset : Assets)
		{
			const FString AssetFolder = Asset.PackagePath.ToString();
			if (AssetFolder.Equals(Folder, ESearchCase::IgnoreCase) || (bRecursive && AssetFolder.StartsWith(Prefix, ESearchCase::IgnoreCase)))
			{
				OutAssetData.Add(Asset);
			}
		}
		return OutAssetData.Num() > Before;
	}

	bool GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData, bool) const override
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		EnsureScanned();
		const int32 Before = OutAssetData.Num();
		for (const FAssetData& Asset : Assets)
		{
			if (Asset.PackageName == PackageName)
			{
				OutAssetData.Add(Asset);
			}
		}
		return OutAssetData.Num() > Before;
	}

	FAssetData GetAssetByObjectPath(const FSoftObjectPath& ObjectPath, bool) const override
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		EnsureScanned();
		const FName PackageName(*ObjectPath.GetLongPackageName());
		FString AssetName = ObjectPath.GetAssetName();
		for (const FAssetData& Asset : Assets)
		{
			// A blueprint's class ("BP_Door_C") stands for its asset.
			if (Asset.PackageName == PackageName &&
				(Asset.AssetName == FName(*AssetName) || (AssetName.EndsWith(TEXT("_C")) && Asset.AssetName == FName(*AssetName.LeftChop(2)))))
			{
				return Asset;
			}
		}
		return FAssetData();
	}

	bool GetAllAssets(TArray<FAssetData>& OutAssetData, bool) const override
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		EnsureScanned();
		OutAssetData.Append(Assets);
		return Assets.Num() > 0;
	}

	// Builds one child-to-parent map from both sources, then walks up from each class. This is how
	// a content class that is not loaded can still be linked to a native base.
	void GetDerivedClassNames(const TArray<FTopLevelAssetPath>& ClassNames, const TSet<FTopLevelAssetPath>& ExcludedClassNames, TSet<FTopLevelAssetPath>& OutDerivedClassNames) const override
	{
		// Every known class with its parent: the classes in memory, then the content classes listed.
		TMap<FTopLevelAssetPath, FTopLevelAssetPath> ParentOf;
		for (TObjectIterator<UClass> It; It; ++It)
		{
			const FTopLevelAssetPath Path(*It);
			if (Path.IsValid())
			{
				// A class without a parent gets an invalid path, which stops the walk below.
				ParentOf.Add(Path, It->GetSuperClass() ? FTopLevelAssetPath(It->GetSuperClass()) : FTopLevelAssetPath());
			}
		}
		{
			// The lock covers only the reading of the listing; the walk afterwards uses the local
			// map.
			std::lock_guard<std::recursive_mutex> Lock(Mutex);
			EnsureScanned();
			for (const FAssetData& Asset : Assets)
			{
				if (const FString* Parent = Asset.TagsAndValues.Find(FName(TEXT("ParentClass"))))
				{
					const FTopLevelAssetPath Path = ContentClassPath(Asset);
					// A class in memory keeps the parent it really has; the asset's text only
					// fills in classes that are not loaded.
					if (!ParentOf.Contains(Path))
					{
						ParentOf.Add(Path, ParentClassPath(*Parent));
					}
				}
			}
		}
		const TSet<FTopLevelAssetPath> Bases(ClassNames);
		for (const TPair<FTopLevelAssetPath, FTopLevelAssetPath>& Entry : ParentOf)
		{
			// Up the parents until a base (in) or an excluded class (out); a cycle in broken
			// content ends the walk after as many steps as there are classes.
			FTopLevelAssetPath Current = Entry.Key;
			for (int32 Steps = 0; Current.IsValid() && Steps <= ParentOf.Num(); ++Steps)
			{
				// Exclusion is tested before the bases, so a class named in both sets is left out,
				// along with everything that reaches a base only through it.
				if (ExcludedClassNames.Contains(Current))
				{
					break;
				}
				if (Bases.Contains(Current))
				{
					// The class the walk started from is added, not the base it reached. If
					// BP_Door_C has parent BP_Base_C and BP_Base_C is a base, the second step adds
					// BP_Door_C; BP_Base_C is added by its own walk at step zero.
					OutDerivedClassNames.Add(Entry.Key);
					break;
				}
				// A parent missing from the map has still been compared with both sets before the
				// walk ends here.
				const FTopLevelAssetPath* Parent = ParentOf.Find(Current);
				Current = Parent ? *Parent : FTopLevelAssetPath();
			}
		}
	}

	void SearchAllAssets(bool) override
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		ScanAll();
	}

	void ScanPathsSynchronous(const TArray<FString>& InPaths, bool) override
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		// A partial rescan only makes sense on top of a current listing; otherwise everything is
		// read again and the given paths are covered by that.
		if (!bScanned || ScannedMounts != CurrentMounts())
		{
			ScanAll();
			return;
		}
		for (const FString& InPath : InPaths)
		{
			FString Path = InPath;
			if (!Path.EndsWith(TEXT("/")))
			{
				Path += TEXT("/");
			}
			// Old entries go before the folder is read again, or each asset would be listed twice.
			// Counting down keeps the remaining indices valid as RemoveAt shifts later entries.
			for (int32 Index = Assets.Num() - 1; Index >= 0; --Index)
			{
				// The added slash lets the folder itself match as well as its sub-folders:
				// "/Game/Weapons" becomes "/Game/Weapons/".
				if ((Assets[Index].PackagePath.ToString() + TEXT("/")).StartsWith(Path, ESearchCase::IgnoreCase))
				{
					Assets.RemoveAt(Index);
				}
			}
			for (const TPair<FString, FString>& Mount : ScannedMounts)
			{
				if (Path.StartsWith(Mount.Key, ESearchCase::IgnoreCase))
				{
					// For the mount "/Game/", the path "/Game/Weapons/" leaves "Weapons/", which
					// is appended to the mount's folder on disk.
					ScanFolder(Mount.Key, Mount.Value, Mount.Value + Path.RightChop(Mount.Key.Len()));
				}
			}
		}
	}

	// Scans run to completion inside the call that needs them, so there is no background loading
	// to report.
	bool IsLoadingAssets() const override { return false; }

private:
	static TArray<TPair<FString, FString>> CurrentMounts()
	{
		TArray<FString> Roots;
		FPackageName::QueryRootContentPaths(Roots);
		TArray<TPair<FString, FString>> Mounts;
		for (const FString& Root : Roots)
		{
			Mounts.Add(TPair<FString, FString>(Root, FPackageName::GetContentPathForRoot(Root)));
		}
		return Mounts;
	}

	// Mounting or unmounting a folder makes the next query rescan.
	void EnsureScanned() const
	{
		// Callers must hold Mutex, because a rescan empties and refills Assets. Comparing the
		// mounts on each query is what notices a changed root or folder.
		if (!bScanned || ScannedMounts != CurrentMounts())
		{
			// The registry object created in Get is not const itself, so casting const away to
			// modify it is well defined.
			const_cast<FAssetRegistryImpl*>(this)->ScanAll();
		}
	}

	void ScanAll()
	{
		Assets.Reset();
		// The mounts are remembered together with the listing made from them; later queries
		// compare against this copy.
		ScannedMounts = CurrentMounts();
		for (const TPair<FString, FString>& Mount : ScannedMounts)
		{
			ScanFolder(Mount.Key, Mount.Value, Mount.Value);
		}
		bScanned = true;
	}

	// Folder says where to search, while RootFolder is what gets cut from each file path. They
	// differ in a partial rescan, where names must still be built from the mount's root.
	void ScanFolder(const FString& Root, const FString& RootFolder, const FString& Folder)
	{
		TArray<FString> Files;
		IFileManager::Get().FindFilesRecursive(Files, *Folder, *(FString(TEXT("*")) + FPackageName::GetAssetPackageExtension()), true, false);
		for (const FString& File : Files)
		{
			FAssetData Asset;
			if (ReadAssetFile(Root, RootFolder, File, Asset))
			{
				Assets.Add(Asset);
			}
		}
	}

	// Guards all the members below; mutable so that const queries can lock it.
	mutable std::recursive_mutex Mutex;
	mutable bool bScanned = false;
	TArray<TPair<FString, FString>> ScannedMounts;
	TArray<FAssetData> Assets;
};
}

IAssetRegistry* IAssetRegistry::Get()
{
	// Built on the first call, and C++ guarantees that concurrent first calls construct it once.
	// The disk is not read until a query or a scan is made.
	static AssetRegistryPrivate::FAssetRegistryImpl Registry;
	return &Registry;
}

IAssetRegistry& IAssetRegistry::GetChecked()
{
	return *Get();
}

// ---- FAssetData ----

FAssetData::FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPath)
	: PackageName(InPackageName)
	, PackagePath(InPackagePath)
	, AssetName(InAssetName)
	, AssetClassPath(InAssetClassPath)
{
}

FString FAssetData::GetObjectPathString() const
{
	return IsValid() ? PackageName.ToString() + TEXT(".") + AssetName.ToString() : FString();
}

FString FAssetData::GetFullName() const
{
	return IsValid() ? AssetClassPath.ToString() + TEXT(" ") + GetObjectPathString() : FString();
}

UObject* FAssetData::GetAsset() const
{
	return IsValid() ? FContentLoader::Get().LoadAsset(GetObjectPathString()) : nullptr;
}

bool FAssetData::IsAssetLoaded() const
{
	// The question is put for the whole package, not for the single object in it.
	return IsValid() && FContentLoader::Get().IsPackageLoaded(PackageName.ToString());
}

UClass* FAssetData::GetClass() const
{
	return AssetRegistryPrivate::FindClass(AssetClassPath);
}

bool FAssetData::GetTagValue(FName Tag, FString& OutValue) const
{
	if (const FString* Found = TagsAndValues.Find(Tag))
	{
		// OutValue is written only when the tag exists, so a caller's default survives a miss.
		OutValue = *Found;
		return true;
	}
	return false;
}

FString FAssetData::GetTagValueRef(FName Tag) const
{
	const FString* Found = TagsAndValues.Find(Tag);
	// A missing tag and a tag with an empty value look the same here; GetTagValue tells them
	// apart.
	return Found ? *Found : FString();
}

// ---- FTopLevelAssetPath ----

FTopLevelAssetPath::FTopLevelAssetPath(const UObject* Object)
{
	// Only an object directly inside a package has a top-level path. Anything nested deeper, or
	// null, leaves the path empty.
	if (Object && Object->GetOuter() && Object->GetOuter()->IsA<UPackage>())
	{
		PackageName = Object->GetOuter()->GetFName();
		AssetName = Object->GetFName();
	}
}

bool FTopLevelAssetPath::TrySetPath(const FString& Path)
{
	// Resetting first means a failed parse leaves an empty path rather than the previous one.
	Reset();
	FString PackagePart;
	FString AssetPart;
	if (!Path.StartsWith(TEXT("/")) || !Path.Split(TEXT("."), &PackagePart, &AssetPart) || PackagePart.IsEmpty() || AssetPart.IsEmpty())
	{
		return false;
	}
	int32 Separator = INDEX_NONE;
	// A further dot or a colon points to something inside the asset, so "/Game/Map.Map:Level" is
	// refused.
	if (AssetPart.FindChar('.', Separator) || AssetPart.FindChar(':', Separator))
	{
		return false;
	}
	PackageName = FName(*PackagePart);
	AssetName = FName(*AssetPart);
	return true;
}

FString FTopLevelAssetPath::ToString() const
{
	return IsValid() ? PackageName.ToString() + TEXT(".") + AssetName.ToString() : FString();
}
