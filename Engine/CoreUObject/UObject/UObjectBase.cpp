/*
 * Ties each object's lifetime to the object array and the hash tables. The constructor takes its
 * values from the matching initializer, claims a slot and then enters the tables; the destructor
 * undoes this in reverse. Names and outers are part of what the tables look up, so changing one
 * means unhashing first and hashing again afterwards.
 */
#include "UObject/UObjectBase.h"

#include "UObject/Class.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"

#include <new>

UObjectBase::UObjectBase()
{
	FObjectInitializer* Initializer = FObjectConstruction::FindInitializerFor(this);
	checkf(Initializer, "Objects are made by NewObject (or CreateDefaultSubobject), never with new or on the stack");
	ObjectFlags = Initializer->Flags;
	ClassPrivate = Initializer->Class;
	NamePrivate = Initializer->Name;
	OuterPrivate = Initializer->Outer;
	InternalIndex = GUObjectArray.AllocateIndex(this);
	// Marks the object as unfinished, so StaticFindFirstObject passes over it until the
	// construction code clears the flag.
	GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::PendingConstruction);
	Initializer->Obj = reinterpret_cast<UObject*>(Initializer->Memory);
	Initializer->bBaseConstructed = true;
	FUObjectHashTables::HashObject(this);
	if ((ObjectFlags & RF_ClassDefaultObject) && ClassPrivate)
	{
		ClassPrivate->ClassDefaultObject = Initializer->Obj;
	}
}

UObjectBase::~UObjectBase()
{
	if ((ObjectFlags & RF_ClassDefaultObject) && ClassPrivate && ClassPrivate->ClassDefaultObject == reinterpret_cast<UObject*>(this))
	{
		ClassPrivate->ClassDefaultObject = nullptr;
	}
	// Inners outlive their outer only when freed in the same sweep; detach them so no list points here.
	while (FirstInner)
	{
		UObjectBase* Inner = FirstInner;
		FUObjectHashTables::UnhashObject(Inner);
		Inner->OuterPrivate = nullptr;
		FUObjectHashTables::HashObject(Inner);
	}
	FUObjectHashTables::UnhashObject(this);
	GUObjectArray.FreeIndex(InternalIndex);
	InternalIndex = INDEX_NONE;
}

void UObjectBase::SetInternalFlags(EInternalObjectFlags FlagsToSet) const
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex))
	{
		Item->SetFlags(FlagsToSet);
	}
}

void UObjectBase::ClearInternalFlags(EInternalObjectFlags FlagsToClear) const
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex))
	{
		Item->ClearFlags(FlagsToClear);
	}
}

EInternalObjectFlags UObjectBase::GetInternalFlags() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	return Item ? Item->GetFlags() : EInternalObjectFlags::None;
}

bool UObjectBase::IsValidLowLevel() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	return Item && Item->Object == this && ClassPrivate != nullptr;
}

bool UObjectBase::IsValidLowLevelFast(bool bRecursive) const
{
	if (!IsValidLowLevel())
	{
		return false;
	}
	// Checks one level up at most: the outer is asked with false, so its own outer is not visited.
	return !bRecursive || !OuterPrivate || reinterpret_cast<const UObjectBase*>(OuterPrivate)->IsValidLowLevelFast(false);
}

void UObjectBase::LowLevelRename(FName NewName, UObject* NewOuter)
{
	FUObjectHashTables::UnhashObject(this);
	NamePrivate = NewName;
	// A null NewOuter means keep the current one; SetOuter is the call that can store null.
	if (NewOuter)
	{
		OuterPrivate = NewOuter;
	}
	FUObjectHashTables::HashObject(this);
}

void FObjectSystemInternals::SetOuter(UObjectBase* Object, UObject* Outer)
{
	FUObjectHashTables::UnhashObject(Object);
	Object->OuterPrivate = Outer;
	FUObjectHashTables::HashObject(Object);
}

void FObjectSystemInternals::DestroyAndFree(UObjectBase* Object)
{
	// Read before the destructor runs, since the class is out of reach afterwards and the delete
	// must use the alignment of the allocation.
	const size_t Alignment = FObjectConstruction::AllocationAlignment(Object->GetClass());
	void* Memory = Object;
	Object->~UObjectBase();
	::operator delete(Memory, std::align_val_t(Alignment));
}
