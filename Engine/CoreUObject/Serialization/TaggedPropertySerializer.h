#pragma once

// Tagged-property serialisation: the reflected properties of an object or struct, each as a tag
// (Serialization/PropertyTag.h) followed by its value, the list ended by the name "None". A reader
// matches tags to properties by name and type and steps over the rest by their size, so data
// written by an older or newer layout of the same type still loads.
//
// Values: numbers as their bytes; bools in the tag; enums by entry name (reordered entries still
// load); FName, FString, FText through the archive's operators; structs as a nested tagged list,
// except the core math and value types (FVector, FRotator, FTransform, FGuid, ...), which keep
// their archive operators; TArray and TSet as count + elements, TMap as count + key/value pairs;
// object, class, interface and weak references as path names ("None" for null), found again on
// load; soft references as their path. Delegates and Transient properties are never written.
//
// With Ar.ArIsSaveGame set only SaveGame properties are written or read, in nested structs too
// (a struct property must itself be SaveGame to be entered).
//
// Loading never trusts the stream: a tag whose size runs past the data, a count that cannot fit,
// or a value the archive cannot read sets the archive's error flag and stops (properties not yet
// reached keep their values). A value that reads more or fewer bytes than its tag says is logged
// and stepped over, and the list goes on.

#include "CoreTypes.h"
#include "UObject/Class.h"

class FArchive;
class UObject;
class UStruct;

// Saves or loads (as Ar is) the properties of Data, laid out as Struct. When saving with Defaults
// (laid out as DefaultsStruct), only properties whose value differs from it are written.
COREUOBJECT_API void SerializeTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data, const UStruct* DefaultsStruct = nullptr, const void* Defaults = nullptr);

// An object's properties (what UObject::Serialize does); Defaults, e.g. its archetype, for a delta save.
COREUOBJECT_API void SerializeObjectTaggedProperties(FArchive& Ar, UObject* Object, const UObject* Defaults = nullptr);

// A USTRUCT instance.
template<typename StructType>
void SerializeStructTaggedProperties(FArchive& Ar, StructType& Value, const StructType* Defaults = nullptr)
{
	const UScriptStruct* Struct = GetScriptStructOf<StructType>();
	SerializeTaggedProperties(Ar, Struct, &Value, Defaults ? Struct : nullptr, Defaults);
}
