/*
 * Wraps an enum in a single uint8 whatever the enum's own underlying size, converting on the way
 * in and out. Enum values convert implicitly both ways, so the wrapper can stand in for the enum,
 * while raw integers need an explicit construction.
 */
#pragma once

// Stores an enum value in one byte, for old-style unscoped enums kept in properties and saves.

#include "CoreTypes.h"

#include <type_traits>

template<typename TEnum>
class TEnumAsByte
{
	static_assert(std::is_enum_v<TEnum>, "TEnumAsByte holds enum values only");

public:
	using EnumType = TEnum;

	TEnumAsByte() = default;

	TEnumAsByte(TEnum InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}

	// The cast keeps only the low eight bits: 3 stays 3, but 257 is stored as 1.
	explicit TEnumAsByte(int32 InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}

	explicit TEnumAsByte(uint8 InValue)
		: Value(InValue)
	{
	}

	TEnumAsByte& operator=(TEnum InValue)
	{
		Value = static_cast<uint8>(InValue);
		return *this;
	}

	bool operator==(TEnum InValue) const { return static_cast<TEnum>(Value) == InValue; }
	bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }

	operator TEnum() const { return static_cast<TEnum>(Value); }

	TEnum GetValue() const { return static_cast<TEnum>(Value); }
	uint8 GetIntValue() const { return Value; }

private:
	uint8 Value = 0;
};

template<typename T>
struct TIsTEnumAsByte : std::false_type
{
};

template<typename TEnum>
struct TIsTEnumAsByte<TEnumAsByte<TEnum>> : std::true_type
{
};
