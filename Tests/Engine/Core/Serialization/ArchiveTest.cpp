/*
 * Tests the binary archive format in both directions. Values go through a memory writer into
 * bytes, which are compared with expected hex or read back and compared with the original. One
 * macro table lists the value kinds and generates the record's members, its serialisation, its
 * test values and its comparison, so these stay in step. Hand-written hex covers damaged input,
 * and the last test cuts or alters a saved record byte by byte. A failed reader is expected to
 * stay failed and give empty values.
 */
#include "CoreMinimal.h"
#include "Logging/ScopedLogCapture.h"
#include "Serialization/Archive.h"
#include "Serialization/ArchiveMath.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace ArchiveTest
{
enum class ETestColour : uint8
{
	Red,
	Blue = 200,
};

enum ETestLegacy
{
	Legacy_Low,
	// Too large for 16 bits, so a value cut to a narrower type would not survive the round trip.
	Legacy_High = 70000,
};

enum ETestByteEnum
{
	ByteEnum_A,
	ByteEnum_B = 9,
};

// "04000000 61" -> bytes; spaces are for reading only.
TArray<uint8> FromHex(const char* Hex)
{
	TArray<uint8> Bytes;
	std::string Digits;
	for (const char* Cursor = Hex; *Cursor; ++Cursor)
	{
		if (*Cursor != ' ')
		{
			Digits += *Cursor;
		}
	}
	for (size_t Index = 0; Index + 1 < Digits.size(); Index += 2)
	{
		Bytes.Add(static_cast<uint8>(std::stoi(Digits.substr(Index, 2), nullptr, 16)));
	}
	return Bytes;
}

std::string ToHex(const TArray<uint8>& Bytes)
{
	static const char* Digits = "0123456789ABCDEF";
	std::string Hex;
	for (const uint8 Byte : Bytes)
	{
		// High half first: 200 is 12 * 16 + 8 and prints as C8.
		Hex += Digits[Byte >> 4];
		Hex += Digits[Byte & 15];
	}
	return Hex;
}

// Passes expected text through bytes and back, which removes its spaces and gives it the same
// upper-case form as the actual bytes.
std::string ToHex(const char* Hex)
{
	return ToHex(FromHex(Hex));
}

// Takes the value by copy because operator<< serves loading as well as saving and so needs an
// object it may change, which a temporary or a const record is not.
template<typename T>
TArray<uint8> Save(T Value)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	Writer << Value;
	EXPECT_FALSE(Writer.IsError());
	return Bytes;
}

using FScoreMap = TMap<FString, int32>;
using FNestedArray = TArray<TArray<uint8>>;
using FIdPair = TPair<int32, FString>;

// One key is plain ASCII and one is not, so the map exercises both string encodings, and one score
// is negative.
FScoreMap MakeScores()
{
	FScoreMap Scores;
	Scores.Add(TEXT("Ada"), 3);
	Scores.Add(TEXT("Öztürk"), -1);
	return Scores;
}

TSet<int32> MakeIds()
{
	TSet<int32> Ids;
	Ids.Add(7);
	Ids.Add(-2);
	Ids.Add(40);
	return Ids;
}

FTransform MakeTransform()
{
	FTransform Transform;
	// Equal z and w parts of about 0.7071 make a quarter turn about the Z axis, a unit quaternion
	// that is not the identity.
	Transform.SetRotation(FQuat(0.0, 0.0, 0.70710678118654752, 0.70710678118654752));
	Transform.SetTranslation(FVector(100.0, -20.5, 3.25));
	Transform.SetScale3D(FVector(1.0, 2.0, 0.5));
	return Transform;
}

FBox MakeBox()
{
	FBox Box(FVector(-1.0, -2.0, -3.0), FVector(4.0, 5.0, 6.0));
	return Box;
}

FGuid MakeGuid()
{
	// The bytes within each word differ, so a wrong byte order or swapped words would show up.
	return FGuid(0x01234567u, 0x89ABCDEFu, 0xDEADBEEFu, 0x0BADF00Du);
}

// Exact comparisons; FString's own == ignores case, which would hide a broken round trip.
template<typename T>
bool Same(const T& A, const T& B)
{
	return A == B;
}

bool Same(const FString& A, const FString& B)
{
	return A.Equals(B, ESearchCase::CaseSensitive);
}

// The displayed string alone is not enough: a text that lost its namespace or key would still read
// "Ammo" but could no longer be localised. The source string, namespace and key are therefore
// compared as well.
bool Same(const FText& A, const FText& B)
{
	const auto SameOptional = [](const TOptional<FString>& X, const TOptional<FString>& Y)
	{
		// Equal when both are unset, or when both are set and hold the same string. GetValue is
		// called after IsSet is known to be true.
		return X.IsSet() == Y.IsSet() && (!X.IsSet() || Same(X.GetValue(), Y.GetValue()));
	};
	return Same(A.ToString(), B.ToString()) && Same(A.BuildSourceString(), B.BuildSourceString())
		&& SameOptional(FTextInspector::GetNamespace(A), FTextInspector::GetNamespace(B))
		&& SameOptional(FTextInspector::GetKey(A), FTextInspector::GetKey(B));
}

bool Same(const FTransform& A, const FTransform& B)
{
	return A.GetRotation() == B.GetRotation() && A.GetTranslation() == B.GetTranslation() && A.GetScale3D() == B.GetScale3D();
}

bool Same(const FBox& A, const FBox& B)
{
	// IsValid is stored as well as the corners, so it is compared too.
	return A.Min == B.Min && A.Max == B.Max && A.IsValid == B.IsValid;
}

bool Same(const FIdPair& A, const FIdPair& B)
{
	return A.Key == B.Key && Same(A.Value, B.Value);
}

bool Same(const TOptional<FString>& A, const TOptional<FString>& B)
{
	return A.IsSet() == B.IsSet() && (!A.IsSet() || Same(A.GetValue(), B.GetValue()));
}

// Every kind the archive knows, each with a value that is not its default.
#define ARCHIVE_TEST_FIELDS(X)                                                                   \
	X(bool, bFlag, true)                                                                         \
	X(int8, Int8, int8(-100))                                                                    \
	X(uint8, UInt8, uint8(250))                                                                  \
	X(int16, Int16, int16(-30000))                                                               \
	X(uint16, UInt16, uint16(65000))                                                             \
	X(int32, Int32, int32(-2000000000))                                                          \
	X(uint32, UInt32, 4000000000u)                                                               \
	X(int64, Int64, int64(-9000000000000000000))                                                 \
	X(uint64, UInt64, uint64(18000000000000000000u))                                             \
	X(float, Float, 3.5f)                                                                        \
	X(double, Double, -1.0e300)                                                                  \
	X(ETestColour, ScopedEnum, ETestColour::Blue)                                                \
	X(ETestLegacy, LegacyEnum, Legacy_High)                                                      \
	X(TEnumAsByte<ETestByteEnum>, ByteEnum, ByteEnum_B)                                          \
	X(FString, AnsiString, FString(TEXT("Checkpoint_03")))                                       \
	X(FString, WideString, FString(TEXT("Größe – 東京 😀")))                                     \
	X(FString, EmptyString, FString())                                                           \
	X(FName, Name, FName(TEXT("Enemy_Grunt_7")))                                                 \
	X(FName, NoneName, FName())                                                                  \
	X(FText, Text, FText::FromString(TEXT("Déjà vu")))                                           \
	X(FText, EmptyText, FText::GetEmpty())                                                       \
	X(FText, LocalizedText, FText::AsLocalizable_Advanced(TEXT("Hud"), TEXT("AmmoLabel"), TEXT("Ammo"))) \
	X(TArray<int32>, Ints, (TArray<int32>{1, -2, 3}))                                            \
	X(TArray<bool>, Bools, (TArray<bool>{true, false, true}))                                    \
	X(TArray<FString>, Strings, (TArray<FString>{TEXT("a"), TEXT(""), TEXT("ß")}))               \
	X(FNestedArray, Nested, (FNestedArray{{1, 2}, {}, {3}}))                                     \
	X(TArray<int32>, EmptyInts, TArray<int32>())                                                 \
	X(FScoreMap, Scores, MakeScores())                                                           \
	X(TSet<int32>, Ids, MakeIds())                                                               \
	X(FIdPair, Pair, FIdPair(5, TEXT("five")))                                                   \
	X(TOptional<FString>, SetOptional, TOptional<FString>(FString(TEXT("yes"))))                 \
	X(TOptional<FString>, UnsetOptional, TOptional<FString>())                                   \
	X(FVector, Vector, FVector(1.5, -2.25, 1.0e10))                                              \
	X(FVector2D, Vector2D, FVector2D(0.125, -8.0))                                               \
	X(FVector4, Vector4, FVector4(1.0, 2.0, 3.0, 4.0))                                           \
	X(FRotator, Rotator, FRotator(10.0, -90.0, 45.5))                                            \
	X(FQuat, Quat, FQuat(0.5, -0.5, 0.5, 0.5))                                                   \
	X(FTransform, Transform, MakeTransform())                                                    \
	X(FIntPoint, IntPoint, FIntPoint(-3, 1920))                                                  \
	X(FIntVector, IntVector, FIntVector(1, -2, 3))                                               \
	X(FColor, Color, FColor(10, 20, 30, 40))                                                     \
	X(FLinearColor, LinearColor, FLinearColor(0.25f, 0.5f, 0.75f, 1.0f))                         \
	X(FBox, Box, MakeBox())                                                                      \
	X(FGuid, Guid, MakeGuid())                                                                   \
	X(FDateTime, DateTime, FDateTime(2024, 5, 17, 13, 45, 10))                                   \
	X(FTimespan, Timespan, FTimespan(-1234567890123))

// Holds one member per row of the table above, so a new row extends every generated part at once.
// Types with a comma need an alias such as FScoreMap, and braced values need parentheses, because
// the preprocessor would split them into extra arguments. The {} zeroes plain numbers, so a field
// that was not loaded differs from its test value.
struct FAllKinds
{
#define ARCHIVE_TEST_MEMBER(Type, Name, Value) Type Name{};
	ARCHIVE_TEST_FIELDS(ARCHIVE_TEST_MEMBER)
#undef ARCHIVE_TEST_MEMBER
};

// One function both saves and loads, so the order of the table is the order on the wire. It lives
// in the namespace of FAllKinds, which is how the Save template, defined earlier, finds it through
// its argument.
FArchive& operator<<(FArchive& Ar, FAllKinds& Kinds)
{
#define ARCHIVE_TEST_SERIALIZE(Type, Name, Value) Ar << Kinds.Name;
	ARCHIVE_TEST_FIELDS(ARCHIVE_TEST_SERIALIZE)
#undef ARCHIVE_TEST_SERIALIZE
	return Ar;
}

FAllKinds MakeAllKinds()
{
	FAllKinds Kinds;
#define ARCHIVE_TEST_ASSIGN(Type, Name, Value) Kinds.Name = Value;
	ARCHIVE_TEST_FIELDS(ARCHIVE_TEST_ASSIGN)
#undef ARCHIVE_TEST_ASSIGN
	return Kinds;
}
}

using namespace ArchiveTest;

TEST(Archive, EveryKindRoundTrips)
{
	const FAllKinds Saved = MakeAllKinds();
	TArray<uint8> Bytes = Save(Saved);

	FAllKinds Loaded;
	FMemoryReader Reader(Bytes);
	Reader << Loaded;

	EXPECT_FALSE(Reader.IsError());
	// Loading must use up exactly the bytes that saving wrote. A leftover would mean the two
	// directions disagree about the size of some field.
	EXPECT_TRUE(Reader.AtEnd());
// #Name prints the field that failed, since the expanded checks share one source line.
#define ARCHIVE_TEST_COMPARE(Type, Name, Value) EXPECT_TRUE(Same(Loaded.Name, Saved.Name)) << #Name;
	ARCHIVE_TEST_FIELDS(ARCHIVE_TEST_COMPARE)
#undef ARCHIVE_TEST_COMPARE
}

TEST(Archive, ValuesHaveTheEngineWireLayout)
{
	struct FCase
	{
		const char* Name;
		TArray<uint8> Bytes;
		const char* Expected;
	};
	// Numbers are little-endian: int16(-2) is FFFE and is stored as FE FF. Containers start with a
	// four-byte count. In the map row that is count 1, then the key "a" with length 2 for the
	// letter and its zero, then the value 1. FColor(1, 2, 3, 4) is given as R, G, B, A but stored
	// as B, G, R, A, hence 03 02 01 04.
	const FCase Cases[] = {
		{"bool true is four bytes", Save(true), "01000000"},
		{"int16", Save(int16(-2)), "FEFF"},
		{"scoped enum uses its underlying type", Save(ETestColour::Blue), "C8"},
		{"TEnumAsByte is one byte", Save(TEnumAsByte<ETestByteEnum>(ByteEnum_B)), "09"},
		{"array: count then elements", Save(TArray<int32>{1, 2}), "02000000 01000000 02000000"},
		{"bool array keeps four bytes each", Save(TArray<bool>{true, false}), "02000000 01000000 00000000"},
		{"map: count then key, value", Save(FScoreMap{{TEXT("a"), 1}}), "01000000 02000000 6100 01000000"},
		{"optional: flag then value", Save(TOptional<int32>(5)), "01000000 05000000"},
		{"name as its string", Save(FName(TEXT("Door"))), "05000000 446F6F7200"},
		{"vector as doubles", Save(FVector(1.0, 2.0, 3.0)), "000000000000F03F 0000000000000040 0000000000000840"},
		{"rotator pitch yaw roll", Save(FRotator(1.0, 2.0, 3.0)), "000000000000F03F 0000000000000040 0000000000000840"},
		{"colour as B G R A", Save(FColor(1, 2, 3, 4)), "03020104"},
		{"linear colour as floats", Save(FLinearColor(1.0f, 0.0f, 0.5f, 1.0f)), "0000803F 00000000 0000003F 0000803F"},
		{"int point", Save(FIntPoint(1, -1)), "01000000 FFFFFFFF"},
		{"guid A B C D", Save(MakeGuid()), "67452301 EFCDAB89 EFBEADDE 0DF0AD0B"},
		{"date time ticks", Save(FDateTime(0x0102030405060708)), "0807060504030201"},
		{"timespan ticks", Save(FTimespan(-1)), "FFFFFFFFFFFFFFFF"},
	};
	for (const FCase& Case : Cases)
	{
		// Compared as hex text so that a failure prints readable bytes.
		EXPECT_EQ(ToHex(Case.Bytes), ToHex(Case.Expected)) << Case.Name;
	}
	// Two vectors of three doubles are 2 * 24 = 48 bytes, plus one for the valid flag.
	EXPECT_EQ(Save(MakeBox()).Num(), 49) << "box: two vectors and a valid byte";
	// Four doubles for the rotation and three each for translation and scale: 32 + 24 + 24 = 80.
	EXPECT_EQ(Save(MakeTransform()).Num(), 80) << "transform: quat, translation, scale";
}

TEST(Archive, StringsUseTheEngineEncoding)
{
	struct FCase
	{
		const char* Name;
		const TCHAR* Text;
		const char* Expected;
	};
	// The count includes the closing zero, and its sign picks the encoding: positive for 8-bit
	// characters, negative for UTF-16 units. "Größe" has five units and a zero, so the count is
	// -6, stored as FAFFFFFF. The emoji takes two units, so "a😀" needs 1 + 2 + 1 = 4 and stores
	// -4. An empty string is a bare zero count with no terminator.
	const FCase Cases[] = {
		{"empty", TEXT(""), "00000000"},
		{"ascii", TEXT("abc"), "04000000 61626300"},
		{"non-ascii as UTF-16", TEXT("Größe"), "FAFFFFFF 4700 7200 F600 DF00 6500 0000"},
		{"emoji as a surrogate pair", TEXT("a😀"), "FCFFFFFF 6100 3DD8 00DE 0000"},
	};
	for (const FCase& Case : Cases)
	{
		TArray<uint8> Bytes = Save(FString(Case.Text));
		EXPECT_EQ(ToHex(Bytes), ToHex(Case.Expected)) << Case.Name;

		// Starts non-empty, so the empty row shows that loading overwrites the old text.
		FString Loaded(TEXT("stale"));
		FMemoryReader Reader(Bytes);
		Reader << Loaded;
		EXPECT_FALSE(Reader.IsError()) << Case.Name;
		EXPECT_TRUE(Reader.AtEnd()) << Case.Name;
		EXPECT_STREQ(*Loaded, Case.Text) << Case.Name;
	}
}

TEST(Archive, LoadsEitherStringForm)
{
	struct FCase
	{
		const char* Name;
		const char* Hex;
		const TCHAR* Expected;
	};
	// A reader has to accept forms the writer does not produce, such as ASCII stored as UTF-16.
	// Byte E9 in the 8-bit form is the character U+00E9, not part of a UTF-8 sequence. In the
	// surrogate row the expected literal is split in two because the letter a would otherwise be
	// taken as another digit of the \xBD escape.
	const FCase Cases[] = {
		{"8-bit bytes above 127 are Latin-1", "04000000 E974E900", TEXT("été")},
		{"ascii stored as UTF-16", "FCFFFFFF 6100 6200 6300 0000", TEXT("abc")},
		{"lone surrogate becomes U+FFFD", "FDFFFFFF 00D8 6100 0000", TEXT("\xEF\xBF\xBD" "a")},
		{"text ends at an inner zero", "05000000 6100 626300", TEXT("a")},
	};
	for (const FCase& Case : Cases)
	{
		TArray<uint8> Bytes = FromHex(Case.Hex);
		FString Loaded;
		FMemoryReader Reader(Bytes);
		Reader << Loaded;
		EXPECT_FALSE(Reader.IsError()) << Case.Name;
		EXPECT_STREQ(*Loaded, Case.Expected) << Case.Name;
	}
}

TEST(Archive, MalformedStreamsFailSoftly)
{
	struct FCase
	{
		const char* Name;
		const char* Hex;
		// Reads one value and says whether it came back empty.
		std::function<bool(FArchive&)> ReadIsEmpty;
	};
	// Value starts at 99, so 0 afterwards proves the failed read wrote it. ReadString and ReadInts
	// likewise start with content that must be gone.
	const auto ReadInt = [](FArchive& Ar) { int32 Value = 99; Ar << Value; return Value == 0; };
	const auto ReadString = [](FArchive& Ar) { FString Value(TEXT("stale")); Ar << Value; return Value.IsEmpty(); };
	const auto ReadInts = [](FArchive& Ar) { TArray<int32> Value{9}; Ar << Value; return Value.IsEmpty(); };
	const auto ReadStrings = [](FArchive& Ar) { TArray<FString> Value; Ar << Value; return Value.IsEmpty(); };

	// A count is checked against the bytes left before it is believed: 0A000000 promises 10
	// characters where 3 follow. F6FFFFFF means 10 UTF-16 units, and INT32_MIN has no positive
	// counterpart in 32 bits. In the limit row the data is complete, but 5 * 4 = 20 bytes exceed
	// the 16 allowed. One bad element empties the whole container, as in the nested row, where the
	// first inner array is good. The 2A000000 after many rows is a readable int that the failed
	// reader must not go on to return.
	const FCase Cases[] = {
		{"truncated int", "0102", ReadInt},
		{"string length past the end", "0A000000 616263", ReadString},
		{"UTF-16 length past the end", "F6FFFFFF 6100", ReadString},
		{"string without its zero", "03000000 616263 2A000000", ReadString},
		{"UTF-16 string without its zero", "FEFFFFFF 6100 6200 2A000000", ReadString},
		{"INT32_MIN string count", "00000080 2A000000", ReadString},
		{"negative array count", "FFFFFFFF 2A000000", ReadInts},
		{"huge array count", "FFFFFF7F 01000000", ReadInts},
		{"string count beyond the bytes left", "00000001 00000000", ReadStrings},
		{"bad string inside an array", "02000000 02000000 6100 0A000000", ReadStrings},
		{"count over the allocation limit", "05000000 01000000 02000000 03000000 04000000 05000000",
			[](FArchive& Ar) { Ar.ArMaxSerializeSize = 16; TArray<int32> Value; Ar << Value; return Value.IsEmpty(); }},
		{"nested array with a huge inner count", "02000000 01000000 07 FFFFFF7F",
			[](FArchive& Ar) { FNestedArray Value; Ar << Value; return Value.IsEmpty(); }},
		{"map value cut short", "01000000 02000000 6100 0100",
			[](FArchive& Ar) { FScoreMap Value{{TEXT("old"), 1}}; Ar << Value; return Value.IsEmpty(); }},
		{"negative set count", "00000080",
			[](FArchive& Ar) { TSet<int32> Value; Ar << Value; return Value.IsEmpty(); }},
		{"bool value 7", "07000000 2A000000",
			[](FArchive& Ar) { bool Value = true; Ar << Value; return !Value; }},
		{"name with a bad string", "0A000000 61",
			[](FArchive& Ar) { FName Value(TEXT("Old")); Ar << Value; return Value.IsNone(); }},
		{"seek past the end", "2A000000",
			[](FArchive& Ar) { Ar.Seek(5); return Ar.Tell() == 0; }},
	};
	for (const FCase& Case : Cases)
	{
		// Created anew for each row, so the warning counted below belongs to this row and not to
		// an earlier one.
		FScopedLogCapture Capture;
		TArray<uint8> Bytes = FromHex(Case.Hex);
		FMemoryReader Reader(Bytes);

		// This call does the reading, so it has to come before the error and log checks.
		EXPECT_TRUE(Case.ReadIsEmpty(Reader)) << Case.Name;
		EXPECT_TRUE(Reader.IsError()) << Case.Name;
		EXPECT_GE(Capture.Count(ELogVerbosity::Warning), 1) << Case.Name;

		// Once failed, the reader hands out zeros and stays put, even where good bytes remain.
		const int64 Position = Reader.Tell();
		// Starts at 99 so that a read which leaves the value untouched is told apart from one that
		// writes zero.
		int32 After = 99;
		Reader << After;
		EXPECT_EQ(After, 0) << Case.Name;
		EXPECT_EQ(Reader.Tell(), Position) << Case.Name;
		EXPECT_TRUE(Reader.IsError()) << Case.Name;
	}
}

TEST(Archive, TruncatedOrCorruptedStreamsNeverOverrun)
{
	const TArray<uint8> Good = Save(MakeAllKinds());
	const ELogVerbosity::Type OldVerbosity = UE_GET_LOG_VERBOSITY(LogSerialization);
	// The loops below cause a failed read for each cut and possibly more for altered bytes, and
	// failures log warnings. Raising the threshold to Error keeps them out of the output; the old
	// level is put back at the end.
	UE_SET_LOG_VERBOSITY(LogSerialization, Error);

	// Every cut of a valid stream is too short for the whole record.
	for (int32 Length = 0; Length < Good.Num(); ++Length)
	{
		// The view covers the first Length bytes without copying them, so Good has to outlive the
		// reader. Length stops one short of the full size, where loading would succeed.
		FMemoryReaderView Reader(TArrayView<const uint8>(Good.GetData(), Length));
		FAllKinds Loaded;
		Reader << Loaded;
		EXPECT_TRUE(Reader.IsError()) << "cut at " << Length;
	}

	// Corrupted bytes may or may not be noticed, but never read outside the buffer (ASan build).
	const uint8 Corruptions[] = {0x00, 0x80, 0xFF};
	for (int32 Index = 0; Index < Good.Num(); ++Index)
	{
		for (const uint8 Corruption : Corruptions)
		{
			// A fresh copy each time, so exactly one position is altered per read.
			TArray<uint8> Bytes = Good;
			Bytes[Index] = Corruption;
			FMemoryReader Reader(Bytes);
			FAllKinds Loaded;
			Reader << Loaded;
			// IsError is not checked here, because a changed byte inside a plain number, such as
			// Int32, still gives a valid stream with another value. The position must stay within
			// the buffer either way.
			EXPECT_LE(Reader.Tell(), Bytes.Num());
		}
	}
	LogSerialization.SetVerbosity(OldVerbosity);
}
