/*
 * Wraps an FWeakObjectPtr in a type-checked pointer and adds no state beyond that index and serial
 * number. Construction and assignment turn a T pointer, a TObjectPtr or a convertible weak pointer
 * into the untyped form, and Get casts the looked-up object back to T. The object is looked up
 * afresh on each access, so a result can turn null between two calls.
 */
#pragma once

// TWeakObjectPtr<T>: the typed weak pointer. T may be only declared where the member is.

#include "CoreTypes.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

#include <cstddef>
#include <type_traits>

template<class T = UObject>
struct TWeakObjectPtr
{
	using ElementType = T;

	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	// Objects derive from UObject first, so the object pointer is the same address.
	TWeakObjectPtr(const T* Object)
		: WeakPtr(reinterpret_cast<const UObject*>(Object))
	{
	}
	// The cast to T comes first because it applies any offset between U and T; the
	// reinterpret_cast after it leaves the address unchanged.
	template<class U>
		requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
	TWeakObjectPtr(const U* Object)
		: WeakPtr(reinterpret_cast<const UObject*>(static_cast<const T*>(Object)))
	{
	}
	template<class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(const TObjectPtr<U>& Object)
		: TWeakObjectPtr(Object.Get())
	{
	}
	// Copies index and serial without looking the object up, so a stale source gives a stale copy
	// rather than an explicitly null one.
	template<class U>
		requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: WeakPtr(Other.GetWeakPtr())
	{
	}

	TWeakObjectPtr& operator=(const T* Object)
	{
		WeakPtr = reinterpret_cast<const UObject*>(Object);
		return *this;
	}
	template<class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr& operator=(const TObjectPtr<U>& Object)
	{
		return operator=(static_cast<const T*>(Object.Get()));
	}
	TWeakObjectPtr& operator=(std::nullptr_t)
	{
		WeakPtr.Reset();
		return *this;
	}

	T* Get(bool bEvenIfGarbage = false) const { return reinterpret_cast<T*>(WeakPtr.Get(bEvenIfGarbage)); }
	T* GetEvenIfUnreachable() const { return reinterpret_cast<T*>(WeakPtr.GetEvenIfUnreachable()); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return IsValid(); }
	bool IsValid(bool bEvenIfGarbage = false, bool bThreadsafeTest = false) const { return WeakPtr.IsValid(bEvenIfGarbage, bThreadsafeTest); }
	bool IsStale(bool bIncludingGarbage = true, bool bThreadsafeTest = false) const { return WeakPtr.IsStale(bIncludingGarbage, bThreadsafeTest); }
	bool IsExplicitlyNull() const { return WeakPtr.IsExplicitlyNull(); }
	void Reset() { WeakPtr.Reset(); }
	bool HasSameIndexAndSerialNumber(const TWeakObjectPtr& Other) const { return WeakPtr.HasSameIndexAndSerialNumber(Other.WeakPtr); }
	const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }

	template<class U>
	bool operator==(const TWeakObjectPtr<U>& Other) const { return WeakPtr == Other.GetWeakPtr(); }
	// Looks past the garbage mark, unlike the nullptr comparison below: a pointer to a still
	// reachable object marked as garbage equals both that object and nullptr.
	bool operator==(const T* Other) const { return Get(true) == Other; }
	bool operator==(std::nullptr_t) const { return !IsValid(); }

	// Hashes the stored index and serial, so the value does not change when the object goes away.
	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

private:
	FWeakObjectPtr WeakPtr;
};

template<class T>
TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}

template<typename T>
struct TIsWeakObjectPtr : std::false_type
{
};

template<typename T>
struct TIsWeakObjectPtr<TWeakObjectPtr<T>> : std::true_type
{
};
