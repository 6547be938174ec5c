#pragma once

// Move, forward, swap and the small type helpers every container and game class leans on.

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

template<typename T>
using TRemoveReference = std::remove_reference<T>;

template<typename T>
using TRemoveCV = std::remove_cv<T>;

template<typename T>
using TDecay = std::decay<T>;

template<typename T>
using TRemovePointer = std::remove_pointer<T>;

template<bool bCondition, typename T = void>
using TEnableIf = std::enable_if<bCondition, T>;

template<typename A, typename B>
using TIsSame = std::is_same<A, B>;

template<typename T>
using TIsPointer = std::is_pointer<T>;

template<typename T>
using TIsEnum = std::is_enum<T>;

template<typename T>
using TIsArithmetic = std::is_arithmetic<T>;

template<typename T>
using TIsTriviallyCopyable = std::is_trivially_copyable<T>;

// Moving from a const object silently copies; the engine refuses it, so do we.
template<typename T>
[[nodiscard]] constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

// As MoveTemp, but a const argument quietly falls back to a copy (for generic code).
template<typename T>
[[nodiscard]] constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template<typename T>
[[nodiscard]] constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template<typename T>
[[nodiscard]] constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template<typename T>
constexpr void Swap(T& A, T& B) noexcept(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>)
{
	T Temp = static_cast<T&&>(A);
	A = static_cast<T&&>(B);
	B = static_cast<T&&>(Temp);
}

template<typename T, typename U = T>
constexpr T Exchange(T& Target, U&& NewValue)
{
	T Old = static_cast<T&&>(Target);
	Target = static_cast<U&&>(NewValue);
	return Old;
}

// Makes a copy of the argument as a prvalue (useful to pass a copy of an element into its own container).
template<typename T>
[[nodiscard]] constexpr std::decay_t<T> CopyTemp(T&& Obj)
{
	return std::decay_t<T>(static_cast<T&&>(Obj));
}

template<typename T>
[[nodiscard]] constexpr const T& AsConst(T& Obj) noexcept
{
	return Obj;
}

template<typename T, SIZE_T N>
[[nodiscard]] constexpr int32 GetNum(const T (&)[N]) noexcept
{
	return static_cast<int32>(N);
}

// Deleting copy operations in one line, as engine classes do.
#define UE_NONCOPYABLE(TypeName) \
	TypeName(TypeName&&) = delete; \
	TypeName(const TypeName&) = delete; \
	TypeName& operator=(const TypeName&) = delete; \
	TypeName& operator=(TypeName&&) = delete;

// A base class that makes its derived class non-copyable.
class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;

private:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

template<typename T>
[[nodiscard]] constexpr T Align(T Value, uint64 Alignment)
{
	return (T)(((uint64)Value + Alignment - 1) & ~(Alignment - 1));
}

template<typename T>
[[nodiscard]] constexpr bool IsAligned(T Value, uint64 Alignment)
{
	return !((uint64)Value & (Alignment - 1));
}

// Sets a variable for the length of a scope and puts the old value back when the scope ends.
template<typename RefType, typename AssignedType = RefType>
class TGuardValue
{
public:
	TGuardValue(RefType& ReferenceValue, const AssignedType& NewValue)
		: RefValue(ReferenceValue), OriginalValue(ReferenceValue)
	{
		RefValue = NewValue;
	}
	~TGuardValue() { RefValue = OriginalValue; }

	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;

	const AssignedType& GetOriginalValue() const { return OriginalValue; }

private:
	RefType& RefValue;
	AssignedType OriginalValue;
};
