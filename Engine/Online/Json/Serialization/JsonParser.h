#pragma once

// The JSON text parser behind TJsonReader. Its source is the only code of the module that sees
// the third-party parser; it builds FJsonValue trees straight from the parser's events.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"

#include <string_view>

class FJsonValue;

namespace JsonParser
{
// Nesting deeper than this is refused.
inline constexpr int32 MaxDepth = 512;

// Parses one whole JSON text (UTF-8). On failure returns false with OutError naming the fault and
// its place: "... at line L, column C: ...".
bool Parse(std::string_view Text, TSharedPtr<FJsonValue>& OutValue, FString& OutError);
}
