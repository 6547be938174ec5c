#pragma once

// FWeakObjectPtr: an object's index and serial number in the object array. Get() gives null once
// the object is freed (its slot's serial changed) or marked as garbage; it never keeps it alive.

#include "CoreTypes.h"

class UObject;

struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(decltype(nullptr)) {}
	FWeakObjectPtr(const UObject* Object) { operator=(Object); }

	FWeakObjectPtr& operator=(const UObject* Object);

	// The object, or null when it is gone (or garbage, unless bEvenIfGarbage).
	UObject* Get(bool bEvenIfGarbage = false) const;
	UObject* GetEvenIfUnreachable() const;
	bool IsValid(bool bEvenIfGarbage = false, bool bThreadsafeTest = false) const;
	// Was set to an object that is now gone.
	bool IsStale(bool bIncludingGarbage = true, bool bThreadsafeTest = false) const;
	bool IsExplicitlyNull() const { return ObjectIndex == -1; }
	void Reset()
	{
		ObjectIndex = -1;
		ObjectSerialNumber = 0;
	}

	bool HasSameIndexAndSerialNumber(const FWeakObjectPtr& Other) const { return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber; }
	bool operator==(const FWeakObjectPtr& Other) const;
	int32 GetObjectIndex() const { return ObjectIndex; }
	int32 GetSerialNumber() const { return ObjectSerialNumber; }

	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr) { return uint32(Ptr.ObjectIndex) ^ (uint32(Ptr.ObjectSerialNumber) * 2654435761u); }

private:
	int32 ObjectIndex = -1;
	int32 ObjectSerialNumber = 0;
};
