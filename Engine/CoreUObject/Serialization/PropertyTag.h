#pragma once

// FPropertyTag: what precedes each value in a tagged-property list, so a reader can match the value
// to a property by name and type, or step over it by its size without understanding it.
//
// Numbers of variable size are written as unsigned LEB128 ("varint": seven bits a byte, low bits
// first); a compact string is a varint byte count and that many UTF-8 bytes, no terminator.
//
// Layout of one tag:
//   compact string  Name         the property; "None" ends a property list (and nothing else follows)
//   varint          ArrayIndex   element of a fixed-size C array, else 0
//   varint          Size         bytes that follow: the type descriptor, then the value
//   type descriptor              what the value is (below)
//   value
//
// A type descriptor is an EPropertyWireType byte, then by type:
//   ByteEnum, Enum            compact string: the enum's name (values are entry names)
//   NativeStruct              compact string: the struct's name; varint: the value's fixed size
//   SoftPathStruct            compact string: the struct's name (the value is the path)
//   Struct                    compact string: the struct's name (the value is a nested tagged list)
//   StructLayout              compact string: the struct's name; varint: field count; per field a
//                             compact string name, a varint element count (C array size) and the
//                             field's descriptor (the value is the fields' values in that order)
//   Array, Set                the element's descriptor
//   Map                       the key's descriptor, then the value's
// Elements of containers describe structs as StructLayout, so an array of structs names its fields
// once and each element is only its values.

#include "CoreTypes.h"
#include "UObject/NameTypes.h"

class FArchive;

enum class EPropertyWireType : uint8
{
	Bool = 1,
	Int8,
	Int16,
	Int32,
	Int64,
	UInt8,
	UInt16,
	UInt32,
	UInt64,
	Float,
	Double,
	ByteEnum,
	Enum,
	Name,
	Str,
	Text,
	NativeStruct,
	SoftPathStruct,
	Struct,
	StructLayout,
	Object,
	Class,
	Interface,
	Weak,
	Soft,
	Array,
	Set,
	Map,
};

namespace CompactEncoding
{
// Longest varint of a 64-bit value.
constexpr int32 MaxVarUIntBytes = 10;

COREUOBJECT_API int32 EncodeVarUInt(uint64 Value, uint8* Out);
COREUOBJECT_API void WriteVarUInt(FArchive& Ar, uint64 Value);
// False (and the archive's error flag set) on a read past the end or an encoding over 64 bits.
COREUOBJECT_API bool ReadVarUInt(FArchive& Ar, uint64& OutValue);
COREUOBJECT_API void WriteString(FArchive& Ar, const TCHAR* Bytes, int32 NumBytes);
// Reads a compact string of at most MaxBytes bytes; longer or cut ones set the error flag.
COREUOBJECT_API bool ReadString(FArchive& Ar, FString& OutValue, int64 MaxBytes);
}

struct COREUOBJECT_API FPropertyTag
{
	FName Name;
	int32 ArrayIndex = 0;
	// Bytes of the type descriptor and the value.
	int32 Size = 0;

	// Loading: the list's end marker was read instead of a tag.
	bool bEndOfList = false;

	// Loading reads names only against the name table, so unknown names from a stream never grow it
	// (they come back as None and match no property). A tag without a name, or a count that does
	// not fit an int32, sets the error flag.
	friend COREUOBJECT_API FArchive& operator<<(FArchive& Ar, FPropertyTag& Tag);
};
