#pragma once

// FPropertyTag: what precedes each value in tagged-property data, so a reader can match the value
// to a property by name and type, or step over it by its size without understanding it.
//
// Layout of one tag (through FArchive; every FName goes as the archive's string form):
//   FName  Name          the property; "None" ends a property list (and nothing else follows)
//   FName  Type          "IntProperty", "StructProperty", "ArrayProperty", ...
//   int32  Size          bytes of the value after the tag
//   int32  ArrayIndex    element of a fixed-size C array, else 0
//   then by Type:
//     StructProperty               FName StructName
//     ByteProperty, EnumProperty   FName EnumName (None for a plain byte)
//     BoolProperty                 uint8 BoolVal (the value itself; Size is 0)
//     ArrayProperty, SetProperty   FName InnerType, FName InnerSubType
//     MapProperty                  FName InnerType, FName InnerSubType, FName ValueType, FName ValueSubType
// A SubType is the struct or enum name of a struct or enum element, else None.

#include "CoreTypes.h"
#include "UObject/NameTypes.h"

class FArchive;
class FProperty;

struct COREUOBJECT_API FPropertyTag
{
	FName Name;
	FName Type;
	int32 Size = 0;
	int32 ArrayIndex = 0;
	FName StructName;
	FName EnumName;
	FName InnerType;
	FName InnerSubType;
	FName ValueType;
	FName ValueSubType;
	uint8 BoolVal = 0;

	// Loading: the list's end marker was read instead of a tag.
	bool bEndOfList = false;
	// Saving: where Size sits in the stream, so it can be filled in once the value is written.
	int64 SizeOffset = INDEX_NONE;

	FPropertyTag() = default;
	// The tag of element ArrayIndex of Property; Value is that element (for a bool, its value goes in the tag).
	FPropertyTag(const FProperty* Property, int32 InArrayIndex, const void* Value);

	// Whether Property can load the value this tag describes: same type, struct, enum and element types.
	bool MatchesProperty(const FProperty* Property) const;

	// The type name a property's values are tagged with, e.g. "IntProperty".
	static FName GetTypeName(const FProperty* Property);
	// The struct or enum name of a struct or enum property, else None.
	static FName GetSubTypeName(const FProperty* Property);

	// Loading reads names only against the name table, so unknown names from a stream never grow it
	// (they come back as None and match no property).
	friend COREUOBJECT_API FArchive& operator<<(FArchive& Ar, FPropertyTag& Tag);
};
