#pragma once

// The low-level part of every object: class, name, outer, flags and its slot in the object array.
// Objects are only made by the object system (NewObject and friends): the constructor takes these
// values from the FObjectInitializer of the construction in progress.

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectArray.h"

class UObject;
class UClass;

class COREUOBJECT_API UObjectBase
{
public:
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	// The object's index in the global object array; unique among live objects.
	uint32 GetUniqueID() const { return static_cast<uint32>(InternalIndex); }

	EObjectFlags GetFlags() const { return ObjectFlags; }
	void SetFlags(EObjectFlags NewFlags) { ObjectFlags |= NewFlags; }
	void ClearFlags(EObjectFlags FlagsToClear) { ObjectFlags &= ~FlagsToClear; }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }
	EObjectFlags GetMaskedFlags(EObjectFlags Mask = RF_AllFlags) const { return ObjectFlags & Mask; }

	bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
		return Item && Item->HasAnyFlags(FlagsToCheck);
	}
	void SetInternalFlags(EInternalObjectFlags FlagsToSet) const;
	void ClearInternalFlags(EInternalObjectFlags FlagsToClear) const;
	EInternalObjectFlags GetInternalFlags() const;

	// True when this pointer is a live object registered in the object array.
	bool IsValidLowLevel() const;
	bool IsValidLowLevelFast(bool bRecursive = true) const;

protected:
	UObjectBase();
	virtual ~UObjectBase();

	// Moves the object to a new name and/or outer, keeping the lookup tables right.
	void LowLevelRename(FName NewName, UObject* NewOuter = nullptr);

private:
	friend class FObjectInitializer;
	friend struct FUObjectHashTables;
	friend struct FObjectSystemInternals;

	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;

	// Children of one outer in creation order (an intrusive list, so removal is O(1)).
	UObjectBase* FirstInner = nullptr;
	UObjectBase* LastInner = nullptr;
	UObjectBase* NextSibling = nullptr;
	UObjectBase* PrevSibling = nullptr;

	// The object hash's lists of objects sharing this name, and sharing this outer and name
	// (intrusive too, so thousands of same-named objects unhash in O(1) each).
	UObjectBase* NextWithName = nullptr;
	UObjectBase* PrevWithName = nullptr;
	UObjectBase* NextWithOuterAndName = nullptr;
	UObjectBase* PrevWithOuterAndName = nullptr;
};

// Access to object bookkeeping for the object system's own code (construction, hashing, collection).
struct FObjectSystemInternals
{
	static const UObjectBase* FirstInner(const UObjectBase* Object) { return Object->FirstInner; }
	static const UObjectBase* NextSibling(const UObjectBase* Object) { return Object->NextSibling; }
	static UObjectBase* NextWithName(const UObjectBase* Object) { return Object->NextWithName; }
	static UObjectBase* NextWithOuterAndName(const UObjectBase* Object) { return Object->NextWithOuterAndName; }
	static void SetClass(UObjectBase* Object, UClass* Class) { Object->ClassPrivate = Class; }
	static void SetOuter(UObjectBase* Object, UObject* Outer);
	static void DestroyAndFree(UObjectBase* Object);
};
