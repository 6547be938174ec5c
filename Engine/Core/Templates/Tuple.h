/*
 * Stores mixed values and gives two layouts one interface: the general form wraps std::tuple,
 * while the two-value form has real Key and Value members. Get, the Apply methods, comparison and
 * hashing exist in both, so generic code need not know which it has. MakeTuple builds a tuple from
 * arguments, Tie copies one out into existing variables, and the traits at the end let structured
 * bindings read either form through Get.
 */
#pragma once

// TTuple: a fixed list of values reached by Get<Index>(); the two-value form is TPair with Key and Value.

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

template<typename... Types>
struct TTuple
{
	std::tuple<Types...> Elements;

	constexpr TTuple() = default;

	// The constraint drops this overload when the count or the types do not fit, so such calls are
	// rejected at overload resolution. Requiring at least one type keeps it from competing with
	// the default constructor of an empty tuple.
	template<typename... ArgTypes>
		requires (sizeof...(ArgTypes) == sizeof...(Types) && sizeof...(Types) > 0 && (std::is_constructible_v<Types, ArgTypes&&> && ...))
	constexpr TTuple(ArgTypes&&... Args)
		: Elements(static_cast<ArgTypes&&>(Args)...)
	{
	}

	template<SIZE_T Index>
	[[nodiscard]] constexpr auto& Get() &
	{
		return std::get<Index>(Elements);
	}

	template<SIZE_T Index>
	[[nodiscard]] constexpr const auto& Get() const&
	{
		return std::get<Index>(Elements);
	}

	// Chosen for temporaries and moved tuples; it yields an rvalue so the caller can move the
	// element out.
	template<SIZE_T Index>
	[[nodiscard]] constexpr auto&& Get() &&
	{
		return std::get<Index>(static_cast<std::tuple<Types...>&&>(Elements));
	}

	// Calls Func with the given arguments followed by the tuple's values.
	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		// Values reach Func as const references, while Args are forwarded and may be moved from.
		// decltype(auto) passes a reference result through unchanged.
		return std::apply([&](const Types&... Values) -> decltype(auto) { return std::invoke(Func, static_cast<ArgTypes&&>(Args)..., Values...); }, Elements);
	}

	// Calls Func with the tuple's values followed by the given arguments.
	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const Types&... Values) -> decltype(auto) { return std::invoke(Func, Values..., static_cast<ArgTypes&&>(Args)...); }, Elements);
	}

	friend constexpr bool operator==(const TTuple& A, const TTuple& B)
	{
		return A.Elements == B.Elements;
	}

	// Lexicographic: the first differing element decides, so (1, 5, 0) sorts before (2, 0, 0).
	friend constexpr bool operator<(const TTuple& A, const TTuple& B)
	{
		return A.Elements < B.Elements;
	}

	friend uint32 GetTypeHash(const TTuple& Tuple)
	{
		// Folds from left to right starting at 0, so element order affects the result, and an
		// empty tuple hashes to 0.
		return std::apply([](const Types&... Values) { uint32 Hash = 0; ((Hash = HashCombineFast(Hash, GetTypeHash(Values))), ...); return Hash; }, Tuple.Elements);
	}
};

// Two values, named Key and Value as maps use them.
template<typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	// Value-initializes both members, so built-in types start at zero rather than indeterminate.
	constexpr TTuple()
		: Key()
		, Value()
	{
	}

	// Still needed beside the forwarding constructor: a braced argument such as {} cannot be
	// deduced there but converts to these parameter types.
	constexpr TTuple(const KeyType& InKey, const ValueType& InValue)
		: Key(InKey)
		, Value(InValue)
	{
	}

	template<typename KeyArg, typename ValueArg>
		requires (std::is_constructible_v<KeyType, KeyArg&&> && std::is_constructible_v<ValueType, ValueArg&&>)
	constexpr TTuple(KeyArg&& InKey, ValueArg&& InValue)
		: Key(static_cast<KeyArg&&>(InKey))
		, Value(static_cast<ValueArg&&>(InValue))
	{
	}

	// Converts between pairs of different types by copying. The is_same tests leave identical
	// types to the ordinary copy constructor.
	template<typename OtherKey, typename OtherValue>
		requires ((!std::is_same_v<OtherKey, KeyType> || !std::is_same_v<OtherValue, ValueType>) && std::is_constructible_v<KeyType, const OtherKey&> && std::is_constructible_v<ValueType, const OtherValue&>)
	constexpr TTuple(const TTuple<OtherKey, OtherValue>& Other)
		: Key(Other.Key)
		, Value(Other.Value)
	{
	}

	template<SIZE_T Index>
	[[nodiscard]] constexpr auto& Get() &
	{
		static_assert(Index < 2, "TPair index out of range");
		// if constexpr discards the other branch; with a plain if, the auto return type would have
		// to match both members, which fails when their types differ.
		if constexpr (Index == 0) { return Key; } else { return Value; }
	}

	template<SIZE_T Index>
	[[nodiscard]] constexpr const auto& Get() const&
	{
		static_assert(Index < 2, "TPair index out of range");
		if constexpr (Index == 0) { return Key; } else { return Value; }
	}

	template<SIZE_T Index>
	[[nodiscard]] constexpr auto&& Get() &&
	{
		static_assert(Index < 2, "TPair index out of range");
		if constexpr (Index == 0) { return static_cast<KeyType&&>(Key); } else { return static_cast<ValueType&&>(Value); }
	}

	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::invoke(Func, static_cast<ArgTypes&&>(Args)..., Key, Value);
	}

	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::invoke(Func, Key, Value, static_cast<ArgTypes&&>(Args)...);
	}

	friend constexpr bool operator==(const TTuple& A, const TTuple& B)
	{
		return A.Key == B.Key && A.Value == B.Value;
	}

	friend constexpr bool operator<(const TTuple& A, const TTuple& B)
	{
		// Uses nothing but operator< on the members. For (1, 5) < (1, 7) neither key is less, so 5
		// < 7 decides and the result is true; for (2, 0) < (1, 7) B's key is less, so the values
		// are not compared.
		return A.Key < B.Key || (!(B.Key < A.Key) && A.Value < B.Value);
	}

	friend constexpr bool operator>(const TTuple& A, const TTuple& B) { return B < A; }
	friend constexpr bool operator<=(const TTuple& A, const TTuple& B) { return !(B < A); }
	friend constexpr bool operator>=(const TTuple& A, const TTuple& B) { return !(A < B); }

	friend uint32 GetTypeHash(const TTuple& Pair)
	{
		// Order matters: with int32 members, (1, 2) gives 0x9e3779fa and (2, 1) gives 0x9e377a38.
		return HashCombineFast(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
	}
};

// Deduces from by-value parameters, so TTuple(1, 2.0f) is a TTuple<int, float> and arrays decay to
// pointers.
template<typename... Types>
TTuple(Types...) -> TTuple<Types...>;

// Decay strips references and const, so the tuple holds its own values even when given lvalues.
template<typename... Types>
[[nodiscard]] constexpr TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(static_cast<Types&&>(Args)...);
}

// A tuple of references, for unpacking: Tie(A, B) = SomeTuple;
template<typename... Types>
struct TTieTuple
{
	// Refers to the caller's variables without owning them, so a tie must not outlive them.
	std::tuple<Types&...> Refs;

	template<typename... OtherTypes>
	TTieTuple& operator=(const TTuple<OtherTypes...>& Other)
	{
		// Indices come from the tie, not from Other: two variables tied to a three-value tuple
		// take the first two, and a tuple that is too short fails to compile. Other is const, so
		// its values are copied.
		Assign(Other, std::index_sequence_for<Types...>());
		return *this;
	}

private:
	template<typename TupleType, SIZE_T... Indices>
	void Assign(const TupleType& Other, std::index_sequence<Indices...>)
	{
		((std::get<Indices>(Refs) = Other.template Get<Indices>()), ...);
	}
};

template<typename... Types>
[[nodiscard]] constexpr TTieTuple<Types...> Tie(Types&... Args)
{
	return TTieTuple<Types...> { std::tuple<Types&...>(Args...) };
}

// Declared without a body, so asking for the arity of a type that is not a TTuple fails to
// compile.
template<typename TupleType>
struct TTupleArity;

template<typename... Types>
struct TTupleArity<TTuple<Types...>> : std::integral_constant<SIZE_T, sizeof...(Types)>
{
};

template<SIZE_T Index, typename TupleType>
struct TTupleElement;

template<SIZE_T Index, typename... Types>
struct TTupleElement<Index, TTuple<Types...>>
{
	using Type = std::tuple_element_t<Index, std::tuple<Types...>>;
};

// Structured bindings: auto& [Key, Value] = Pair;
template<SIZE_T Index, typename... Types>
constexpr auto& get(TTuple<Types...>& Tuple) { return Tuple.template Get<Index>(); }

// Structured bindings find these get functions by argument-dependent lookup, and this overload
// serves const tuples.
template<SIZE_T Index, typename... Types>
constexpr const auto& get(const TTuple<Types...>& Tuple) { return Tuple.template Get<Index>(); }

template<SIZE_T Index, typename... Types>
constexpr auto&& get(TTuple<Types...>&& Tuple) { return static_cast<TTuple<Types...>&&>(Tuple).template Get<Index>(); }

// Switches structured bindings to the tuple protocol. Without it the general form would expose its
// single member Elements and could not be split into several names.
template<typename... Types>
struct std::tuple_size<TTuple<Types...>> : std::integral_constant<std::size_t, sizeof...(Types)>
{
};

// Must list the types in the same order as get returns them, since each binding takes its type
// from here and its value from there.
template<std::size_t Index, typename... Types>
struct std::tuple_element<Index, TTuple<Types...>>
{
	using type = std::tuple_element_t<Index, std::tuple<Types...>>;
};
