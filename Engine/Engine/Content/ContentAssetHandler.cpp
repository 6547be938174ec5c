/*
 * Gives the loader and its handlers what they share: error records, lookup of classes and structs
 * by the text a file uses, and the table from a "Type" name to the handler that builds it. A
 * context lives for one load and collects problems, each logged as it is added, while the build
 * goes on. The handler table is one object for the whole program. Its mutex guards each call made
 * after construction, and lookups hand out copies, so no caller works on the table unlocked.
 */
#include "Content/ContentAssetHandler.h"

#include "Content/BlueprintContentHandler.h"
#include "Content/ContentLoader.h"
#include "Content/DataContentHandlers.h"
#include "Content/MapLoader.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/ReflectionRegistry.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY(LogContent);

// Drops the middle part when there is no property, so a problem with a whole file reads "File:
// Problem" without an empty field.
FString FContentLoadError::ToString() const
{
	return Property.IsEmpty() ? FString::Printf(TEXT("%s: %s"), *File, *Problem) : FString::Printf(TEXT("%s: %s: %s"), *File, *Property, *Problem);
}

// ---- FContentLoadContext ----

FContentLoadContext::FContentLoadContext(const FString& InPackageName, const FString& InFilename, UPackage* InPackage)
	: PackageName(InPackageName)
	, AssetName(FPackageName::GetShortName(InPackageName))
	, Filename(InFilename)
	, DisplayFilename(InFilename)
	, Package(InPackage)
{
	// MakePathRelativeTo rewrites Relative in place, so its result is used only when the call
	// succeeds and the path does not climb out with "..". Otherwise DisplayFilename stays as the
	// name that was passed in.
	FString Relative = FPaths::ConvertRelativePathToFull(InFilename);
	if (FPaths::MakePathRelativeTo(Relative, *FPaths::ProjectDir()) && !Relative.StartsWith(TEXT("..")))
	{
		DisplayFilename = Relative;
	}
}

void FContentLoadContext::AddError(const FString& PropertyPath, const FString& Problem)
{
	FContentLoadError& Error = Errors.AddDefaulted_GetRef();
	Error.File = DisplayFilename;
	Error.Property = PropertyPath;
	Error.Problem = Problem;
	UE_LOG(LogContent, Error, TEXT("%s"), *Error.ToString());
}

// The entry carries no mark that it is a warning, only the log line differs. NumErrors therefore
// counts warnings too.
void FContentLoadContext::AddWarning(const FString& PropertyPath, const FString& Problem)
{
	FContentLoadError& Error = Errors.AddDefaulted_GetRef();
	Error.File = DisplayFilename;
	Error.Property = PropertyPath;
	Error.Problem = Problem;
	UE_LOG(LogContent, Warning, TEXT("%s"), *Error.ToString());
}

// The form of the text picks the lookup: a "/Script/" path, another path, or a bare name.
// OutProblem is written only on failure, and the base check comes last, so it covers the three
// forms alike.
UClass* FContentLoadContext::ResolveClass(const FString& ClassText, UClass* RequiredBase, FString& OutProblem)
{
	const FString Text = ClassText.TrimStartAndEnd();
	if (Text.IsEmpty() || Text.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		OutProblem = TEXT("no class given");
		return nullptr;
	}
	UClass* Class = nullptr;
	if (Text.StartsWith(TEXT("/Script/")))
	{
		// Native classes are only looked up, as no asset file stands behind a "/Script/" path.
		Class = FindObject<UClass>(nullptr, *Text);
	}
	else if (Text.StartsWith(TEXT("/")))
	{
		// May load a whole package, and so run another handler inside the current build. An asset
		// that is not a class comes back null and ends as "unknown class".
		Class = Cast<UClass>(FContentLoader::Get().LoadAsset(Text, UClass::StaticClass()));
	}
	else
	{
		Class = FindFirstObject<UClass>(*Text);
		// The first hit is kept and later prefixes change nothing. "Actor" is tried as "Actor",
		// then "AActor", then "UActor".
		for (const TCHAR* Prefix : {TEXT(""), TEXT("A"), TEXT("U")})
		{
			Class = Class ? Class : FindNativeClassByCppName(FString(Prefix) + Text);
		}
	}
	if (!Class)
	{
		OutProblem = FString::Printf(TEXT("unknown class '%s'"), *Text);
		return nullptr;
	}
	if (RequiredBase && !Class->IsChildOf(RequiredBase))
	{
		OutProblem = FString::Printf(TEXT("class '%s' is not a %s"), *Text, *RequiredBase->GetName());
		return nullptr;
	}
	return Class;
}

// Unlike ResolveClass, this does not go through the content loader: a path finds only a struct
// that already exists.
UScriptStruct* FContentLoadContext::ResolveStruct(const FString& StructText, FString& OutProblem)
{
	const FString Text = StructText.TrimStartAndEnd();
	if (Text.IsEmpty())
	{
		OutProblem = TEXT("no struct given");
		return nullptr;
	}
	UScriptStruct* Struct = nullptr;
	if (Text.StartsWith(TEXT("/")))
	{
		Struct = FindObject<UScriptStruct>(nullptr, *Text);
	}
	else
	{
		Struct = FindFirstObject<UScriptStruct>(*Text);
		Struct = Struct ? Struct : FReflectionRegistry::FindStructByCppName(Text);
		Struct = Struct ? Struct : FReflectionRegistry::FindStructByCppName(FString(TEXT("F")) + Text);
	}
	if (!Struct)
	{
		OutProblem = FString::Printf(TEXT("unknown struct '%s'"), *Text);
	}
	return Struct;
}

// ---- FContentAssetTypeRegistry ----

FContentAssetTypeRegistry& FContentAssetTypeRegistry::Get()
{
	static FContentAssetTypeRegistry Registry;
	return Registry;
}

FContentAssetTypeRegistry::FContentAssetTypeRegistry()
{
	// No lock is needed here: this runs inside the initialisation of the static in Get(), before a
	// caller can hold the registry.
	Handlers.Add(FName(TEXT("DataTable")), MakeShared<FDataTableContentHandler>());
	Handlers.Add(FName(TEXT("CurveTable")), MakeShared<FCurveTableContentHandler>());
	Handlers.Add(FName(TEXT("CurveFloat")), MakeShared<FCurveContentHandler>(FCurveContentHandler::ECurveKind::Float));
	Handlers.Add(FName(TEXT("CurveVector")), MakeShared<FCurveContentHandler>(FCurveContentHandler::ECurveKind::Vector));
	Handlers.Add(FName(TEXT("CurveLinearColor")), MakeShared<FCurveContentHandler>(FCurveContentHandler::ECurveKind::LinearColor));
	Handlers.Add(FName(TEXT("DataAsset")), MakeShared<FDataAssetContentHandler>());
	Handlers.Add(FName(TEXT("Blueprint")), MakeShared<FBlueprintContentHandler>());
	Handlers.Add(FName(TEXT("Map")), MakeShared<FMapContentHandler>());
}

void FContentAssetTypeRegistry::RegisterHandler(FName TypeName, TSharedPtr<IContentAssetHandler> Handler)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	// A null handler acts as an unregister, so FindHandler does not meet a stored null from this
	// call.
	if (!Handler)
	{
		Handlers.Remove(TypeName);
		return;
	}
	Handlers.Add(TypeName, Handler);
}

void FContentAssetTypeRegistry::UnregisterHandler(FName TypeName)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Handlers.Remove(TypeName);
}

TSharedPtr<IContentAssetHandler> FContentAssetTypeRegistry::FindHandler(FName TypeName) const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	const TSharedPtr<IContentAssetHandler>* Found = Handlers.Find(TypeName);
	// The copied shared pointer keeps the handler alive after the lock is released, even if it is
	// replaced or unregistered during a build.
	return Found ? *Found : TSharedPtr<IContentAssetHandler>();
}

TArray<FName> FContentAssetTypeRegistry::GetTypeNames() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	TArray<FName> Names;
	for (const TPair<FName, TSharedPtr<IContentAssetHandler>>& Pair : Handlers)
	{
		Names.Add(Pair.Key);
	}
	return Names;
}
