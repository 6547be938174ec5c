#pragma once

// Reading "Key=Number" fields out of the text forms the math types print (ToString); shared by
// their InitFromString.

#include "CoreTypes.h"

namespace MathParse
{
	// Finds Key (case-insensitive) anywhere in Stream and reads the number right after it.
	// False when the key is missing or no number follows; OutValue is then untouched.
	CORE_API bool ReadNumber(const TCHAR* Stream, const TCHAR* Key, double& OutValue);
	CORE_API bool ReadNumber(const TCHAR* Stream, const TCHAR* Key, float& OutValue);
	CORE_API bool ReadNumber(const TCHAR* Stream, const TCHAR* Key, int32& OutValue);
}
