/*
 * Lets headers name the containers without including their definitions. The default template
 * arguments live here, and C++ forbids repeating a default in a later declaration within the same
 * scope, so the definitions must leave them out.
 */
#pragma once

// Forward declarations of the containers with their default template arguments.

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"

template<typename T, typename Allocator = FDefaultAllocator>
class TArray;

template<typename T>
class TArrayView;

template<typename T>
using TConstArrayView = TArrayView<const T>;

template<typename ElementType, bool bInAllowDuplicateKeys = false>
struct DefaultKeyFuncs;

template<typename ElementType, typename KeyFuncs = DefaultKeyFuncs<ElementType>, typename Allocator = FDefaultSetAllocator>
class TSet;

template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs;

template<typename KeyType, typename ValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = TDefaultMapHashableKeyFuncs<KeyType, ValueType, false>>
class TMap;

// Differs from TMap in its defaults only by passing true for bInAllowDuplicateKeys.
template<typename KeyType, typename ValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = TDefaultMapHashableKeyFuncs<KeyType, ValueType, true>>
class TMultiMap;
