/*
 * Wraps one raw pointer so members can state that they are object references while ordinary code
 * keeps using T*. It neither owns the object nor counts references, and a default-made one is
 * null. ToRawPtr and MakeObjectPtr convert explicitly, and TIsTObjectPtr detects the wrapper at
 * compile time.
 */
#pragma once

// TObjectPtr<T>: a reference to an object held by a UPROPERTY; exactly a pointer, converting to and
// from T* implicitly. T may be only declared where the member is.

#include "CoreTypes.h"

#include <cstddef>
#include <type_traits>

template<typename T>
class TObjectPtr
{
public:
	using ElementType = T;

	TObjectPtr() = default;
	TObjectPtr(std::nullptr_t) {}
	TObjectPtr(T* InPtr)
		: Ptr(InPtr)
	{
	}
	// Accepts pointers to derived classes. The convertibility test needs U complete, while the
	// overload for T itself does not.
	template<typename U>
		requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
	TObjectPtr(U* InPtr)
		: Ptr(InPtr)
	{
	}
	template<typename U>
		requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
	TObjectPtr(const TObjectPtr<U>& Other)
		: Ptr(Other.Get())
	{
	}

	TObjectPtr& operator=(T* InPtr)
	{
		Ptr = InPtr;
		return *this;
	}
	TObjectPtr& operator=(std::nullptr_t)
	{
		Ptr = nullptr;
		return *this;
	}
	template<typename U>
		requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
	TObjectPtr& operator=(U* InPtr)
	{
		Ptr = InPtr;
		return *this;
	}
	template<typename U>
		requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
	TObjectPtr& operator=(const TObjectPtr<U>& Other)
	{
		Ptr = Other.Get();
		return *this;
	}

	T* Get() const { return Ptr; }
	operator T*() const { return Ptr; }
	T* operator->() const { return Ptr; }
	T& operator*() const { return *Ptr; }
	explicit operator bool() const { return Ptr != nullptr; }
	bool operator!() const { return Ptr == nullptr; }

	template<typename U>
	bool operator==(const TObjectPtr<U>& Other) const { return Ptr == Other.Get(); }
	template<typename U>
	bool operator==(U* Other) const { return Ptr == Other; }
	bool operator==(std::nullptr_t) const { return Ptr == nullptr; }

	friend uint32 GetTypeHash(const TObjectPtr& Object)
	{
		// Drops the low four bits, then folds in the high ones: 0x12345678900 gives 0x34567890 ^
		// 0x12 = 0x34567882. Null hashes to 0.
		const UPTRINT Value = reinterpret_cast<UPTRINT>(Object.Ptr);
		return static_cast<uint32>(Value >> 4) ^ static_cast<uint32>(Value >> 36);
	}

private:
	T* Ptr = nullptr;
};

template<typename T>
FORCEINLINE T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
	return Ptr.Get();
}

// Pass-through, so templates can call ToRawPtr without knowing which pointer form they hold.
template<typename T>
FORCEINLINE T* ToRawPtr(T* Ptr)
{
	return Ptr;
}

template<typename T>
FORCEINLINE TObjectPtr<T> MakeObjectPtr(T* Ptr)
{
	return TObjectPtr<T>(Ptr);
}

template<typename T>
struct TIsTObjectPtr : std::false_type
{
};

// Matches the unqualified wrapper only; const TObjectPtr<T> yields false.
template<typename T>
struct TIsTObjectPtr<TObjectPtr<T>> : std::true_type
{
};
