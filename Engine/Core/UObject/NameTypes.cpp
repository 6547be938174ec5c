#include "UObject/NameTypes.h"

#include "Containers/StringConv.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace NameTypesPrivate
{
// One name's text as first registered (stored right after the header, terminated), with its hash
// and table index. Entries live in the table's arena and are never freed or changed once published.
struct FNameEntry
{
	uint64 Hash;
	uint32 Index;
	uint32 Len;

	TCHAR* Text() { return reinterpret_cast<TCHAR*>(this + 1); }
	const TCHAR* Text() const { return reinterpret_cast<const TCHAR*>(this + 1); }
	std::string_view View() const { return std::string_view(Text(), Len); }
};

// An open-addressing set of entry pointers. A full one is never grown in place: the writer builds
// a bigger one and publishes it, and the old one stays readable (and unchanged) for readers still
// probing it.
struct FSlotTable
{
	explicit FSlotTable(uint32 InCapacity) : Mask(InCapacity - 1), Slots(new std::atomic<const FNameEntry*>[InCapacity]())
	{
	}

	uint32 Capacity() const { return Mask + 1; }

	const uint32 Mask;
	std::unique_ptr<std::atomic<const FNameEntry*>[]> Slots;
};

// The global name table. Entries are never removed, so an index stays valid for the whole run.
// Finding an existing name takes no lock: readers probe the published slot table, whose entries
// are stored (with release) only after they are complete. Adding takes the writer lock, and a
// reader that missed looks again under it, so a name is added once however many threads race.
class FNameTable
{
public:
	static constexpr uint32 BlockBits = 14;
	static constexpr uint32 BlockSize = 1u << BlockBits;
	static constexpr uint32 MaxBlocks = 1u << 14;
	static constexpr uint32 InitialSlots = 1u << 13;
	static constexpr SIZE_T ArenaChunkBytes = 64 * 1024;

	// Built on first use and never destroyed, so names work in static constructors and destructors.
	static FNameTable& Get()
	{
		static FNameTable* Table = new FNameTable();
		return *Table;
	}

	// Index of the entry matching Text (ignoring case), added when asked; INDEX_NONE when absent.
	int64 FindOrAdd(std::string_view Text, EFindName FindType)
	{
		const uint64 Hash = FCString::StrihashBytes(Text.data(), Text.size());
		if (const FNameEntry* Found = Probe(*Slots.load(std::memory_order_acquire), Text, Hash))
		{
			return Found->Index;
		}
		if (FindType == FNAME_Find)
		{
			return INDEX_NONE;
		}
		return Add(Text, Hash);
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
		const FNameEntry* const* Block = Blocks[Index >> BlockBits].load(std::memory_order_acquire);
		return Block[Index & (BlockSize - 1)]->View();
	}

private:
	FNameTable()
	{
		Slots.store(NewSlotTable(InitialSlots), std::memory_order_release);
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

	static const FNameEntry* Probe(const FSlotTable& Table, std::string_view Text, uint64 Hash)
	{
		for (uint32 Slot = uint32(Hash) & Table.Mask;; Slot = (Slot + 1) & Table.Mask)
		{
			const FNameEntry* Entry = Table.Slots[Slot].load(std::memory_order_acquire);
			if (!Entry)
			{
				return nullptr;
			}
			if (Entry->Hash == Hash && Entry->Len == Text.size() && FCString::StrnieqBytes(Entry->Text(), Text.data(), Text.size()))
			{
				return Entry;
			}
		}
	}

	// Stores Entry in the first free slot of its chain; the caller holds the writer lock.
	static void Insert(FSlotTable& Table, const FNameEntry* Entry)
	{
		uint32 Slot = uint32(Entry->Hash) & Table.Mask;
		while (Table.Slots[Slot].load(std::memory_order_relaxed))
		{
			Slot = (Slot + 1) & Table.Mask;
		}
		Table.Slots[Slot].store(Entry, std::memory_order_release);
	}

	int64 Add(std::string_view Text, uint64 Hash)
	{
		std::lock_guard Lock(WriterMutex);
		FSlotTable* Table = Slots.load(std::memory_order_relaxed);
		if (const FNameEntry* Found = Probe(*Table, Text, Hash))
		{
			return Found->Index;
		}
		const uint32 Index = Count.load(std::memory_order_relaxed);
		if (Index >= BlockSize * MaxBlocks)
		{
			return INDEX_NONE;
		}

		FNameEntry* Entry = AllocateEntry(Text.size());
		Entry->Hash = Hash;
		Entry->Index = Index;
		Entry->Len = uint32(Text.size());
		std::memcpy(Entry->Text(), Text.data(), Text.size());
		Entry->Text()[Text.size()] = '\0';

		const uint32 BlockIndex = Index >> BlockBits;
		const FNameEntry** Block = Blocks[BlockIndex].load(std::memory_order_relaxed);
		if (!Block)
		{
			Block = new const FNameEntry*[BlockSize]();
			Blocks[BlockIndex].store(Block, std::memory_order_release);
		}
		Block[Index & (BlockSize - 1)] = Entry;
		Count.store(Index + 1, std::memory_order_release);

		// Kept at most half full, so probe chains stay short and always end at a free slot.
		if (2 * (Index + 1) > Table->Capacity())
		{
			FSlotTable* Bigger = NewSlotTable(Table->Capacity() * 2);
			for (uint32 Slot = 0; Slot < Table->Capacity(); ++Slot)
			{
				if (const FNameEntry* Existing = Table->Slots[Slot].load(std::memory_order_relaxed))
				{
					Insert(*Bigger, Existing);
				}
			}
			Table = Bigger;
		}
		Insert(*Table, Entry);
		Slots.store(Table, std::memory_order_release);
		return Index;
	}

	// Slot tables are kept for the whole run: a reader may still be probing an old one.
	FSlotTable* NewSlotTable(uint32 Capacity)
	{
		SlotTables.push_back(std::make_unique<FSlotTable>(Capacity));
		return SlotTables.back().get();
	}

	FNameEntry* AllocateEntry(SIZE_T TextLen)
	{
		constexpr SIZE_T Align = alignof(FNameEntry);
		const SIZE_T Bytes = (sizeof(FNameEntry) + TextLen + 1 + Align - 1) & ~(Align - 1);
		if (ArenaUsed + Bytes > ArenaChunkBytes || ArenaChunks.empty())
		{
			ArenaChunks.push_back(std::make_unique<uint8[]>(ArenaChunkBytes));
			ArenaUsed = 0;
		}
		FNameEntry* Entry = reinterpret_cast<FNameEntry*>(ArenaChunks.back().get() + ArenaUsed);
		ArenaUsed += Bytes;
		return Entry;
	}

	std::atomic<FSlotTable*> Slots = nullptr;
	std::atomic<const FNameEntry**> Blocks[MaxBlocks] = {};
	std::atomic<uint32> Count = 0;

	// Owned by the writer lock.
	std::mutex WriterMutex;
	std::vector<std::unique_ptr<FSlotTable>> SlotTables;
	std::vector<std::unique_ptr<uint8[]>> ArenaChunks;
	SIZE_T ArenaUsed = 0;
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

std::string_view FName::GetPlainNameView() const
{
	return NameTypesPrivate::FNameTable::Get().GetEntry(ComparisonIndex);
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
