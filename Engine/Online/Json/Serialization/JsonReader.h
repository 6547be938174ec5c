#pragma once

// TJsonReader: the JSON text a serializer reads from, and what went wrong when it could not be
// read (the fault with its line and column). TJsonReaderFactory<>::Create(Text) makes one.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Serialization/JsonParser.h"
#include "Templates/SharedPointer.h"

class FJsonValue;

template<class CharType = TCHAR>
class TJsonReader
{
	static_assert(sizeof(CharType) == 1, "JSON text is UTF-8");

public:
	explicit TJsonReader(FString InText)
		: Text(MoveTemp(InText))
	{
	}

	const FString& GetText() const { return Text; }
	// Empty until a read fails.
	const FString& GetErrorMessage() const { return ErrorMessage; }

	// Reads the whole text as one value; false (with the error message set) when it is not JSON,
	// nests deeper than 512 levels or holds invalid UTF-8.
	bool ReadValue(TSharedPtr<FJsonValue>& OutValue)
	{
		ErrorMessage.Empty();
		return JsonParser::Parse(Text.View(), OutValue, ErrorMessage);
	}

	void SetErrorMessage(const FString& Message) { ErrorMessage = Message; }

private:
	FString Text;
	FString ErrorMessage;
};

template<class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString) { return MakeShared<TJsonReader<CharType>>(JsonString); }
	static TSharedRef<TJsonReader<CharType>> Create(FString&& JsonString) { return MakeShared<TJsonReader<CharType>>(MoveTemp(JsonString)); }
};
