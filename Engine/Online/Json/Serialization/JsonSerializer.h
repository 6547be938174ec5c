/*
 * Reading lets the reader parse its whole text into a value tree, then checks the kind of the root
 * and hands its content to the caller. Writing walks a tree recursively: WriteValue picks the
 * token by kind and calls WriteObject or WriteArray for containers, which call it again for their
 * children. The class holds no state; layout, nesting and unflushed text live in the writer, the
 * error message in the reader.
 */
#pragma once

// FJsonSerializer: JSON values to text through a TJsonWriter, and text to values through a
// TJsonReader.
//
//   TSharedPtr<FJsonObject> Object;
//   if (FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object)) ...
//   FString Out;
//   FJsonSerializer::Serialize(Object.ToSharedRef(), TJsonWriterFactory<>::Create(&Out));

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"
#include "Templates/SharedPointer.h"

class FJsonSerializer
{
public:
	// The whole text must be one object; anything else is false (the reader says why).
	template<class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonObject>& OutObject)
	{
		TSharedPtr<FJsonValue> Value;
		if (!Reader->ReadValue(Value))
		{
			return false;
		}
		// Valid JSON of another kind, such as [1], leaves the reader without a message, so one is
		// set here. OutObject keeps its previous content on either failure.
		if (!Value || Value->Type != EJson::Object)
		{
			Reader->SetErrorMessage(TEXT("the JSON text is not an object"));
			return false;
		}
		// The object is shared with the wrapper value, so it outlives the wrapper's destruction on
		// return.
		OutObject = static_cast<FJsonValueObject&>(*Value).Value;
		return true;
	}

	// The whole text must be one array.
	template<class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray)
	{
		TSharedPtr<FJsonValue> Value;
		if (!Reader->ReadValue(Value))
		{
			return false;
		}
		if (!Value || Value->Type != EJson::Array)
		{
			Reader->SetErrorMessage(TEXT("the JSON text is not an array"));
			return false;
		}
		// The tree was just parsed and has no other holder, so its elements can be moved out
		// instead of copied.
		OutArray = MoveTemp(static_cast<FJsonValueArray&>(*Value).Value);
		return true;
	}

	// Any single value.
	template<class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonValue>& OutValue)
	{
		return Reader->ReadValue(OutValue);
	}

	// With bCloseWriter false the result is true and the text stays in the writer until it is
	// closed or destroyed. Closing returns false while an outer container is still open.
	template<class CharType, class PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		WriteObject(*Writer, *Object);
		return !bCloseWriter || Writer->Close();
	}

	template<class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonObject>& Object, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		// A null object fails before anything is written or closed, unlike a null FJsonValue,
		// which becomes null in the text.
		return Object.IsValid() && Serialize(Object.ToSharedRef(), Writer, bCloseWriter);
	}

	template<class CharType, class PrintPolicy>
	static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		WriteArray(*Writer, Array);
		return !bCloseWriter || Writer->Close();
	}

	template<class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		WriteValue(*Writer, Value);
		return !bCloseWriter || Writer->Close();
	}

	// One value as an object member (Identifier) or an array element (empty Identifier).
	template<class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		// A named member needs an object already open in the writer. That object is still open
		// afterwards, so closing here flushes the partial text and returns false; pass false for
		// bCloseWriter in that case.
		if (!Identifier.IsEmpty())
		{
			Writer->WriteIdentifierPrefix(Identifier);
		}
		WriteValue(*Writer, Value);
		return !bCloseWriter || Writer->Close();
	}

private:
	template<class WriterType>
	static void WriteObject(WriterType& Writer, const FJsonObject& Object)
	{
		Writer.WriteObjectStart();
		for (const auto& Pair : Object.Values)
		{
			// The prefix leaves the writer waiting for exactly one value, so WriteValue must
			// follow directly.
			Writer.WriteIdentifierPrefix(Pair.Key);
			WriteValue(Writer, Pair.Value);
		}
		Writer.WriteObjectEnd();
	}

	template<class WriterType>
	static void WriteArray(WriterType& Writer, const TArray<TSharedPtr<FJsonValue>>& Array)
	{
		Writer.WriteArrayStart();
		for (const TSharedPtr<FJsonValue>& Element : Array)
		{
			WriteValue(Writer, Element);
		}
		Writer.WriteArrayEnd();
	}

	// A missing value (a null pointer, or the None kind) is written as null.
	template<class WriterType>
	static void WriteValue(WriterType& Writer, const TSharedPtr<FJsonValue>& Value)
	{
		if (!Value)
		{
			Writer.WriteNull();
			return;
		}
		// Type alone decides the cast, so it must match the value's real class.
		switch (Value->Type)
		{
		case EJson::String:
			Writer.WriteValue(static_cast<const FJsonValueString&>(*Value).Value);
			break;
		case EJson::Number:
			// Whole numbers are written without a fraction: 3.0 becomes 3.
			Writer.WriteValue(static_cast<const FJsonValueNumber&>(*Value).Value);
			break;
		case EJson::Boolean:
			Writer.WriteValue(static_cast<const FJsonValueBoolean&>(*Value).Value);
			break;
		case EJson::Array:
			WriteArray(Writer, static_cast<const FJsonValueArray&>(*Value).Value);
			break;
		case EJson::Object:
		{
			const TSharedPtr<FJsonObject>& Object = static_cast<const FJsonValueObject&>(*Value).Value;
			if (Object)
			{
				WriteObject(Writer, *Object);
			}
			else
			{
				// The key may already be written, so something must follow its colon.
				Writer.WriteNull();
			}
			break;
		}
		case EJson::None:
		case EJson::Null:
			Writer.WriteNull();
			break;
		}
	}
};
