#pragma once

// TOptional<T>: a value that may be absent. Reading an unset optional is a check failure.

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <optional>
#include <type_traits>

struct FNullOpt
{
	explicit constexpr FNullOpt(int)
	{
	}
};

inline constexpr FNullOpt NullOpt { 0 };

template<typename OptionalType>
class TOptional
{
public:
	using ElementType = OptionalType;

	constexpr TOptional() = default;

	constexpr TOptional(FNullOpt)
	{
	}

	constexpr TOptional(const OptionalType& InValue)
		: Storage(InValue)
	{
	}

	constexpr TOptional(OptionalType&& InValue)
		: Storage(static_cast<OptionalType&&>(InValue))
	{
	}

	template<typename... ArgTypes>
	explicit constexpr TOptional(std::in_place_t, ArgTypes&&... Args)
		: Storage(std::in_place, static_cast<ArgTypes&&>(Args)...)
	{
	}

	TOptional& operator=(FNullOpt)
	{
		Storage.reset();
		return *this;
	}

	TOptional& operator=(const OptionalType& InValue)
	{
		Storage = InValue;
		return *this;
	}

	TOptional& operator=(OptionalType&& InValue)
	{
		Storage = static_cast<OptionalType&&>(InValue);
		return *this;
	}

	// Destroys any current value and constructs a new one in place.
	template<typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args)
	{
		return Storage.emplace(static_cast<ArgTypes&&>(Args)...);
	}

	void Reset()
	{
		Storage.reset();
	}

	[[nodiscard]] constexpr bool IsSet() const
	{
		return Storage.has_value();
	}

	explicit constexpr operator bool() const
	{
		return Storage.has_value();
	}

	[[nodiscard]] OptionalType& GetValue()
	{
		checkf(IsSet(), "It is an error to call GetValue() on an unset TOptional.");
		return *Storage;
	}

	[[nodiscard]] const OptionalType& GetValue() const
	{
		checkf(IsSet(), "It is an error to call GetValue() on an unset TOptional.");
		return *Storage;
	}

	// The value if set, otherwise DefaultValue.
	[[nodiscard]] const OptionalType& Get(const OptionalType& DefaultValue) const
	{
		return IsSet() ? *Storage : DefaultValue;
	}

	[[nodiscard]] OptionalType* GetPtrOrNull()
	{
		return IsSet() ? &*Storage : nullptr;
	}

	[[nodiscard]] const OptionalType* GetPtrOrNull() const
	{
		return IsSet() ? &*Storage : nullptr;
	}

	OptionalType& operator*() { return GetValue(); }
	const OptionalType& operator*() const { return GetValue(); }
	OptionalType* operator->() { return &GetValue(); }
	const OptionalType* operator->() const { return &GetValue(); }

	friend bool operator==(const TOptional& A, const TOptional& B)
	{
		if (A.IsSet() != B.IsSet())
		{
			return false;
		}
		return !A.IsSet() || *A.Storage == *B.Storage;
	}

	friend bool operator==(const TOptional& A, FNullOpt)
	{
		return !A.IsSet();
	}

	friend uint32 GetTypeHash(const TOptional& Optional)
	{
		return Optional.IsSet() ? GetTypeHash(*Optional.Storage) : 0u;
	}

private:
	std::optional<OptionalType> Storage;
};

template<typename T>
[[nodiscard]] TOptional<std::decay_t<T>> MakeOptional(T&& Value)
{
	return TOptional<std::decay_t<T>>(static_cast<T&&>(Value));
}
