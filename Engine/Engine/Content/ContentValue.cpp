/*
 * Turns JSON text into a tree of FContentValue nodes and gives keyed access to it. Parse runs the
 * nlohmann SAX parser over the text, and the builder hangs each reported value on the innermost
 * open container, tracked by a stack of pointers into the tree. The Make functions set a value's
 * kind together with its number flags, which the Is and As accessors then read. An object is two
 * parallel vectors, Keys and Children, that have to grow together.
 */
#include "Content/ContentValue.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace ContentValuePrivate
{
// Builds content values straight from the parser's events: member order is the file's order and
// errors come back as text, not as exceptions.
class FContentSaxBuilder : public nlohmann::json_sax<nlohmann::json>
{
public:
	explicit FContentSaxBuilder(FContentValue& InRoot)
		: Root(InRoot)
	{
	}

	bool null() override { return AddValue(FContentValue::MakeNull()); }
	bool boolean(bool bValue) override { return AddValue(FContentValue::MakeBool(bValue)); }
	// Whole numbers stay whole: a double would change the low bits of ids above 2^53.
	bool number_integer(number_integer_t Value) override { return AddValue(FContentValue::MakeInteger(int64(Value))); }
	bool number_unsigned(number_unsigned_t Value) override
	{
		// 9223372036854775807 still becomes a signed integer; 9223372036854775808 is one above
		// INT64_MAX and is kept as unsigned.
		return AddValue(Value <= number_unsigned_t(INT64_MAX) ? FContentValue::MakeInteger(int64(Value)) : FContentValue::MakeUnsignedInteger(uint64(Value)));
	}
	// Passing false keeps 5.0 a plain number: only text without a fraction or exponent counts as
	// an integer.
	bool number_float(number_float_t Value, const string_t&) override { return AddValue(FContentValue::MakeNumber(Value, false)); }
	bool string(string_t& Value) override { return AddValue(FContentValue::MakeString(FString(Value))); }
	bool binary(binary_t&) override { return AddValue(FContentValue::MakeNull()); }
	bool start_object(std::size_t) override { return Open(FContentValue::MakeObject()); }
	bool key(string_t& Value) override
	{
		// The key event comes before its value, so the name waits here until AddValue uses it. A
		// nested container is added to its parent before its own keys overwrite the name.
		PendingKey = FString(Value);
		return true;
	}
	bool end_object() override { return Close(); }
	bool start_array(std::size_t) override { return Open(FContentValue::MakeArray()); }
	bool end_array() override { return Close(); }
	bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& Exception) override
	{
		std::string Message = Exception.what();
		// Drop the library's "[json.exception.parse_error.101] " tag.
		const size_t TagEnd = Message.find("] ");
		if (Message.rfind("[json.", 0) == 0 && TagEnd != std::string::npos)
		{
			Message = Message.substr(TagEnd + 2);
		}
		Error = FString(Message);
		// Returning false stops the parser, and Parse then hands Error to its caller.
		return false;
	}

	FString Error;

private:
	bool AddValue(const FContentValue& Value)
	{
		// With no container open, the value is the document's root, which may be a lone scalar.
		if (Stack.empty())
		{
			Root = Value;
			return true;
		}
		FContentValue& Parent = *Stack.back();
		if (Parent.IsObject())
		{
			Parent.Add(PendingKey, Value);
		}
		else
		{
			Parent.Add(Value);
		}
		return true;
	}

	// The new container's address stays valid while it is open: nothing is added to its parent until it closes.
	bool Open(const FContentValue& Container)
	{
		AddValue(Container);
		// The stack still shows the state before this container: empty means it went into Root,
		// otherwise it is the parent's last child.
		if (Stack.empty())
		{
			Stack.push_back(&Root);
		}
		else
		{
			FContentValue& Parent = *Stack.back();
			Stack.push_back(const_cast<FContentValue*>(&Parent[Parent.Num() - 1]));
		}
		return true;
	}

	bool Close()
	{
		if (!Stack.empty())
		{
			Stack.pop_back();
		}
		return true;
	}

	FContentValue& Root;
	std::vector<FContentValue*> Stack;
	FString PendingKey;
};
}

bool FContentValue::Parse(const FString& Text, FContentValue& OutValue, FString& OutError)
{
	// Parsing fills a local value, so OutValue keeps its old content when the text is bad.
	FContentValue Parsed;
	ContentValuePrivate::FContentSaxBuilder Builder(Parsed);
	const std::string& Data = Text.ToStdString();
	// The last two arguments are strict, which rejects text after the root value, and
	// ignore_comments, which lets comments in the text pass.
	const bool bParsed = nlohmann::json::sax_parse(Data.begin(), Data.end(), &Builder, nlohmann::json::input_format_t::json, true, true);
	if (!bParsed)
	{
		OutError = Builder.Error.IsEmpty() ? FString(TEXT("not valid JSON")) : Builder.Error;
		return false;
	}
	OutValue = MoveTemp(Parsed);
	return true;
}

FContentValue FContentValue::MakeBool(bool bValue)
{
	FContentValue Value;
	Value.Type = EType::Bool;
	Value.bBool = bValue;
	return Value;
}

FContentValue FContentValue::MakeNumber(double InNumber, bool bIsInteger)
{
	// Only a whole double inside int64's range can be kept as one.
	if (bIsInteger && std::isfinite(InNumber) && std::floor(InNumber) == InNumber && InNumber >= -0x1p63 && InNumber < 0x1p63)
	{
		// The upper bound above is exclusive because 2^63 itself does not fit an int64. With
		// bIsInteger set, 3.0 becomes the integer 3, while 2.5, NaN and infinity stay plain
		// numbers.
		return MakeInteger(int64(InNumber));
	}
	FContentValue Value;
	Value.Type = EType::Number;
	Value.Number = InNumber;
	return Value;
}

FContentValue FContentValue::MakeInteger(int64 InInteger)
{
	FContentValue Value;
	Value.Type = EType::Number;
	Value.Number = double(InInteger);
	Value.bInteger = true;
	// The cast keeps the bit pattern: -1 is stored as all ones, and AsInt64 turns it back into -1.
	Value.Integer = uint64(InInteger);
	return Value;
}

FContentValue FContentValue::MakeUnsignedInteger(uint64 InInteger)
{
	// Values that both types can hold take the signed form, so bBeyondInt64 is set only above
	// INT64_MAX.
	if (InInteger <= uint64(INT64_MAX))
	{
		return MakeInteger(int64(InInteger));
	}
	FContentValue Value;
	Value.Type = EType::Number;
	Value.Number = double(InInteger);
	Value.bInteger = true;
	Value.bBeyondInt64 = true;
	Value.Integer = InInteger;
	return Value;
}

FContentValue FContentValue::MakeString(const FString& InString)
{
	FContentValue Value;
	Value.Type = EType::String;
	Value.String = InString;
	return Value;
}

FContentValue FContentValue::MakeArray()
{
	FContentValue Value;
	Value.Type = EType::Array;
	return Value;
}

FContentValue FContentValue::MakeObject()
{
	FContentValue Value;
	Value.Type = EType::Object;
	return Value;
}

const TCHAR* FContentValue::DescribeType() const
{
	switch (Type)
	{
	case EType::Null:
		return TEXT("null");
	case EType::Bool:
		return TEXT("a bool");
	case EType::Number:
		return TEXT("a number");
	case EType::String:
		return TEXT("a string");
	case EType::Array:
		return TEXT("an array");
	case EType::Object:
		return TEXT("an object");
	}
	return TEXT("a value");
}

const FContentValue* FContentValue::Find(const TCHAR* Key) const
{
	if (Type != EType::Object)
	{
		return nullptr;
	}
	// Linear search in file order: of several keys that differ only by case, the first wins.
	for (size_t Index = 0; Index < Keys.size(); ++Index)
	{
		if (Keys[Index].Equals(Key, ESearchCase::IgnoreCase))
		{
			return &Children[Index];
		}
	}
	return nullptr;
}

FString FContentValue::GetString(const TCHAR* Key, const FString& Default) const
{
	const FContentValue* Member = Find(Key);
	return Member && Member->IsString() ? Member->AsString() : Default;
}

void FContentValue::Add(const FContentValue& Element)
{
	// For arrays only: no key is pushed, so on an object Keys and Children would fall out of step.
	Children.push_back(Element);
}

void FContentValue::Add(const FString& Key, const FContentValue& Member)
{
	Keys.push_back(Key);
	Children.push_back(Member);
}
