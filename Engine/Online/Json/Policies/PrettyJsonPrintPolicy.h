#pragma once

// The readable layout of the JSON writer: one member or element per line, lines ending in
// carriage return and line feed, one tab per nesting level, a space after each colon.

#include "Policies/JsonPrintPolicy.h"

template<class CharType = TCHAR>
struct TPrettyJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static void WriteLineTerminator(std::string& Stream) { Stream.append("\r\n", 2); }
	static void WriteTabs(std::string& Stream, int32 Count) { Stream.append(size_t(Count), '\t'); }
	static void WriteSpace(std::string& Stream) { Stream.push_back(' '); }
};
