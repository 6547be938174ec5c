#pragma once

// FContentValue: one parsed JSON value of a content file (null, bool, number, string, array or
// object). Object members keep their order in the file; lookups by key ignore case, as property
// names do.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <vector>

class FContentValue
{
public:
	enum class EType : uint8
	{
		Null,
		Bool,
		Number,
		String,
		Array,
		Object,
	};

	FContentValue() = default;

	// Parses a whole JSON text; false with the reason (and the line) in OutError.
	static bool Parse(const FString& Text, FContentValue& OutValue, FString& OutError);

	static FContentValue MakeNull() { return FContentValue(); }
	static FContentValue MakeBool(bool bValue);
	static FContentValue MakeNumber(double Value, bool bIsInteger);
	// Whole numbers keep every bit; AsNumber gives the nearest double.
	static FContentValue MakeInteger(int64 Value);
	static FContentValue MakeUnsignedInteger(uint64 Value);
	static FContentValue MakeString(const FString& Value);
	static FContentValue MakeArray();
	static FContentValue MakeObject();

	EType GetType() const { return Type; }
	bool IsNull() const { return Type == EType::Null; }
	bool IsBool() const { return Type == EType::Bool; }
	bool IsNumber() const { return Type == EType::Number; }
	bool IsString() const { return Type == EType::String; }
	bool IsArray() const { return Type == EType::Array; }
	bool IsObject() const { return Type == EType::Object; }
	// "a string", "a number", ... for messages.
	const TCHAR* DescribeType() const;

	bool AsBool() const { return bBool; }
	double AsNumber() const { return Number; }
	// The number was written without a fraction or exponent and fits an int64.
	bool IsInteger() const { return Type == EType::Number && bInteger && !bBeyondInt64; }
	int64 AsInt64() const { return int64(Integer); }
	// Written without a fraction or exponent, not negative and fits a uint64 (ids above int64's range).
	bool IsUnsignedInteger() const { return Type == EType::Number && bInteger && (bBeyondInt64 || int64(Integer) >= 0); }
	uint64 AsUInt64() const { return Integer; }
	const FString& AsString() const { return String; }

	// Elements of an array, members of an object (0 for the other kinds).
	int32 Num() const { return int32(Children.size()); }
	const FContentValue& operator[](int32 Index) const { return Children[size_t(Index)]; }
	// The key of an object's member.
	const FString& GetKey(int32 Index) const { return Keys[size_t(Index)]; }
	// An object's member by key (case-insensitive); null when missing or not an object.
	const FContentValue* Find(const TCHAR* Key) const;
	const FContentValue* Find(const FString& Key) const { return Find(*Key); }
	// The member as a string when it is one; Default otherwise.
	FString GetString(const TCHAR* Key, const FString& Default = FString()) const;

	// Building (used by the parser and by code that makes content in memory).
	void Add(const FContentValue& Element);
	void Add(const FString& Key, const FContentValue& Member);

private:
	EType Type = EType::Null;
	bool bBool = false;
	bool bInteger = false;
	// A whole number above INT64_MAX: Integer holds it as a uint64.
	bool bBeyondInt64 = false;
	double Number = 0.0;
	// The whole number's bits, as an int64 unless bBeyondInt64.
	uint64 Integer = 0;
	FString String;
	std::vector<FContentValue> Children;
	std::vector<FString> Keys;
};
