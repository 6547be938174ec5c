/*
 * Gives typed access by name to the shared FJsonValue pointers in Values. Two families of readers
 * sit on the same lookup: the Get methods log an error for a missing field and return a default,
 * while the TryGet methods stay silent and return false or null. Conversion is left to the value
 * itself, so this code decides only whether a field is there. An entry holding a null pointer
 * counts as missing throughout; a JSON null is a real value and counts as present.
 */
#include "Dom/JsonObject.h"

#include "OnlineLogCategories.h"

namespace JsonObjectPrivate
{
// Fallbacks for the getters that return by reference, which need an object that outlives the call.
// The array can be iterated as it is, but the object is a null pointer that callers must test.
const TArray<TSharedPtr<FJsonValue>> EmptyArray;
const TSharedPtr<FJsonObject> EmptyObject;
}

TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	// Null covers both cases, no entry and an entry with a null pointer, so callers need a single
	// test.
	return Field ? *Field : TSharedPtr<FJsonValue>();
}

TSharedPtr<FJsonValue> FJsonObject::GetField(const FString& FieldName, EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (!Field || !Field->IsValid())
	{
		UE_LOG(LogJson, Error, TEXT("Field %s was not found."), *FieldName);
		return TSharedPtr<FJsonValue>();
	}
	// EJson::None is the wildcard here: it accepts any type. Any other value must match the stored
	// type exactly, with no conversion.
	if (JsonType != EJson::None && (*Field)->Type != JsonType)
	{
		UE_LOG(LogJson, Error, TEXT("Field %s is of the wrong type (%s, not %s)."), *FieldName, FJsonValue::TypeName((*Field)->Type),
			FJsonValue::TypeName(JsonType));
		return TSharedPtr<FJsonValue>();
	}
	return *Field;
}

bool FJsonObject::HasField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	// A field set through SetObjectField with a null object passes this test, because it holds an
	// FJsonValueNull; one set through SetField with a null pointer does not.
	return Field && Field->IsValid();
}

bool FJsonObject::HasTypedField(const FString& FieldName, EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	// A mismatch is just false, without the error GetField would log, so this suits probing for
	// optional fields.
	return Field && Field->IsValid() && (*Field)->Type == JsonType;
}

void FJsonObject::SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value)
{
	// The pointer is stored unchecked and the value is shared, not cloned. A null pointer makes an
	// entry that the readers treat as missing.
	Values.Add(FieldName, Value);
}

void FJsonObject::RemoveField(const FString& FieldName)
{
	Values.Remove(FieldName);
}

double FJsonObject::GetNumberField(const FString& FieldName) const
{
	// Asks for any type, so a field that is not a number still reaches AsNumber, and the value
	// decides what to make of it.
	const TSharedPtr<FJsonValue> Field = GetField(FieldName, EJson::None);
	// A missing field gives 0.0, the same as a stored zero; use TryGetNumberField where the
	// difference matters.
	return Field ? Field->AsNumber() : 0.0;
}

int32 FJsonObject::GetIntegerField(const FString& FieldName) const
{
	// The cast drops the fraction and does not round: 3.9 gives 3 and -3.9 gives -3. A missing
	// field gives 0.
	return int32(GetNumberField(FieldName));
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, double& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	// The test for null comes first, so a missing field leaves OutNumber untouched and a default
	// put there by the caller survives. The other number overloads work the same way and differ
	// only in the type handed to the value.
	return Field && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, float& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int32& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, uint32& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int64& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetNumber(OutNumber);
}

void FJsonObject::SetNumberField(const FString& FieldName, double Number)
{
	// Numbers are kept as double, so integers beyond 2^53 may lose their last digits:
	// 9007199254740993 is stored as 9007199254740992.
	Values.Add(FieldName, MakeShared<FJsonValueNumber>(Number));
}

FString FJsonObject::GetStringField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue> Field = GetField(FieldName, EJson::None);
	return Field ? Field->AsString() : FString();
}

bool FJsonObject::TryGetStringField(const FString& FieldName, FString& OutString) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetString(OutString);
}

void FJsonObject::SetStringField(const FString& FieldName, const FString& StringValue)
{
	Values.Add(FieldName, MakeShared<FJsonValueString>(StringValue));
}

bool FJsonObject::GetBoolField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue> Field = GetField(FieldName, EJson::None);
	// False stands for a missing field as well as a stored false; only the logged error tells them
	// apart.
	return Field ? Field->AsBool() : false;
}

bool FJsonObject::TryGetBoolField(const FString& FieldName, bool& OutBool) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetBool(OutBool);
}

void FJsonObject::SetBoolField(const FString& FieldName, bool bValue)
{
	Values.Add(FieldName, MakeShared<FJsonValueBoolean>(bValue));
}

const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(const FString& FieldName) const
{
	// Looks the field up directly and not through GetField, whose result is a local pointer, so
	// that the reference returned below comes from the value kept in the map.
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (!Field || !Field->IsValid())
	{
		UE_LOG(LogJson, Error, TEXT("Field %s was not found."), *FieldName);
		return JsonObjectPrivate::EmptyArray;
	}
	return (*Field)->AsArray();
}

bool FJsonObject::TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	// OutArray is not written when the field is missing, so read it only after a true result.
	return Field && Field->IsValid() && (*Field)->TryGetArray(OutArray);
}

bool FJsonObject::TryGetStringArrayField(const FString& FieldName, TArray<FString>& OutArray) const
{
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!TryGetArrayField(FieldName, Array))
	{
		return false;
	}
	// Collected in a local list so the result is all or nothing: if the second of three elements
	// gives no text, the call returns false and OutArray keeps its old content. An empty array
	// succeeds and leaves OutArray empty.
	TArray<FString> Strings;
	Strings.Reserve(Array->Num());
	for (const TSharedPtr<FJsonValue>& Element : *Array)
	{
		FString Text;
		if (!Element || !Element->TryGetString(Text))
		{
			return false;
		}
		Strings.Add(MoveTemp(Text));
	}
	OutArray = MoveTemp(Strings);
	return true;
}

void FJsonObject::SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array)
{
	Values.Add(FieldName, MakeShared<FJsonValueArray>(Array));
}

const TSharedPtr<FJsonObject>& FJsonObject::GetObjectField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (!Field || !Field->IsValid())
	{
		UE_LOG(LogJson, Error, TEXT("Field %s was not found."), *FieldName);
		// Chained calls need care, as a missing field gives a null pointer and not an empty
		// object.
		return JsonObjectPrivate::EmptyObject;
	}
	return (*Field)->AsObject();
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field && Field->IsValid() && (*Field)->TryGetObject(OutObject);
}

void FJsonObject::SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject)
{
	if (JsonObject.IsValid())
	{
		Values.Add(FieldName, MakeShared<FJsonValueObject>(JsonObject));
	}
	else
	{
		// Keeps the field present as a JSON null; storing the null pointer itself would make it
		// look missing.
		Values.Add(FieldName, MakeShared<FJsonValueNull>());
	}
}
