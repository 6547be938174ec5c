#include "Serialization/JsonParser.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace JsonParserPrivate
{
// One open object or array: where its members go once it closes. Members wait in buffers kept per
// nesting level and reused, so each container is sized once instead of growing member by member.
struct FOpenContainer
{
	FJsonObject* Object = nullptr;
	TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	FString PendingKey;
};

using FMemberBuffer = std::vector<std::pair<FString, TSharedPtr<FJsonValue>>>;
using FElementBuffer = std::vector<TSharedPtr<FJsonValue>>;

class FJsonSaxBuilder : public nlohmann::json_sax<nlohmann::json>
{
public:
	// NegativeZeros: the ordinals, among the text's numbers, of those written "-0".
	explicit FJsonSaxBuilder(std::vector<size_t> InNegativeZeros)
		: NegativeZeros(std::move(InNegativeZeros))
	{
	}

	bool null() override { return Add(MakeShared<FJsonValueNull>()); }
	bool boolean(bool bValue) override { return Add(MakeShared<FJsonValueBoolean>(bValue)); }
	bool number_integer(number_integer_t Value) override
	{
		// The parser hands "-0" over as the integer 0, which has no sign; the writer writes -0.0 as
		// "-0", and it must read back as it was.
		if (Value == 0 && NextNegativeZero < NegativeZeros.size() && NegativeZeros[NextNegativeZero] == NumberOrdinal)
		{
			++NextNegativeZero;
			++NumberOrdinal;
			return Add(MakeShared<FJsonValueNumber>(-0.0));
		}
		++NumberOrdinal;
		return Add(MakeShared<FJsonValueNumber>(double(Value)));
	}
	bool number_unsigned(number_unsigned_t Value) override
	{
		++NumberOrdinal;
		return Add(MakeShared<FJsonValueNumber>(double(Value)));
	}
	bool number_float(number_float_t Value, const string_t&) override
	{
		++NumberOrdinal;
		return Add(MakeShared<FJsonValueNumber>(Value));
	}
	bool string(string_t& Value) override { return Add(MakeShared<FJsonValueString>(FString(std::move(Value)))); }
	bool binary(binary_t&) override { return Add(MakeShared<FJsonValueNull>()); }

	bool start_object(std::size_t) override
	{
		TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
		FJsonObject* Raw = &Object.Get();
		if (!Open() || !Add(MakeShared<FJsonValueObject>(Object)))
		{
			return false;
		}
		Stack.push_back(FOpenContainer{Raw, nullptr, FString()});
		if (MemberBuffers.size() < Stack.size())
		{
			MemberBuffers.resize(Stack.size());
		}
		return true;
	}
	bool key(string_t& Value) override
	{
		Stack.back().PendingKey = FString(std::move(Value));
		return true;
	}
	bool end_object() override
	{
		FMemberBuffer& Members = MemberBuffers[Stack.size() - 1];
		TMap<FString, TSharedPtr<FJsonValue>>& Values = Stack.back().Object->Values;
		Values.Reserve(int32(Members.size()));
		for (auto& [Key, Value] : Members)
		{
			Values.Add(MoveTemp(Key), MoveTemp(Value));
		}
		Members.clear();
		Stack.pop_back();
		return true;
	}
	bool start_array(std::size_t) override
	{
		TSharedRef<FJsonValueArray> Array = MakeShared<FJsonValueArray>();
		TArray<TSharedPtr<FJsonValue>>* Raw = &Array->Value;
		if (!Open() || !Add(Array))
		{
			return false;
		}
		Stack.push_back(FOpenContainer{nullptr, Raw, FString()});
		if (ElementBuffers.size() < Stack.size())
		{
			ElementBuffers.resize(Stack.size());
		}
		return true;
	}
	bool end_array() override
	{
		FElementBuffer& Elements = ElementBuffers[Stack.size() - 1];
		TArray<TSharedPtr<FJsonValue>>& Array = *Stack.back().Array;
		Array.Reserve(int32(Elements.size()));
		for (TSharedPtr<FJsonValue>& Element : Elements)
		{
			Array.Add(MoveTemp(Element));
		}
		Elements.clear();
		Stack.pop_back();
		return true;
	}

	bool parse_error(std::size_t Position, const std::string&, const nlohmann::detail::exception& Exception) override
	{
		std::string Message = Exception.what();
		// Drop the library's "[json.exception.parse_error.101] " tag.
		const size_t TagEnd = Message.find("] ");
		if (Message.rfind("[json.", 0) == 0 && TagEnd != std::string::npos)
		{
			Message = Message.substr(TagEnd + 2);
		}
		Error = FString(std::move(Message));
		// Syntax errors name their place; the others (a number too large for a double) do not.
		bErrorNamesPlace = dynamic_cast<const nlohmann::detail::parse_error*>(&Exception) != nullptr;
		ErrorPosition = Position;
		return false;
	}

	TSharedPtr<FJsonValue> Root;
	FString Error;
	// Bytes read when the error was found.
	size_t ErrorPosition = 0;
	bool bErrorNamesPlace = false;
	bool bTooDeep = false;

private:
	bool Open()
	{
		if (int32(Stack.size()) >= JsonParser::MaxDepth)
		{
			bTooDeep = true;
			return false;
		}
		return true;
	}

	template<typename ValueType>
	bool Add(TSharedRef<ValueType> Value)
	{
		if (Stack.empty())
		{
			Root = MoveTemp(Value);
			return true;
		}
		FOpenContainer& Top = Stack.back();
		if (Top.Object)
		{
			MemberBuffers[Stack.size() - 1].emplace_back(MoveTemp(Top.PendingKey), TSharedPtr<FJsonValue>(MoveTemp(Value)));
		}
		else
		{
			ElementBuffers[Stack.size() - 1].emplace_back(MoveTemp(Value));
		}
		return true;
	}

	std::vector<FOpenContainer> Stack;
	std::vector<FMemberBuffer> MemberBuffers;
	std::vector<FElementBuffer> ElementBuffers;
	std::vector<size_t> NegativeZeros;
	size_t NextNegativeZero = 0;
	size_t NumberOrdinal = 0;
};

// Ordinals, among the numbers of Text, of those written "-0" (for text that parses, where numbers
// are the runs outside strings that start with a minus or a digit).
std::vector<size_t> FindNegativeZeros(std::string_view Text)
{
	std::vector<size_t> Found;
	if (Text.find("-0") == std::string_view::npos)
	{
		return Found;
	}
	const auto IsNumberChar = [](char Char) { return (Char >= '0' && Char <= '9') || Char == '-' || Char == '+' || Char == '.' || Char == 'e' || Char == 'E'; };
	size_t Ordinal = 0;
	bool bInString = false;
	bool bEscaped = false;
	for (size_t Index = 0; Index < Text.size(); ++Index)
	{
		const char Char = Text[Index];
		if (bInString)
		{
			bEscaped = !bEscaped && Char == '\\';
			bInString = bEscaped || Char != '"';
			continue;
		}
		if (Char == '"')
		{
			bInString = true;
		}
		else if (Char == '-' || (Char >= '0' && Char <= '9'))
		{
			size_t End = Index + 1;
			while (End < Text.size() && IsNumberChar(Text[End]))
			{
				++End;
			}
			if (End - Index == 2 && Char == '-' && Text[Index + 1] == '0')
			{
				Found.push_back(Ordinal);
			}
			++Ordinal;
			Index = End - 1;
		}
	}
	return Found;
}

// Line and column (from 1) of the last byte read after Position bytes, as the parser names the
// place in its own errors.
void FindPosition(std::string_view Text, size_t Position, int32& OutLine, int32& OutColumn)
{
	Position = std::min(Position, Text.size());
	OutLine = 1;
	size_t LineStart = 0;
	for (size_t Index = 0; Index < Position; ++Index)
	{
		if (Text[Index] == '\n')
		{
			++OutLine;
			LineStart = Index + 1;
		}
	}
	OutColumn = int32(Position - LineStart);
}

// Line and column (from 1) of the bracket that opens nesting level MaxDepth + 1.
void FindTooDeepPosition(std::string_view Text, int32& OutLine, int32& OutColumn)
{
	int32 Depth = 0;
	bool bInString = false;
	bool bEscaped = false;
	size_t LineStart = 0;
	OutLine = 1;
	for (size_t Index = 0; Index < Text.size(); ++Index)
	{
		const char Char = Text[Index];
		if (bInString)
		{
			bEscaped = !bEscaped && Char == '\\';
			bInString = bEscaped || Char != '"';
			continue;
		}
		if (Char == '\n')
		{
			++OutLine;
			LineStart = Index + 1;
		}
		else if (Char == '"')
		{
			bInString = true;
		}
		else if (Char == '{' || Char == '[')
		{
			if (++Depth > JsonParser::MaxDepth)
			{
				OutColumn = int32(Index - LineStart) + 1;
				return;
			}
		}
		else if (Char == '}' || Char == ']')
		{
			--Depth;
		}
	}
	OutColumn = int32(Text.size() - LineStart) + 1;
}
}

bool JsonParser::Parse(std::string_view Text, TSharedPtr<FJsonValue>& OutValue, FString& OutError)
{
	// The parser takes a NUL for the end of the text; a file of zeros, or of UTF-16, starts with one.
	if (!Text.empty() && Text.front() == '\0')
	{
		OutError = TEXT("parse error at line 1, column 1: the text begins with a NUL byte (a file of zeros or not UTF-8?)");
		return false;
	}
	JsonParserPrivate::FJsonSaxBuilder Builder(JsonParserPrivate::FindNegativeZeros(Text));
	const bool bParsed = nlohmann::json::sax_parse(Text.begin(), Text.end(), &Builder, nlohmann::json::input_format_t::json, true, false);
	if (bParsed)
	{
		OutValue = MoveTemp(Builder.Root);
		return true;
	}
	if (Builder.bTooDeep)
	{
		int32 Line = 1;
		int32 Column = 1;
		JsonParserPrivate::FindTooDeepPosition(Text, Line, Column);
		OutError = FString::Printf(TEXT("parse error at line %d, column %d: nesting deeper than %d levels"), Line, Column, MaxDepth);
	}
	else if (Builder.Error.IsEmpty())
	{
		OutError = TEXT("parse error: not valid JSON");
	}
	else if (Builder.bErrorNamesPlace)
	{
		OutError = Builder.Error;
	}
	else
	{
		int32 Line = 1;
		int32 Column = 1;
		JsonParserPrivate::FindPosition(Text, Builder.ErrorPosition, Line, Column);
		OutError = FString::Printf(TEXT("parse error at line %d, column %d: %s"), Line, Column, *Builder.Error);
	}
	return false;
}
