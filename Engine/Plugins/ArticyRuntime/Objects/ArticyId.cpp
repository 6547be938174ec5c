/*
 * Converts story ids to and from text. What ToString writes, FromString reads back to the same
 * value, and it assigns OutId only after the last digit has passed.
 */
#include "Objects/ArticyId.h"

FString FArticyId::ToString() const
{
	return FString::Printf(TEXT("0x%016llX"), static_cast<unsigned long long>(Get()));
}

bool FArticyId::FromString(const FString& Text, FArticyId& OutId)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	const bool bHex = Trimmed.StartsWith(TEXT("0x"));
	const FString Digits = bHex ? Trimmed.Mid(2) : Trimmed;
	if (Digits.IsEmpty() || Digits.Len() > (bHex ? 16 : 20))
	{
		return false;
	}
	uint64 Value = 0;
	for (int32 Index = 0; Index < Digits.Len(); ++Index)
	{
		const TCHAR C = Digits[Index];
		uint64 Digit = 0;
		if (C >= '0' && C <= '9')
		{
			Digit = uint64(C - '0');
		}
		else if (bHex && C >= 'a' && C <= 'f')
		{
			Digit = uint64(C - 'a' + 10);
		}
		else if (bHex && C >= 'A' && C <= 'F')
		{
			Digit = uint64(C - 'A' + 10);
		}
		else
		{
			return false;
		}
		const uint64 Base = bHex ? 16 : 10;
		// Tested before multiplying, because uint64 wraps silently. Decimal 18446744073709551615
		// still fits; with a final 6 the limit is 1844674407370955160, below the
		// 1844674407370955161 read so far, so it is refused.
		if (Value > (~uint64(0) - Digit) / Base)
		{
			return false;
		}
		Value = Value * Base + Digit;
	}
	OutId = FArticyId(Value);
	return true;
}
