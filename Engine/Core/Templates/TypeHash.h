#pragma once

// GetTypeHash for built-in types and the hash combiners; containers call GetTypeHash(Key) unqualified,
// so a user type provides its own overload (usually a friend) that argument-dependent lookup finds.

#include "CoreTypes.h"

#include <cstring>
#include <type_traits>

// Mixes two hashes well (Bob Jenkins' 96-bit mix); order matters.
[[nodiscard]] constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9u;
	A += B;

	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);

	return C;
}

// Cheaper combiner for hashes that stay in memory only.
[[nodiscard]] constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

[[nodiscard]] inline uint32 PointerHash(const void* Key)
{
	// Low bits of heap pointers are always zero; drop them.
	const UPTRINT PtrInt = reinterpret_cast<UPTRINT>(Key) >> 4;
	return static_cast<uint32>(PtrInt) + static_cast<uint32>(static_cast<uint64>(PtrInt) >> 32) * 23u;
}

template<typename T>
	requires (std::is_integral_v<T> && sizeof(T) <= 4)
[[nodiscard]] constexpr uint32 GetTypeHash(T Value)
{
	return static_cast<uint32>(Value);
}

template<typename T>
	requires (std::is_integral_v<T> && sizeof(T) == 8)
[[nodiscard]] constexpr uint32 GetTypeHash(T Value)
{
	const uint64 Bits = static_cast<uint64>(Value);
	return static_cast<uint32>(Bits) + static_cast<uint32>(Bits >> 32) * 23u;
}

template<typename T>
	requires std::is_enum_v<T>
[[nodiscard]] constexpr uint32 GetTypeHash(T Value)
{
	return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

[[nodiscard]] inline uint32 GetTypeHash(float Value)
{
	// +0 and -0 compare equal, so they must hash equal.
	if (Value == 0.0f)
	{
		return 0;
	}
	uint32 Bits = 0;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}

[[nodiscard]] inline uint32 GetTypeHash(double Value)
{
	if (Value == 0.0)
	{
		return 0;
	}
	uint64 Bits = 0;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}

template<typename T>
[[nodiscard]] inline uint32 GetTypeHash(T* Value)
{
	return PointerHash(static_cast<const void*>(Value));
}

[[nodiscard]] inline uint32 GetTypeHash(std::nullptr_t)
{
	return 0;
}

// Hashes an array of values in order.
template<typename T>
[[nodiscard]] uint32 GetArrayHash(const T* Data, SIZE_T Count, uint32 Hash = 0)
{
	for (SIZE_T Index = 0; Index < Count; ++Index)
	{
		Hash = HashCombineFast(Hash, GetTypeHash(Data[Index]));
	}
	return Hash;
}
