/*
 * Turns an object path into a built object: the path gives a package name, the package gives a
 * JSON file, and the "Type" in it gives the handler that builds. Finished packages are recorded
 * under their name, so later requests return the same main object. One recursive mutex guards the
 * table of loaded packages and the list of those being built. It is held through the build,
 * because a handler may come back for another asset on the same thread. Failed loads are not
 * recorded and are tried again on the next request.
 */
#include "Content/ContentLoader.h"

#include "Content/ContentValue.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

namespace ContentLoaderPrivate
{
// Objects left in a package by a load that failed half way: moved out of the way so a later
// attempt can use their names.
void ClearFailedPackage(UPackage* Package)
{
	TArray<UObject*> Leftovers;
	// Only direct children are collected, as nested objects move along with their outer. The list
	// is filled before the first rename, since renaming changes what the package contains.
	GetObjectsWithOuter(Package, Leftovers, false);
	for (UObject* Leftover : Leftovers)
	{
		UObject* Transient = GetTransientPackageAsObject();
		const FName NewName = MakeUniqueObjectName(Transient, Leftover->GetClass(), FName(*(Leftover->GetName() + TEXT("_FailedLoad"))));
		Leftover->Rename(*NewName.ToString(), Transient, REN_DontCreateRedirectors);
		// Classes are moved and renamed like the rest, but not marked as garbage.
		if (!Leftover->IsA<UClass>())
		{
			Leftover->MarkAsGarbage();
		}
	}
}

// Its constructor installs the load handler while this file's statics are initialised, so no
// start-up code has to call Install().
struct FAutoInstall
{
	FAutoInstall() { FContentLoader::Install(); }
};
const FAutoInstall AutoInstall;
}

FContentLoader& FContentLoader::Get()
{
	static FContentLoader Loader;
	return Loader;
}

// The handler calls Get() only when a load arrives, so installing it does not create the loader
// itself.
void FContentLoader::Install()
{
	// The object system checks the class of what comes back; the loader only finds and builds.
	SetLoadObjectHandler([](UClass*, const FString& Path) -> UObject* { return FContentLoader::Get().LoadAsset(Path, nullptr); });
}

// Touches neither the lock nor the table of loaded packages, so a document can be read without
// building its asset. Each step needs the one before it, and the first that fails sets OutError.
bool FContentLoader::ReadDocument(const FString& PackageName, FContentValue& OutDocument, FString& OutFilename, FString& OutError)
{
	if (!FPackageName::TryConvertLongPackageNameToFilename(PackageName, OutFilename, FPackageName::GetAssetPackageExtension()))
	{
		OutError = FString::Printf(TEXT("'%s' is not a package name inside a mounted content folder"), *PackageName);
		return false;
	}
	if (!FPaths::FileExists(OutFilename))
	{
		OutError = FString::Printf(TEXT("no asset file %s for %s"), *OutFilename, *PackageName);
		return false;
	}
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *OutFilename))
	{
		OutError = FString::Printf(TEXT("%s: the file cannot be read"), *OutFilename);
		return false;
	}
	FString ParseError;
	if (!FContentValue::Parse(Text, OutDocument, ParseError))
	{
		OutError = FString::Printf(TEXT("%s: not valid JSON: %s"), *OutFilename, *ParseError);
		return false;
	}
	if (!OutDocument.IsObject())
	{
		OutError = FString::Printf(TEXT("%s: an asset file holds one JSON object, not %s"), *OutFilename, OutDocument.DescribeType());
		return false;
	}
	return true;
}

UObject* FContentLoader::LoadPackage(const FString& PackageName)
{
	using namespace ContentLoaderPrivate;
	// Another thread asking for any package waits here until the current build ends; the building
	// thread itself may enter again.
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const FName Key(*PackageName);
	if (const FLoadedPackage* Loaded = LoadedPackages.Find(Key))
	{
		return Loaded->MainObject;
	}
	// The list is in loading order. If A loads B and B asks for A, it holds A and B, and the
	// message reads "A -> B -> A". The inner request gets null, and the handler that made it has
	// to cope.
	if (PackagesInProgress.Contains(Key))
	{
		FString Chain;
		for (const FName& InProgress : PackagesInProgress)
		{
			Chain += InProgress.ToString() + TEXT(" -> ");
		}
		UE_LOG(LogContent, Error, TEXT("%s refers back to itself while loading: %s%s"), *PackageName, *Chain, *PackageName);
		return nullptr;
	}
	FContentValue Document;
	FString Filename;
	FString Error;
	if (!ReadDocument(PackageName, Document, Filename, Error))
	{
		UE_LOG(LogContent, Warning, TEXT("%s"), *Error);
		return nullptr;
	}
	// Created only once the document is readable, so a missing or broken file does not create a
	// package.
	UPackage* Package = CreatePackage(*PackageName);
	FContentLoadContext Context(PackageName, Filename, Package);
	const FContentValue* TypeValue = Document.Find(TEXT("Type"));
	if (!TypeValue || !TypeValue->IsString())
	{
		// The context ends with this call, so on an early return the problem is in the log but not
		// in GetLoadErrors.
		Context.AddError(TEXT("Type"), TEXT("missing: every asset names its kind in \"Type\""));
		return nullptr;
	}
	const TSharedPtr<IContentAssetHandler> Handler = FContentAssetTypeRegistry::Get().FindHandler(FName(*TypeValue->AsString()));
	if (!Handler)
	{
		FString Known;
		for (const FName& TypeName : FContentAssetTypeRegistry::Get().GetTypeNames())
		{
			Known += (Known.IsEmpty() ? TEXT("") : TEXT(", ")) + TypeName.ToString();
		}
		Context.AddError(TEXT("Type"), FString::Printf(TEXT("unknown asset type '%s' (known: %s)"), *TypeValue->AsString(), *Known));
		return nullptr;
	}
	// The package has no record yet, so whatever sits directly in it is in the way of the names
	// the handler is about to use.
	ClearFailedPackage(Package);

	// Listed only while the handler runs, which is when nested requests can arrive. The returns
	// above therefore need no matching Remove.
	PackagesInProgress.Add(Key);
	UObject* MainObject = Handler->BuildAsset(Context, Document);
	PackagesInProgress.Remove(Key);

	if (!MainObject)
	{
		UE_LOG(LogContent, Error, TEXT("%s: %s was not loaded"), *Context.GetDisplayFilename(), *PackageName);
		ClearFailedPackage(Package);
		return nullptr;
	}
	// LoadedPackages holds raw pointers that the garbage collector does not see, so rooting is
	// what keeps them valid.
	Package->AddToRoot();
	MainObject->AddToRoot();
	MainObject->SetFlags(RF_WasLoaded | RF_LoadCompleted);
	if (!MainObject->IsA<UClass>())
	{
		MainObject->PostLoad();
	}
	if (Context.NumErrors() > 0)
	{
		UE_LOG(LogContent, Warning, TEXT("%s: loaded %s with %d problem(s)"), *Context.GetDisplayFilename(), *PackageName, Context.NumErrors());
	}
	// Recorded after the build has succeeded. The errors are copied because the context dies with
	// this call.
	FLoadedPackage& Record = LoadedPackages.FindOrAdd(Key);
	Record.Package = Package;
	Record.MainObject = MainObject;
	Record.Errors = Context.GetErrors();
	return MainObject;
}

// For "/Game/Dir/BP_Door.BP_Door_C" the package is "/Game/Dir/BP_Door". It is loaded first, then
// the full path is looked up among the existing objects.
UObject* FContentLoader::LoadAsset(const FString& ObjectPath, UClass* RequiredClass)
{
	const FString Path = StripObjectPathDecoration(ObjectPath);
	const FString PackageName = FPackageName::ObjectPathToPackageName(Path);
	if (!FPackageName::IsValidLongPackageName(PackageName))
	{
		return nullptr;
	}
	UObject* MainObject = LoadPackage(PackageName);
	if (!MainObject)
	{
		return nullptr;
	}
	UObject* Found = MainObject;
	// A path no longer than its package name has no object part and means the main object.
	if (Path.Len() > PackageName.Len())
	{
		Found = StaticFindObject(nullptr, nullptr, *Path);
		// "/Game/Dir/BP_Door.BP_Door" names the blueprint asset: its class stands for it.
		if (!Found && FPackageName::ObjectPathToObjectName(Path).Equals(FPackageName::GetShortName(PackageName), ESearchCase::IgnoreCase))
		{
			Found = MainObject;
		}
	}
	if (!Found)
	{
		UE_LOG(LogContent, Warning, TEXT("%s has no object %s"), *PackageName, *Path);
		return nullptr;
	}
	// A blueprint's main object is itself a UClass, so it passes for UClass but not for the actor
	// class it derives from.
	if (RequiredClass && !Found->IsA(RequiredClass))
	{
		UE_LOG(LogContent, Warning, TEXT("%s is a %s, not a %s"), *Path, *Found->GetClass()->GetName(), *RequiredClass->GetName());
		return nullptr;
	}
	return Found;
}

// Starts no load, and is false for a package that failed or is still being built.
bool FContentLoader::IsPackageLoaded(const FString& PackageName) const
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	return LoadedPackages.Contains(FName(*PackageName));
}

UObject* FContentLoader::FindLoadedAsset(const FString& PackageName) const
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const FLoadedPackage* Loaded = LoadedPackages.Find(FName(*PackageName));
	return Loaded ? Loaded->MainObject : nullptr;
}

TArray<FContentLoadError> FContentLoader::GetLoadErrors(const FString& PackageName) const
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const FLoadedPackage* Loaded = LoadedPackages.Find(FName(*PackageName));
	return Loaded ? Loaded->Errors : TArray<FContentLoadError>();
}
