/*
 * Moves through the global object array by index, stopping at each object that passes the flag and
 * class tests; the constructor already advances to the first match, and Current stays null once
 * the array runs out.
 */
#include "UObject/UObjectIterator.h"

FObjectIterator::FObjectIterator(UClass* InClass, bool bOnlyGCedObjects, EObjectFlags AdditionalExclusionFlags, EInternalObjectFlags InternalExclusionFlags, bool bIncludeDerivedClasses)
	: Class(InClass)
	, ExclusionFlags(AdditionalExclusionFlags)
	, InternalExclusion(InternalExclusionFlags | EInternalObjectFlags::Unreachable | EInternalObjectFlags::PendingConstruction)
	, bIncludeDerived(bIncludeDerivedClasses)
{
	if (bOnlyGCedObjects)
	{
		InternalExclusion |= EInternalObjectFlags::Native;
	}
	Advance();
}

void FObjectIterator::Advance()
{
	Current = nullptr;
	// Read again on each call, so objects appended during the iteration can still be reached.
	const int32 Num = GUObjectArray.GetObjectArrayNum();
	while (++Index < Num)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (!Item || !Item->Object || Item->HasAnyFlags(InternalExclusion))
		{
			continue;
		}
		UObject* Object = static_cast<UObject*>(Item->Object);
		if (!Object->GetClass() || Object->HasAnyFlags(ExclusionFlags))
		{
			continue;
		}
		if (bIncludeDerived ? Object->IsA(Class) : Object->GetClass() == Class)
		{
			Current = Object;
			return;
		}
	}
}
