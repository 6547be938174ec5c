#pragma once

// FJsonObjectConverter: reflected structs and objects to JSON and back.
//
// Every reflected property becomes a member named exactly as the property is declared ("Health",
// "bIsAlive"). Values: bools as booleans; numbers as numbers; enums (and enum bytes) by their
// short entry name; strings, names and texts as strings; arrays and sets as arrays; maps as
// objects keyed by the key's text; structs as nested objects, except structs with a text form of
// their own (guids, dates, transforms...) which are strings of that text; object, class, soft and
// weak references and interfaces as their path text, null when empty; fixed-size C arrays as
// arrays. Anything else is written as its property text.
//
// CheckFlags, when not 0, keeps only properties carrying at least one of its flags; SkipFlags
// drops properties carrying any of its flags. Both apply to the fields of nested structs too.
//
// Reading ignores members that name no property and leaves properties without a member as they
// were. A member that cannot become its property's value stops the read with false; the reason,
// naming the property ("Inner.Count: expected a whole number, got String"), is logged and given
// to OutFailReason when one is passed.

#include "CoreTypes.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"
#include "UObject/Class.h"

class FProperty;

class FJsonObjectConverter
{
public:
	// ---- To JSON ----

	static bool UStructToJsonObject(const UStruct* StructDefinition, const void* Struct, const TSharedRef<FJsonObject>& OutJsonObject,
		int64 CheckFlags = 0, int64 SkipFlags = 0);
	static bool UStructToJsonAttributes(const UStruct* StructDefinition, const void* Struct, TMap<FString, TSharedPtr<FJsonValue>>& OutJsonAttributes,
		int64 CheckFlags = 0, int64 SkipFlags = 0);
	// The text of the struct's object, pretty (the writer's readable layout) or condensed.
	static bool UStructToJsonObjectString(const UStruct* StructDefinition, const void* Struct, FString& OutJsonString,
		int64 CheckFlags = 0, int64 SkipFlags = 0, int32 Indent = 0, bool bPrettyPrint = true);
	// One value of Property (Value points at it; all its elements for a fixed-size array).
	static TSharedPtr<FJsonValue> UPropertyToJsonValue(const FProperty* Property, const void* Value, int64 CheckFlags = 0, int64 SkipFlags = 0);

	template<typename InStructType>
	static TSharedPtr<FJsonObject> UStructToJsonObject(const InStructType& InStruct, int64 CheckFlags = 0, int64 SkipFlags = 0)
	{
		TSharedRef<FJsonObject> JsonObject = MakeShared<FJsonObject>();
		if (!UStructToJsonObject(GetScriptStructOf<InStructType>(), &InStruct, JsonObject, CheckFlags, SkipFlags))
		{
			return TSharedPtr<FJsonObject>();
		}
		return JsonObject;
	}

	template<typename InStructType>
	static bool UStructToJsonObjectString(const InStructType& InStruct, FString& OutJsonString, int64 CheckFlags = 0, int64 SkipFlags = 0,
		int32 Indent = 0, bool bPrettyPrint = true)
	{
		return UStructToJsonObjectString(GetScriptStructOf<InStructType>(), &InStruct, OutJsonString, CheckFlags, SkipFlags, Indent, bPrettyPrint);
	}

	// ---- From JSON ----

	static bool JsonObjectToUStruct(const TSharedRef<FJsonObject>& JsonObject, const UStruct* StructDefinition, void* OutStruct,
		int64 CheckFlags = 0, int64 SkipFlags = 0, FString* OutFailReason = nullptr);
	static bool JsonAttributesToUStruct(const TMap<FString, TSharedPtr<FJsonValue>>& JsonAttributes, const UStruct* StructDefinition,
		void* OutStruct, int64 CheckFlags = 0, int64 SkipFlags = 0, FString* OutFailReason = nullptr);
	// Text that is not one JSON object is refused like a mismatch.
	static bool JsonObjectStringToUStruct(const FString& JsonString, const UStruct* StructDefinition, void* OutStruct,
		int64 CheckFlags = 0, int64 SkipFlags = 0, FString* OutFailReason = nullptr);
	static bool JsonValueToUProperty(const TSharedPtr<FJsonValue>& JsonValue, const FProperty* Property, void* OutValue,
		int64 CheckFlags = 0, int64 SkipFlags = 0, FString* OutFailReason = nullptr);

	template<typename OutStructType>
	static bool JsonObjectToUStruct(const TSharedRef<FJsonObject>& JsonObject, OutStructType* OutStruct, int64 CheckFlags = 0,
		int64 SkipFlags = 0, FString* OutFailReason = nullptr)
	{
		return JsonObjectToUStruct(JsonObject, GetScriptStructOf<OutStructType>(), OutStruct, CheckFlags, SkipFlags, OutFailReason);
	}

	template<typename OutStructType>
	static bool JsonObjectStringToUStruct(const FString& JsonString, OutStructType* OutStruct, int64 CheckFlags = 0, int64 SkipFlags = 0,
		FString* OutFailReason = nullptr)
	{
		return JsonObjectStringToUStruct(JsonString, GetScriptStructOf<OutStructType>(), OutStruct, CheckFlags, SkipFlags, OutFailReason);
	}
};
