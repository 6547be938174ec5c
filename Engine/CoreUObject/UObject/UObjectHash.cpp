#include "UObject/UObjectHash.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <mutex>
#include <unordered_map>

namespace UObjectHashPrivate
{
// Objects by name hash (for searches in any outer) and by outer and name together, so that many
// objects sharing one name under different outers (every actor's "Root") stay cheap to find.
struct FTables
{
	std::recursive_mutex Mutex;
	std::unordered_multimap<uint64, UObjectBase*> ByName;
	std::unordered_multimap<uint64, UObjectBase*> ByOuterAndName;
};

uint64 OuterAndNameKey(const UObjectBase* Outer, FName Name)
{
	const uint64 OuterBits = static_cast<uint64>(reinterpret_cast<UPTRINT>(Outer));
	return (OuterBits * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64>(GetTypeHash(Name));
}

FTables& GetTables()
{
	static FTables Tables;
	return Tables;
}

bool PassesFilter(const UObjectBase* Object, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	return !Object->HasAnyFlags(ExclusionFlags) && (ExclusionInternalFlags == EInternalObjectFlags::None || !Object->HasAnyInternalFlags(ExclusionInternalFlags));
}
}

void FUObjectHashTables::HashObject(UObjectBase* Object)
{
	UObjectHashPrivate::FTables& Tables = UObjectHashPrivate::GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	Tables.ByName.emplace(GetTypeHash(Object->NamePrivate), Object);
	Tables.ByOuterAndName.emplace(UObjectHashPrivate::OuterAndNameKey(Object->OuterPrivate, Object->NamePrivate), Object);
	if (UObjectBase* Outer = Object->OuterPrivate)
	{
		Object->PrevSibling = Outer->LastInner;
		Object->NextSibling = nullptr;
		if (Outer->LastInner)
		{
			Outer->LastInner->NextSibling = Object;
		}
		else
		{
			Outer->FirstInner = Object;
		}
		Outer->LastInner = Object;
	}
}

void FUObjectHashTables::UnhashObject(UObjectBase* Object)
{
	UObjectHashPrivate::FTables& Tables = UObjectHashPrivate::GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	auto Range = Tables.ByName.equal_range(GetTypeHash(Object->NamePrivate));
	for (auto It = Range.first; It != Range.second; ++It)
	{
		if (It->second == Object)
		{
			Tables.ByName.erase(It);
			break;
		}
	}
	auto OuterRange = Tables.ByOuterAndName.equal_range(UObjectHashPrivate::OuterAndNameKey(Object->OuterPrivate, Object->NamePrivate));
	for (auto It = OuterRange.first; It != OuterRange.second; ++It)
	{
		if (It->second == Object)
		{
			Tables.ByOuterAndName.erase(It);
			break;
		}
	}
	if (UObjectBase* Outer = Object->OuterPrivate)
	{
		(Object->PrevSibling ? Object->PrevSibling->NextSibling : Outer->FirstInner) = Object->NextSibling;
		(Object->NextSibling ? Object->NextSibling->PrevSibling : Outer->LastInner) = Object->PrevSibling;
	}
	Object->PrevSibling = nullptr;
	Object->NextSibling = nullptr;
}

void FUObjectHashTables::FindObjectsByName(FName Name, TArray<UObject*>& OutObjects)
{
	UObjectHashPrivate::FTables& Tables = UObjectHashPrivate::GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	auto Range = Tables.ByName.equal_range(GetTypeHash(Name));
	for (auto It = Range.first; It != Range.second; ++It)
	{
		if (It->second->GetFName() == Name)
		{
			OutObjects.Add(static_cast<UObject*>(It->second));
		}
	}
}

UObject* StaticFindObjectFastInternal(UClass* Class, const UObject* InOuter, FName InName, bool bExactClass, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	UObjectHashPrivate::FTables& Tables = UObjectHashPrivate::GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	auto Range = InOuter != ANY_PACKAGE
		? Tables.ByOuterAndName.equal_range(UObjectHashPrivate::OuterAndNameKey(InOuter, InName))
		: Tables.ByName.equal_range(GetTypeHash(InName));
	for (auto It = Range.first; It != Range.second; ++It)
	{
		UObject* Object = static_cast<UObject*>(It->second);
		if (Object->GetFName() != InName || (InOuter != ANY_PACKAGE && Object->GetOuter() != InOuter))
		{
			continue;
		}
		if (!UObjectHashPrivate::PassesFilter(Object, ExclusiveFlags, ExclusiveInternalFlags))
		{
			continue;
		}
		if (Class && (bExactClass ? Object->GetClass() != Class : !Object->IsA(Class)))
		{
			continue;
		}
		return Object;
	}
	return nullptr;
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	return StaticFindObjectFastInternal(Class, InOuter, InName, bExactClass, ExclusiveFlags, ExclusiveInternalFlags | EInternalObjectFlags::Unreachable);
}

void ForEachObjectWithOuter(const UObjectBase* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	if (!Outer)
	{
		return;
	}
	TArray<UObject*> Objects;
	GetObjectsWithOuter(Outer, Objects, bIncludeNestedObjects, ExclusionFlags, ExclusionInternalFlags);
	for (UObject* Object : Objects)
	{
		Operation(Object);
	}
}

void GetObjectsWithOuter(const UObjectBase* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	if (!Outer)
	{
		return;
	}
	UObjectHashPrivate::FTables& Tables = UObjectHashPrivate::GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	TArray<const UObjectBase*> Pending;
	Pending.Add(Outer);
	for (int32 Index = 0; Index < Pending.Num(); ++Index)
	{
		for (const UObjectBase* Inner = FObjectSystemInternals::FirstInner(Pending[Index]); Inner; Inner = FObjectSystemInternals::NextSibling(Inner))
		{
			if (UObjectHashPrivate::PassesFilter(Inner, ExclusionFlags, ExclusionInternalFlags))
			{
				Results.Add(const_cast<UObject*>(static_cast<const UObject*>(Inner)));
			}
			if (bIncludeNestedObjects)
			{
				Pending.Add(Inner);
			}
		}
	}
}

void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	TArray<UObject*> Objects;
	GetObjectsOfClass(ClassToLookFor, Objects, bIncludeDerivedClasses, ExclusionFlags, ExclusionInternalFlags);
	for (UObject* Object : Objects)
	{
		Operation(Object);
	}
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	if (!ClassToLookFor)
	{
		return;
	}
	const int32 Num = GUObjectArray.GetObjectArrayNum();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		UObjectBase* Base = Item ? Item->Object : nullptr;
		if (!Base || Item->HasAnyFlags(EInternalObjectFlags::Unreachable | EInternalObjectFlags::PendingConstruction))
		{
			continue;
		}
		UObject* Object = static_cast<UObject*>(Base);
		if (!Object->GetClass() || !UObjectHashPrivate::PassesFilter(Object, ExclusionFlags, ExclusionInternalFlags))
		{
			continue;
		}
		if (bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor)
		{
			Results.Add(Object);
		}
	}
}

void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	TArray<UObject*> Classes;
	GetObjectsOfClass(UClass::StaticClass(), Classes, true, RF_NoFlags);
	for (UObject* Object : Classes)
	{
		UClass* Class = static_cast<UClass*>(Object);
		if (Class == ClassToLookFor)
		{
			continue;
		}
		if (bRecursive ? Class->IsChildOf(ClassToLookFor) : Class->GetSuperClass() == ClassToLookFor)
		{
			Results.Add(Class);
		}
	}
}
