#pragma once

// FName: a case-insensitive interned name plus an instance number, cheap to copy and compare.
// "Foo_3" is stored as the entry "Foo" with the internal number 4 (0 means no number), so
// numbered instances of one base name share a single table entry.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

#include <iosfwd>
#include <string_view>

// Longest name, terminator included; longer names are refused and become None.
#define NAME_SIZE 1024

#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)
#define NAME_NO_NUMBER NAME_INTERNAL_TO_EXTERNAL(NAME_NO_NUMBER_INTERNAL)

// Names registered first, in this order, so each value is its own table index.
enum EName : uint32
{
	NAME_None = 0,
	NAME_ByteProperty,
	NAME_IntProperty,
	NAME_BoolProperty,
	NAME_FloatProperty,
	NAME_DoubleProperty,
	NAME_ObjectProperty,
	NAME_NameProperty,
	NAME_StrProperty,
	NAME_TextProperty,
	NAME_StructProperty,
	NAME_ArrayProperty,
	NAME_MapProperty,
	NAME_SetProperty,
	NAME_EnumProperty,
	NAME_Int64Property,
	NAME_Core,
	NAME_CoreUObject,
	NAME_Engine,
	NAME_Object,
	NAME_Class,
	NAME_Struct,
	NAME_Enum,
	NAME_Function,
	NAME_Package,
	NAME_Actor,
	NAME_Pawn,
	NAME_Controller,
	NAME_Camera,
	NAME_Default,
	NAME_Game,
	NAME_Name,
	NAME_Vector,
	NAME_Vector2D,
	NAME_Rotator,
	NAME_Quat,
	NAME_Transform,
	NAME_Color,
	NAME_LinearColor,
	NAME_Guid,
	NAME_Root,
	NAME_Log,
	NAME_Error,
	NAME_Warning,
	NAME_MaxHardcodedNameIndex,
};

enum EFindName
{
	// Look the name up only; an unknown name gives None.
	FNAME_Find,
	// Add the name when it is not in the table yet.
	FNAME_Add,
};

using FNameEntryId = uint32;

class CORE_API FName
{
public:
	FName() = default;
	FName(EName Name) : ComparisonIndex(uint32(Name)) {}
	FName(EName Name, int32 InNumber) : ComparisonIndex(uint32(Name)), Number(InNumber) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);
	explicit FName(const FString& Name, EFindName FindType = FNAME_Add);
	explicit FName(std::string_view Name, EFindName FindType = FNAME_Add);
	// Uses Name as the whole base name (no "_N" split) with the given internal number.
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);
	FName(FName Other, int32 InNumber) : ComparisonIndex(Other.ComparisonIndex), Number(InNumber) {}

	FNameEntryId GetComparisonIndex() const { return ComparisonIndex; }
	FNameEntryId GetDisplayIndex() const { return ComparisonIndex; }
	int32 GetNumber() const { return Number; }
	void SetNumber(int32 NewNumber) { Number = NewNumber; }

	bool IsNone() const { return ComparisonIndex == 0 && Number == NAME_NO_NUMBER_INTERNAL; }
	bool IsValid() const;

	// "Base_N" with the external number; "None" for None.
	FString ToString() const;
	void ToString(FString& Out) const;
	void AppendString(FString& Out) const;
	// The table entry without the number.
	FString GetPlainNameString() const;
	// The same text where the name table keeps it, its length known: valid for the whole run, since
	// entries are never freed. Writers of many names use it to skip building a string per name.
	std::string_view GetPlainNameView() const;

	bool operator==(FName Other) const { return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number; }
	bool operator==(EName Other) const { return *this == FName(Other); }
	// Case-insensitive against the written form ("Foo_3" matches the name Foo with number 4).
	bool operator==(const TCHAR* Other) const;
	bool operator==(const FString& Other) const { return *this == *Other; }

	// Alphabetical, ignoring case, then by number.
	bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	// Table order: stable while the program runs, not alphabetical.
	bool FastLess(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number;
	}
	int32 Compare(const FName& Other) const;

	friend uint32 GetTypeHash(FName Name) { return HashCombineFast(Name.ComparisonIndex, uint32(Name.Number)); }

private:
	void Init(const TCHAR* Name, int32 Len, int32 InNumber, EFindName FindType, bool bSplitNumber);

	FNameEntryId ComparisonIndex = 0;
	int32 Number = NAME_NO_NUMBER_INTERNAL;
};

// Orders names alphabetically for sorted containers and Algo::Sort.
struct FNameLexicalLess
{
	bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};

struct FNameFastLess
{
	bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

// Lets test failures print the name.
CORE_API void PrintTo(const FName& Name, std::ostream* Stream);

inline FString LexToString(const FName& Name)
{
	return Name.ToString();
}

inline void LexFromString(FName& OutValue, const TCHAR* Buffer)
{
	OutValue = FName(Buffer);
}
