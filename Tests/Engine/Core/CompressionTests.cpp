// FCompression's zlib streams: what goes in comes out, and a damaged or cut stream is refused.

#include <gtest/gtest.h>

#include "Misc/Compression.h"

#include <algorithm>
#include <random>

namespace CompressionTestsPrivate
{
TArray<uint8> SeededBytes(int32 Count, uint32 Seed, int32 Alphabet)
{
	std::mt19937 Random(Seed);
	std::uniform_int_distribution<int32> Pick(0, Alphabet - 1);
	TArray<uint8> Bytes;
	Bytes.SetNumUninitialized(Count);
	for (uint8& Byte : Bytes)
	{
		Byte = uint8(Pick(Random));
	}
	return Bytes;
}

TArray<uint8> Compress(const TArray<uint8>& Data)
{
	TArray<uint8> Stream;
	EXPECT_TRUE(FCompression::CompressMemory(Stream, Data.GetData(), Data.Num()));
	return Stream;
}
}

using namespace CompressionTestsPrivate;

// Empty, tiny, compressible and incompressible data; a stream never exceeds the stated bound.
TEST(Compression, RoundTripsWithinTheBound)
{
	const TArray<uint8> Cases[] = {
		{},
		{42},
		SeededBytes(200000, 7, 4),
		SeededBytes(70000, 11, 256),
	};
	for (const TArray<uint8>& Data : Cases)
	{
		SCOPED_TRACE(Data.Num());
		const TArray<uint8> Stream = Compress(Data);
		ASSERT_GE(Stream.Num(), 6);
		EXPECT_EQ(Stream[0], 0x78);
		EXPECT_LE(Stream.Num(), FCompression::CompressMemoryBound(Data.Num()));
		TArray<uint8> Out;
		bool bComplete = false;
		ASSERT_TRUE(FCompression::UncompressMemory(Out, Data.Num(), Stream.GetData(), Stream.Num(), &bComplete));
		EXPECT_TRUE(bComplete);
		EXPECT_EQ(Out, Data);
	}
}

// A stream cut anywhere, or with a byte changed, is refused with nothing produced.
TEST(Compression, DamagedStreamIsRefused)
{
	const TArray<uint8> Data = SeededBytes(5000, 3, 16);
	const TArray<uint8> Stream = Compress(Data);
	for (const int32 Kept : {0, 1, 2, Stream.Num() / 2, Stream.Num() - 1})
	{
		SCOPED_TRACE(Kept);
		TArray<uint8> Out = {9, 9};
		EXPECT_FALSE(FCompression::UncompressMemory(Out, Data.Num(), Stream.GetData(), Kept));
		EXPECT_TRUE(Out.IsEmpty());
	}
	for (const int32 Flipped : {0, Stream.Num() / 2, Stream.Num() - 1})
	{
		SCOPED_TRACE(Flipped);
		TArray<uint8> Damaged = Stream;
		Damaged[Flipped] ^= 0x5A;
		TArray<uint8> Out;
		EXPECT_FALSE(FCompression::UncompressMemory(Out, Data.Num(), Damaged.GetData(), Damaged.Num()));
	}
}

// A limit above the data gives the produced bytes, complete; a limit below cuts them and says so.
TEST(Compression, LimitOtherThanTheDataLength)
{
	const TArray<uint8> Data = SeededBytes(3000, 5, 8);
	const TArray<uint8> Stream = Compress(Data);

	TArray<uint8> Out;
	bool bComplete = false;
	ASSERT_TRUE(FCompression::UncompressMemory(Out, Data.Num() + 1000, Stream.GetData(), Stream.Num(), &bComplete));
	EXPECT_TRUE(bComplete);
	EXPECT_EQ(Out, Data);

	ASSERT_TRUE(FCompression::UncompressMemory(Out, 100, Stream.GetData(), Stream.Num(), &bComplete));
	EXPECT_FALSE(bComplete);
	ASSERT_EQ(Out.Num(), 100);
	EXPECT_TRUE(std::equal(Out.begin(), Out.end(), Data.begin()));
}
