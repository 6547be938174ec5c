#pragma once

// TJsonWriter: writes JSON text token by token into a string, laid out by its print policy
// (TPrettyJsonPrintPolicy or TCondensedJsonPrintPolicy). Members of an object are written with
// an identifier (WriteValue(Key, Value), WriteObjectStart(Key), or WriteIdentifierPrefix(Key)
// followed by any value); elements of an array and the top-level value without one.
//
// The text is built in the writer and reaches the target string (appended) at Close(), or when
// the writer is destroyed unclosed. Pretty layout:
//
//   {\r\n\t"name": "value",\r\n\t"list": [\r\n\t\t1,\r\n\t\t2\r\n\t],\r\n\t"empty": {}\r\n}

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"

#include <string>
#include <vector>

template<class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
public:
	// Stream receives the text; InitialIndentLevel indents everything by that many levels.
	explicit TJsonWriter(FString* const InStream, int32 InitialIndentLevel = 0)
		: Stream(InStream)
		, IndentLevel(InitialIndentLevel)
	{
	}

	TJsonWriter(const TJsonWriter&) = delete;
	TJsonWriter& operator=(const TJsonWriter&) = delete;

	virtual ~TJsonWriter()
	{
		Flush();
	}

	int32 GetIndentLevel() const { return IndentLevel; }
	// A complete top-level value has been written and every container is closed.
	bool IsComplete() const { return bTopLevelWritten && Scopes.empty() && !bIdentifierPending; }

	void WriteObjectStart()
	{
		BeginValue();
		Open('{', true);
	}
	void WriteObjectStart(const FString& Identifier)
	{
		WriteIdentifierPrefix(Identifier);
		WriteObjectStart();
	}
	void WriteObjectEnd() { Close('}', true); }

	void WriteArrayStart()
	{
		BeginValue();
		Open('[', false);
	}
	void WriteArrayStart(const FString& Identifier)
	{
		WriteIdentifierPrefix(Identifier);
		WriteArrayStart();
	}
	void WriteArrayEnd() { Close(']', false); }

	// Starts an object member: the value written next belongs to Identifier.
	void WriteIdentifierPrefix(const FString& Identifier)
	{
		checkf(!Scopes.empty() && Scopes.back().bObject && !bIdentifierPending, "An identifier may only start a member of an object");
		NextItem();
		PrintPolicy::WriteEscapedString(Buffer, Identifier.View());
		PrintPolicy::WriteChar(Buffer, ':');
		PrintPolicy::WriteSpace(Buffer);
		bIdentifierPending = true;
	}

	void WriteValue(const FString& Value)
	{
		BeginValue();
		PrintPolicy::WriteEscapedString(Buffer, Value.View());
	}
	void WriteValue(const TCHAR* Value)
	{
		BeginValue();
		PrintPolicy::WriteEscapedString(Buffer, Value ? std::string_view(Value) : std::string_view());
	}
	void WriteValue(double Value)
	{
		BeginValue();
		PrintPolicy::WriteDouble(Buffer, Value);
	}
	void WriteValue(float Value) { WriteValue(double(Value)); }
	void WriteValue(int32 Value) { WriteInteger(Value); }
	void WriteValue(uint32 Value) { WriteInteger(Value); }
	void WriteValue(int64 Value) { WriteInteger(Value); }
	void WriteValue(uint64 Value) { WriteInteger(Value); }
	void WriteValue(bool bValue)
	{
		BeginValue();
		PrintPolicy::WriteString(Buffer, bValue ? std::string_view("true") : std::string_view("false"));
	}
	void WriteNull()
	{
		BeginValue();
		PrintPolicy::WriteString(Buffer, "null");
	}
	// Text that already is JSON, written as it is.
	void WriteRawJSONValue(const FString& Value)
	{
		BeginValue();
		PrintPolicy::WriteString(Buffer, Value.View());
	}

	template<typename ValueType>
	void WriteValue(const FString& Identifier, const ValueType& Value)
	{
		WriteIdentifierPrefix(Identifier);
		WriteValue(Value);
	}
	void WriteValue(const FString& Identifier, const TArray<FString>& Values)
	{
		WriteArrayStart(Identifier);
		for (const FString& Value : Values)
		{
			WriteValue(Value);
		}
		WriteArrayEnd();
	}
	void WriteNull(const FString& Identifier)
	{
		WriteIdentifierPrefix(Identifier);
		WriteNull();
	}
	void WriteRawJSONValue(const FString& Identifier, const FString& Value)
	{
		WriteIdentifierPrefix(Identifier);
		WriteRawJSONValue(Value);
	}

	// Hands the text to the stream; true when it is one complete value.
	bool Close()
	{
		Flush();
		return IsComplete();
	}

private:
	struct FScope
	{
		bool bObject = false;
		bool bHasItems = false;
	};

	template<typename IntType>
	void WriteInteger(IntType Value)
	{
		BeginValue();
		char Digits[24];
		const std::to_chars_result Result = std::to_chars(Digits, Digits + sizeof(Digits), Value);
		Buffer.append(Digits, size_t(Result.ptr - Digits));
	}

	// Separator and line start before the next member or element of the open container.
	void NextItem()
	{
		FScope& Scope = Scopes.back();
		if (Scope.bHasItems)
		{
			PrintPolicy::WriteChar(Buffer, ',');
		}
		Scope.bHasItems = true;
		PrintPolicy::WriteLineTerminator(Buffer);
		PrintPolicy::WriteTabs(Buffer, IndentLevel);
	}

	void BeginValue()
	{
		if (bIdentifierPending)
		{
			bIdentifierPending = false;
			return;
		}
		if (Scopes.empty())
		{
			checkf(!bTopLevelWritten, "A JSON text holds one top-level value");
			bTopLevelWritten = true;
			return;
		}
		checkf(!Scopes.back().bObject, "A member of an object needs an identifier");
		NextItem();
	}

	void Open(char Bracket, bool bObject)
	{
		PrintPolicy::WriteChar(Buffer, Bracket);
		Scopes.push_back(FScope{bObject, false});
		++IndentLevel;
	}

	void Close(char Bracket, bool bObject)
	{
		checkf(!Scopes.empty() && Scopes.back().bObject == bObject && !bIdentifierPending, "Closing a container that is not open");
		--IndentLevel;
		if (Scopes.back().bHasItems)
		{
			PrintPolicy::WriteLineTerminator(Buffer);
			PrintPolicy::WriteTabs(Buffer, IndentLevel);
		}
		PrintPolicy::WriteChar(Buffer, Bracket);
		Scopes.pop_back();
	}

	void Flush()
	{
		if (Stream && !Buffer.empty())
		{
			if (Stream->IsEmpty())
			{
				*Stream = FString(std::move(Buffer));
			}
			else
			{
				Stream->Append(FString(std::move(Buffer)));
			}
			Buffer.clear();
		}
	}

	FString* Stream;
	std::string Buffer;
	std::vector<FScope> Scopes;
	int32 IndentLevel;
	bool bIdentifierPending = false;
	bool bTopLevelWritten = false;
};

template<class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const Stream, int32 InitialIndentLevel = 0)
	{
		return MakeShared<TJsonWriter<CharType, PrintPolicy>>(Stream, InitialIndentLevel);
	}
};

// The compact writer, under the name callers know it by.
template<class CharType = TCHAR>
using TCondensedJsonWriter = TJsonWriter<CharType, TCondensedJsonPrintPolicy<CharType>>;
