#pragma once

// Sets reflected properties from content values. Every value goes through the property it is
// written to: JSON numbers into numeric properties (range- and integer-checked), bools, strings
// into names, strings and texts, other strings through the property's text form (enum names,
// "(X=1,Y=2,Z=3)", object and class paths, which load content as needed), arrays into arrays and
// sets, objects into structs (by field name) and maps (by key text), and arrays into structs by
// field order ([X, Y, Z] vectors, [Pitch, Yaw, Roll] rotators, [R, G, B, A] colours).
// Keys may be property paths ("Stats.Armor", "Values[2]"). A value that cannot be written is
// reported with its property path and leaves the property as it was; the others are still set.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/Function.h"

class FContentLoadContext;
class FContentValue;
class FProperty;
class UObject;
class UStruct;
class UScriptStruct;

class FContentPropertyWriter
{
public:
	explicit FContentPropertyWriter(FContentLoadContext& InContext);

	// Every member of Properties (an object) set on Object; PathPrefix starts the reported paths
	// ("Defaults"). Keys in SkipKeys are left alone (e.g. a row's "Name"). Returns the number of
	// members that failed.
	int32 ApplyToObject(UObject* Object, const FContentValue& Properties, const FString& PathPrefix, const TArray<FString>& SkipKeys = {});
	// The same on a struct value (Container laid out as Struct); OwnerObject is the object it belongs to.
	int32 ApplyToStruct(const UStruct* Struct, void* Container, const FContentValue& Properties, const FString& PathPrefix, UObject* OwnerObject,
		const TArray<FString>& SkipKeys = {});

	// Writes one value of Property (one element, at ValuePtr); false (value unchanged, problem
	// reported at Path) when it does not fit.
	bool WriteValue(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject);

	// Writes a whole struct value (an object of fields, an array of fields in order, or for
	// FTransform an object of Location, Rotation and Scale); false when any part failed.
	bool WriteStructValue(const UScriptStruct* Struct, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject);

private:
	bool WriteStruct(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject);
	// Shared by the container writers: text goes through the property's text form, a value of
	// another shape than an array (an object when bFromObject) is reported, and FillScratch fills
	// a scratch container that replaces the property's only when every element fitted.
	bool WriteContainer(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject, bool bFromObject,
		const TCHAR* ExpectedShape, TFunctionRef<bool(void* ScratchPtr)> FillScratch);
	bool WriteArray(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject);
	bool WriteSet(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject);
	bool WriteMap(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject);
	bool WriteObjectReference(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject);
	bool WriteNumber(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject);
	bool WriteText(const FProperty* Property, void* ValuePtr, const FString& Text, const FString& Path, UObject* OwnerObject);

	FContentLoadContext& Context;
};
