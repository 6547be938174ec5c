#include "UObject/NameTypes.h"

#include "Containers/StringConv.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <ostream>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace NameTypesPrivate
{
// Hash and equality that ignore case, over string views so lookups need no allocation.
struct FCaseInsensitiveHash
{
	using is_transparent = void;
	SIZE_T operator()(std::string_view Text) const
	{
		uint64 Hash = 14695981039346656037ull;
		const TCHAR* Cursor = Text.data();
		const TCHAR* End = Cursor + Text.size();
		while (Cursor < End)
		{
			// Names are nearly always ASCII: fold those bytes here, hand the rest to the UTF-8 folding.
			const uint32 Byte = uint8(*Cursor);
			uint32 Folded;
			if (Byte < 0x80)
			{
				Folded = (Byte - 'A' < 26u) ? Byte + 0x20u : Byte;
				++Cursor;
			}
			else
			{
				Folded = StringConv::ReadFoldedCodepoint(Cursor, End);
			}
			Hash ^= Folded;
			Hash *= 1099511628211ull;
		}
		return SIZE_T(Hash);
	}
};

struct FCaseInsensitiveEqual
{
	using is_transparent = void;
	bool operator()(std::string_view A, std::string_view B) const
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (SIZE_T Index = 0; Index < A.size(); ++Index)
		{
			const uint32 CharA = uint8(A[Index]);
			const uint32 CharB = uint8(B[Index]);
			if ((CharA | CharB) >= 0x80)
			{
				// Non-ASCII text from here on: compare the rest with full case folding.
				return FCString::Strnicmp(A.data() + Index, B.data() + Index, A.size() - Index) == 0;
			}
			if (CharA != CharB && ((CharA | 0x20u) != (CharB | 0x20u) || (CharA | 0x20u) - 'a' >= 26u))
			{
				return false;
			}
		}
		return true;
	}
};

// The global name table. Entries are never removed, so an index stays valid for the whole run
// and reading an entry needs no lock: its block is published before its index can be seen.
class FNameTable
{
public:
	static constexpr uint32 BlockBits = 14;
	static constexpr uint32 BlockSize = 1u << BlockBits;
	static constexpr uint32 MaxBlocks = 1u << 14;

	// Built on first use and never destroyed, so names work in static constructors and destructors.
	static FNameTable& Get()
	{
		static FNameTable* Table = new FNameTable();
		return *Table;
	}

	// Index of the entry matching Text (ignoring case), added when asked; INDEX_NONE when absent.
	int64 FindOrAdd(std::string_view Text, EFindName FindType)
	{
		{
			std::shared_lock Lock(Mutex);
			const auto Found = Entries.find(Text);
			if (Found != Entries.end())
			{
				return Found->second;
			}
		}
		if (FindType == FNAME_Find)
		{
			return INDEX_NONE;
		}

		std::unique_lock Lock(Mutex);
		const auto Found = Entries.find(Text);
		if (Found != Entries.end())
		{
			return Found->second;
		}
		const uint32 Index = Count.load(std::memory_order_relaxed);
		if (Index >= BlockSize * MaxBlocks)
		{
			return INDEX_NONE;
		}
		const auto Inserted = Entries.emplace(std::string(Text), Index).first;
		const uint32 BlockIndex = Index >> BlockBits;
		const std::string** Block = Blocks[BlockIndex].load(std::memory_order_relaxed);
		if (!Block)
		{
			Block = new const std::string*[BlockSize]();
			Blocks[BlockIndex].store(Block, std::memory_order_release);
		}
		Block[Index & (BlockSize - 1)] = &Inserted->first;
		Count.store(Index + 1, std::memory_order_release);
		return Index;
	}

	bool IsValidIndex(uint32 Index) const
	{
		return Index < Count.load(std::memory_order_acquire);
	}

	// The entry's text as first registered; empty for an index the table never handed out.
	std::string_view GetEntry(uint32 Index) const
	{
		if (!IsValidIndex(Index))
		{
			return std::string_view();
		}
		const std::string* const* Block = Blocks[Index >> BlockBits].load(std::memory_order_acquire);
		return *Block[Index & (BlockSize - 1)];
	}

private:
	FNameTable()
	{
		static const char* const HardcodedNames[] = {
			"None", "ByteProperty", "IntProperty", "BoolProperty", "FloatProperty", "DoubleProperty", "ObjectProperty",
			"NameProperty", "StrProperty", "TextProperty", "StructProperty", "ArrayProperty", "MapProperty", "SetProperty",
			"EnumProperty", "Int64Property", "Core", "CoreUObject", "Engine", "Object", "Class", "Struct", "Enum", "Function",
			"Package", "Actor", "Pawn", "Controller", "Camera", "Default", "Game", "Name", "Vector", "Vector2D", "Rotator",
			"Quat", "Transform", "Color", "LinearColor", "Guid", "Root", "Log", "Error", "Warning",
		};
		static_assert(UE_ARRAY_COUNT(HardcodedNames) == NAME_MaxHardcodedNameIndex, "EName and its strings must match");
		for (const char* Name : HardcodedNames)
		{
			FindOrAdd(Name, FNAME_Add);
		}
	}

	mutable std::shared_mutex Mutex;
	std::unordered_map<std::string, uint32, FCaseInsensitiveHash, FCaseInsensitiveEqual> Entries;
	std::atomic<const std::string**> Blocks[MaxBlocks] = {};
	std::atomic<uint32> Count = 0;
};

// Splits a trailing "_N" off Text: N is digits without a leading zero (a lone "0" is fine), the
// base is not empty, and N + 1 must fit the internal number.
bool SplitNumber(std::string_view Text, std::string_view& OutBase, int32& OutInternalNumber)
{
	SIZE_T DigitStart = Text.size();
	while (DigitStart > 0 && FChar::IsDigit(Text[DigitStart - 1]))
	{
		--DigitStart;
	}
	const SIZE_T DigitCount = Text.size() - DigitStart;
	if (DigitCount == 0 || DigitCount > 10 || DigitStart < 2 || Text[DigitStart - 1] != '_')
	{
		return false;
	}
	if (DigitCount > 1 && Text[DigitStart] == '0')
	{
		return false;
	}
	int64 Value = 0;
	for (SIZE_T Index = DigitStart; Index < Text.size(); ++Index)
	{
		Value = Value * 10 + (Text[Index] - '0');
	}
	if (Value >= INT32_MAX)
	{
		return false;
	}
	OutBase = Text.substr(0, DigitStart - 1);
	OutInternalNumber = int32(NAME_EXTERNAL_TO_INTERNAL(Value));
	return true;
}
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	Init(Name, FCString::Strlen(Name), NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
{
	Init(Name, Name ? Len : 0, NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(const FString& Name, EFindName FindType)
{
	Init(*Name, Name.NumBytes(), NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(std::string_view Name, EFindName FindType)
{
	Init(Name.data(), int32(Name.size() < SIZE_T(NAME_SIZE) ? Name.size() : SIZE_T(NAME_SIZE)), NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
{
	Init(Name, FCString::Strlen(Name), InNumber, FindType, false);
}

void FName::Init(const TCHAR* Name, int32 Len, int32 InNumber, EFindName FindType, bool bSplitNumber)
{
	ComparisonIndex = 0;
	Number = NAME_NO_NUMBER_INTERNAL;
	// Empty and over-long names are None; the caller sees that as the failure.
	if (!Name || Len <= 0 || Len >= NAME_SIZE)
	{
		return;
	}
	std::string_view Base(Name, SIZE_T(Len));
	int32 InternalNumber = InNumber;
	if (bSplitNumber)
	{
		NameTypesPrivate::SplitNumber(Base, Base, InternalNumber);
	}
	const int64 Index = NameTypesPrivate::FNameTable::Get().FindOrAdd(Base, FindType);
	if (Index == INDEX_NONE)
	{
		return;
	}
	ComparisonIndex = FNameEntryId(Index);
	Number = InternalNumber;
}

bool FName::IsValid() const
{
	return NameTypesPrivate::FNameTable::Get().IsValidIndex(ComparisonIndex);
}

FString FName::ToString() const
{
	FString Result;
	AppendString(Result);
	return Result;
}

void FName::ToString(FString& Out) const
{
	Out.Reset();
	AppendString(Out);
}

void FName::AppendString(FString& Out) const
{
	const std::string_view Entry = NameTypesPrivate::FNameTable::Get().GetEntry(ComparisonIndex);
	Out.Append(Entry.data(), int32(Entry.size()));
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out.AppendChar('_');
		Out.Append(LexToString(int64(NAME_INTERNAL_TO_EXTERNAL(int64(Number)))));
	}
}

FString FName::GetPlainNameString() const
{
	return FString(NameTypesPrivate::FNameTable::Get().GetEntry(ComparisonIndex));
}

bool FName::operator==(const TCHAR* Other) const
{
	const FName OtherName(Other, FNAME_Find);
	if (OtherName.IsNone())
	{
		// Only an empty string or "None" itself spells None; an unknown name matches nothing.
		return IsNone() && (!Other || !*Other || FCString::Stricmp(Other, "None") == 0);
	}
	return *this == OtherName;
}

int32 FName::Compare(const FName& Other) const
{
	if (ComparisonIndex != Other.ComparisonIndex)
	{
		const NameTypesPrivate::FNameTable& Table = NameTypesPrivate::FNameTable::Get();
		const std::string_view A = Table.GetEntry(ComparisonIndex);
		const std::string_view B = Table.GetEntry(Other.ComparisonIndex);
		const SIZE_T Shared = A.size() < B.size() ? A.size() : B.size();
		const int32 Result = Shared > 0 ? FCString::Strnicmp(A.data(), B.data(), Shared) : 0;
		if (Result != 0)
		{
			return Result;
		}
		return A.size() < B.size() ? -1 : 1;
	}
	return Number < Other.Number ? -1 : (Number > Other.Number ? 1 : 0);
}

void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << *Name.ToString();
}
