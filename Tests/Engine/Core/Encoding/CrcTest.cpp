#include "Misc/Crc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	struct FTextVector
	{
		const char* Text;
		uint32 Value;
	};
}

TEST(Crc, MemCrc32MatchesTheStandardCheckValues)
{
	const FTextVector Vectors[] = {
		{ "", 0u },
		{ "123456789", 0xCBF43926u },
		{ "a", 0xE8B7BE43u },
		{ "The quick brown fox jumps over the lazy dog", 0x414FA339u },
	};
	for (const FTextVector& Vector : Vectors)
	{
		SCOPED_TRACE(Vector.Text);
		EXPECT_EQ(FCrc::MemCrc32(Vector.Text, int32(std::strlen(Vector.Text))), Vector.Value);
	}
}

TEST(Crc, MemCrc32ChainsAcrossBlocks)
{
	const char* Text = "123456789";
	for (int32 Split = 0; Split <= 9; ++Split)
	{
		SCOPED_TRACE(Split);
		const uint32 First = FCrc::MemCrc32(Text, Split);
		EXPECT_EQ(FCrc::MemCrc32(Text + Split, 9 - Split, First), 0xCBF43926u);
	}
}

TEST(Crc, StrihashFoldsOnlyAsciiLettersOverUtf16Units)
{
	const FTextVector Vectors[] = {
		{ "", 0u },
		{ "abc", 0xC05C9C7Bu },
		{ "ABC", 0xC05C9C7Bu },
		{ "aBc", 0xC05C9C7Bu },
		// Letters outside a-z are not folded: both bytes of the unit go in as they are.
		{ "\xC3\xA4", 0xE63C9035u },              // U+00E4
		{ "\xC3\x84", 0x230D95FAu },              // U+00C4
		{ "Gr\xC3\xBC\xC3\x9F" "e", 0x054349E0u },
		// Beyond the basic plane a character is its two surrogate units.
		{ "\xF0\x9F\x98\x80", 0xD126802Au },      // U+1F600
	};
	for (const FTextVector& Vector : Vectors)
	{
		SCOPED_TRACE(Vector.Text);
		EXPECT_EQ(FCrc::Strihash_DEPRECATED(Vector.Text), Vector.Value);
		EXPECT_EQ(FCrc::Strihash_DEPRECATED(FString(Vector.Text)), Vector.Value);
	}
	EXPECT_EQ(FCrc::Strihash_DEPRECATED(static_cast<const TCHAR*>(nullptr)), 0u);
}

TEST(Crc, StrihashReproducesTheStoryScriptKeys)
{
	// Script texts as the story export stores them, with the keys the scripts are compiled under.
	const FTextVector Scripts[] = {
		{ "Skill.Deduction > 3", 0x7BF017A8u },
		{ "Skill.Armor >= 4", 0xA589753Du },
		{ "Skill.Armor>=4", 0xEB3ED7A4u },
		{ "DLC_L02.FanserviceQuiz != 2", 0xAED29F2Cu },
		{ "DLC_L02.FanserviceQuiz == 2", 0xD10B4B0Cu },
		{ "L20_OpenCity.CSIwitnessTalked == true", 0x73759C23u },
		{ "Approval.PublicTrust > Approval.UpholdLaw", 0x2A76E4A3u },
		{ "DLC_L08.PlanExplained", 0xA5DFE49Eu },
		{ "L17_Prison.MQEndofSectorA=false", 0x8D258DBCu },
	};
	for (const FTextVector& Script : Scripts)
	{
		SCOPED_TRACE(Script.Text);
		const FString Text(Script.Text);
		EXPECT_EQ(FCrc::Strihash_DEPRECATED(Text), Script.Value);
		// The case of ASCII letters does not matter; a space does.
		EXPECT_EQ(FCrc::Strihash_DEPRECATED(Text.ToLower()), Script.Value);
		EXPECT_EQ(FCrc::Strihash_DEPRECATED(Text.ToUpper()), Script.Value);
		EXPECT_NE(FCrc::Strihash_DEPRECATED(Text + TEXT(" ")), Script.Value);
	}
}
