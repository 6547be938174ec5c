/*
 * Keeps two text inventories in step with the material objects currently in memory. Gathering and
 * removing both build a set of entries from the loaded objects, then compare it with the lines of
 * the file. AppendNew adds what the file lacks, and RemoveListed strikes out what is loaded.
 * Objects that are not loaded are never visited by the iterators.
 */
#include "Debug/BlutilFunctionLibrary.h"

#include "Materials/Material.h"
#include "Materials/MaterialInstance.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/UObjectIterator.h"

namespace BlutilFunctionLibraryPrivate
{
// Strings compare and hash ignoring case, so entries differing only in case are one.
using FEntrySet = TSet<FString>;

// bContains picks the side of the filter: true keeps paths that contain Needle, false keeps those
// that do not.
FEntrySet MaterialEntries(const TCHAR* Needle, bool bContains)
{
	FEntrySet Entries;
	for (TObjectIterator<UMaterial> It; It; ++It)
	{
		const FString Path = It->GetPathName();
		if (Path.Contains(Needle, ESearchCase::IgnoreCase) == bContains)
		{
			Entries.Add(Path);
		}
	}
	return Entries;
}

FEntrySet MaterialInstanceEntries()
{
	FEntrySet Entries;
	for (TObjectIterator<UMaterialInstance> It; It; ++It)
	{
		if (!It->GetPathName().Contains(TEXT("Game"), ESearchCase::IgnoreCase))
		{
			continue;
		}
		// An instance without a parent lists "None" as its parent.
		const UMaterialInterface* Parent = It->GetParent();
		// An instance MI_Wall with parent M_Wall gives "MI_Wall---M_Wall".
		Entries.Add(It->GetName() + TEXT("---") + (Parent ? Parent->GetName() : FString(TEXT("None"))));
	}
	return Entries;
}

// A missing file reads as no lines, so a first gathering lists everything.
TArray<FString> ReadLines(const FString& Path)
{
	TArray<FString> Lines;
	FFileHelper::LoadFileToStringArray(Lines, *Path, FILEREAD_Silent);
	return Lines;
}

// Entries is taken by value because the lines already listed are struck from it.
void AppendNew(FEntrySet Entries, const FString& Path)
{
	for (const FString& Line : ReadLines(Path))
	{
		Entries.Remove(Line);
	}
	FString Text;
	for (const FString& Entry : Entries)
	{
		// Each entry ends with a newline, so the next append starts on a line of its own.
		Text += Entry + TEXT("\n");
	}
	FFileHelper::SaveStringToFile(Text, *Path, FFileHelper::EEncodingOptions::AutoDetect, nullptr, FILEWRITE_Append);
}

void RemoveListed(const FEntrySet& Entries, const FString& Path)
{
	TArray<FString> Lines = ReadLines(Path);
	// With A and B in the file and only A loaded, B is what remains.
	Lines.RemoveAll([&Entries](const FString& Line) { return Entries.Contains(Line); });
	FString Text;
	for (const FString& Line : Lines)
	{
		Text += Line + TEXT("\n");
	}
	FFileHelper::SaveStringToFile(Text, *Path);
}
}

FString UBlutilFunctionLibrary::GetMaterialDataPath()
{
	return FPaths::ProjectSavedDir() + TEXT("MaterialData.txt");
}

FString UBlutilFunctionLibrary::GetMaterialInstanceDataPath()
{
	return FPaths::ProjectSavedDir() + TEXT("MaterialInstanceData.txt");
}

void UBlutilFunctionLibrary::GatherMaterials()
{
	using namespace BlutilFunctionLibraryPrivate;
	AppendNew(MaterialEntries(TEXT("Engine"), false), GetMaterialDataPath());
	AppendNew(MaterialInstanceEntries(), GetMaterialInstanceDataPath());
}

void UBlutilFunctionLibrary::RemoveMaterials()
{
	using namespace BlutilFunctionLibraryPrivate;
	RemoveListed(MaterialEntries(TEXT("Game"), true), GetMaterialDataPath());
	RemoveListed(MaterialInstanceEntries(), GetMaterialInstanceDataPath());
}

void UBlutilFunctionLibrary::GetMaterials(TSet<FString>& /*Out*/)
{
}

void UBlutilFunctionLibrary::CheckMaterialInstanceForBugs(UObject* /*MaterialEditorInstanceObject*/, int32 /*CheckType*/)
{
}
