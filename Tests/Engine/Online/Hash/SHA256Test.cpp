/*
 * Checks the SHA-256 helpers against fixed digests, comparing one-shot hashing of text and of raw
 * bytes with an incremental hash fed in two pieces. A digest is compared as lower-case hex, so a
 * wrong byte shows up in the failure text. The last test pins down which bytes a text contributes
 * to the hash.
 */
#include "Hash/SHA256.h"

#include <gtest/gtest.h>

#include <string>

TEST(SHA256, NistSampleMessages)
{
	struct FSample
	{
		std::string Message;
		const char* Digest;
	};
	const FSample Samples[] = {
		{ "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
		{ "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
		{ "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
			"248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1" },
		{ "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
			"cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1" },
		{ std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0" },
	};
	for (const FSample& Sample : Samples)
	{
		SCOPED_TRACE(Sample.Message.substr(0, 16));
		const FString Text(Sample.Message);
		EXPECT_STREQ(*FSHA256::HashStringToHex(Text), Sample.Digest);
		EXPECT_STREQ(*FSHA256::HashBytesToHex(reinterpret_cast<const uint8*>(Sample.Message.data()), Sample.Message.size()), Sample.Digest);
		EXPECT_EQ(FSHA256::HashString(Text).Num(), FSHA256::DigestSize);
	}
}

TEST(SHA256, PiecewiseUpdatesMatchOneShot)
{
	const std::string Message = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
	// The message has 56 bytes, so Split runs 0, 7, ... 56; the first and last rounds pass an
	// empty piece to one of the two Update overloads.
	for (SIZE_T Split = 0; Split <= Message.size(); Split += 7)
	{
		SCOPED_TRACE(Split);
		FSHA256 Hash;
		Hash.Update(reinterpret_cast<const uint8*>(Message.data()), Split);
		Hash.Update(FString(Message.substr(Split)));
		EXPECT_STREQ(*FSHA256::DigestToHex(Hash.Final()), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
		// Finished: no second digest and no more input.
		EXPECT_EQ(Hash.Final().Num(), 0);
	}
}

TEST(SHA256, TextIsHashedAsUtf8)
{
	// "é" is the two bytes C3 A9.
	const uint8 Bytes[] = { 0xC3, 0xA9 };
	EXPECT_STREQ(*FSHA256::HashStringToHex(FString(TEXT("\xC3\xA9"))), *FSHA256::HashBytesToHex(Bytes, sizeof(Bytes)));
}
