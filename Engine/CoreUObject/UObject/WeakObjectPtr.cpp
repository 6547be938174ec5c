#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object && Object->IsValidLowLevel())
	{
		ObjectIndex = int32(Object->GetUniqueID());
		ObjectSerialNumber = GUObjectArray.IndexToObject(ObjectIndex)->GetSerialNumber();
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	if (!Item || Item->GetSerialNumber() != ObjectSerialNumber || !Item->Object)
	{
		return nullptr;
	}
	if (Item->IsUnreachable() || (!bEvenIfGarbage && Item->IsGarbage()))
	{
		return nullptr;
	}
	return static_cast<UObject*>(Item->Object);
}

UObject* FWeakObjectPtr::GetEvenIfUnreachable() const
{
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	return Item && Item->GetSerialNumber() == ObjectSerialNumber ? static_cast<UObject*>(Item->Object) : nullptr;
}

bool FWeakObjectPtr::IsValid(bool bEvenIfGarbage, bool bThreadsafeTest) const
{
	(void)bThreadsafeTest;
	return Get(bEvenIfGarbage) != nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingGarbage, bool bThreadsafeTest) const
{
	(void)bThreadsafeTest;
	if (ObjectSerialNumber == 0)
	{
		return false;
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	if (!Item || Item->GetSerialNumber() != ObjectSerialNumber || Item->IsUnreachable())
	{
		return true;
	}
	return bIncludingGarbage && Item->IsGarbage();
}

bool FWeakObjectPtr::operator==(const FWeakObjectPtr& Other) const
{
	// Two pointers to objects that are both gone are equal, like two nulls.
	const bool bThisNull = Get(true) == nullptr;
	const bool bOtherNull = Other.Get(true) == nullptr;
	if (bThisNull || bOtherNull)
	{
		return bThisNull == bOtherNull;
	}
	return HasSameIndexAndSerialNumber(Other);
}
