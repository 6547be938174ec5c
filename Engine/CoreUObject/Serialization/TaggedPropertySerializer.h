#pragma once

// Tagged-property serialisation: the reflected properties of an object or struct, each as a tag
// (Serialization/PropertyTag.h: name, size, type descriptor) followed by its value, the list ended
// by the name "None". A reader matches tags to properties by name and type and steps over the rest
// by their size, so data written by an older or newer layout of the same type still loads.
//
// Values: numbers as their bytes; bools as one byte; enums by entry name (reordered entries still
// load); names, strings and paths as compact strings (UTF-8 after a varint length); texts as flags,
// storage kind and their strings; structs as a nested tagged list, except the core math and value
// types (FVector, FRotator, FTransform, FGuid, ...), which keep their archive operators; TArray and
// TSet as a varint count + elements, TMap as a count + key/value pairs; object, class, interface and
// weak references as path names (empty for null), found again on load; soft references as their
// path. Delegates and Transient properties are never written.
//
// Elements of containers carry no tags: the container's descriptor gives an element struct's
// layout (its fields' names and types) once, and each element is its fields' values in that
// order. A reader matches the layout's fields to its own by name and type, so elements of an older
// or newer layout load the fields both know and keep defaults for the rest.
//
// Sizes are written before what they measure, never patched in afterwards: a value whose size is
// not known ahead is written into a buffer first (one per nesting depth, reused), so any saving
// archive gets the same bytes.
//
// With Ar.ArIsSaveGame set only SaveGame properties are written or read, in nested structs and
// element layouts too (a struct property must itself be SaveGame to be entered).
//
// An archive may take over object and interface references (Serialization/ObjectReferenceHandler.h);
// its handler then writes and reads those values, and the sizes around them stay as above.
//
// Loading never trusts the stream: a tag, count or string that runs past the data, or a value the
// archive cannot read sets the archive's error flag and stops (properties not yet reached keep
// their values). A value that reads more or fewer bytes than its tag says, or whose descriptor
// cannot be read, is logged and stepped over, and the list goes on.

#include "CoreTypes.h"
#include "UObject/Class.h"

class FArchive;
class UObject;
class UStruct;

// Saves or loads (as Ar is) the properties of Data, laid out as Struct. When saving with Defaults
// (laid out as DefaultsStruct), only properties whose value differs from it are written.
COREUOBJECT_API void SerializeTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data, const UStruct* DefaultsStruct = nullptr, const void* Defaults = nullptr);

// Steps over a list written by SerializeTaggedProperties that must end by End, entering every value
// (nested lists, containers, and references through the archive's handler) without touching any
// object. False when a size, count or descriptor does not fit where it stands.
COREUOBJECT_API bool SkipTaggedProperties(FArchive& Ar, int64 End);

// An object's properties (what UObject::Serialize does); Defaults, e.g. its archetype, for a delta save.
COREUOBJECT_API void SerializeObjectTaggedProperties(FArchive& Ar, UObject* Object, const UObject* Defaults = nullptr);

// A USTRUCT instance.
template<typename StructType>
void SerializeStructTaggedProperties(FArchive& Ar, StructType& Value, const StructType* Defaults = nullptr)
{
	const UScriptStruct* Struct = GetScriptStructOf<StructType>();
	SerializeTaggedProperties(Ar, Struct, &Value, Defaults ? Struct : nullptr, Defaults);
}
