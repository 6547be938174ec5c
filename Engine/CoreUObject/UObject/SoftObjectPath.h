#pragma once

// FSoftObjectPath: the path of an asset, "/Game/Dir/Asset.Asset", with an optional subobject path
// after ':' ("/Game/Map.Map:PersistentLevel.Door_1"). Resolving finds a live object; loading asks
// the content loader (see SetLoadObjectHandler).

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

class UObject;
class UClass;
class FOutputDevice;

struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FString& Path) { SetPath(Path); }
	FSoftObjectPath(const TCHAR* Path) { SetPath(FString(Path)); }
	// A sub path holding a NUL character is refused (the path stays null).
	FSoftObjectPath(FName InAssetPathName, FString InSubPathString);
	FSoftObjectPath(const UObject* Object);
	FSoftObjectPath(decltype(nullptr)) {}

	static FSoftObjectPath GetOrCreateIDForObject(const UObject* Object) { return FSoftObjectPath(Object); }

	// "Class'/Game/A.A'" and quotes are accepted; an empty string or "None" makes a null path.
	// Text holding a NUL character is refused with a warning and the path stays as it was: no
	// name or text could carry it whole.
	void SetPath(const FString& Path);
	void SetPath(FName Path) { SetPath(Path.ToString()); }
	void Reset();

	// The whole path, "" when null.
	FString ToString() const;
	// "/Game/Dir/Asset.Asset" without the subobject part.
	FString GetAssetPathString() const;
	FName GetAssetPathName() const { return AssetPathName; }
	const FString& GetSubPathString() const { return SubPathString; }
	// "/Game/Dir/Asset".
	FString GetLongPackageName() const;
	FName GetLongPackageFName() const { return FName(*GetLongPackageName()); }
	// "Asset".
	FString GetAssetName() const;

	bool IsValid() const { return !AssetPathName.IsNone(); }
	bool IsNull() const { return AssetPathName.IsNone(); }
	bool IsAsset() const { return IsValid() && SubPathString.IsEmpty(); }
	bool IsSubobject() const { return IsValid() && !SubPathString.IsEmpty(); }

	// The object if it is in memory.
	UObject* ResolveObject() const;
	// The object, loading it through the content loader when needed; null when it cannot be had.
	UObject* TryLoad() const;

	bool operator==(const FSoftObjectPath& Other) const { return AssetPathName == Other.AssetPathName && SubPathString == Other.SubPathString; }
	FSoftObjectPath& operator=(const FString& Path)
	{
		SetPath(Path);
		return *this;
	}

	// The text form of soft paths and soft pointers in properties, config and content: "None" when
	// null; the path bare at top level when nothing in it would end a bare path (spaces, quotes,
	// parentheses, commas, backslashes), else quoted with escapes, and always quoted inside structs
	// and containers (PPF_Delimited). What it writes, ImportText reads back to an equal path.
	void ExportText(FString& Out, int32 PortFlags) const;
	// Reads a path (quoted text exactly as written, bare text also as "Class'Path'"); a path must
	// start with '/'. Returns the text after it, or null with OutError (the path is left alone).
	const TCHAR* ImportText(const TCHAR* Buffer, int32 PortFlags, FString& OutError);

	// The struct hooks of the reflection system, through ExportText and ImportText.
	bool ExportTextItem(FString& ValueStr, const FSoftObjectPath& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	friend uint32 GetTypeHash(const FSoftObjectPath& Path) { return GetTypeHash(Path.AssetPathName) ^ GetTypeHash(Path.SubPathString); }

private:
	// Splits "Asset:SubPath" with no decoration removed; false (nothing changed) for text holding a NUL.
	bool SetUndecoratedPath(const FString& Path);

	FName AssetPathName;
	FString SubPathString;
};

// A soft path that names a class.
struct COREUOBJECT_API FSoftClassPath : public FSoftObjectPath
{
	using FSoftObjectPath::FSoftObjectPath;
	FSoftClassPath() = default;
	FSoftClassPath(const UClass* Class);

	UClass* ResolveClass() const;
	template<class T>
	UClass* TryLoadClass() const
	{
		return TryLoadClassOf(T::StaticClass());
	}
	UClass* TryLoadClassOf(UClass* BaseClass) const;
};

using FSoftObjectPathRef = FSoftObjectPath;
