#pragma once

// TPair<Key, Value>: the element type of maps; an alias of the two-value TTuple.

#include "Templates/Tuple.h"

template<typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

// Key-only views used by sort predicates on pairs.
template<typename KeyType, typename ValueType>
[[nodiscard]] constexpr const KeyType& GetPairKey(const TPair<KeyType, ValueType>& Pair)
{
	return Pair.Key;
}

template<typename KeyType, typename ValueType>
[[nodiscard]] constexpr const ValueType& GetPairValue(const TPair<KeyType, ValueType>& Pair)
{
	return Pair.Value;
}
