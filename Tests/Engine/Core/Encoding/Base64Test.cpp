#include "Misc/Base64.h"

#include <gtest/gtest.h>

namespace
{
	struct FBase64Vector
	{
		const char* Plain;
		const char* Encoded;
	};

	// The published test vectors of the Base64 standard (RFC 4648, section 10).
	constexpr FBase64Vector StandardVectors[] = {
		{ "", "" },
		{ "f", "Zg==" },
		{ "fo", "Zm8=" },
		{ "foo", "Zm9v" },
		{ "foob", "Zm9vYg==" },
		{ "fooba", "Zm9vYmE=" },
		{ "foobar", "Zm9vYmFy" },
	};
}

TEST(Base64, StandardVectorsBothWays)
{
	for (const FBase64Vector& Vector : StandardVectors)
	{
		SCOPED_TRACE(Vector.Plain);
		EXPECT_STREQ(*FBase64::Encode(FString(Vector.Plain)), Vector.Encoded);
		FString Decoded(TEXT("untouched"));
		ASSERT_TRUE(FBase64::Decode(FString(Vector.Encoded), Decoded));
		EXPECT_STREQ(*Decoded, Vector.Plain);
	}
}

TEST(Base64, EveryByteValueRoundTrips)
{
	TArray<uint8> Bytes;
	for (int32 Value = 255; Value >= 0; --Value)
	{
		Bytes.Add(uint8(Value));
	}
	// Every tail length: a multiple of three, one left over, two left over.
	for (int32 Length : { 256, 255, 254 })
	{
		SCOPED_TRACE(Length);
		TArray<uint8> Source(Bytes.GetData(), Length);
		const FString Encoded = FBase64::Encode(Source);
		EXPECT_EQ(uint32(Encoded.Len()), FBase64::GetEncodedDataSize(uint32(Length)));
		TArray<uint8> Decoded;
		ASSERT_TRUE(FBase64::Decode(Encoded, Decoded));
		EXPECT_EQ(Decoded, Source);
	}
	// The two characters outside the letters and digits.
	EXPECT_STREQ(*FBase64::Encode(TArray<uint8>{ 0xFB, 0xFF }), "+/8=");
}

TEST(Base64, MalformedInputFailsAndLeavesOutputAlone)
{
	const char* const Malformed[] = {
		"Zg=",       // length not a multiple of four
		"Zm9",
		"Zm9v!A==",  // character outside the alphabet
		"Zm9v-_==",  // the URL-safe alphabet is another encoding
		"Zm 9",
		"Z===",      // more padding than a group allows
		"====",
		"Zg==Zm8=",  // padding before the end
		"Zm=v",
	};
	for (const char* Text : Malformed)
	{
		SCOPED_TRACE(Text);
		TArray<uint8> Bytes{ 1, 2, 3 };
		EXPECT_FALSE(FBase64::Decode(FString(Text), Bytes));
		EXPECT_EQ(Bytes, (TArray<uint8>{ 1, 2, 3 }));
		FString String(TEXT("kept"));
		EXPECT_FALSE(FBase64::Decode(FString(Text), String));
		EXPECT_STREQ(*String, "kept");
	}
}

TEST(Base64, TextIsEncodedAsItsUtf8Bytes)
{
	// "Grüße": the umlaut and the sharp s are two bytes each.
	const FString Text(TEXT("Gr\xC3\xBC\xC3\x9F" "e"));
	EXPECT_STREQ(*FBase64::Encode(Text), "R3LDvMOfZQ==");
	FString Decoded;
	ASSERT_TRUE(FBase64::Decode(FBase64::Encode(Text), Decoded));
	EXPECT_STREQ(*Decoded, *Text);
}
