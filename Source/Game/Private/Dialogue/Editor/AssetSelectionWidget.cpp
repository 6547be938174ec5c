/*
 * Lists candidates by class through the asset registry and turns a chosen name or path back into a
 * loaded object. The two listing modes return different things: class mode gives short class
 * names, which suit GetClassByName, and asset mode gives full object paths, which suit
 * GetFileByPath. If there is no registry, lists are empty and path lookups return null.
 */
#include "Dialogue/Editor/AssetSelectionWidget.h"

#include "AssetRegistry/IAssetRegistry.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "UObject/TopLevelAssetPath.h"
#include "UObject/UObjectGlobals.h"

namespace AssetSelectionPrivate
{
	// The SKEL_ prefix marks the skeleton classes the Blueprint compiler makes beside the real
	// ones; listing them would show a Blueprint twice.
	bool IsSkeletonClass(const FString& Name)
	{
		return Name.StartsWith(TEXT("SKEL_"), ESearchCase::IgnoreCase);
	}

	// A typed class name must stay a name: no folders, no way up, no wildcards.
	bool IsPlainName(const FString& Name)
	{
		return !Name.Contains(TEXT("/")) && !Name.Contains(TEXT("\\")) && !Name.Contains(TEXT("..")) && !Name.Contains(TEXT("*")) && !Name.Contains(TEXT("?"));
	}
}

TArray<FName> UAssetSelectionWidget::GetFiles(const FString& NameFilter)
{
	using namespace AssetSelectionPrivate;
	TArray<FName> Result;
	IAssetRegistry* Registry = IAssetRegistry::Get();
	if (!Registry)
	{
		return Result;
	}
	UClass* Base = ClassType.Get() ? ClassType.Get() : UObject::StaticClass();
	if (bFindClass)
	{
		TSet<FTopLevelAssetPath> Derived;
		Registry->GetDerivedClassNames({FTopLevelAssetPath(Base)}, {}, Derived);
		for (const FTopLevelAssetPath& Path : Derived)
		{
			const FString Name = Path.GetAssetName().ToString();
			if (!IsSkeletonClass(Name) && (NameFilter.IsEmpty() || Name.Contains(NameFilter, ESearchCase::IgnoreCase)))
			{
				Result.Add(FName(*Name));
			}
		}
		// A set has no useful order, so the names are sorted as text.
		Result.Sort([](const FName& A, const FName& B) { return A.ToString() < B.ToString(); });
		return Result;
	}
	TArray<FAssetData> Assets;
	// The last argument includes assets of derived classes.
	Registry->GetAssetsByClass(FTopLevelAssetPath(Base), Assets, true);
	for (const FAssetData& Asset : Assets)
	{
		if (NameFilter.IsEmpty() || Asset.AssetName.ToString().Contains(NameFilter, ESearchCase::IgnoreCase))
		{
			Result.Add(FName(*Asset.GetObjectPathString()));
		}
	}
	return Result;
}

// Finds the Blueprint's file by name under the project's content folder, rebuilds its object path
// and loads the class from there. With several files of that name, the first one found is used.
UClass* UAssetSelectionWidget::GetClassByName(FName Name)
{
	const FString FullName = Name.ToString();
	if (!AssetSelectionPrivate::IsPlainName(FullName))
	{
		return nullptr;
	}
	// Drops the two-character "_C" suffix, as the file carries the plain name: "BP_Guard_C" is
	// looked up as "BP_Guard.uasset".
	const FString Base = FullName.LeftChop(2);
	TArray<FString> Found;
	IFileManager::Get().FindFilesRecursive(Found, *FPaths::ProjectContentDir(), *(Base + TEXT(".uasset")), true, false);
	FString Path = Base;
	if (Found.Num() > 0)
	{
		FString File = Found[0];
		FPaths::NormalizeFilename(File);
		const int32 Content = File.Find(TEXT("/Content/"), ESearchCase::IgnoreCase);
		if (Content != INDEX_NONE)
		{
			// From the "/" that closes "/Content/" on, under "/Game".
			File = TEXT("/Game") + File.Mid(Content + 8);
		}
		int32 LastSlash = INDEX_NONE;
		File.FindLastChar(TEXT('/'), LastSlash);
		// A file at "/Game/Enemies/BP_Guard.uasset" gives "/Game/Enemies/BP_Guard.BP_Guard_C".
		Path = File.Left(LastSlash + 1) + Base + TEXT(".") + FullName;
	}
	return StaticLoadClass(UObject::StaticClass(), nullptr, *Path);
}

UObject* UAssetSelectionWidget::GetFileByPath(FName Path, UClass* /*ClassName*/)
{
	IAssetRegistry* Registry = IAssetRegistry::Get();
	if (!Registry)
	{
		return nullptr;
	}
	const FAssetData Asset = Registry->GetAssetByObjectPath(FSoftObjectPath(Path.ToString()));
	// GetAsset loads the asset if it is not in memory yet, so this call can block.
	return Asset.IsValid() ? Asset.GetAsset() : nullptr;
}

FName UAssetSelectionWidget::GetFilePath(UObject* Object)
{
	return Object ? FName(*Object->GetPathName()) : NAME_None;
}
