#pragma once

// The compact layout of the JSON writer: no line breaks, indentation or spaces.

#include "Policies/JsonPrintPolicy.h"

template<class CharType = TCHAR>
struct TCondensedJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static void WriteLineTerminator(std::string&) {}
	static void WriteTabs(std::string&, int32) {}
	static void WriteSpace(std::string&) {}
};
