#pragma once

// TSubclassOf<T>: a UClass that is T's class or a child of it. It takes any UClass*; Get() (and the
// conversions) give null for a class that is not a child of T.

#include "CoreTypes.h"
#include "UObject/Class.h"

#include <cstddef>
#include <type_traits>

template<class T>
class TSubclassOf
{
public:
	using ElementType = T;

	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* From)
		: Class(From)
	{
	}
	template<class U>
		requires std::is_base_of_v<T, U>
	TSubclassOf(const TSubclassOf<U>& From)
		: Class(*From)
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}
	template<class U>
		requires std::is_base_of_v<T, U>
	TSubclassOf& operator=(const TSubclassOf<U>& From)
	{
		Class = *From;
		return *this;
	}

	UClass* Get() const
	{
		return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
	}
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }

	// The class default object as a T (null without a class).
	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? static_cast<T*>(Result->GetDefaultObject()) : nullptr;
	}

	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }
	// A non-const pointer matches exactly here; with the const one alone, comparing with a UClass*
	// is ambiguous against the built-in pointer compare through operator UClass*.
	bool operator==(UClass* Other) const { return Class == Other; }
	bool operator==(const UClass* Other) const { return Class == Other; }
	bool operator==(std::nullptr_t) const { return Class == nullptr; }

	friend uint32 GetTypeHash(const TSubclassOf& Value)
	{
		const UPTRINT Bits = reinterpret_cast<UPTRINT>(Value.Class);
		return static_cast<uint32>(Bits >> 4) ^ static_cast<uint32>(Bits >> 36);
	}

private:
	UClass* Class = nullptr;
};

template<typename T>
struct TIsTSubclassOf : std::false_type
{
};

template<typename T>
struct TIsTSubclassOf<TSubclassOf<T>> : std::true_type
{
};
