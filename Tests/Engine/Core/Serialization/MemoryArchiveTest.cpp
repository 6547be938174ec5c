/*
 * Checks that the memory archives move values to and from byte arrays through the same <<
 * operator, whichever the direction. Writers change an array the caller owns, FBufferArchive is
 * itself the array, and readers walk bytes made earlier or listed by hand. The expected arrays fix
 * a low-byte-first layout. A reader that refuses a seek or read sets its error flag and keeps its
 * position, and a refused read zeroes its target.
 */
#include "CoreMinimal.h"
#include "Serialization/BufferArchive.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"

#include <gtest/gtest.h>

TEST(MemoryArchive, WriterOverwritesOrAppends)
{
	TArray<uint8> Bytes{1, 2, 3, 4};
	{
		FMemoryWriter Writer(Bytes);
		EXPECT_TRUE(Writer.IsSaving());
		EXPECT_FALSE(Writer.IsLoading());
		uint8 Value = 9;
		// Without the append flag writing starts at offset 0 and does not truncate, so only the 1
		// is replaced.
		Writer << Value;
	}
	EXPECT_EQ(Bytes, (TArray<uint8>{9, 2, 3, 4}));

	// The last argument selects appending: the position starts at 4, and 0x0605 lands as 5, then
	// 6.
	FMemoryWriter Appender(Bytes, true, true);
	EXPECT_TRUE(Appender.IsPersistent());
	EXPECT_EQ(Appender.Tell(), 4);
	uint16 Value = 0x0605;
	Appender << Value;
	EXPECT_EQ(Bytes, (TArray<uint8>{9, 2, 3, 4, 5, 6}));
}

TEST(MemoryArchive, WriterSeekPastEndLeavesZeros)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	// Moving past the end is no error; after the write, offsets 0 to 2 hold zeros.
	Writer.Seek(3);
	uint8 Value = 7;
	Writer << Value;
	EXPECT_EQ(Bytes, (TArray<uint8>{0, 0, 0, 7}));

	Writer.Seek(-1);
	EXPECT_TRUE(Writer.IsError());
}

TEST(MemoryArchive, BufferArchiveIsItsOwnBytes)
{
	FBufferArchive Buffer;
	int32 Number = 42;
	FString Text(TEXT("hi"));
	Buffer << Number << Text;
	// Four bytes for the number, four for the string's length, three for "hi" with its terminator.
	EXPECT_EQ(Buffer.Num(), 4 + 4 + 3);
	EXPECT_EQ(Buffer.TotalSize(), Buffer.Num());

	FMemoryReader Reader(Buffer);
	int32 LoadedNumber = 0;
	FString LoadedText;
	Reader << LoadedNumber << LoadedText;
	EXPECT_EQ(LoadedNumber, 42);
	EXPECT_STREQ(*LoadedText, TEXT("hi"));
	EXPECT_TRUE(Reader.AtEnd());
}

TEST(MemoryArchive, ReaderSeeksWithinItsBytes)
{
	TArray<uint8> Bytes{1, 0, 0, 0, 2, 0, 0, 0};
	FMemoryReader Reader(Bytes);
	EXPECT_TRUE(Reader.IsLoading());
	Reader.Seek(4);
	int32 Value = 0;
	Reader << Value;
	EXPECT_EQ(Value, 2);
	EXPECT_TRUE(Reader.AtEnd());

	Reader.Seek(0);
	Reader << Value;
	EXPECT_EQ(Value, 1);

	// Only 8 bytes exist, so the position stays at 4, where the last read ended.
	Reader.Seek(9);
	EXPECT_TRUE(Reader.IsError());
	EXPECT_EQ(Reader.Tell(), 4);
}

TEST(MemoryArchive, ReaderViewStaysInsideItsSlice)
{
	const TArray<uint8> Bytes{0xAA, 3, 0, 0, 0, 0xBB};
	// The slice is 3, 0, 0, 0; reading further must not return the neighbouring 0xBB.
	FMemoryReaderView Reader(TArrayView<const uint8>(Bytes.GetData() + 1, 4));
	int32 Value = 0;
	Reader << Value;
	EXPECT_EQ(Value, 3);
	EXPECT_FALSE(Reader.IsError());

	uint8 Past = 1;
	Reader << Past;
	EXPECT_EQ(Past, 0);
	EXPECT_TRUE(Reader.IsError());
}

// Small values move inline while the writer sits at the array's end; seeks and the reader's
// bounds behave as they do for every other write.
TEST(MemoryArchive, SmallValuesFollowSeeksAndBounds)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	for (uint32 Index = 0; Index < 300; ++Index)
	{
		Writer << Index;
		ASSERT_EQ(Writer.Tell(), int64(Index + 1) * 4);
	}
	// Offset 4 is the second value; replacing it must keep the length at 300 * 4 = 1200.
	Writer.Seek(4);
	uint32 Replaced = 0xDEADBEEF;
	Writer << Replaced;
	EXPECT_EQ(Writer.Tell(), 8);
	EXPECT_EQ(Bytes.Num(), 1200);
	Writer.Seek(Bytes.Num());
	uint8 Tail = 0x5A;
	Writer << Tail;
	ASSERT_EQ(Bytes.Num(), 1201);
	EXPECT_EQ(Bytes.Last(), 0x5A);

	// The caller may fill the array after making the reader; the reader sees what is there at its first read.
	TArray<uint8> Later;
	FMemoryReader Reader(Later);
	Later = Bytes;
	uint32 Value = 0;
	Reader << Value;
	EXPECT_EQ(Value, 0u);
	Reader << Value;
	EXPECT_EQ(Value, 0xDEADBEEF);
	Reader.Seek(1196);
	Reader << Value;
	EXPECT_EQ(Value, 299u);
	EXPECT_FALSE(Reader.IsError());
	// One byte is left at 1200, so a two-byte read fails whole instead of taking half.
	uint16 Past = 1;
	Reader << Past;
	EXPECT_EQ(Past, 0);
	EXPECT_TRUE(Reader.IsError());
	EXPECT_EQ(Reader.Tell(), 1200);
}
