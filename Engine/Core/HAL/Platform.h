#pragma once

// Fixed-size types, character type and compiler helpers shared by every module.

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;
using SSIZE_T = std::ptrdiff_t;
using UPTRINT = std::uintptr_t;
using PTRINT = std::intptr_t;

// Text is UTF-8 throughout; TCHAR is a byte of it.
using TCHAR = char;
using ANSICHAR = char;
using UTF8CHAR = char;
using UTF16CHAR = char16_t;
using WIDECHAR = char16_t;

#define TEXT(x) x

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define UE_NODISCARD [[nodiscard]]

// Module export markers exist only so declarations read like the engine's; everything links statically.
#define CORE_API
#define COREUOBJECT_API
#define ENGINE_API

#define INDEX_NONE (-1)

enum EForceInit { ForceInit, ForceInitToZero };
enum ENoInit { NoInit };

#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))
#define PREPROCESSOR_JOIN_INNER(A, B) A##B
#define PREPROCESSOR_JOIN(A, B) PREPROCESSOR_JOIN_INNER(A, B)
