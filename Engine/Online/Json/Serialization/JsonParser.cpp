#include "Serialization/JsonParser.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <nlohmann/json.hpp>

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
	bool null() override { return Add(MakeShared<FJsonValueNull>()); }
	bool boolean(bool bValue) override { return Add(MakeShared<FJsonValueBoolean>(bValue)); }
	bool number_integer(number_integer_t Value) override { return Add(MakeShared<FJsonValueNumber>(double(Value))); }
	bool number_unsigned(number_unsigned_t Value) override { return Add(MakeShared<FJsonValueNumber>(double(Value))); }
	bool number_float(number_float_t Value, const string_t&) override { return Add(MakeShared<FJsonValueNumber>(Value)); }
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

	bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& Exception) override
	{
		std::string Message = Exception.what();
		// Drop the library's "[json.exception.parse_error.101] " tag.
		const size_t TagEnd = Message.find("] ");
		if (Message.rfind("[json.", 0) == 0 && TagEnd != std::string::npos)
		{
			Message = Message.substr(TagEnd + 2);
		}
		Error = FString(std::move(Message));
		return false;
	}

	TSharedPtr<FJsonValue> Root;
	FString Error;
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
};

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
	JsonParserPrivate::FJsonSaxBuilder Builder;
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
	else
	{
		OutError = Builder.Error.IsEmpty() ? FString(TEXT("parse error: not valid JSON")) : Builder.Error;
	}
	return false;
}
