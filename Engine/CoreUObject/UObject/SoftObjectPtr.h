/*
 * Builds typed soft references in two layers. FSoftObjectPtr holds the path and the weak cache and
 * does the finding and loading; the two templates wrap one each and test the type when an object
 * is read. A path to an object of another type is therefore accepted when set, but reads back as
 * null. Equality and hashing look at the path alone, so neither depends on whether the object is
 * in memory.
 */
#pragma once

// TSoftObjectPtr<T> / TSoftClassPtr<T>: a soft path plus a weak cache of the object it resolved to.
// IsPending(): a path is set but the object is not in memory (LoadSynchronous() loads it).

#include "CoreTypes.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtr.h"

#include <cstddef>
#include <type_traits>

class UClass;

namespace CsSoftObjectPrivate
{
// These helpers are defined in the .cpp file, so the templates below can test types with UClass
// merely declared here.
COREUOBJECT_API bool IsA(const UObject* Object, const UClass* Class);
// Object as a class that is a child of BaseClass (any class when BaseClass is null), else null.
COREUOBJECT_API UClass* AsClassOf(UObject* Object, const UClass* BaseClass);
}

// The path is the identity and the weak pointer a shortcut to it; whatever changes the path must
// also set or clear the weak pointer.
struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	FSoftObjectPtr(const FSoftObjectPath& InPath)
		: ObjectPath(InPath)
	{
	}
	FSoftObjectPtr(const UObject* Object) { operator=(Object); }

	FSoftObjectPtr& operator=(const UObject* Object);
	FSoftObjectPtr& operator=(const FSoftObjectPath& InPath)
	{
		ObjectPath = InPath;
		// Get asks the weak pointer first, so without this reset it would go on returning the
		// object of the previous path.
		WeakPtr.Reset();
		return *this;
	}

	UObject* Get() const;
	UObject* LoadSynchronous() const;
	// Not a plain flag test: Get may search by path and refill the cache.
	bool IsValid() const { return Get() != nullptr; }
	bool IsNull() const { return ObjectPath.IsNull(); }
	// The null test comes first, so an empty pointer costs no search.
	bool IsPending() const { return !IsNull() && !Get(); }
	void Reset()
	{
		ObjectPath.Reset();
		WeakPtr.Reset();
	}
	const FSoftObjectPath& GetUniqueID() const { return ObjectPath; }
	const FSoftObjectPath& ToSoftObjectPath() const { return ObjectPath; }
	FString ToString() const { return ObjectPath.ToString(); }
	bool operator==(const FSoftObjectPtr& Other) const { return ObjectPath == Other.ObjectPath; }

	// Hashes what operator== compares, so equal pointers land in the same bucket of a map or set.
	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.ObjectPath); }

private:
	FSoftObjectPath ObjectPath;
	// Mutable because the const Get and LoadSynchronous store what they find here.
	mutable FWeakObjectPtr WeakPtr;
};

template<class T = UObject>
struct TSoftObjectPtr
{
	using ElementType = T;

	TSoftObjectPtr() = default;
	TSoftObjectPtr(std::nullptr_t) {}
	TSoftObjectPtr(const FSoftObjectPath& Path)
		: SoftPtr(Path)
	{
	}
	// reinterpret_cast moves no address, so the UObject part of T must begin where T itself
	// begins. The same holds for the cast back in CheckType.
	TSoftObjectPtr(const T* Object)
		: SoftPtr(reinterpret_cast<const UObject*>(Object))
	{
	}
	// Accepts pointers whose U* converts to T*, such as derived to base. The path is copied but
	// not the cache, so the first Get on the new pointer searches by path.
	template<class U>
		requires std::is_convertible_v<U*, T*>
	TSoftObjectPtr(const TSoftObjectPtr<U>& Other)
		: SoftPtr(Other.ToSoftObjectPath())
	{
	}

	TSoftObjectPtr& operator=(const T* Object)
	{
		SoftPtr = reinterpret_cast<const UObject*>(Object);
		return *this;
	}
	TSoftObjectPtr& operator=(const FSoftObjectPath& Path)
	{
		SoftPtr = Path;
		return *this;
	}
	TSoftObjectPtr& operator=(std::nullptr_t)
	{
		SoftPtr.Reset();
		return *this;
	}

	// The object if it is in memory (and of type T).
	T* Get() const { return CheckType(SoftPtr.Get()); }
	// Gives null while the object is not in memory, so test the pointer or call LoadSynchronous
	// before using it.
	T* operator->() const { return Get(); }
	// Loads it through the content loader when not in memory.
	T* LoadSynchronous() const { return CheckType(SoftPtr.LoadSynchronous()); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsNull() const { return SoftPtr.IsNull(); }
	// Uses the typed Get, so a set path whose object is in memory but is not a T also counts as
	// pending.
	bool IsPending() const { return !IsNull() && !Get(); }
	void Reset() { SoftPtr.Reset(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftPtr.ToSoftObjectPath(); }
	FString ToString() const { return SoftPtr.ToString(); }
	FString GetAssetName() const { return ToSoftObjectPath().GetAssetName(); }
	FString GetLongPackageName() const { return ToSoftObjectPath().GetLongPackageName(); }
	explicit operator bool() const { return IsValid(); }
	bool operator==(const TSoftObjectPtr& Other) const { return SoftPtr == Other.SoftPtr; }
	// Compares the path, unlike operator bool, which needs the object: a pointer to an asset not
	// yet in memory differs from nullptr and still converts to false.
	bool operator==(std::nullptr_t) const { return IsNull(); }

	friend uint32 GetTypeHash(const TSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.SoftPtr); }

private:
	static T* CheckType(UObject* Object)
	{
		// A T without a StaticClass function has no class to compare with, so its objects are cast
		// unchecked.
		if constexpr (requires { T::StaticClass(); })
		{
			return Object && CsSoftObjectPrivate::IsA(Object, T::StaticClass()) ? reinterpret_cast<T*>(Object) : nullptr;
		}
		else
		{
			return reinterpret_cast<T*>(Object);
		}
	}

	FSoftObjectPtr SoftPtr;
};

// Here T is the base class that the stored class must descend from, while the object held is the
// UClass itself.
template<class T = UObject>
struct TSoftClassPtr
{
	TSoftClassPtr() = default;
	TSoftClassPtr(std::nullptr_t) {}
	TSoftClassPtr(const FSoftObjectPath& Path)
		: SoftPtr(Path)
	{
	}
	TSoftClassPtr(const UClass* Class)
		: SoftPtr(reinterpret_cast<const UObject*>(Class))
	{
	}

	TSoftClassPtr& operator=(const UClass* Class)
	{
		SoftPtr = reinterpret_cast<const UObject*>(Class);
		return *this;
	}
	TSoftClassPtr& operator=(const FSoftObjectPath& Path)
	{
		SoftPtr = Path;
		return *this;
	}
	TSoftClassPtr& operator=(std::nullptr_t)
	{
		SoftPtr.Reset();
		return *this;
	}

	// The class if it is in memory and a child of T.
	UClass* Get() const { return CheckClass(SoftPtr.Get()); }
	UClass* LoadSynchronous() const { return CheckClass(SoftPtr.LoadSynchronous()); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsNull() const { return SoftPtr.IsNull(); }
	// A class in memory that is not a child of T is filtered out by Get, and so reads as pending
	// too.
	bool IsPending() const { return !IsNull() && !Get(); }
	void Reset() { SoftPtr.Reset(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftPtr.ToSoftObjectPath(); }
	FString ToString() const { return SoftPtr.ToString(); }
	FString GetAssetName() const { return ToSoftObjectPath().GetAssetName(); }
	explicit operator bool() const { return IsValid(); }
	bool operator==(const TSoftClassPtr& Other) const { return SoftPtr == Other.SoftPtr; }

	friend uint32 GetTypeHash(const TSoftClassPtr& Ptr) { return GetTypeHash(Ptr.SoftPtr); }

private:
	static UClass* CheckClass(UObject* Object)
	{
		if constexpr (requires { T::StaticClass(); })
		{
			return CsSoftObjectPrivate::AsClassOf(Object, T::StaticClass());
		}
		else
		{
			// The null base keeps the test that the object is a class but drops the test of its
			// parent.
			return CsSoftObjectPrivate::AsClassOf(Object, nullptr);
		}
	}

	FSoftObjectPtr SoftPtr;
};

template<typename T>
struct TIsSoftObjectPtr : std::false_type
{
};

// Matches the exact template only; a const TSoftObjectPtr or a TSoftClassPtr falls to the false
// case above.
template<typename T>
struct TIsSoftObjectPtr<TSoftObjectPtr<T>> : std::true_type
{
};
