/*
 * Provides a cursor over live objects: test it as a bool, dereference it, then increment it. The
 * base class holds the position and the filters, and the template supplies T's class and casts the
 * result.
 */
#pragma once

// Iterating live objects: FObjectIterator (all) and TObjectIterator<T> (a class and its children).
// Class default objects, garbage and unreachable objects are skipped by default.

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

class COREUOBJECT_API FObjectIterator
{
public:
	explicit FObjectIterator(UClass* InClass = UObject::StaticClass(), bool bOnlyGCedObjects = false, EObjectFlags AdditionalExclusionFlags = RF_NoFlags,
		EInternalObjectFlags InternalExclusionFlags = EInternalObjectFlags::Garbage, bool bIncludeDerivedClasses = true);

	explicit operator bool() const { return Current != nullptr; }
	bool operator!() const { return Current == nullptr; }
	FObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	UObject* operator*() const { return Current; }
	UObject* operator->() const { return Current; }

protected:
	void Advance();

	UClass* Class;
	EObjectFlags ExclusionFlags;
	EInternalObjectFlags InternalExclusion;
	bool bIncludeDerived;
	// The last slot examined; -1 lets the first Advance, which increments before reading, start at
	// slot 0.
	int32 Index = -1;
	UObject* Current = nullptr;
};

template<class T>
class TObjectIterator : public FObjectIterator
{
public:
	// Leaves out class default objects by default, whereas the base constructor's own default lets
	// them through.
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true,
		EInternalObjectFlags InternalExclusionFlags = EInternalObjectFlags::Garbage)
		: FObjectIterator(T::StaticClass(), false, AdditionalExclusionFlags, InternalExclusionFlags, bIncludeDerivedClasses)
	{
	}

	// Hides the base operator so that the result keeps the derived type.
	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	// The cast holds because Advance accepts only objects of T's class or its children.
	T* operator*() const { return static_cast<T*>(Current); }
	T* operator->() const { return static_cast<T*>(Current); }
};
