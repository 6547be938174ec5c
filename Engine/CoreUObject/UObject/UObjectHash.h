#pragma once

// Finding objects: by outer and name, by outer, by class.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/Function.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UObjectBase;
class UClass;

// The object called InName directly inside InOuter (a top-level object when InOuter is null, any
// outer for ANY_PACKAGE), of Class or a
// child of it (exactly Class when bExactClass); garbage objects are skipped unless asked for.
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false,
	EObjectFlags ExclusiveFlags = RF_NoFlags, EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);

COREUOBJECT_API UObject* StaticFindObjectFastInternal(UClass* Class, const UObject* InOuter, FName InName, bool bExactClass = false,
	EObjectFlags ExclusiveFlags = RF_NoFlags, EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);

// Objects whose outer is Outer (and their inners, recursively, when bIncludeNestedObjects), in creation order.
COREUOBJECT_API void GetObjectsWithOuter(const UObjectBase* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true,
	EObjectFlags ExclusionFlags = RF_NoFlags, EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);
COREUOBJECT_API void ForEachObjectWithOuter(const UObjectBase* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects = true,
	EObjectFlags ExclusionFlags = RF_NoFlags, EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);

// Live objects of a class (and its children); class default objects and garbage are left out by default.
COREUOBJECT_API void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses = true,
	EObjectFlags ExclusionFlags = RF_ClassDefaultObject, EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::Garbage);
COREUOBJECT_API void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses = true,
	EObjectFlags ExclusionFlags = RF_ClassDefaultObject, EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::Garbage);

// Classes derived from ClassToLookFor (children only, or all descendants when bRecursive).
COREUOBJECT_API void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive = true);

// Internal bookkeeping used by object construction, renaming and destruction.
struct COREUOBJECT_API FUObjectHashTables
{
	static void HashObject(UObjectBase* Object);
	static void UnhashObject(UObjectBase* Object);
	// Every object called Name (any outer), newest first, for searches by short name.
	static void FindObjectsByName(FName Name, TArray<UObject*>& OutObjects);

	// What the hash holds for Name (lists in both tables, and objects in them); all zero once
	// nothing called Name is left. For diagnostics and tests.
	struct FEntryCounts
	{
		int32 Lists = 0;
		int32 Entries = 0;
	};
	static FEntryCounts CountEntriesNamed(FName Name);
};
