/*
 * Turns text into URL-safe or form-safe bytes and back. Both encoders run the same byte loop in
 * PercentEncode and differ in the bytes they keep and in how they write a space. UrlDecode
 * reverses the percent form only, so a "+" from FormUrlEncode does not come back as a space.
 */
#include "GenericPlatform/GenericPlatformHttp.h"

namespace GenericPlatformHttpPrivate
{
bool IsAlphaNumeric(uint8 Byte)
{
	return (Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') || (Byte >= '0' && Byte <= '9');
}

int32 HexValue(uint8 Byte)
{
	if (Byte >= '0' && Byte <= '9')
	{
		return Byte - '0';
	}
	if (Byte >= 'A' && Byte <= 'F')
	{
		return Byte - 'A' + 10;
	}
	if (Byte >= 'a' && Byte <= 'f')
	{
		return Byte - 'a' + 10;
	}
	return -1;
}

template<typename FKeep>
FString PercentEncode(const FString& Text, bool bSpaceAsPlus, FKeep&& Keep)
{
	static const char Digits[] = "0123456789ABCDEF";
	std::string Out;
	// Three characters per byte is the longest possible result.
	Out.reserve(Text.NumBytes() * 3);
	for (const char Char : Text.View())
	{
		const uint8 Byte = uint8(Char);
		if (Keep(Byte))
		{
			Out.push_back(Char);
		}
		else if (bSpaceAsPlus && Byte == ' ')
		{
			Out.push_back('+');
		}
		else
		{
			// The high four bits come first: "é" is the bytes C3 A9 and becomes "%C3%A9".
			Out.push_back('%');
			Out.push_back(Digits[Byte >> 4]);
			Out.push_back(Digits[Byte & 15]);
		}
	}
	return FString(MoveTemp(Out));
}
}

FString FGenericPlatformHttp::UrlEncode(const FString& Text)
{
	using namespace GenericPlatformHttpPrivate;
	return PercentEncode(Text, false, [](uint8 Byte)
	{
		return IsAlphaNumeric(Byte) || Byte == '-' || Byte == '.' || Byte == '_' || Byte == '~';
	});
}

FString FGenericPlatformHttp::FormUrlEncode(const FString& Text)
{
	using namespace GenericPlatformHttpPrivate;
	return PercentEncode(Text, true, [](uint8 Byte)
	{
		return IsAlphaNumeric(Byte) || Byte == '*' || Byte == '-' || Byte == '.' || Byte == '_';
	});
}

FString FGenericPlatformHttp::UrlDecode(const FString& Text)
{
	using namespace GenericPlatformHttpPrivate;
	const std::string_view In = Text.View();
	std::string Out;
	Out.reserve(In.size());
	for (size_t Index = 0; Index < In.size(); ++Index)
	{
		// Both digits must lie inside the text: "%41" passes with 0 + 2 < 3 and gives 4 * 16 + 1 =
		// 65, "A"; "%4" is copied unchanged.
		if (In[Index] == '%' && Index + 2 < In.size())
		{
			const int32 High = HexValue(uint8(In[Index + 1]));
			const int32 Low = HexValue(uint8(In[Index + 2]));
			if (High >= 0 && Low >= 0)
			{
				Out.push_back(char(High * 16 + Low));
				// Skips the two digits; the loop's own increment steps past the "%".
				Index += 2;
				continue;
			}
		}
		Out.push_back(In[Index]);
	}
	return FString(MoveTemp(Out));
}
