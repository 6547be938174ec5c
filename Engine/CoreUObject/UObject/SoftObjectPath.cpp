/*
 * Splits path text into an asset name and a subobject string, joins them again, and turns the pair
 * into a live object. Text given to SetPath loses its decoration first and is then split by
 * SetUndecoratedPath. ResolveObject searches memory alone, while TryLoad falls back on
 * StaticLoadObject when that search finds nothing. FSoftObjectPtr puts a weak pointer in front of
 * the path, so the path is searched again when the weak pointer no longer gives an object.
 */
#include "UObject/SoftObjectPath.h"

#include "Logging/LogMacros.h"
#include "Misc/OutputDevice.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectGlobals.h"

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
	if (Object)
	{
		SetPath(Object->GetPathName());
	}
}

namespace SoftObjectPathPrivate
{
// A name ends at a NUL and exported text would too, so such a path could never be kept whole.
bool HoldsNul(const FString& Text)
{
	int32 Index = INDEX_NONE;
	return Text.FindChar(TCHAR(0), Index);
}

void ReportNul(const FString& Text)
{
	FString Shown = Text;
	Shown.ReplaceCharInline(TCHAR(0), TCHAR('?'));
	UE_LOG(LogObj, Warning, TEXT("Soft object path \"%s\" refused: it holds a NUL character"), *Shown);
}
}

FSoftObjectPath::FSoftObjectPath(FName InAssetPathName, FString InSubPathString)
{
	if (SoftObjectPathPrivate::HoldsNul(InSubPathString))
	{
		SoftObjectPathPrivate::ReportNul(InAssetPathName.ToString() + TEXT(":") + InSubPathString);
		// Both members keep their default values here, which is what makes the refused path null.
		return;
	}
	AssetPathName = InAssetPathName;
	SubPathString = MoveTemp(InSubPathString);
}

void FSoftObjectPath::SetPath(const FString& InPath)
{
	SetUndecoratedPath(StripObjectPathDecoration(InPath));
}

// Text holding a NUL is tested before either member is written, so a refusal leaves the old path
// whole.
bool FSoftObjectPath::SetUndecoratedPath(const FString& Path)
{
	if (SoftObjectPathPrivate::HoldsNul(Path))
	{
		SoftObjectPathPrivate::ReportNul(Path);
		return false;
	}
	if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		Reset();
		return true;
	}
	int32 Colon = INDEX_NONE;
	// The first colon splits the text: "/Game/Map.Map:PersistentLevel.Door_1" gives the asset
	// "/Game/Map.Map" and the sub path "PersistentLevel.Door_1".
	if (Path.FindChar(':', Colon))
	{
		AssetPathName = FName(*Path.Left(Colon));
		SubPathString = Path.RightChop(Colon + 1);
	}
	else
	{
		AssetPathName = FName(*Path);
		// Clears what an earlier path left behind; otherwise the new asset would inherit the old
		// subobject.
		SubPathString.Empty();
	}
	return true;
}

void FSoftObjectPath::Reset()
{
	AssetPathName = FName();
	SubPathString.Empty();
}

FString FSoftObjectPath::ToString() const
{
	if (IsNull())
	{
		return FString();
	}
	FString Result = AssetPathName.ToString();
	if (!SubPathString.IsEmpty())
	{
		Result += TEXT(":") + SubPathString;
	}
	return Result;
}

FString FSoftObjectPath::GetAssetPathString() const
{
	return IsNull() ? FString() : AssetPathName.ToString();
}

FString FSoftObjectPath::GetLongPackageName() const
{
	const FString Path = GetAssetPathString();
	int32 Dot = INDEX_NONE;
	// "/Game/Dir/Asset.Asset" is cut at the dot to "/Game/Dir/Asset"; a path with no dot is
	// already a package name and comes back whole.
	return Path.FindChar('.', Dot) ? Path.Left(Dot) : Path;
}

FString FSoftObjectPath::GetAssetName() const
{
	const FString Path = GetAssetPathString();
	int32 Dot = INDEX_NONE;
	if (Path.FindChar('.', Dot))
	{
		return Path.RightChop(Dot + 1);
	}
	// With no dot, the last folder part serves as the name: "/Game/Dir/Name" gives "Name".
	// ResolveObject relies on this to build the expanded path.
	int32 Slash = INDEX_NONE;
	return Path.FindLastChar('/', Slash) ? Path.RightChop(Slash + 1) : Path;
}

UObject* FSoftObjectPath::ResolveObject() const
{
	if (IsNull())
	{
		return nullptr;
	}
	// A path without an object name ("/Game/Dir/Name") names the asset of that name in its package,
	// as loading it does; once the package is in memory, it is not the package object itself.
	const FString AssetPath = AssetPathName.ToString();
	if (!AssetPath.Contains(TEXT(".")))
	{
		// "/Game/Dir/Name" becomes "/Game/Dir/Name.Name", and a sub path is put back after a
		// colon.
		FString Expanded = AssetPath + TEXT(".") + GetAssetName();
		if (!SubPathString.IsEmpty())
		{
			Expanded += TEXT(":") + SubPathString;
		}
		if (UObject* Asset = StaticFindObject(nullptr, nullptr, *Expanded))
		{
			return Asset;
		}
	}
	return StaticFindObject(nullptr, nullptr, *ToString());
}

UObject* FSoftObjectPath::TryLoad() const
{
	if (IsNull())
	{
		return nullptr;
	}
	if (UObject* Found = ResolveObject())
	{
		return Found;
	}
	return StaticLoadObject(UObject::StaticClass(), nullptr, *ToString(), nullptr, LOAD_NoWarn);
}

bool FSoftObjectPath::ExportTextItem(FString& ValueStr, const FSoftObjectPath& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue;
	(void)Parent;
	(void)ExportRootScope;
	ExportText(ValueStr, PortFlags);
	return true;
}

bool FSoftObjectPath::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	(void)Parent;
	FString Error;
	// ImportText returns null on failure, so Buffer moves forward only after a successful read and
	// the caller can still try the same text another way.
	const TCHAR* End = ImportText(Buffer, PortFlags, Error);
	if (End == nullptr)
	{
		if (ErrorText)
		{
			ErrorText->Log(*Error);
		}
		return false;
	}
	Buffer = End;
	return true;
}

FSoftClassPath::FSoftClassPath(const UClass* Class)
	: FSoftObjectPath(static_cast<const UObject*>(Class))
{
}

UClass* FSoftClassPath::ResolveClass() const
{
	return Cast<UClass>(ResolveObject());
}

UClass* FSoftClassPath::TryLoadClassOf(UClass* BaseClass) const
{
	UClass* Class = Cast<UClass>(TryLoad());
	// A null BaseClass accepts any class; an object that is not a class has already become null in
	// the Cast.
	return Class && (!BaseClass || Class->IsChildOf(BaseClass)) ? Class : nullptr;
}

FSoftObjectPtr& FSoftObjectPtr::operator=(const UObject* Object)
{
	ObjectPath = FSoftObjectPath(Object);
	// Filling the cache together with the path lets the next Get return the object without a
	// search.
	WeakPtr = Object;
	return *this;
}

UObject* FSoftObjectPtr::Get() const
{
	if (UObject* Cached = WeakPtr.Get())
	{
		return Cached;
	}
	if (ObjectPath.IsNull())
	{
		return nullptr;
	}
	UObject* Found = ObjectPath.ResolveObject();
	// A failed search stores null, so nothing remembers the miss and the next Get searches by path
	// again.
	WeakPtr = Found;
	return Found;
}

UObject* FSoftObjectPtr::LoadSynchronous() const
{
	if (UObject* Found = Get())
	{
		return Found;
	}
	UObject* Loaded = ObjectPath.TryLoad();
	WeakPtr = Loaded;
	return Loaded;
}

namespace CsSoftObjectPrivate
{
bool IsA(const UObject* Object, const UClass* Class)
{
	return Object && Object->IsA(Class);
}

UClass* AsClassOf(UObject* Object, const UClass* BaseClass)
{
	UClass* Class = Cast<UClass>(Object);
	return Class && (!BaseClass || Class->IsChildOf(BaseClass)) ? Class : nullptr;
}
}
