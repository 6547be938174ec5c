/*
 * Finds a key in a text and converts the number behind it, with one reader per number type. Each
 * reader writes its output only after its checks pass, which is what lets ReadFields be all or
 * nothing.
 */
#include "Math/MathParse.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace MathParsePrivate
{
	// First case-insensitive occurrence of Key in Stream, or null.
	const TCHAR* FindKey(const TCHAR* Stream, const TCHAR* Key)
	{
		// An empty key would otherwise match at the first character.
		if (!Stream || !Key || !*Key)
		{
			return nullptr;
		}
		const SIZE_T KeyLen = std::strlen(Key);
		for (const TCHAR* Cursor = Stream; *Cursor; ++Cursor)
		{
			SIZE_T Index = 0;
			while (Index < KeyLen && Cursor[Index] &&
				std::tolower(static_cast<unsigned char>(Cursor[Index])) == std::tolower(static_cast<unsigned char>(Key[Index])))
			{
				++Index;
			}
			if (Index == KeyLen)
			{
				// Points just past the key, where the number starts: for "X=5" and key "X=" that
				// is "5".
				return Cursor + KeyLen;
			}
		}
		return nullptr;
	}
}

namespace MathParse
{
	bool ReadNumber(const TCHAR* Stream, const TCHAR* Key, double& OutValue)
	{
		const TCHAR* ValueStart = MathParsePrivate::FindKey(Stream, Key);
		if (!ValueStart)
		{
			return false;
		}
		char* ParseEnd = nullptr;
		// The C conversion functions set errno on a range error but never clear it, so an old
		// error must be wiped first.
		errno = 0;
		const double Parsed = std::strtod(ValueStart, &ParseEnd);
		// The finite test is needed because strtod also accepts "inf" and "nan".
		if (ParseEnd == ValueStart || errno == ERANGE || !std::isfinite(Parsed))
		{
			return false;
		}
		OutValue = Parsed;
		return true;
	}

	bool ReadNumber(const TCHAR* Stream, const TCHAR* Key, float& OutValue)
	{
		double Parsed = 0.0;
		// Checked before narrowing, since converting an out-of-range double to float is undefined.
		if (!ReadNumber(Stream, Key, Parsed) || std::fabs(Parsed) > double(std::numeric_limits<float>::max()))
		{
			return false;
		}
		OutValue = float(Parsed);
		return true;
	}

	bool ReadNumber(const TCHAR* Stream, const TCHAR* Key, int32& OutValue)
	{
		const TCHAR* ValueStart = MathParsePrivate::FindKey(Stream, Key);
		if (!ValueStart)
		{
			return false;
		}
		char* ParseEnd = nullptr;
		errno = 0;
		// Stops at the first non-digit, so "3.7" reads as 3.
		const long long Parsed = std::strtoll(ValueStart, &ParseEnd, 10);
		if (ParseEnd == ValueStart || errno == ERANGE || Parsed < std::numeric_limits<int32>::min() ||
			Parsed > std::numeric_limits<int32>::max())
		{
			return false;
		}
		OutValue = int32(Parsed);
		return true;
	}
}
