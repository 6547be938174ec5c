#pragma once

// What both layouts of the JSON writer share: characters, escaped strings and numbers. Text is
// UTF-8 (TCHAR is a byte of it), so the writer's character type is always one byte.

#include "CoreTypes.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

template<class CharType = TCHAR>
struct TJsonPrintPolicy
{
	static_assert(sizeof(CharType) == 1, "JSON text is UTF-8");

	static void WriteChar(std::string& Stream, CharType Char) { Stream.push_back(char(Char)); }
	static void WriteString(std::string& Stream, std::string_view Text) { Stream.append(Text); }

	// A quoted string: quote, backslash and control characters escaped (the short forms where
	// there is one, else \u00XX); everything else, UTF-8 included, is written as it is.
	static void WriteEscapedString(std::string& Stream, std::string_view Text)
	{
		static constexpr char Hex[] = "0123456789abcdef";
		Stream.push_back('"');
		size_t RunStart = 0;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			const unsigned char Char = static_cast<unsigned char>(Text[Index]);
			if (Char >= 0x20 && Char != '"' && Char != '\\')
			{
				continue;
			}
			Stream.append(Text.data() + RunStart, Index - RunStart);
			RunStart = Index + 1;
			switch (Char)
			{
			case '"':
				Stream.append("\\\"", 2);
				break;
			case '\\':
				Stream.append("\\\\", 2);
				break;
			case '\b':
				Stream.append("\\b", 2);
				break;
			case '\f':
				Stream.append("\\f", 2);
				break;
			case '\n':
				Stream.append("\\n", 2);
				break;
			case '\r':
				Stream.append("\\r", 2);
				break;
			case '\t':
				Stream.append("\\t", 2);
				break;
			default:
			{
				const char Escape[6] = {'\\', 'u', '0', '0', Hex[Char >> 4], Hex[Char & 0xF]};
				Stream.append(Escape, 6);
				break;
			}
			}
		}
		Stream.append(Text.data() + RunStart, Text.size() - RunStart);
		Stream.push_back('"');
	}

	// "%.17g": 42 as 42, 0.1f widened as 0.10000000149011612.
	static void WriteDouble(std::string& Stream, double Value)
	{
		char Buffer[32];
		std::to_chars_result Result;
		// Whole numbers below 1e17 print their digits under %.17g; integer formatting is faster.
		if (Value == std::trunc(Value) && std::fabs(Value) < 1e17 && !(Value == 0.0 && std::signbit(Value)))
		{
			Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), static_cast<long long>(Value));
		}
		else
		{
			Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::general, 17);
		}
		Stream.append(Buffer, size_t(Result.ptr - Buffer));
	}
};
