/*
 * Copies reflected structs to JSON and back by walking their properties. Writing goes from
 * StructToAttributes through UPropertyToJsonValue to ElementToJson, which recurses into containers
 * and nested structs. Reading mirrors that path in FReader, from ReadStruct through ReadProperty
 * to ReadElement, and stops at the first failure with the path of the value concerned. The two
 * directions have to agree on the form of each property kind, so a change on one side needs its
 * match on the other. Values are read straight into the target, and what was read before a failure
 * stays there.
 */
#include "JsonObjectConverter.h"

#include "Internationalization/Text.h"
#include "Serialization/JsonSerializer.h"
#include "OnlineLogCategories.h"
#include "UObject/PropertyScratchValue.h"
#include "UObject/UnrealType.h"

#include <cmath>

namespace JsonObjectConverterPrivate
{
bool PassesFlags(const FProperty* Property, int64 CheckFlags, int64 SkipFlags)
{
	// Zero in CheckFlags means no filter; otherwise one shared bit is enough. A property with a
	// bit from SkipFlags is left out even when it passes the first test. With CheckFlags 6 a
	// property whose flags are 2 passes, and SkipFlags 2 then excludes it.
	if (CheckFlags != 0 && !Property->HasAnyPropertyFlags(uint64(CheckFlags)))
	{
		return false;
	}
	return !Property->HasAnyPropertyFlags(uint64(SkipFlags));
}

// Structs that say how they are written as text (guids, dates, transforms) are written as that
// text; so are structs without reflected fields, which would otherwise lose their value.
bool UsesOwnText(const UScriptStruct* Struct)
{
	const UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	return Struct->CustomExportText || (Ops && Ops->HasExportTextItem()) || Struct->GetAllProperties().empty();
}

// Marks keys whose JSON name is the plain string. It has to list the same kinds as KeyText handles
// one by one, because the map reader uses it to choose between a plain read and ImportTextValue.
bool IsTextKey(const FProperty* Property)
{
	return CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property);
}

FString KeyText(const FProperty* KeyProp, const void* Key)
{
	if (const FStrProperty* StrProp = CastField<FStrProperty>(KeyProp))
	{
		return StrProp->GetPropertyValue(Key);
	}
	if (const FNameProperty* NameProp = CastField<FNameProperty>(KeyProp))
	{
		return NameProp->GetPropertyValue(Key).ToString();
	}
	if (const FTextProperty* TextProp = CastField<FTextProperty>(KeyProp))
	{
		return TextProp->GetPropertyValue(Key).ToString();
	}
	return KeyProp->ExportTextValue(Key);
}

TSharedPtr<FJsonValue> StructToJson(const UStruct* Struct, const void* Value, int64 CheckFlags, int64 SkipFlags);

TSharedPtr<FJsonValue> TextOrNull(const FString& Text)
{
	// Both spellings stand for an unset reference. Writing null lets ReadElement clear the
	// property instead of importing text.
	if (Text.IsEmpty() || Text == TEXT("None"))
	{
		return MakeShared<FJsonValueNull>();
	}
	return MakeShared<FJsonValueString>(Text);
}

TSharedPtr<FJsonValue> EnumName(const UEnum* Enum, int64 EnumValue)
{
	// A value the enum does not recognise is kept as its number, which ReadEnum takes back, so it
	// is not lost.
	if (Enum->IsValidEnumValue(EnumValue))
	{
		return MakeShared<FJsonValueString>(Enum->GetNameStringByValue(EnumValue));
	}
	return MakeShared<FJsonValueNumber>(double(EnumValue));
}

// One element (ArrayDim is handled by the caller).
TSharedPtr<FJsonValue> ElementToJson(const FProperty* Property, const void* Value, int64 CheckFlags, int64 SkipFlags)
{
	if (const FBoolProperty* BoolProp = CastField<FBoolProperty>(Property))
	{
		return MakeShared<FJsonValueBoolean>(BoolProp->GetPropertyValue(Value));
	}
	if (const FEnumProperty* EnumProp = CastField<FEnumProperty>(Property))
	{
		return EnumName(EnumProp->GetEnum(), EnumProp->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value));
	}
	if (const FNumericProperty* NumericProp = CastField<FNumericProperty>(Property))
	{
		// Tested before the plain number cases, so that an integer property tied to an enum is
		// written by entry name.
		if (const UEnum* Enum = NumericProp->GetIntPropertyEnum())
		{
			return EnumName(Enum, NumericProp->GetSignedIntPropertyValue(Value));
		}
		if (NumericProp->IsFloatingPoint())
		{
			return MakeShared<FJsonValueNumber>(NumericProp->GetFloatingPointPropertyValue(Value));
		}
		if (NumericProp->IsSigned())
		{
			return MakeShared<FJsonValueNumber>(double(NumericProp->GetSignedIntPropertyValue(Value)));
		}
		return MakeShared<FJsonValueNumber>(double(NumericProp->GetUnsignedIntPropertyValue(Value)));
	}
	if (const FStrProperty* StrProp = CastField<FStrProperty>(Property))
	{
		return MakeShared<FJsonValueString>(StrProp->GetPropertyValue(Value));
	}
	if (const FNameProperty* NameProp = CastField<FNameProperty>(Property))
	{
		return MakeShared<FJsonValueString>(NameProp->GetPropertyValue(Value).ToString());
	}
	if (const FTextProperty* TextProp = CastField<FTextProperty>(Property))
	{
		return MakeShared<FJsonValueString>(TextProp->GetPropertyValue(Value).ToString());
	}
	if (const FArrayProperty* ArrayProp = CastField<FArrayProperty>(Property))
	{
		FScriptArrayHelper Helper(ArrayProp, Value);
		TArray<TSharedPtr<FJsonValue>> Elements;
		Elements.Reserve(Helper.Num());
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			Elements.Add(ElementToJson(ArrayProp->Inner, Helper.GetRawPtr(Index), CheckFlags, SkipFlags));
		}
		return MakeShared<FJsonValueArray>(MoveTemp(Elements));
	}
	if (const FSetProperty* SetProp = CastField<FSetProperty>(Property))
	{
		FScriptSetHelper Helper(SetProp, Value);
		TArray<TSharedPtr<FJsonValue>> Elements;
		Elements.Reserve(Helper.Num());
		Helper.ForEachElement([&](uint8* Element)
		{
			Elements.Add(ElementToJson(SetProp->ElementProp, Element, CheckFlags, SkipFlags));
			return true;
		});
		return MakeShared<FJsonValueArray>(MoveTemp(Elements));
	}
	if (const FMapProperty* MapProp = CastField<FMapProperty>(Property))
	{
		FScriptMapHelper Helper(MapProp, Value);
		TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
		Helper.ForEachPair([&](uint8* Key, uint8* PairValue)
		{
			Object->Values.Add(KeyText(MapProp->KeyProp, Key), ElementToJson(MapProp->ValueProp, PairValue, CheckFlags, SkipFlags));
			return true;
		});
		return MakeShared<FJsonValueObject>(Object);
	}
	if (const FStructProperty* StructProp = CastField<FStructProperty>(Property))
	{
		// Own text wins over walking the members. ReadElement tells the two forms apart by the
		// JSON kind, string or object.
		if (UsesOwnText(StructProp->Struct))
		{
			return MakeShared<FJsonValueString>(StructProp->ExportTextValue(Value));
		}
		return StructToJson(StructProp->Struct, Value, CheckFlags, SkipFlags);
	}
	if (CastField<FObjectPropertyBase>(Property) || CastField<FInterfaceProperty>(Property))
	{
		return TextOrNull(Property->ExportTextValue(Value));
	}
	// Delegates and anything newer: their property text.
	return MakeShared<FJsonValueString>(Property->ExportTextValue(Value));
}

bool StructToAttributes(const UStruct* Struct, const void* Value, TMap<FString, TSharedPtr<FJsonValue>>& OutAttributes, int64 CheckFlags, int64 SkipFlags)
{
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		const FProperty* Property = *It;
		if (PassesFlags(Property, CheckFlags, SkipFlags))
		{
			// Goes back through UPropertyToJsonValue rather than ElementToJson, so that a
			// fixed-size array member becomes a JSON array instead of only its first element.
			// Entries already in OutAttributes under other names are kept.
			OutAttributes.Add(Property->GetName(),
				FJsonObjectConverter::UPropertyToJsonValue(Property, Property->ContainerPtrToValuePtr<void>(Value), CheckFlags, SkipFlags));
		}
	}
	return true;
}

TSharedPtr<FJsonValue> StructToJson(const UStruct* Struct, const void* Value, int64 CheckFlags, int64 SkipFlags)
{
	TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	StructToAttributes(Struct, Value, Object->Values, CheckFlags, SkipFlags);
	return MakeShared<FJsonValueObject>(Object);
}

// ---- Reading ----

struct FReader
{
	int64 CheckFlags = 0;
	int64 SkipFlags = 0;
	FString Error;

	// Always gives false, so callers can write "Test || Fail(...)" as their result. As each caller
	// returns at once on false, Error keeps the first failure, for example "Items[2].Name:
	// expected a string, got Object".
	bool Fail(const FString& Path, const FString& Reason)
	{
		Error = Path + TEXT(": ") + Reason;
		return false;
	}

	bool Mismatch(const FString& Path, const TCHAR* Expected, const FJsonValue& Json)
	{
		return Fail(Path, FString::Printf(TEXT("expected %s, got %s"), Expected, FJsonValue::TypeName(Json.Type)));
	}

	bool ReadEnum(const FString& Path, const UEnum* Enum, const FJsonValue& Json, int64& OutValue)
	{
		if (Json.Type == EJson::String)
		{
			const FString& Name = static_cast<const FJsonValueString&>(Json).Value;
			OutValue = Enum->GetValueByNameString(Name);
			return OutValue != INDEX_NONE || Fail(Path, FString::Printf(TEXT("'%s' is not an entry of %s"), *Name, *Enum->GetName()));
		}
		// A whole number is taken without checking that an entry has it, which matches what
		// EnumName writes for such values. A fraction or a number outside int64 fails.
		return Json.TryGetNumber(OutValue) || Mismatch(Path, TEXT("an enum entry name"), Json);
	}

	bool ReadInteger(const FString& Path, const FNumericProperty* Property, const FJsonValue& Json, void* Value)
	{
		double Number = 0.0;
		// NaN fails here, as it never equals its own trunc. An infinity passes and is caught by
		// the range test below. A string holding a whole number, such as "12", is accepted.
		if (!Json.TryGetNumber(Number) || Number != std::trunc(Number))
		{
			return Mismatch(Path, TEXT("a whole number"), Json);
		}
		const int32 Bits = Property->GetElementSize() * 8;
		// Powers of two are exact as doubles, so these bounds hold for 64-bit types as well. An
		// int8 gives 8 bits, -128 and an exclusive 128; a uint8 gives 0 and an exclusive 256. They
		// have to be tested before the casts below, which are undefined for values that do not
		// fit.
		const double Lowest = Property->IsSigned() ? -std::ldexp(1.0, Bits - 1) : 0.0;
		const double UpperBound = std::ldexp(1.0, Property->IsSigned() ? Bits - 1 : Bits);
		if (Number < Lowest || Number >= UpperBound)
		{
			return Fail(Path, FString::Printf(TEXT("%s is out of range for %s"), *FJsonValueNumber::ToText(Number), *Property->GetCPPType()));
		}
		if (Property->IsSigned())
		{
			Property->SetIntPropertyValue(Value, int64(Number));
		}
		else
		{
			Property->SetIntPropertyValue(Value, uint64(Number));
		}
		return true;
	}

	bool ReadText(const FString& Path, const FProperty* Property, const FJsonValue& Json, void* Value)
	{
		if (Json.Type != EJson::String)
		{
			return Mismatch(Path, TEXT("a string"), Json);
		}
		FString Reason;
		return Property->ImportTextValue(static_cast<const FJsonValueString&>(Json).Value, Value, &Reason) || Fail(Path, Reason);
	}

	bool ReadElement(const FString& Path, const TSharedPtr<FJsonValue>& JsonPtr, const FProperty* Property, void* Value)
	{
		// Takes the place of a null pointer, so the branches below can use Json without a test and
		// treat such a value like JSON null. It has to live as long as the reference to it.
		const FJsonValueNull NullValue;
		const FJsonValue& Json = JsonPtr ? *JsonPtr : static_cast<const FJsonValue&>(NullValue);

		if (const FBoolProperty* BoolProp = CastField<FBoolProperty>(Property))
		{
			bool bValue = false;
			if (!Json.TryGetBool(bValue))
			{
				return Mismatch(Path, TEXT("a boolean"), Json);
			}
			BoolProp->SetPropertyValue(Value, bValue);
			return true;
		}
		if (const FEnumProperty* EnumProp = CastField<FEnumProperty>(Property))
		{
			int64 EnumValue = 0;
			if (!ReadEnum(Path, EnumProp->GetEnum(), Json, EnumValue))
			{
				return false;
			}
			EnumProp->GetUnderlyingProperty()->SetIntPropertyValue(Value, EnumValue);
			return true;
		}
		if (const FNumericProperty* NumericProp = CastField<FNumericProperty>(Property))
		{
			if (const UEnum* Enum = NumericProp->GetIntPropertyEnum())
			{
				int64 EnumValue = 0;
				if (!ReadEnum(Path, Enum, Json, EnumValue))
				{
					return false;
				}
				NumericProp->SetIntPropertyValue(Value, EnumValue);
				return true;
			}
			if (NumericProp->IsFloatingPoint())
			{
				double Number = 0.0;
				if (!Json.TryGetNumber(Number))
				{
					return Mismatch(Path, TEXT("a number"), Json);
				}
				NumericProp->SetFloatingPointPropertyValue(Value, Number);
				return true;
			}
			return ReadInteger(Path, NumericProp, Json, Value);
		}
		if (CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property))
		{
			FString Text;
			// Numbers and bools are accepted and stored as their text, so 42 fills a string
			// property with "42"; null, arrays and objects are refused.
			if (Json.Type == EJson::Array || Json.Type == EJson::Object || !Json.TryGetString(Text))
			{
				return Mismatch(Path, TEXT("a string"), Json);
			}
			if (CastField<FStrProperty>(Property))
			{
				FStrProperty::SetPropertyValue(Value, Text);
			}
			else if (CastField<FNameProperty>(Property))
			{
				FNameProperty::SetPropertyValue(Value, FName(Text));
			}
			else
			{
				FTextProperty::SetPropertyValue(Value, FText::FromString(MoveTemp(Text)));
			}
			return true;
		}
		if (const FArrayProperty* ArrayProp = CastField<FArrayProperty>(Property))
		{
			const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
			// The kind is tested before the container is emptied, so a mismatch leaves the old
			// elements in place.
			if (!Json.TryGetArray(Elements))
			{
				return Mismatch(Path, TEXT("an array"), Json);
			}
			FScriptArrayHelper Helper(ArrayProp, Value);
			Helper.EmptyValues();
			// The elements are created up front and then read in place, so the array does not grow
			// while ReadElement writes into it.
			Helper.AddValues(Elements->Num());
			for (int32 Index = 0; Index < Elements->Num(); ++Index)
			{
				if (!ReadElement(FString::Printf(TEXT("%s[%d]"), *Path, Index), (*Elements)[Index], ArrayProp->Inner, Helper.GetRawPtr(Index)))
				{
					return false;
				}
			}
			return true;
		}
		if (const FSetProperty* SetProp = CastField<FSetProperty>(Property))
		{
			const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
			if (!Json.TryGetArray(Elements))
			{
				return Mismatch(Path, TEXT("an array"), Json);
			}
			FScriptSetHelper Helper(SetProp, Value);
			Helper.EmptyElements();
			for (int32 Index = 0; Index < Elements->Num(); ++Index)
			{
				// A set places an element by its content, so the element is built completely in
				// scratch storage and only then added. A new scratch value for each pass keeps
				// members that the JSON omits from carrying over from the element before.
				FPropertyScratchValue Element(SetProp->ElementProp);
				if (!ReadElement(FString::Printf(TEXT("%s[%d]"), *Path, Index), (*Elements)[Index], SetProp->ElementProp, Element.Get()))
				{
					return false;
				}
				Helper.AddElement(Element.Get());
			}
			return true;
		}
		if (const FMapProperty* MapProp = CastField<FMapProperty>(Property))
		{
			const TSharedPtr<FJsonObject>* Object = nullptr;
			if (!Json.TryGetObject(Object) || !Object->IsValid())
			{
				return Mismatch(Path, TEXT("an object"), Json);
			}
			FScriptMapHelper Helper(MapProp, Value);
			Helper.EmptyValues();
			for (const auto& Pair : (*Object)->Values)
			{
				const FString PairPath = FString::Printf(TEXT("%s[%s]"), *Path, *Pair.Key);
				FPropertyScratchValue Key(MapProp->KeyProp);
				// Undoes KeyText: a plain key is wrapped as a JSON string and read like a normal
				// value, while other keys are imported from their property text.
				if (IsTextKey(MapProp->KeyProp))
				{
					if (!ReadElement(PairPath, MakeShared<FJsonValueString>(Pair.Key), MapProp->KeyProp, Key.Get()))
					{
						return false;
					}
				}
				else
				{
					FString Reason;
					if (!MapProp->KeyProp->ImportTextValue(Pair.Key, Key.Get(), &Reason))
					{
						return Fail(PairPath, Reason);
					}
				}
				// FindOrAdd needs the finished key, so the value is read second, directly into the
				// slot it returns.
				if (!ReadElement(PairPath, Pair.Value, MapProp->ValueProp, Helper.FindOrAdd(Key.Get())))
				{
					return false;
				}
			}
			return true;
		}
		if (const FStructProperty* StructProp = CastField<FStructProperty>(Property))
		{
			const TSharedPtr<FJsonObject>* Object = nullptr;
			if (Json.TryGetObject(Object) && Object->IsValid())
			{
				return ReadStruct(Path + TEXT("."), (*Object)->Values, StructProp->Struct, Value);
			}
			// Accepts the form written for structs that use their own text. UsesOwnText is not
			// asked here, so other structs are offered the string too, and ImportTextValue
			// decides.
			if (Json.Type == EJson::String)
			{
				return ReadText(Path, Property, Json, Value);
			}
			return Mismatch(Path, TEXT("an object"), Json);
		}
		if (CastField<FObjectPropertyBase>(Property) || CastField<FInterfaceProperty>(Property))
		{
			// Matches TextOrNull: JSON null clears the reference. Anything else must be a string.
			if (Json.IsNull())
			{
				Property->ClearValue(Value);
				return true;
			}
			return ReadText(Path, Property, Json, Value);
		}
		return ReadText(Path, Property, Json, Value);
	}

	// Every element of a fixed-size array from a JSON array; one value otherwise.
	bool ReadProperty(const FString& Path, const TSharedPtr<FJsonValue>& Json, const FProperty* Property, void* Value)
	{
		if (Property->ArrayDim == 1)
		{
			return ReadElement(Path, Json, Property, Value);
		}
		const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
		if (!Json || !Json->TryGetArray(Elements))
		{
			// The temporary null value lives until the end of this full expression, which covers
			// the call to Mismatch.
			return Mismatch(Path, TEXT("an array"), Json ? *Json : static_cast<const FJsonValue&>(FJsonValueNull()));
		}
		// The shorter length wins. With ArrayDim 4, two JSON elements set entries 0 and 1 and
		// leave the others as they were, while six set all four and the last two are ignored.
		const int32 Count = Elements->Num() < Property->ArrayDim ? Elements->Num() : Property->ArrayDim;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (!ReadElement(FString::Printf(TEXT("%s[%d]"), *Path, Index), (*Elements)[Index], Property,
				static_cast<uint8*>(Value) + Index * Property->GetElementSize()))
			{
				return false;
			}
		}
		return true;
	}

	bool ReadStruct(const FString& PathPrefix, const TMap<FString, TSharedPtr<FJsonValue>>& Attributes, const UStruct* Struct, void* Value)
	{
		// The struct's properties drive the loop, not the JSON members. A member the struct does
		// not have is ignored, and a property missing from the JSON keeps its current value. A
		// member present as null is still read, so it clears an object reference but fails for a
		// number.
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			const FProperty* Property = *It;
			if (!PassesFlags(Property, CheckFlags, SkipFlags))
			{
				continue;
			}
			const FString Name = Property->GetName();
			// Find ignores case, so "playername" fills PlayerName.
			const TSharedPtr<FJsonValue>* Json = Attributes.Find(Name);
			if (Json && !ReadProperty(PathPrefix + Name, *Json, Property, Property->ContainerPtrToValuePtr<void>(Value)))
			{
				return false;
			}
		}
		return true;
	}
};

bool Finish(bool bSucceeded, const FString& Reason, FString* OutFailReason)
{
	// On success OutFailReason is left untouched, so callers have to go by the returned bool.
	if (!bSucceeded)
	{
		UE_LOG(LogJson, Error, TEXT("Could not read JSON into a reflected value: %s"), *Reason);
		if (OutFailReason)
		{
			*OutFailReason = Reason;
		}
	}
	return bSucceeded;
}
}

bool FJsonObjectConverter::UStructToJsonObject(const UStruct* StructDefinition, const void* Struct, const TSharedRef<FJsonObject>& OutJsonObject,
	int64 CheckFlags, int64 SkipFlags)
{
	return UStructToJsonAttributes(StructDefinition, Struct, OutJsonObject->Values, CheckFlags, SkipFlags);
}

bool FJsonObjectConverter::UStructToJsonAttributes(const UStruct* StructDefinition, const void* Struct,
	TMap<FString, TSharedPtr<FJsonValue>>& OutJsonAttributes, int64 CheckFlags, int64 SkipFlags)
{
	if (!StructDefinition || !Struct)
	{
		return false;
	}
	return JsonObjectConverterPrivate::StructToAttributes(StructDefinition, Struct, OutJsonAttributes, CheckFlags, SkipFlags);
}

bool FJsonObjectConverter::UStructToJsonObjectString(const UStruct* StructDefinition, const void* Struct, FString& OutJsonString,
	int64 CheckFlags, int64 SkipFlags, int32 Indent, bool bPrettyPrint)
{
	TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	// OutJsonString is handed to a writer only after the conversion has worked, so a null input
	// leaves it as it was.
	if (!UStructToJsonObject(StructDefinition, Struct, Object, CheckFlags, SkipFlags))
	{
		return false;
	}
	if (bPrettyPrint)
	{
		return FJsonSerializer::Serialize(Object, TJsonWriterFactory<>::Create(&OutJsonString, Indent));
	}
	return FJsonSerializer::Serialize(Object, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&OutJsonString, Indent));
}

TSharedPtr<FJsonValue> FJsonObjectConverter::UPropertyToJsonValue(const FProperty* Property, const void* Value, int64 CheckFlags, int64 SkipFlags)
{
	if (Property->ArrayDim == 1)
	{
		return JsonObjectConverterPrivate::ElementToJson(Property, Value, CheckFlags, SkipFlags);
	}
	TArray<TSharedPtr<FJsonValue>> Elements;
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		// Value is the address of the first element. For int32 entries of 4 bytes, index 2 lies at
		// byte 8.
		Elements.Add(JsonObjectConverterPrivate::ElementToJson(Property, static_cast<const uint8*>(Value) + Index * Property->GetElementSize(),
			CheckFlags, SkipFlags));
	}
	return MakeShared<FJsonValueArray>(MoveTemp(Elements));
}

bool FJsonObjectConverter::JsonObjectToUStruct(const TSharedRef<FJsonObject>& JsonObject, const UStruct* StructDefinition, void* OutStruct,
	int64 CheckFlags, int64 SkipFlags, FString* OutFailReason)
{
	return JsonAttributesToUStruct(JsonObject->Values, StructDefinition, OutStruct, CheckFlags, SkipFlags, OutFailReason);
}

bool FJsonObjectConverter::JsonAttributesToUStruct(const TMap<FString, TSharedPtr<FJsonValue>>& JsonAttributes, const UStruct* StructDefinition,
	void* OutStruct, int64 CheckFlags, int64 SkipFlags, FString* OutFailReason)
{
	if (!StructDefinition || !OutStruct)
	{
		return false;
	}
	// The order follows the fields of FReader. As both masks are int64, swapping them would still
	// compile.
	JsonObjectConverterPrivate::FReader Reader{CheckFlags, SkipFlags, FString()};
	const bool bRead = Reader.ReadStruct(FString(), JsonAttributes, StructDefinition, OutStruct);
	return JsonObjectConverterPrivate::Finish(bRead, Reader.Error, OutFailReason);
}

bool FJsonObjectConverter::JsonObjectStringToUStruct(const FString& JsonString, const UStruct* StructDefinition, void* OutStruct,
	int64 CheckFlags, int64 SkipFlags, FString* OutFailReason)
{
	TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(JsonString);
	TSharedPtr<FJsonObject> Object;
	if (!FJsonSerializer::Deserialize(Reader, Object))
	{
		return JsonObjectConverterPrivate::Finish(false, Reader->GetErrorMessage(), OutFailReason);
	}
	return JsonObjectToUStruct(Object.ToSharedRef(), StructDefinition, OutStruct, CheckFlags, SkipFlags, OutFailReason);
}

bool FJsonObjectConverter::JsonValueToUProperty(const TSharedPtr<FJsonValue>& JsonValue, const FProperty* Property, void* OutValue,
	int64 CheckFlags, int64 SkipFlags, FString* OutFailReason)
{
	JsonObjectConverterPrivate::FReader Reader{CheckFlags, SkipFlags, FString()};
	// Property must not be null, as its name is read at once to start the error path. The masks
	// are not applied to Property itself, only to members of structs inside it. OutValue is the
	// address of the value, not of the struct around it.
	const bool bRead = Reader.ReadProperty(Property->GetName(), JsonValue, Property, OutValue);
	return JsonObjectConverterPrivate::Finish(bRead, Reader.Error, OutFailReason);
}
