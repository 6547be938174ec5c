// URL and form encodings against the examples of the standards they follow.

#include "GenericPlatform/GenericPlatformHttp.h"

#include <gtest/gtest.h>

namespace
{
struct FEncodingCase
{
	const char* Text;
	const char* UrlEncoded;
	const char* FormEncoded;
};

// The two encodings differ in three characters: a space becomes %20 or +, ~ is kept only in the
// URL form, and * only in the form encoding.
const FEncodingCase EncodingCases[] = {
	{"", "", ""},
	{"AZaz09-._~", "AZaz09-._~", "AZaz09-._%7E"},
	{"Hello World!", "Hello%20World%21", "Hello+World%21"},
	{"a+b=c&d", "a%2Bb%3Dc%26d", "a%2Bb%3Dc%26d"},
	{":/?#[]@", "%3A%2F%3F%23%5B%5D%40", "%3A%2F%3F%23%5B%5D%40"},
	{"!$'()*,;", "%21%24%27%28%29%2A%2C%3B", "%21%24%27%28%29*%2C%3B"},
	{"100%", "100%25", "100%25"},
	{"player@example.com", "player%40example.com", "player%40example.com"},
	// Characters outside ASCII go byte by byte of their UTF-8 form.
	{"\xC3\xBC", "%C3%BC", "%C3%BC"},
	{"\xE2\x82\xAC 5", "%E2%82%AC%205", "%E2%82%AC+5"},
	{"\xF0\x9F\x98\x80", "%F0%9F%98%80", "%F0%9F%98%80"},
	{"line\r\nbreak\t", "line%0D%0Abreak%09", "line%0D%0Abreak%09"},
};
}

TEST(GenericPlatformHttp, EncodesKeepingOnlyTheUnreservedCharacters)
{
	for (const FEncodingCase& Case : EncodingCases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_STREQ(*FGenericPlatformHttp::UrlEncode(Case.Text), Case.UrlEncoded);
		EXPECT_STREQ(*FGenericPlatformHttp::FormUrlEncode(Case.Text), Case.FormEncoded);
		// Only the URL form is decoded back, because UrlDecode leaves + alone and would not
		// restore a form-encoded space.
		EXPECT_STREQ(*FGenericPlatformHttp::UrlDecode(Case.UrlEncoded), Case.Text);
	}
}

// An escape counts only with two hex digits after the percent sign. In "%%41" the first percent
// has none and stays, then %41 becomes A, giving "%A".
TEST(GenericPlatformHttp, DecodesEitherCaseAndLeavesBrokenEscapes)
{
	const struct
	{
		const char* Encoded;
		const char* Decoded;
	} Cases[] = {
		{"%c3%bc%C3%BC", "\xC3\xBC\xC3\xBC"},
		{"a+b", "a+b"},
		{"100%", "100%"},
		{"%4", "%4"},
		{"%zz%4g", "%zz%4g"},
		{"%%41", "%A"},
		{"%00x", std::string_view("\0x", 2).data()},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Encoded);
		const FString Decoded = FGenericPlatformHttp::UrlDecode(Case.Encoded);
		// The decoded text starts with a zero byte, where a C string comparison would stop and
		// miss the x; the view compares both bytes.
		if (std::string_view(Case.Encoded) == "%00x")
		{
			EXPECT_EQ(Decoded.View(), std::string_view("\0x", 2));
		}
		else
		{
			EXPECT_STREQ(*Decoded, Case.Decoded);
		}
	}
}
