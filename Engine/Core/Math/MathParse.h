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

	// Reads one number per key into the matching output, all or nothing: when any key is missing or
	// bad, false and no output changes (so a failed InitFromString keeps the previous value).
	template<typename ValueType, int32 Count>
	bool ReadFields(const TCHAR* Stream, const TCHAR* const (&Keys)[Count], ValueType* const (&OutValues)[Count])
	{
		ValueType Parsed[Count] = {};
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (!ReadNumber(Stream, Keys[Index], Parsed[Index]))
			{
				return false;
			}
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			*OutValues[Index] = Parsed[Index];
		}
		return true;
	}
}
