// Tagged-property save and load: every property kind, save-game filtering, deltas, data from an
// older layout, streams that were cut or damaged, and archives that take over object references.

#include "Logging/ScopedLogCapture.h"
#include "SerializationTestTypes.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "Serialization/ObjectReferenceHandler.h"
#include "Serialization/PropertyTag.h"
#include "Serialization/TaggedPropertySerializer.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string_view>

namespace TaggedPropertySerializerTestsPrivate
{
// Saves Value into a fresh array and reports an archive error as a test failure, so callers can
// use the bytes directly. With Defaults set, the result is a delta against it; with null, values
// equal to their defaults are written too. Value is not const because saving and loading go
// through the same serialize call.
template<typename StructType>
TArray<uint8> SaveStruct(StructType& Value, const StructType* Defaults = nullptr)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	SerializeStructTaggedProperties(Writer, Value, Defaults);
	EXPECT_FALSE(Writer.IsError());
	return Bytes;
}

// Loads into Value; true when the archive kept no error.
template<typename StructType>
bool LoadStruct(const TArray<uint8>& Bytes, StructType& Value)
{
	// Value is filled in place, so whatever the stream does not mention keeps what the caller put
	// there. Many tests preset odd values such as -1 to see exactly that.
	FMemoryReader Reader(Bytes);
	SerializeStructTaggedProperties(Reader, Value);
	return !Reader.IsError();
}

bool Contains(const TArray<uint8>& Bytes, const char* Text)
{
	const size_t Length = std::strlen(Text);
	// Adding to Index instead of subtracting from Num keeps the test right when the text is longer
	// than the array: the loop then never runs and the answer is false. The match is on raw,
	// case-sensitive bytes, so "SavedInner" is not found inside "UnsavedInner".
	for (int32 Index = 0; Index + int32(Length) <= Bytes.Num(); ++Index)
	{
		if (std::memcmp(Bytes.GetData() + Index, Text, Length) == 0)
		{
			return true;
		}
	}
	return false;
}

// Rewrites every occurrence of From (same length as To): a type renamed between two builds.
void ReplaceAll(TArray<uint8>& Bytes, const char* From, const char* To)
{
	const size_t Length = std::strlen(From);
	// Equal lengths keep the string length prefixes and the tag sizes around the name valid, since
	// neither is rewritten here. A fatal assertion returns from the function, which is why this
	// helper returns void.
	ASSERT_EQ(Length, std::strlen(To));
	for (int32 Index = 0; Index + int32(Length) <= Bytes.Num(); ++Index)
	{
		if (std::memcmp(Bytes.GetData() + Index, From, Length) == 0)
		{
			std::memcpy(Bytes.GetData() + Index, To, Length);
		}
	}
}

// Byte offsets of one property's tag inside a saved stream. They describe the array as it was when
// searched: a poke that changes a varint's length moves what follows, so locate again afterwards.
struct FTagLocation
{
	int32 TagOffset = INDEX_NONE;
	// The size's varint: where it starts and how many bytes it takes.
	int32 SizeOffset = INDEX_NONE;
	int32 SizeBytes = 0;
	// Where the bytes the size counts start: the type descriptor, then the value.
	int32 ValueOffset = INDEX_NONE;
	// Counts the type descriptor and the value together. An int32 has a one-byte descriptor and
	// four value bytes, so its size is 5.
	int32 Size = 0;
};

// Builds the stream's form of a short string, a varint byte count followed by the characters.
// "Kept" becomes five bytes: 4, then the four letters.
TArray<uint8> CompactString(const char* Text)
{
	TArray<uint8> Bytes;
	const int32 Length = int32(std::strlen(Text));
	uint8 Count[CompactEncoding::MaxVarUIntBytes];
	// The encoder fills Count and returns how many bytes it used. Append receives a pointer to
	// Count, so it sees the filled bytes whichever argument is evaluated first.
	Bytes.Append(Count, CompactEncoding::EncodeVarUInt(uint64(Length), Count));
	Bytes.Append(reinterpret_cast<const uint8*>(Text), Length);
	return Bytes;
}

// Where Pattern first occurs at or after From, else INDEX_NONE.
int32 Find(const TArray<uint8>& Bytes, const TArray<uint8>& Pattern, int32 From = 0)
{
	// Callers walk through repeated matches by passing the last hit plus one as From. A pattern
	// longer than what remains ends the loop at once.
	for (int32 Start = From; Start + Pattern.Num() <= Bytes.Num(); ++Start)
	{
		if (std::memcmp(Bytes.GetData() + Start, Pattern.GetData(), size_t(Pattern.Num())) == 0)
		{
			return Start;
		}
	}
	return INDEX_NONE;
}

// Where the first tag naming Property sits: its name as a compact string starts it.
FTagLocation LocateTag(const TArray<uint8>& Bytes, const char* Property)
{
	FTagLocation Location;
	// The length prefix is part of the search, so "Target" does not match the start of
	// "TargetClass" or "TargetArray", whose prefix is 11 instead of 6. The first match wins, so a
	// nested field of the same name earlier in the stream would be taken.
	const int32 Start = Find(Bytes, CompactString(Property));
	if (Start != INDEX_NONE)
	{
		FMemoryReader Reader(Bytes);
		// From the name on, the tag is read with the stream's own decoders: name, array index,
		// size. The position before and after the size gives the offset and length of its varint
		// without assuming how long it is.
		Reader.Seek(Start);
		FString Name;
		uint64 ArrayIndex = 0;
		uint64 Size = 0;
		CompactEncoding::ReadString(Reader, Name, 1024);
		CompactEncoding::ReadVarUInt(Reader, ArrayIndex);
		Location.TagOffset = Start;
		Location.SizeOffset = int32(Reader.Tell());
		CompactEncoding::ReadVarUInt(Reader, Size);
		Location.ValueOffset = int32(Reader.Tell());
		Location.SizeBytes = Location.ValueOffset - Location.SizeOffset;
		Location.Size = int32(Size);
	}
	// A missing property is reported here by name. The offsets then stay INDEX_NONE, which
	// PokeVarUInt refuses.
	EXPECT_NE(Location.SizeOffset, INDEX_NONE) << Property;
	return Location;
}

// Replaces the varint at Offset with Value's (its bytes may grow or shrink); negative values go as
// their 32-bit pattern, a count no int32 holds.
void PokeVarUInt(TArray<uint8>& Bytes, int32 Offset, int64 Value)
{
	ASSERT_GE(Offset, 0);
	ASSERT_LT(Offset, Bytes.Num());
	FMemoryReader Reader(Bytes);
	Reader.Seek(Offset);
	uint64 Old = 0;
	// Reading the old varint moves the reader just past it, and that position is where the
	// untouched tail begins.
	ASSERT_TRUE(CompactEncoding::ReadVarUInt(Reader, Old));
	uint8 Encoded[CompactEncoding::MaxVarUIntBytes];
	// Going through int32 and uint32 turns -1 into 0xFFFFFFFF and -4 into 0xFFFFFFFC. A direct
	// cast to uint64 would set the upper 32 bits as well and give a different, far larger number.
	const int32 NumEncoded = CompactEncoding::EncodeVarUInt(Value < 0 ? uint64(uint32(int32(Value))) : uint64(Value), Encoded);
	// The result is put together from three pieces: the bytes before Offset, the new varint, and
	// the bytes after the old one. Overwriting in place would not do, because the new encoding can
	// have another length.
	TArray<uint8> Result(Bytes.GetData(), Offset);
	Result.Append(Encoded, NumEncoded);
	Result.Append(Bytes.GetData() + Reader.Tell(), Bytes.Num() - int32(Reader.Tell()));
	Bytes = MoveTemp(Result);
}

// Changes what the tag claims about its length and leaves the value bytes alone, so the loader's
// idea of where the next tag starts no longer fits the stream.
void PokeTagSize(TArray<uint8>& Bytes, const char* Property, int64 Size)
{
	PokeVarUInt(Bytes, LocateTag(Bytes, Property).SizeOffset, Size);
}

// Bytes of a descriptor without names (numbers, strings, containers of them).
int32 PlainDescriptorSize(const TArray<uint8>& Bytes, int32 Offset)
{
	// Descriptors are nested prefix codes: an array or set is followed by its element type, a map
	// by its key type and then its value type. An int32 array therefore takes 2 bytes and a map
	// from name to int32 takes 3.
	const EPropertyWireType Type = EPropertyWireType(Bytes[Offset]);
	if (Type == EPropertyWireType::Array || Type == EPropertyWireType::Set)
	{
		return 1 + PlainDescriptorSize(Bytes, Offset + 1);
	}
	if (Type == EPropertyWireType::Map)
	{
		const int32 Key = PlainDescriptorSize(Bytes, Offset + 1);
		// The value type starts where the key type ends, so the key has to be measured first.
		return 1 + Key + PlainDescriptorSize(Bytes, Offset + 1 + Key);
	}
	// Treats the type as a single byte. Struct layouts and native structs carry names after their
	// code, so this must not be used on properties that hold them.
	return 1;
}

// The varint a value starts with: an array's count, a string's length.
void PokeValueStart(TArray<uint8>& Bytes, const char* Property, int64 Value)
{
	const FTagLocation Tag = LocateTag(Bytes, Property);
	// The value follows its descriptor. For Numbers that is ValueOffset + 2, the element count;
	// for Title it is ValueOffset + 1, the string's byte length.
	PokeVarUInt(Bytes, Tag.ValueOffset + PlainDescriptorSize(Bytes, Tag.ValueOffset), Value);
}

// Gives a tag's type (a container's element type) a code no build knows.
void ForgetType(TArray<uint8>& Bytes, const char* Property)
{
	const int32 Offset = LocateTag(Bytes, Property).ValueOffset;
	const EPropertyWireType Type = EPropertyWireType(Bytes[Offset]);
	const bool bContainer = Type == EPropertyWireType::Array || Type == EPropertyWireType::Set;
	// For an array or set the container's own code stays valid and the byte after it, the element
	// type, is replaced. The tag's size is still right, so a loader can step over the value.
	Bytes[Offset + (bContainer ? 1 : 0)] = 0xEE;
}

// Quiets the warnings that damaged streams are expected to log.
struct FQuietSerializationLog
{
	// The old level is taken in the initializer, before the body changes it. The destructor
	// restores it on scope exit, which also covers a test that leaves early through a fatal
	// assertion.
	FQuietSerializationLog()
		: OldVerbosity(LogSerialization.GetVerbosity())
	{
		LogSerialization.SetVerbosity(ELogVerbosity::Error);
	}
	~FQuietSerializationLog() { LogSerialization.SetVerbosity(OldVerbosity); }

	ELogVerbosity::Type OldVerbosity;
};

// A saving archive that only appends: no position, no seeking back to fill in sizes.
class FAppendOnlyWriter : public FArchive
{
public:
	// Marks the archive as saving, the direction the serializer goes by. The array is held by
	// reference and has to outlive the writer.
	explicit FAppendOnlyWriter(TArray<uint8>& InBytes)
		: Bytes(InBytes)
	{
		SetIsSaving(true);
	}

	void Serialize(void* Data, int64 Num) override { Bytes.Append(static_cast<const uint8*>(Data), int32(Num)); }

private:
	TArray<uint8>& Bytes;
};

// Gives the fields values that differ from a default-constructed struct; the round-trip test fails
// for one left at its default. Pass real objects for both parameters, since null would leave
// reference fields at their defaults. A property added to FSerialAllKinds needs a line here.
FSerialAllKinds MakeFilled(USerialTarget* Target, USerialTarget* Other)
{
	FSerialAllKinds V;
	V.bPlain = true;
	// The two neighbouring bits are set to the opposite of their defaults, 0 to 1 and 1 to 0, so a
	// load that mixes them up or writes the whole byte shows.
	V.bBitA = 1;
	V.bBitB = 0;
	V.I8 = -8;
	V.I16 = -1600;
	V.I32 = -320000;
	// Integers are chosen to need their full type: this one does not fit 32 bits, 200, 60000 and
	// 4000000000 do not fit the signed type of their width, and U64 has its top bit set.
	V.I64 = -(int64(1) << 40);
	V.U8 = 200;
	V.U16 = 60000;
	V.U32 = 4000000000u;
	V.U64 = (uint64(1) << 63) | 5;
	V.F = 1.5f;
	V.D = -2.25;
	V.Mood = ESerialMood::Sleepy;
	V.Legacy = ESerialLegacy::Third;
	V.Name = FName(TEXT("Hero_3"));
	// The escapes are the UTF-8 bytes of two accented letters, so the string has more bytes than
	// characters.
	V.Str = TEXT("h\xC3\xA9llo w\xC3\xB6rld");
	V.Text = FText::FromString(TEXT("shown"));
	V.LocalizedText = FText::AsLocalizable_Advanced(TEXT("Menu"), TEXT("Continue"), TEXT("Continue"));
	V.Inner.Count = 7;
	V.Inner.Label = TEXT("inner");
	V.Inner.Values = {1, 2, 3};
	V.Inner.Saved = 4;
	V.Vec = FVector(1.0, 2.0, 3.0);
	V.Rot = FRotator(10.0, 20.0, 30.0);
	// The rotation is a unit quaternion, since 0.36 + 0.64 is 1, so normalising it on the way
	// would not change it.
	V.Transform = FTransform(FQuat(0.0, 0.0, 0.6, 0.8), FVector(4.0, 5.0, 6.0), FVector(2.0, 2.0, 2.0));
	V.LinearColor = FLinearColor(0.1f, 0.2f, 0.3f, 0.4f);
	V.Color = FColor(1, 2, 3, 4);
	V.Guid = FGuid(1, 2, 3, 4);
	V.When = FDateTime(2024, 5, 6, 7, 8, 9);
	V.Ints = {1, -2, 3};
	V.Bools = {true, false, true};
	// An empty string between two others checks that a zero length does not shift the elements
	// after it.
	V.Strings = {TEXT("a"), TEXT(""), TEXT("ccc")};
	V.Moods = {ESerialMood::Angry, ESerialMood::Calm};
	FSerialInner Second;
	Second.Count = 2;
	Second.Label = TEXT("y");
	Second.Values = {5};
	// Copies V.Inner, so the inner struct has to be complete before this line.
	V.Items = {V.Inner, Second};
	V.IntSet = {3, 1, 2};
	V.NameSet = {FName(TEXT("A")), FName(TEXT("B"))};
	V.Scores.Add(FName(TEXT("Alice")), 3);
	V.Scores.Add(FName(TEXT("Bob")), -1);
	V.Named.Add(TEXT("k"), Second);
	V.Target = Target;
	V.RawRef = Other;
	V.AnyClass = USerialTargetChild::StaticClass();
	V.TargetClass = USerialTargetChild::StaticClass();
	V.Greeter = TScriptInterface<ISerialGreeter>(Target);
	V.Weak = Other;
	V.Soft = TSoftObjectPtr<UObject>(FSoftObjectPath(TEXT("/Game/Maps/Start.Start")));
	V.SoftClass = TSoftClassPtr<UObject>(FSoftObjectPath(TEXT("/Game/Blueprints/BP_Door.BP_Door_C")));
	V.SoftPath = FSoftObjectPath(TEXT("/Game/Data/Thing.Thing:Sub"));
	// The null in the middle checks that an empty reference keeps its place in the array instead
	// of being dropped.
	V.TargetArray = {Target, nullptr, Other};
	V.Fixed[0] = 4;
	V.Fixed[1] = 5;
	V.Fixed[2] = 6;
	V.TransientValue = 99;
	return V;
}
}

namespace TagTests = TaggedPropertySerializerTestsPrivate;

// Saves a struct filled with non-default values, loads it into a fresh one and compares them
// property by property through reflection, so new properties are covered without touching the
// loop.
TEST(TaggedProperties, EveryPropertyKindRoundTrips)
{
	USerialTarget* Target = NewObject<USerialTarget>();
	USerialTargetChild* Other = NewObject<USerialTargetChild>();
	FSerialAllKinds Filled = TagTests::MakeFilled(Target, Other);
	const FSerialAllKinds Defaults;
	TArray<uint8> Bytes = TagTests::SaveStruct(Filled);

	FSerialAllKinds Loaded;
	FMemoryReader Reader(Bytes);
	SerializeStructTaggedProperties(Reader, Loaded);
	ASSERT_FALSE(Reader.IsError());
	// The reader has to end exactly at the end of the data. Stopping short would mean that tags or
	// the end marker were left unread.
	EXPECT_EQ(Reader.Tell(), Bytes.Num());

	int32 Checked = 0;
	for (TFieldIterator<FProperty> It(FSerialAllKinds::StaticStruct()); It; ++It)
	{
		// A C array is one property with several elements, so Fixed is compared three times.
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			const bool bTransient = It->HasAnyPropertyFlags(CPF_Transient);
			// The property compare sees every transform as equal (no reflected fields); checked below.
			if (It->GetFName() != FName(TEXT("Transform")))
			{
				EXPECT_FALSE(It->Identical_InContainer(&Filled, &Defaults, Index)) << "test value left at default: " << *It->GetName();
			}
			// A transient property is not written, so after loading it has to equal the default
			// and not the 99 it held when saved.
			EXPECT_TRUE(It->Identical_InContainer(bTransient ? &Defaults : &Filled, &Loaded, Index)) << *It->GetName() << "[" << Index << "]";
			++Checked;
		}
	}
	// The struct has 48 properties and Fixed counts two more times, which gives 50. The lower
	// bound catches an iterator that stops early, which would otherwise let the loop pass with
	// little checked.
	EXPECT_GE(Checked, 50);

	// Values the property compare cannot see (the transform has no reflected fields) or reads loosely.
	EXPECT_TRUE(Loaded.Transform.Equals(Filled.Transform));
	EXPECT_EQ(Loaded.Str, Filled.Str);
	// String equality with == ignores case, so a load that changed the case of a letter would only
	// be noticed by this compare.
	EXPECT_TRUE(Loaded.Str.Equals(Filled.Str, ESearchCase::CaseSensitive));
	// Checks the localization key and not just the shown text. A text that lost its key gives the
	// empty fallback here and fails the compare.
	EXPECT_EQ(FTextInspector::GetKey(Loaded.LocalizedText).Get(FString()), TEXT("Continue"));
	// The interface is a second base of the object, so its address can differ from the object's.
	// The cast applies that offset and shows that loading rebuilt the interface pointer as well.
	EXPECT_EQ(Loaded.Greeter.GetInterface(), static_cast<ISerialGreeter*>(Target));
	EXPECT_EQ(Loaded.Weak.Get(), Other);
	EXPECT_EQ(Loaded.Mood, ESerialMood::Sleepy);
	EXPECT_EQ(Loaded.Name.GetNumber(), Filled.Name.GetNumber());
	EXPECT_FALSE(TagTests::Contains(Bytes, "TransientValue"));
}

// A tag's size stands before its value, and an archive without seeking cannot go back to fill it
// in. The serializer has to know the size beforehand, and the outcome must not differ from that of
// a seekable writer.
TEST(TaggedProperties, ArchivesThatCannotSeekGetTheSameBytes)
{
	USerialTarget* Target = NewObject<USerialTarget>();
	FSerialAllKinds Filled = TagTests::MakeFilled(Target, Target);
	const TArray<uint8> Expected = TagTests::SaveStruct(Filled);
	TArray<uint8> Bytes;
	TagTests::FAppendOnlyWriter Writer(Bytes);
	SerializeStructTaggedProperties(Writer, Filled);
	EXPECT_FALSE(Writer.IsError());
	EXPECT_EQ(Bytes, Expected);
}

// Entries stored by name keep their meaning when a later build reorders the enum, which the
// older-layout test depends on.
TEST(TaggedProperties, EnumsTravelByEntryName)
{
	FSerialAllKinds Value;
	Value.Mood = ESerialMood::Angry;
	Value.Legacy = ESerialLegacy::Second;
	const TArray<uint8> Bytes = TagTests::SaveStruct(Value);
	EXPECT_TRUE(TagTests::Contains(Bytes, "ESerialMood::Angry"));
	EXPECT_TRUE(TagTests::Contains(Bytes, "Second"));
}

// Compares a full save with one made against defaults, then loads the delta over values that
// differ from both, which shows that skipped properties are really left alone.
TEST(TaggedProperties, DeltaWritesOnlyWhatDiffersFromDefaults)
{
	const FSerialSmall Defaults;
	FSerialSmall Value;
	Value.First = 11;
	Value.Inner.Label = TEXT("changed");
	const TArray<uint8> Full = TagTests::SaveStruct(Value);
	const TArray<uint8> Delta = TagTests::SaveStruct(Value, &Defaults);
	EXPECT_LT(Delta.Num(), Full.Num());
	EXPECT_TRUE(TagTests::Contains(Delta, "First"));
	// Inner differs in one field, and the delta goes inside the struct: Label is written while
	// Count, unchanged, is not.
	EXPECT_TRUE(TagTests::Contains(Delta, "Label"));
	EXPECT_FALSE(TagTests::Contains(Delta, "Numbers"));
	EXPECT_FALSE(TagTests::Contains(Delta, "Count"));
	EXPECT_FALSE(TagTests::Contains(Delta, "Last"));

	FSerialSmall Loaded;
	// With -1 here, "not in the stream" can be told from "loaded as 0".
	Loaded.Last = -1;
	Loaded.Inner.Count = -1;
	ASSERT_TRUE(TagTests::LoadStruct(Delta, Loaded));
	EXPECT_EQ(Loaded.First, 11);
	EXPECT_EQ(Loaded.Inner.Label, TEXT("changed"));
	EXPECT_EQ(Loaded.Inner.Count, -1);
	EXPECT_EQ(Loaded.Last, -1);

	// A transform that differs is written even though the property compare calls all transforms equal.
	const FSerialAllKinds KindsDefaults;
	FSerialAllKinds Kinds;
	// Only the transform is changed, so finding its name in the delta means the difference was
	// detected by something other than the reflected compare.
	Kinds.Transform = FTransform(FVector(1.0, 2.0, 3.0));
	const TArray<uint8> KindsDelta = TagTests::SaveStruct(Kinds, &KindsDefaults);
	EXPECT_TRUE(TagTests::Contains(KindsDelta, "Transform"));
	EXPECT_FALSE(TagTests::Contains(KindsDelta, "Vec"));
}

// Checks the SaveGame filter on both sides: first when writing, nested structs included, and then
// when reading a stream that holds more than it should load.
TEST(TaggedProperties, SaveGameArchiveWritesOnlySaveGameProperties)
{
	USerialSaveObject* Source = NewObject<USerialSaveObject>();
	Source->Health = 75;
	Source->Ammo = 30;
	Source->Inventory = {TEXT("Key"), TEXT("Medkit")};
	Source->SavedInner.Count = 5;
	Source->SavedInner.Saved = 6;
	Source->UnsavedInner.Saved = 7;
	Source->SavedButTransient = 8;

	TArray<uint8> Bytes;
	{
		FMemoryWriter Writer(Bytes);
		// The proxy wraps the memory writer, and the save-game flag is set on the proxy because
		// that is the archive the object serializes into.
		FObjectAndNameAsStringProxyArchive Ar(Writer, true);
		Ar.ArIsSaveGame = true;
		Source->Serialize(Ar);
		ASSERT_FALSE(Ar.IsError());
	}
	EXPECT_TRUE(TagTests::Contains(Bytes, "Health"));
	EXPECT_TRUE(TagTests::Contains(Bytes, "Inventory"));
	EXPECT_TRUE(TagTests::Contains(Bytes, "SavedInner"));
	// Count belongs to a struct that is itself saved, so its absence shows that the filter also
	// applies inside SavedInner. SavedButTransient shows that Transient wins over SaveGame.
	for (const char* Unsaved : {"Ammo", "UnsavedInner", "Count", "SavedButTransient"})
	{
		EXPECT_FALSE(TagTests::Contains(Bytes, Unsaved)) << Unsaved;
	}

	USerialSaveObject* Dest = NewObject<USerialSaveObject>();
	// Values unlike both the source's and the defaults show that loading does not reset what the
	// stream leaves out.
	Dest->Ammo = 12;
	Dest->SavedInner.Count = 50;
	Dest->UnsavedInner.Saved = 70;
	{
		FMemoryReader Reader(Bytes);
		FObjectAndNameAsStringProxyArchive Ar(Reader, true);
		Ar.ArIsSaveGame = true;
		Dest->Serialize(Ar);
		ASSERT_FALSE(Ar.IsError());
	}
	EXPECT_EQ(Dest->Health, 75);
	EXPECT_EQ(Dest->Inventory, Source->Inventory);
	EXPECT_EQ(Dest->SavedInner.Saved, 6);
	EXPECT_EQ(Dest->Ammo, 12);
	EXPECT_EQ(Dest->SavedInner.Count, 50);
	EXPECT_EQ(Dest->UnsavedInner.Saved, 70);
	EXPECT_EQ(Dest->SavedButTransient, 0);

	// A full save read by a save-game archive still loads only the SaveGame properties.
	TArray<uint8> FullBytes;
	FMemoryWriter FullWriter(FullBytes);
	SerializeObjectTaggedProperties(FullWriter, Source);
	USerialSaveObject* Filtered = NewObject<USerialSaveObject>();
	FMemoryReader FullReader(FullBytes);
	// This time the stream does contain Ammo with its 30, and only the reader is marked as
	// save-game. Ammo staying 0 proves that the filter works on load too.
	FullReader.ArIsSaveGame = true;
	SerializeObjectTaggedProperties(FullReader, Filtered);
	EXPECT_FALSE(FullReader.IsError());
	EXPECT_EQ(Filtered->Health, 75);
	EXPECT_EQ(Filtered->Ammo, 0);
}

// Saves the V1 record, patches its type names to the V2 ones and loads it into the V2 record, then
// goes the other way. Fields are matched by name and type, so removed, added, renamed and retyped
// ones must not disturb their neighbours.
TEST(TaggedProperties, OlderLayoutLoadsIntoNewerWithTheRestKept)
{
	FSerialRecordV1 Old;
	Old.Kept = 5;
	Old.Retyped = 2.5f;
	Old.OldName = 6;
	Old.Part.Lost = 1;
	Old.Part.Shared = 2;
	Old.Order = ESerialOrderV1::Green;
	FSerialPartV1 Element;
	Element.Lost = 3;
	Element.Shared = 4;
	Old.Parts = {Element, Element};
	Old.Orders.Add(TEXT("sky"), ESerialOrderV1::Blue);
	Old.Dropped = 8;
	TArray<uint8> Bytes = TagTests::SaveStruct(Old);
	// The later build renamed nothing but the C++ types; the stream names them as before.
	TagTests::ReplaceAll(Bytes, "SerialPartV1", "SerialPartV2");
	// Enum entries are stored under their enum's name, so the stream has to name the type that the
	// loading struct uses.
	TagTests::ReplaceAll(Bytes, "ESerialOrderV1", "ESerialOrderV2");

	FSerialRecordV2 Current;
	Current.Retyped = TEXT("kept text");
	Current.NewName = 60;
	Current.Part.Gained = 10;
	Current.Added = 77;
	ASSERT_TRUE(TagTests::LoadStruct(Bytes, Current));
	EXPECT_EQ(Current.Kept, 5);
	// The stream holds a float and the property is now a string, so the value is skipped and the
	// preset text stays.
	EXPECT_EQ(Current.Retyped, TEXT("kept text"));
	// The stream's OldName finds no property and nothing supplies NewName, so 60 survives. A
	// rename alone does not carry a value over.
	EXPECT_EQ(Current.NewName, 60);
	EXPECT_EQ(Current.Part.Shared, 2);
	// Part is loaded in place and keeps its preset 10. The elements of Parts are newly made, so
	// their Gained is the struct's default 9.
	EXPECT_EQ(Current.Part.Gained, 10);
	// Green is 1 in V1 and 2 in V2. Loading the raw number 1 would have given Red.
	EXPECT_EQ(Current.Order, ESerialOrderV2::Green);
	ASSERT_EQ(Current.Parts.Num(), 2);
	EXPECT_EQ(Current.Parts[1].Shared, 4);
	EXPECT_EQ(Current.Parts[1].Gained, 9);
	ASSERT_NE(Current.Orders.Find(TEXT("sky")), nullptr);
	EXPECT_EQ(*Current.Orders.Find(TEXT("sky")), ESerialOrderV2::Blue);
	EXPECT_EQ(Current.Added, 77);

	// Newer data read by the older build: what it knows loads, the rest is stepped over.
	FSerialRecordV2 Newer;
	Newer.Kept = 9;
	Newer.Retyped = TEXT("text");
	Newer.Order = ESerialOrderV2::Red;
	TArray<uint8> NewerBytes = TagTests::SaveStruct(Newer);
	TagTests::ReplaceAll(NewerBytes, "ESerialOrderV2", "ESerialOrderV1");
	FSerialRecordV1 Older;
	// The newer stream has a string under this name, so this preset has to remain.
	Older.Retyped = 1.25f;
	ASSERT_TRUE(TagTests::LoadStruct(NewerBytes, Older));
	EXPECT_EQ(Older.Kept, 9);
	EXPECT_EQ(Older.Retyped, 1.25f);
	EXPECT_EQ(Older.Order, ESerialOrderV1::Red);
}

// An object reference is saved as a path and looked up on load. Renaming the object in between
// makes the saved path stale, first without and then with a loader that can supply it.
TEST(TaggedProperties, ReferencesResolveByPathAndMissingOnesBecomeNone)
{
	USerialTarget* Target = NewObject<USerialTarget>(GetTransientPackageAsObject(), FName(TEXT("SerialRefTarget")));
	FSerialAllKinds Value;
	Value.Target = Target;
	Value.AnyClass = USerialTarget::StaticClass();
	Value.TargetClass = USerialTargetChild::StaticClass();
	const TArray<uint8> Bytes = TagTests::SaveStruct(Value);
	EXPECT_TRUE(TagTests::Contains(Bytes, "SerialRefTarget"));

	ASSERT_TRUE(Target->Rename(TEXT("SerialRefTargetMoved")));
	FSerialAllKinds Loaded;
	// Starts with a live object, so the null checked below has to come from the failed lookup: an
	// unresolved reference clears the property instead of keeping its old value.
	Loaded.Target = NewObject<USerialTarget>();
	TagTests::FQuietSerializationLog Quiet;
	ASSERT_TRUE(TagTests::LoadStruct(Bytes, Loaded));
	EXPECT_EQ(Loaded.Target, nullptr);
	EXPECT_EQ(Loaded.AnyClass, USerialTarget::StaticClass());
	EXPECT_EQ(Loaded.TargetClass.Get(), USerialTargetChild::StaticClass());

	// A proxy archive that may load asks the content loader for what is not in memory.
	FString Asked;
	// Returns Target for whatever path is asked and notes the path, so the two checks below cover
	// both the request and the use of its answer. The lambda captures locals by reference.
	SetLoadObjectHandler([&](UClass*, const FString& Path) -> UObject*
	{
		Asked = Path;
		return Target;
	});
	FMemoryReader Reader(Bytes);
	{
		FObjectAndNameAsStringProxyArchive Ar(Reader, true);
		SerializeStructTaggedProperties(Ar, Loaded);
		EXPECT_FALSE(Ar.IsError());
	}
	// The handler is global and refers to this test's locals, so it has to be removed before they
	// go away.
	SetLoadObjectHandler(nullptr);
	EXPECT_TRUE(Asked.EndsWith(TEXT("SerialRefTarget")));
	EXPECT_EQ(Loaded.Target, Target);
}

// Each case damages a copy of a good stream and lists what the target must hold afterwards. Damage
// that stays within one tag costs that value alone and the rest loads; damage that loses the
// position sets the archive error and stops.
TEST(TaggedProperties, DamagedStreamsFailOrSkipAsTheyShould)
{
	FSerialSmall Source;
	Source.First = 1;
	Source.Numbers = {10, 20, 30};
	Source.Inner.Count = 2;
	Source.Inner.Label = TEXT("label");
	Source.Title = TEXT("title");
	Source.bEnabled = true;
	Source.Last = 3;
	const TArray<uint8> Good = TagTests::SaveStruct(Source);

	struct FCase
	{
		const char* Name;
		std::function<void(TArray<uint8>&)> Damage;
		// With an error, fields before the damage are loaded and those after it keep their preset.
		// A huge Numbers count gives First 1, but Title stays "keep".
		bool bError;
		// What the target holds afterwards: loaded values, or the -1/42/"keep" it started with.
		int32 First;
		// Tells the outcomes apart by length: 1 is the preset array left alone, 3 is the saved
		// one.
		int32 NumbersNum;
		int32 InnerCount;
		const char* Title;
		int32 Last;
	};
	// The array tag holds three int32, 12 bytes. A count of 4 would need 16 and a count of 2
	// leaves 4 over; both mismatches drop the array, but the tag's size still leads to the next
	// tag. A size of 2 for First, whose descriptor and value take 5 bytes, puts the next tag read
	// in the middle of the number, and the stream is lost.
	const FCase Cases[] = {
		{"tag size past the end", [](TArray<uint8>& B) { TagTests::PokeTagSize(B, "First", 0x7FFFFFF0); }, true, -1, 1, -1, "keep", -1},
		{"negative tag size", [](TArray<uint8>& B) { TagTests::PokeTagSize(B, "First", -4); }, true, -1, 1, -1, "keep", -1},
		{"huge array count", [](TArray<uint8>& B) { TagTests::PokeValueStart(B, "Numbers", 0x7FFFFFFF); }, true, 1, 1, -1, "keep", -1},
		{"negative array count", [](TArray<uint8>& B) { TagTests::PokeValueStart(B, "Numbers", -1); }, true, 1, 1, -1, "keep", -1},
		{"array count past its tag", [](TArray<uint8>& B) { TagTests::PokeValueStart(B, "Numbers", 4); }, false, 1, 1, 2, "title", 3},
		{"array count short of its tag", [](TArray<uint8>& B) { TagTests::PokeValueStart(B, "Numbers", 2); }, false, 1, 1, 2, "title", 3},
		{"huge string length", [](TArray<uint8>& B) { TagTests::PokeValueStart(B, "Title", 0x40000000); }, true, 1, 3, 2, "keep", -1},
		{"nested tag past its struct", [](TArray<uint8>& B) { TagTests::PokeTagSize(B, "Count", TagTests::LocateTag(B, "Inner").Size + 8); }, false, 1, 3, -1, "title", 3},
		{"tag size too small loses the stream", [](TArray<uint8>& B) { TagTests::PokeTagSize(B, "First", 2); }, true, -1, 1, -1, "keep", -1},
		{"tag size too large skips the next tag", [](TArray<uint8>& B)
			{
				// Stretches First's size up to the start of Inner's tag, so it swallows the whole
				// Numbers tag. The size no longer fits an int32 and First is skipped along with
				// Numbers, but reading resumes at a real tag and no error is set.
				TagTests::PokeTagSize(B, "First", TagTests::LocateTag(B, "Inner").TagOffset - TagTests::LocateTag(B, "First").ValueOffset);
			},
			false, -1, 1, 2, "title", 3},
		{"unknown type", [](TArray<uint8>& B)
			{
				// Title and bEnabled are left out, so Title must still load between skipped
				// neighbours. Count, Values and Saved are the tags nested inside Inner.
				for (const char* Property : {"First", "Numbers", "Count", "Values", "Saved", "Last"})
				{
					TagTests::ForgetType(B, Property);
				}
			},
			false, -1, 1, -1, "title", -1},
		{"bool tag holding 7", [](TArray<uint8>& B) { B[TagTests::LocateTag(B, "bEnabled").ValueOffset + 1] = 7; }, false, 1, 3, 2, "title", 3},
	};

	TagTests::FQuietSerializationLog Quiet;
	for (const FCase& Case : Cases)
	{
		TArray<uint8> Bytes = Good;
		Case.Damage(Bytes);
		FSerialSmall Target;
		Target.First = -1;
		// One element, neither the saved count of 3 nor the empty default, shows whether a
		// rejected array was left alone, cleared or partly filled.
		Target.Numbers = {42};
		Target.Inner.Count = -1;
		Target.Title = TEXT("keep");
		Target.Last = -1;
		FMemoryReader Reader(Bytes);
		SerializeStructTaggedProperties(Reader, Target);
		EXPECT_EQ(Reader.IsError(), Case.bError) << Case.Name;
		EXPECT_LE(Reader.Tell(), Bytes.Num()) << Case.Name;
		EXPECT_EQ(Target.First, Case.First) << Case.Name;
		EXPECT_EQ(Target.Numbers.Num(), Case.NumbersNum) << Case.Name;
		EXPECT_EQ(Target.Inner.Count, Case.InnerCount) << Case.Name;
		EXPECT_EQ(Target.Title, Case.Title) << Case.Name;
		EXPECT_EQ(Target.Last, Case.Last) << Case.Name;
	}
}

// Tries every shorter length of a full stream and then one changed byte at each position. The
// first half must fail each time; the second only has to stay inside the buffer.
TEST(TaggedProperties, CutStreamsFailAndDamagedBytesNeverReadOutside)
{
	USerialTarget* Target = NewObject<USerialTarget>();
	FSerialAllKinds Filled = TagTests::MakeFilled(Target, Target);
	const TArray<uint8> Good = TagTests::SaveStruct(Filled);
	EXPECT_GT(Good.Num(), 1000);
	TagTests::FQuietSerializationLog Quiet;

	// The end marker is the last thing in the stream, so no shorter prefix is complete, the empty
	// one included.
	for (int32 Length = 0; Length < Good.Num(); ++Length)
	{
		TArray<uint8> Cut(Good.GetData(), Length);
		FSerialAllKinds Loaded;
		EXPECT_FALSE(TagTests::LoadStruct(Cut, Loaded)) << "cut at " << Length;
	}

	// Damaged bytes may or may not be noticed; they must never read outside the buffer (ASan build).
	const uint8 Damages[] = {0x00, 0x7F, 0xFF, 0x80};
	for (int32 Index = 0; Index < Good.Num(); ++Index)
	{
		TArray<uint8> Bytes = Good;
		// One value per position, taken in turn, keeps this to a single load per byte: zero, the
		// largest positive signed byte, all bits set, and the top bit alone.
		Bytes[Index] = Damages[Index % 4];
		FSerialAllKinds Loaded;
		FMemoryReader Reader(Bytes);
		SerializeStructTaggedProperties(Reader, Loaded);
		EXPECT_LE(Reader.Tell(), Bytes.Num());
	}
}

namespace TaggedPropertySerializerTestsPrivate
{
// Derives the other numbers from Kept so that a check can work them out again: Kept 5 gives
// Removed -5, Lost 105 and Shared 205. Mixed-up elements or fields then show as wrong numbers.
FSerialElementV1 MakeElementV1(int32 Kept, const TCHAR* Label)
{
	FSerialElementV1 Element;
	Element.Kept = Kept;
	Element.Retyped = 2.5f;
	Element.Removed = -Kept;
	Element.Label = Label;
	Element.Part.Lost = 100 + Kept;
	Element.Part.Shared = 200 + Kept;
	return Element;
}

FSerialBagV1 MakeBagV1()
{
	FSerialBagV1 Bag;
	Bag.List = {MakeElementV1(1, TEXT("alpha")), MakeElementV1(2, TEXT("beta")), MakeElementV1(3, TEXT("omega"))};
	// Keys are capitalised and labels are not, so a byte search for "south" finds the label and
	// not the map key.
	Bag.ByName.Add(FName(TEXT("North")), MakeElementV1(4, TEXT("north")));
	Bag.ByName.Add(FName(TEXT("South")), MakeElementV1(5, TEXT("south")));
	// Sits behind both containers, so it loads correctly only if the reader left each of them at
	// the right place.
	Bag.After = 42;
	return Bag;
}

// The stream of an older build, read by the current one: the element types were only renamed in C++.
TArray<uint8> SaveBagAsOlderBuild(FSerialBagV1& Bag)
{
	TArray<uint8> Bytes = SaveStruct(Bag);
	// Renames the element type and the struct nested in it. Both names are part of the layout, so
	// patching one alone would leave the other unknown to the V2 types.
	ReplaceAll(Bytes, "SerialElementV1", "SerialElementV2");
	ReplaceAll(Bytes, "SerialPartV1", "SerialPartV2");
	return Bytes;
}

// Expects an element that took Kept, Label and Shared from the old stream and defaults for the
// rest: Retyped changed from float to string, and Added and Gained did not exist yet. Returns void
// because of the fatal null check.
void ExpectElementFromOlderBuild(const FSerialElementV2* Element, int32 Kept, const TCHAR* Label)
{
	ASSERT_NE(Element, nullptr) << Label;
	EXPECT_EQ(Element->Kept, Kept) << Label;
	EXPECT_EQ(Element->Label, Label);
	EXPECT_EQ(Element->Retyped, TEXT("new default")) << Label;
	EXPECT_EQ(Element->Added, 7) << Label;
	EXPECT_EQ(Element->Part.Shared, 200 + Kept) << Label;
	EXPECT_EQ(Element->Part.Gained, 9) << Label;
}
}

// Counts how often a field name occurs in the stream. With 53 list elements and 2 map entries,
// names repeated per element would show up 55 times.
TEST(TaggedProperties, ContainersOfStructsNameTheirLayoutOnce)
{
	FSerialBagV1 Bag = TagTests::MakeBagV1();
	for (int32 Index = 0; Index < 50; ++Index)
	{
		Bag.List.Add(TagTests::MakeElementV1(10 + Index, TEXT("x")));
	}
	const TArray<uint8> Bytes = TagTests::SaveStruct(Bag);
	// One layout for the array and one for the map; the elements carry only values.
	int32 FieldNames = 0;
	for (int32 At = TagTests::Find(Bytes, TagTests::CompactString("Removed")); At != INDEX_NONE;
		 At = TagTests::Find(Bytes, TagTests::CompactString("Removed"), At + 1))
	{
		++FieldNames;
	}
	EXPECT_EQ(FieldNames, 2);

	FSerialBagV1 Loaded;
	ASSERT_TRUE(TagTests::LoadStruct(Bytes, Loaded));
	ASSERT_EQ(Loaded.List.Num(), Bag.List.Num());
	for (int32 Index = 0; Index < Bag.List.Num(); ++Index)
	{
		EXPECT_TRUE(FSerialElementV1::StaticStruct()->CompareScriptStruct(&Loaded.List[Index], &Bag.List[Index], 0)) << Index;
	}
	ASSERT_NE(Loaded.ByName.Find(FName(TEXT("South"))), nullptr);
	// The second map entry was made from Kept 5, so Lost is 100 + 5.
	EXPECT_EQ(Loaded.ByName.Find(FName(TEXT("South")))->Part.Lost, 105);
	EXPECT_EQ(Loaded.After, 42);
}

namespace TaggedPropertySerializerTestsPrivate
{
// A stream put together byte by byte the way PropertyTag.h lays it out, to hold saved bytes against.
struct FWireBuilder
{
	TArray<uint8> Bytes;

	// Appends one type code. Like the other methods it returns the builder, so a stream can be
	// written as one chain in wire order.
	FWireBuilder& Type(EPropertyWireType Type)
	{
		Bytes.Add(uint8(Type));
		return *this;
	}
	FWireBuilder& Var(uint64 Value)
	{
		uint8 Encoded[CompactEncoding::MaxVarUIntBytes];
		Bytes.Append(Encoded, CompactEncoding::EncodeVarUInt(Value, Encoded));
		return *this;
	}
	FWireBuilder& Str(std::string_view Text)
	{
		Var(Text.size());
		Bytes.Append(reinterpret_cast<const uint8*>(Text.data()), int32(Text.size()));
		return *this;
	}
	// A number as its little-endian bytes.
	template<typename T>
	FWireBuilder& Raw(T Value)
	{
		// T comes from the argument, so the member's own type decides the width: a uint16 adds 2
		// bytes, a double 8. Convert plain literals first, as is done for the bool. The bytes are
		// copied as they lie in memory, which is little-endian only on such a host.
		Bytes.Append(reinterpret_cast<const uint8*>(&Value), int32(sizeof(T)));
		return *this;
	}
	FWireBuilder& Field(std::string_view Name, EPropertyWireType Type, uint64 Count = 1)
	{
		// One field of a layout: its name, how many elements it has (more than 1 for a C array),
		// then its type. Nested types add their details after this.
		return Str(Name).Var(Count).Type(Type);
	}
	FWireBuilder& NativeField(std::string_view Name, std::string_view Struct, uint64 Size)
	{
		// A native struct adds its type name and its size in bytes, so a reader can step over one
		// it does not know. A vector of three doubles has size 24.
		return Field(Name, EPropertyWireType::NativeStruct).Str(Struct).Var(Size);
	}
	FWireBuilder& Append(const TArray<uint8>& Other)
	{
		Bytes.Append(Other);
		return *this;
	}
};

// The packed bag's stream field by field; a save-game archive leaves out Unsaved and Part.
TArray<uint8> ExpectedPackedBag(const FSerialPackedBag& Bag, bool bSaveGame)
{
	FWireBuilder Descriptor;
	// The number is the count of fields that follow: 12 in the struct, 10 when Unsaved and Part
	// are left out.
	Descriptor.Type(EPropertyWireType::Array).Type(EPropertyWireType::StructLayout).Str("SerialPackedElement").Var(bSaveGame ? 10 : 12);
	Descriptor.Field("Id", EPropertyWireType::Int32).Field("Small", EPropertyWireType::UInt16).Field("Scale", EPropertyWireType::Float);
	Descriptor.Field("Slots", EPropertyWireType::Int32, 2);
	if (!bSaveGame)
	{
		Descriptor.Field("Unsaved", EPropertyWireType::Int32);
	}
	Descriptor.NativeField("Where", "Vector", 24).NativeField("Cell", "IntPoint", 8).Field("bOpen", EPropertyWireType::Bool);
	Descriptor.NativeField("Tint", "Color", 4).Field("Kind", EPropertyWireType::Name).Field("Label", EPropertyWireType::Str);
	if (!bSaveGame)
	{
		// A nested struct's layout is written inside the outer one, with its name, its 2 fields
		// and their types, so its values need no tags either.
		Descriptor.Field("Part", EPropertyWireType::StructLayout).Str("SerialPartV1").Var(2);
		Descriptor.Field("Lost", EPropertyWireType::Int32).Field("Shared", EPropertyWireType::Int32);
	}

	FWireBuilder Value;
	Value.Var(uint64(Bag.Elements.Num()));
	for (const FSerialPackedElement& Element : Bag.Elements)
	{
		// Values are packed without the padding that memory has after Small. In a save-game
		// element the fixed part is 4 + 2 + 4 + 8 + 24 + 8 + 1 + 4 = 55 bytes, followed by the two
		// strings.
		Value.Raw(Element.Id).Raw(Element.Small).Raw(Element.Scale).Raw(Element.Slots[0]).Raw(Element.Slots[1]);
		if (!bSaveGame)
		{
			Value.Raw(Element.Unsaved);
		}
		Value.Raw(Element.Where.X).Raw(Element.Where.Y).Raw(Element.Where.Z).Raw(Element.Cell.X).Raw(Element.Cell.Y);
		// The colour goes out as blue, green, red, alpha. FColor(10, 20, 30, 40) becomes 30, 20,
		// 10, 40.
		Value.Raw(uint8(Element.bOpen ? 1 : 0)).Raw(Element.Tint.B).Raw(Element.Tint.G).Raw(Element.Tint.R).Raw(Element.Tint.A);
		// The name is written as its full text, number included, so Door_12 goes out as seven
		// characters.
		Value.Str(Element.Kind.ToString().View()).Str(Element.Label.View());
		if (!bSaveGame)
		{
			Value.Raw(Element.Part.Lost).Raw(Element.Part.Shared);
		}
	}

	FWireBuilder Stream;
	// A tag is name, array index 0, size, then the counted bytes. The size covers descriptor and
	// value, which is why both are built first.
	Stream.Str("Elements").Var(0).Var(uint64(Descriptor.Bytes.Num() + Value.Bytes.Num())).Append(Descriptor.Bytes).Append(Value.Bytes);
	// A tag name of None ends the list. As a compact string it takes 5 bytes.
	Stream.Str("None");
	return Stream.Bytes;
}

FSerialPackedBag MakePackedBag()
{
	FSerialPackedBag Bag;
	// A reference into the array, which adding another element may leave dangling. All writes
	// through it come before the next add.
	FSerialPackedElement& Full = Bag.Elements.AddDefaulted_GetRef();
	Full.Id = 7;
	// Its two bytes differ, so a swapped byte order would be seen.
	Full.Small = 0xBEEF;
	Full.Scale = 1.5f;
	Full.Slots[0] = -1;
	Full.Slots[1] = 2;
	Full.Unsaved = 99;
	Full.Where = FVector(1.25, -2.5, 1.0e10);
	Full.Cell = FIntPoint(3, -4);
	Full.bOpen = true;
	Full.Tint = FColor(10, 20, 30, 40);
	Full.Kind = FName(TEXT("Door_12"));
	// Five characters but six bytes in UTF-8, so a length prefix that counted characters would not
	// match.
	Full.Label = TEXT("h\xC3\xA9llo");
	Full.Part.Lost = 5;
	Full.Part.Shared = 6;
	// Defaults: the name None, an empty string.
	Bag.Elements.AddDefaulted();
	// A name without a number, and a label long enough for a two-byte length.
	FSerialPackedElement& Long = Bag.Elements.AddDefaulted_GetRef();
	Long.Id = -3;
	Long.Kind = FName(TEXT("Crate"));
	Long.Label = FString::ChrN(200, 'x');
	Long.Tint = FColor(1, 2, 3, 4);
	return Bag;
}
}

// The element bytes of a layout are each field's value in order, whichever way the writer groups
// them: pinned here against a stream built by hand, for every kind of archive a save goes through.
TEST(TaggedProperties, LayoutElementsAreTheirFieldsInOrderByteForByte)
{
	// One bag goes through both writer kinds, each with and without the save-game filter, and all
	// of them are held against the hand-built stream.
	FSerialPackedBag Bag = TagTests::MakePackedBag();
	struct FCase
	{
		const char* Name;
		bool bSaveGame;
		bool bAppendOnly;
	};
	const FCase Cases[] = {
		{"memory writer", false, false},
		{"save-game memory writer", true, false},
		{"append-only writer", false, true},
		{"save-game append-only writer", true, true},
	};
	for (const FCase& Case : Cases)
	{
		TArray<uint8> Bytes;
		if (Case.bAppendOnly)
		{
			TagTests::FAppendOnlyWriter Writer(Bytes);
			Writer.SetIsSaveGame(Case.bSaveGame);
			SerializeStructTaggedProperties(Writer, Bag);
			EXPECT_FALSE(Writer.IsError()) << Case.Name;
		}
		else
		{
			FMemoryWriter Writer(Bytes);
			Writer.SetIsSaveGame(Case.bSaveGame);
			SerializeStructTaggedProperties(Writer, Bag);
			EXPECT_FALSE(Writer.IsError()) << Case.Name;
		}
		EXPECT_EQ(Bytes, TagTests::ExpectedPackedBag(Bag, Case.bSaveGame)) << Case.Name;

		FSerialPackedBag Loaded;
		FMemoryReader Reader(Bytes);
		// The reader gets the same filter as the writer, and the layout in the stream then matches
		// what it expects to load.
		Reader.SetIsSaveGame(Case.bSaveGame);
		SerializeStructTaggedProperties(Reader, Loaded);
		ASSERT_FALSE(Reader.IsError()) << Case.Name;
		ASSERT_EQ(Loaded.Elements.Num(), Bag.Elements.Num()) << Case.Name;
		for (int32 Index = 0; Index < Bag.Elements.Num(); ++Index)
		{
			// Works on a copy so that Bag stays whole for the next case. Fields the save-game
			// archive left out must come back as their defaults.
			FSerialPackedElement Expected = Bag.Elements[Index];
			if (Case.bSaveGame)
			{
				Expected.Unsaved = 0;
				Expected.Part = FSerialPartV1();
			}
			EXPECT_TRUE(FSerialPackedElement::StaticStruct()->CompareScriptStruct(&Loaded.Elements[Index], &Expected, 0)) << Case.Name << " " << Index;
			// The number is checked separately, so that Door_12 loading as plain Door would be
			// noticed.
			EXPECT_EQ(Loaded.Elements[Index].Kind.GetNumber(), Expected.Kind.GetNumber()) << Case.Name << " " << Index;
		}
	}
}

// The older-layout check for structs inside containers, where fields are described by one shared
// layout and not by tags of their own. V2 also lists its fields in another order, so they must be
// matched by name and not by position.
TEST(TaggedProperties, ElementsOfAnOlderLayoutLoadIntoTheNewerOneInArraysAndMaps)
{
	FSerialBagV1 Old = TagTests::MakeBagV1();
	const TArray<uint8> Bytes = TagTests::SaveBagAsOlderBuild(Old);

	FSerialBagV2 Current;
	Current.After = -1;
	ASSERT_TRUE(TagTests::LoadStruct(Bytes, Current));
	ASSERT_EQ(Current.List.Num(), 3);
	TagTests::ExpectElementFromOlderBuild(&Current.List[0], 1, TEXT("alpha"));
	TagTests::ExpectElementFromOlderBuild(&Current.List[2], 3, TEXT("omega"));
	ASSERT_EQ(Current.ByName.Num(), 2);
	TagTests::ExpectElementFromOlderBuild(Current.ByName.Find(FName(TEXT("North"))), 4, TEXT("north"));
	TagTests::ExpectElementFromOlderBuild(Current.ByName.Find(FName(TEXT("South"))), 5, TEXT("south"));
	EXPECT_EQ(Current.After, 42);

	// And the other way: the older build reads what it knows of the newer elements.
	FSerialBagV2 Newer;
	FSerialElementV2& Element = Newer.List.AddDefaulted_GetRef();
	Element.Kept = 8;
	Element.Label = TEXT("newer");
	Element.Retyped = TEXT("text");
	Element.Part.Shared = 6;
	// Element refers into Newer.List, which is not changed again before this use. The add goes to
	// another container.
	Newer.ByName.Add(FName(TEXT("East")), Element);
	Newer.After = 5;
	TArray<uint8> NewerBytes = TagTests::SaveStruct(Newer);
	TagTests::ReplaceAll(NewerBytes, "SerialElementV2", "SerialElementV1");
	TagTests::ReplaceAll(NewerBytes, "SerialPartV2", "SerialPartV1");
	FSerialBagV1 Older;
	ASSERT_TRUE(TagTests::LoadStruct(NewerBytes, Older));
	ASSERT_EQ(Older.List.Num(), 1);
	EXPECT_EQ(Older.List[0].Kept, 8);
	EXPECT_EQ(Older.List[0].Label, TEXT("newer"));
	// The newer string cannot go into a float, so the new element keeps its default of 0.
	EXPECT_EQ(Older.List[0].Retyped, 0.0f);
	EXPECT_EQ(Older.List[0].Part.Shared, 6);
	ASSERT_NE(Older.ByName.Find(FName(TEXT("East"))), nullptr);
	EXPECT_EQ(Older.ByName.Find(FName(TEXT("East")))->Label, TEXT("newer"));
	EXPECT_EQ(Older.After, 5);
}

// Damages the stream at exact places in a container's layout and elements. Offsets come from the
// good stream and are used on fresh copies, so they hold as long as a case does not first move the
// bytes it points at.
TEST(TaggedProperties, CutOrDamagedElementStreamsFailWithinTheirBuffer)
{
	FSerialBagV1 Bag = TagTests::MakeBagV1();
	const TArray<uint8> Good = TagTests::SaveStruct(Bag);
	TagTests::FQuietSerializationLog Quiet;
	const TagTests::FTagLocation List = TagTests::LocateTag(Good, "List");
	// Skips the array's type code and lands on the code of the element layout.
	const int32 Layout = List.ValueOffset + 1;
	const int32 FirstLabel = TagTests::Find(Good, TagTests::CompactString("alpha"));
	const int32 LastLabel = TagTests::Find(Good, TagTests::CompactString("omega"));
	const int32 MapLabel = TagTests::Find(Good, TagTests::CompactString("south"));
	ASSERT_TRUE(Layout > 0 && FirstLabel > Layout && LastLabel > FirstLabel && MapLabel > LastLabel);
	// Confirms the assumed position of the element count: one byte, then Kept, Retyped and Removed
	// at 4 bytes each, then the first label. 1 + 12 gives the 13.
	ASSERT_EQ(Good[FirstLabel - 13], 3);

	// Cut inside the layout, inside the first and last elements, in the map, just before the end.
	for (const int32 Cut : {Layout + 3, Layout + 30, FirstLabel - 2, FirstLabel + 3, LastLabel + 6, MapLabel + 1, Good.Num() - 1})
	{
		// After is preset to -1 and loads only when the cut falls inside the 5-byte end marker.
		// Even then the missing marker has to set the error.
		TArray<uint8> Bytes(Good.GetData(), Cut);
		FSerialBagV1 Loaded;
		Loaded.After = -1;
		FMemoryReader Reader(Bytes);
		SerializeStructTaggedProperties(Reader, Loaded);
		EXPECT_TRUE(Reader.IsError()) << "cut at " << Cut;
		EXPECT_LE(Reader.Tell(), Bytes.Num()) << "cut at " << Cut;
		// Only a cut in the end marker leaves After loaded.
		EXPECT_EQ(Loaded.After, Cut >= Good.Num() - 5 ? 42 : -1) << "cut at " << Cut;
	}

	struct FCase
	{
		const char* Name;
		std::function<void(TArray<uint8>&)> Damage;
		bool bError;
		// Elements the array holds afterwards (it starts with one) and whether After loaded.
		int32 ListNum;
		bool bAfterLoaded;
	};
	// The field count lies behind the layout code, the name's length byte and the 15-letter name.
	// A field's type is 6 bytes past the start of its name: 5 for "Kept" as a compact string and 1
	// for the count. In the last element, 14 bytes run from the label to the tag's end; a label
	// length of 14 leaves only 13 after its length byte, so it is one too long. That still fits
	// the stream, so only the list is lost.
	const FCase Cases[] = {
		// The first element's count sits before its three int32 fields and its label.
		{"element count past the data", [&](TArray<uint8>& B) { TagTests::PokeVarUInt(B, FirstLabel - 13, 0x7FFFFFFF); }, true, 1, false},
		{"element count past its tag", [&](TArray<uint8>& B) { TagTests::PokeVarUInt(B, FirstLabel - 13, 4); }, false, 1, true},
		{"field count past the data", [&](TArray<uint8>& B) { TagTests::PokeVarUInt(B, Layout + 1 + int32(std::strlen("SerialElementV1")) + 1, 0x7FFFFFFF); }, true, 1, false},
		{"label length past the data", [&](TArray<uint8>& B) { TagTests::PokeVarUInt(B, FirstLabel, 0x40000000); }, true, 1, false},
		{"label length past its tag", [&](TArray<uint8>& B) { TagTests::PokeVarUInt(B, LastLabel, List.ValueOffset + List.Size - LastLabel); }, false, 1, true},
		{"unknown field type", [&](TArray<uint8>& B) { B[TagTests::Find(B, TagTests::CompactString("Kept")) + 6] = 0xEE; }, false, 1, true},
		{"layout nests past any real type", [&](TArray<uint8>& B)
			{
				TArray<uint8> Deep(B.GetData(), Layout);
				// Puts 200 array codes between the real one and the layout, describing arrays
				// nested 201 deep. The loader must give up with an error instead of recursing
				// through all of them.
				for (int32 Index = 0; Index < 200; ++Index)
				{
					Deep.Add(uint8(EPropertyWireType::Array));
				}
				Deep.Append(B.GetData() + Layout, B.Num() - Layout);
				B = MoveTemp(Deep);
				// The tag has to grow by the inserted 200 bytes, so that the nesting is what fails
				// and not a wrong size. The tag is located again in the new bytes.
				TagTests::PokeTagSize(B, "List", List.Size + 200);
			},
			true, 1, false},
		{"field renamed", [&](TArray<uint8>& B) { TagTests::ReplaceAll(B, "Removed", "Renamed"); }, false, 3, true},
	};
	for (const FCase& Case : Cases)
	{
		TArray<uint8> Bytes = Good;
		Case.Damage(Bytes);
		FSerialBagV1 Loaded;
		// Starts with one element, so an array dropped as a whole counts 1 and a loaded one 3. In
		// the renamed case the unknown field's type is still known, so it can be stepped over and
		// all 3 load.
		Loaded.List = {TagTests::MakeElementV1(9, TEXT("keep"))};
		Loaded.After = -1;
		FMemoryReader Reader(Bytes);
		SerializeStructTaggedProperties(Reader, Loaded);
		EXPECT_EQ(Reader.IsError(), Case.bError) << Case.Name;
		EXPECT_LE(Reader.Tell(), Bytes.Num()) << Case.Name;
		EXPECT_EQ(Loaded.List.Num(), Case.ListNum) << Case.Name;
		EXPECT_EQ(Loaded.After, Case.bAfterLoaded ? 42 : -1) << Case.Name;
	}

	// Any damaged byte may or may not be noticed; it must never read outside the buffer (ASan build).
	for (int32 Index = 0; Index < Good.Num(); ++Index)
	{
		// Flipping the lowest bit makes small, believable changes, such as a count of 3 becoming
		// 2. Zero and all bits set are the extremes.
		for (const uint8 Damage : {uint8(0x00), uint8(0xFF), uint8(Good[Index] ^ 0x01)})
		{
			TArray<uint8> Bytes = Good;
			Bytes[Index] = Damage;
			FSerialBagV1 Loaded;
			FMemoryReader Reader(Bytes);
			SerializeStructTaggedProperties(Reader, Loaded);
			EXPECT_LE(Reader.Tell(), Bytes.Num());
		}
	}
}

namespace TaggedPropertySerializerTestsPrivate
{
// References as indexes into a table of objects (-1 for null), as an archive with its own object
// encoding stores them. Loading notes the value each property held before.
class FTableReferenceHandler : public FObjectReferenceHandler
{
public:
	void SaveReference(FArchive& Ar, UObject* Object) override
	{
		// An object met again gets its earlier index, so the table holds each object once. Indexes
		// stay valid because nothing is removed from the table.
		int32 Index = Object ? Objects.AddUnique(Object) : -1;
		Ar << Index;
	}

	bool LoadReference(FArchive& Ar, UObject*& InOutObject, int64 Limit) override
	{
		// Noted before the checks, so refused loads are recorded as well.
		HeldBefore.Add(InOutObject);
		int32 Index = 0;
		// Limit is the end position the value may not pass. Checking the room first means that a
		// refused value is left unread and the property's object unchanged.
		if (bRefuse || Limit - Ar.Tell() < int64(sizeof(Index)))
		{
			return false;
		}
		Ar << Index;
		// The index comes from the stream, so it is checked before use. -1 is valid and stands for
		// null.
		if (Index < -1 || Index >= Objects.Num())
		{
			return false;
		}
		InOutObject = Index < 0 ? nullptr : Objects[Index];
		return true;
	}

	bool SkipReference(FArchive& Ar, int64 Limit) override
	{
		// Counts attempts, including those that fail for lack of room.
		++Skipped;
		if (Limit - Ar.Tell() < int64(sizeof(int32)))
		{
			return false;
		}
		// Moves over the same 4 bytes that SaveReference writes. A different step would put the
		// walk off for everything after it.
		Ar.Seek(Ar.Tell() + sizeof(int32));
		return true;
	}

	TArray<UObject*> Objects;
	TArray<UObject*> HeldBefore;
	int32 Skipped = 0;
	bool bRefuse = false;
};
}

// Without a handler bound to it an archive writes references as path names, byte for byte as
// ever: a handler bound to another archive, or one used by an earlier save on the same thread
// (whose value buffers are reused), changes nothing.
TEST(TaggedProperties, ArchivesWithoutAReferenceHandlerKeepPathReferences)
{
	USerialTarget* Target = NewObject<USerialTarget>(GetTransientPackageAsObject(), FName(TEXT("PathRefTarget")));
	USerialTarget* Other = NewObject<USerialTarget>(GetTransientPackageAsObject(), FName(TEXT("PathRefOther")));
	FSerialAllKinds Filled = TagTests::MakeFilled(Target, Other);
	const TArray<uint8> Expected = TagTests::SaveStruct(Filled);

	// The reference's value is its path as a compact string, right after the type descriptor.
	const TagTests::FTagLocation Location = TagTests::LocateTag(Expected, "Target");
	// A fatal check, since the offsets are used right below.
	ASSERT_NE(Location.TagOffset, INDEX_NONE);
	const TArray<uint8> Path = TagTests::CompactString(TCHAR_TO_UTF8(*Target->GetPathName()));
	// One byte for the type code plus the path as a compact string, with nothing else in the
	// value.
	EXPECT_EQ(Location.Size, 1 + Path.Num());
	EXPECT_EQ(TagTests::Find(Expected, Path, Location.ValueOffset), Location.ValueOffset + 1);

	TagTests::FTableReferenceHandler Handler;
	{
		TArray<uint8> Handled;
		FMemoryWriter HandledWriter(Handled);
		// Binds the handler to this writer until the scope closes. The difference checked below
		// proves that it took part, without which the comparisons with Expected would say nothing.
		FObjectReferenceHandler::FScope Binding(HandledWriter, &Handler);
		SerializeStructTaggedProperties(HandledWriter, Filled);
		EXPECT_NE(Handled, Expected);
		// Bound elsewhere, the handler is not this archive's.
		EXPECT_EQ(TagTests::SaveStruct(Filled), Expected);
	}
	// Saves once more after the binding has ended, when buffers may still hold bytes from the
	// handled save.
	EXPECT_EQ(TagTests::SaveStruct(Filled), Expected);
}

// An archive's handler writes and reads every object and interface value (in arrays and in the
// buffers values are written into first), starting from the value the property holds; class,
// weak and soft references stay paths. A value the handler refuses is stepped over and the rest
// loads; stepping over a whole list walks every handled value.
TEST(TaggedProperties, AReferenceHandlerTakesObjectAndInterfaceValues)
{
	USerialTarget* Target = NewObject<USerialTarget>(GetTransientPackageAsObject(), FName(TEXT("HandledTarget")));
	USerialTarget* Other = NewObject<USerialTarget>(GetTransientPackageAsObject(), FName(TEXT("HandledOther")));
	FSerialAllKinds Filled = TagTests::MakeFilled(Target, Other);
	TagTests::FTableReferenceHandler Handler;
	TArray<uint8> Bytes;
	{
		FMemoryWriter Writer(Bytes);
		FObjectReferenceHandler::FScope Binding(Writer, &Handler);
		SerializeStructTaggedProperties(Writer, Filled);
		ASSERT_FALSE(Writer.IsError());
	}
	// The table's order follows the properties: Target comes before RawRef, which holds Other.
	// Later uses of either object add no new entry.
	EXPECT_EQ(Handler.Objects, TArray<UObject*>({Target, Other}));
	// The object's name is gone because its references in the struct are all of the handled kinds.
	EXPECT_FALSE(TagTests::Contains(Bytes, "HandledTarget"));
	// The weak reference to the other object is still its path.
	EXPECT_TRUE(TagTests::Contains(Bytes, "HandledOther"));
	EXPECT_TRUE(TagTests::Contains(Bytes, TCHAR_TO_UTF8(*USerialTargetChild::StaticClass()->GetPathName())));

	USerialTarget* Held = NewObject<USerialTarget>();
	{
		FSerialAllKinds Loaded;
		Loaded.Target = Held;
		FMemoryReader Reader(Bytes);
		FObjectReferenceHandler::FScope Binding(Reader, &Handler);
		SerializeStructTaggedProperties(Reader, Loaded);
		ASSERT_FALSE(Reader.IsError());
		EXPECT_EQ(Loaded.Target, Target);
		EXPECT_EQ(Loaded.RawRef, Other);
		EXPECT_EQ(Loaded.Greeter.GetInterface(), static_cast<ISerialGreeter*>(Target));
		EXPECT_EQ(Loaded.TargetArray, Filled.TargetArray);
		EXPECT_EQ(Loaded.Weak.Get(), Other);
		EXPECT_EQ(Loaded.AnyClass, USerialTargetChild::StaticClass());
		// Held was in the property before loading, so finding it here shows that the handler is
		// given the current value and not null.
		EXPECT_TRUE(Handler.HeldBefore.Contains(Held));
	}
	{
		Handler.bRefuse = true;
		FSerialAllKinds Loaded;
		Loaded.Target = Held;
		TagTests::FQuietSerializationLog Quiet;
		FMemoryReader Reader(Bytes);
		FObjectReferenceHandler::FScope Binding(Reader, &Handler);
		SerializeStructTaggedProperties(Reader, Loaded);
		EXPECT_FALSE(Reader.IsError());
		// A refusal differs from an unresolved path: the property keeps the object it held, and no
		// archive error is set.
		EXPECT_EQ(Loaded.Target, Held);
		EXPECT_EQ(Loaded.Weak.Get(), Other);
		EXPECT_EQ(Loaded.Str, Filled.Str);
		Handler.bRefuse = false;
	}
	{
		FMemoryReader Reader(Bytes);
		FObjectReferenceHandler::FScope Binding(Reader, &Handler);
		EXPECT_TRUE(SkipTaggedProperties(Reader, Bytes.Num()));
		EXPECT_EQ(Reader.Tell(), Bytes.Num());
		// Target, RawRef and Greeter make 3, and the array adds 3 more, its null included. The
		// counter also keeps what earlier loads added, so this is a lower bound.
		EXPECT_GE(Handler.Skipped, 3 + Filled.TargetArray.Num());
		// Cut short, the walk fails rather than reading past its end.
		FMemoryReader Short(Bytes);
		FObjectReferenceHandler::FScope ShortBinding(Short, &Handler);
		// A limit one byte short cuts the end marker. The data itself is complete, so the failure
		// has to come from respecting the limit.
		EXPECT_FALSE(SkipTaggedProperties(Short, Bytes.Num() - 1));
	}
}
