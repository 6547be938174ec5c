#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	// The checks of IsValidLowLevel on the one item looked up.
	const FUObjectItem* Item = Object ? GUObjectArray.IndexToObject(int32(Object->GetUniqueID())) : nullptr;
	if (Item && Item->Object == Object && Object->GetClass() != nullptr)
	{
		ObjectIndex = int32(Object->GetUniqueID());
		ObjectSerialNumber = Item->GetSerialNumber();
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
	// The same slot and serial are the same object, or both gone. Otherwise two pointers to objects
	// that are both gone are equal, like two nulls; two live ones are not. The slots are read only
	// when needed: a map probing weak keys compares many.
	if (HasSameIndexAndSerialNumber(Other))
	{
		return true;
	}
	return Get(true) == nullptr && Other.Get(true) == nullptr;
}
