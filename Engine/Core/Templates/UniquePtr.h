/*
 * Wraps std::unique_ptr, which does the real work of owning, moving and calling the deleter.
 * MakeUnique allocates with new or new[], and the TDefaultDelete chosen by T frees with the
 * matching delete or delete[]. Dereferencing through * or -> is checked for null, while Get hands
 * out the raw pointer unchecked.
 */
#pragma once

// TUniquePtr: sole ownership of a heap object, freed when the pointer goes away.

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <type_traits>

template<typename T>
struct TDefaultDelete
{
	constexpr TDefaultDelete() = default;

	// Lets the deleter follow when a pointer to a derived type moves into one to its base. The
	// delete then runs on the base type, which therefore needs a virtual destructor.
	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TDefaultDelete(const TDefaultDelete<U>&)
	{
	}

	void operator()(T* Ptr) const
	{
		// Evaluated only where the deleter is instantiated, so a forward-declared T can be a
		// member as long as the owner's destructor is defined where T is complete.
		static_assert(sizeof(T) > 0, "TUniquePtr cannot delete an incomplete type");
		delete Ptr;
	}
};

template<typename T>
struct TDefaultDelete<T[]>
{
	void operator()(T* Ptr) const
	{
		delete[] Ptr;
	}
};

template<typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr
{
	// Each instantiation is a separate class, so the converting moves need this to reach
	// Other.Ptr.
	template<typename, typename>
	friend class TUniquePtr;

	using PointerType = std::remove_extent_t<T>;

public:
	using ElementType = T;

	constexpr TUniquePtr() = default;

	constexpr TUniquePtr(std::nullptr_t)
	{
	}

	explicit TUniquePtr(PointerType* InPtr)
		: Ptr(InPtr)
	{
	}

	TUniquePtr(PointerType* InPtr, const Deleter& InDeleter)
		: Ptr(InPtr, InDeleter)
	{
	}

	TUniquePtr(TUniquePtr&&) = default;
	TUniquePtr& operator=(TUniquePtr&&) = default;
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	// Arrays are excluded because indexing and delete[] rely on the exact element type.
	template<typename U, typename OtherDeleter>
		requires (!std::is_array_v<T> && std::is_convertible_v<U*, T*>)
	TUniquePtr(TUniquePtr<U, OtherDeleter>&& Other)
		: Ptr(static_cast<std::unique_ptr<U, OtherDeleter>&&>(Other.Ptr))
	{
	}

	template<typename U, typename OtherDeleter>
		requires (!std::is_array_v<T> && std::is_convertible_v<U*, T*>)
	TUniquePtr& operator=(TUniquePtr<U, OtherDeleter>&& Other)
	{
		Ptr = static_cast<std::unique_ptr<U, OtherDeleter>&&>(Other.Ptr);
		return *this;
	}

	TUniquePtr& operator=(std::nullptr_t)
	{
		Ptr.reset();
		return *this;
	}

	[[nodiscard]] PointerType* Get() const
	{
		return Ptr.get();
	}

	[[nodiscard]] bool IsValid() const
	{
		return Ptr != nullptr;
	}

	explicit operator bool() const
	{
		return Ptr != nullptr;
	}

	// Gives up ownership without deleting.
	[[nodiscard]] PointerType* Release()
	{
		return Ptr.release();
	}

	void Reset(PointerType* InPtr = nullptr)
	{
		Ptr.reset(InPtr);
	}

	[[nodiscard]] Deleter& GetDeleter() { return Ptr.get_deleter(); }
	[[nodiscard]] const Deleter& GetDeleter() const { return Ptr.get_deleter(); }

	// U repeats T so that the constraint can remove this operator for arrays without breaking the
	// class.
	template<typename U = T>
		requires (!std::is_array_v<U>)
	U& operator*() const
	{
		check(Ptr);
		return *Ptr;
	}

	PointerType* operator->() const
	{
		check(Ptr);
		return Ptr.get();
	}

	template<typename U = T>
		requires std::is_array_v<U>
	PointerType& operator[](SIZE_T Index) const
	{
		return Ptr[Index];
	}

	template<typename U, typename OtherDeleter>
	friend bool operator==(const TUniquePtr& A, const TUniquePtr<U, OtherDeleter>& B)
	{
		return A.Get() == B.Get();
	}

	friend bool operator==(const TUniquePtr& A, std::nullptr_t)
	{
		return !A.IsValid();
	}

	// Hashes the address, not the object, in line with operator==.
	friend uint32 GetTypeHash(const TUniquePtr& Unique)
	{
		return GetTypeHash(Unique.Get());
	}

private:
	std::unique_ptr<T, Deleter> Ptr;
};

template<typename T, typename... ArgTypes>
	requires (!std::is_array_v<T>)
[[nodiscard]] TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(static_cast<ArgTypes&&>(Args)...));
}

template<typename T>
	requires std::is_unbounded_array_v<T>
[[nodiscard]] TUniquePtr<T> MakeUnique(SIZE_T Count)
{
	// The trailing () value-initialises the elements: a Count of 4 for int[] gives four zeros.
	return TUniquePtr<T>(new std::remove_extent_t<T>[Count]());
}
