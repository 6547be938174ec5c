/*
 * Checks colours in their byte and floating-point forms: conversion between sRGB and linear light,
 * rounding, memory layout, hex and text parsing, HSV and blending. Expected values are mostly
 * exact for bytes and within a small tolerance for floats.
 */
#include "Containers/UnrealString.h"
#include "Math/Color.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

TEST(ColorTest, SRGBRoundTripIsExactForEveryByte)
{
	for (int32 Value = 0; Value < 256; ++Value)
	{
		// Gives the channels different values, so a swapped pair shows up: 10 makes (10, 245, 5,
		// 10).
		const FColor Original(uint8(Value), uint8(255 - Value), uint8(Value / 2), uint8(Value));
		const FLinearColor Linear(Original);
		EXPECT_EQ(Linear.ToFColor(true), Original) << Value;
		EXPECT_EQ(FLinearColor::FromSRGBColor(Original).ToFColorSRGB(), Original) << Value;
		EXPECT_EQ(Original.ReinterpretAsLinear().ToFColor(false), Original) << Value;
	}
	// Mid grey in sRGB is about a fifth of the light.
	EXPECT_NEAR(FLinearColor(FColor(128, 128, 128)).R, 0.2158605f, 1e-6f);
	// Very dark values lie on the straight part of the sRGB curve, a plain division by 12.92
	// instead of a power.
	EXPECT_NEAR(FLinearColor(FColor(10, 0, 0)).R, 10.0f / 255.0f / 12.92f, 1e-7f);
	EXPECT_EQ(FLinearColor(FColor::White), FLinearColor::White);
	EXPECT_NEAR(FLinearColor::FromPow22Color(FColor(128, 0, 0)).R, 0.2195197f, 1e-6f);
}

TEST(ColorTest, QuantisationRoundsAndClamps)
{
	// Rounds to nearest after clamping to 0..1: 0.5 * 255 = 127.5 becomes 128, and 0.25 * 255 =
	// 63.75 becomes 64.
	EXPECT_EQ(FLinearColor(0.5f, -1.0f, 2.0f, 0.25f).ToFColor(false), FColor(128, 0, 255, 64));
	EXPECT_EQ(FLinearColor(0.2158605f, 0.0f, 1.0f).ToFColor(true), FColor(128, 0, 255));
	// Alpha is clamped too: it defaults to 1 and comes out as 0.25.
	EXPECT_EQ(FLinearColor(0.5f, 0.5f, 0.5f).GetClamped(0.0f, 0.25f), FLinearColor(0.25f, 0.25f, 0.25f, 0.25f));
}

TEST(ColorTest, FColorLayoutAndHex)
{
	EXPECT_EQ(offsetof(FColor, B), 0u);
	EXPECT_EQ(offsetof(FColor, A), 3u);
	const FColor Color(0x11, 0x22, 0x33, 0x44);
	// The packed integer has alpha in its top byte, while the hex text puts alpha last, so the
	// same colour reads 44112233 here and 11223344 there.
	EXPECT_EQ(Color.DWColor(), 0x44112233u);
	EXPECT_EQ(FColor(0x44112233u), Color);
	EXPECT_STREQ(*Color.ToHex(), "11223344");

	struct FHexCase
	{
		const TCHAR* Text;
		FColor Expected;
	};
	// Three digits are doubled, so 8 becomes 0x88 = 136, and a missing alpha means 255. Bad digits
	// or a wrong length give all zeros, alpha included.
	const FHexCase Cases[] = {
		{TEXT("#FF8000"), FColor(255, 128, 0, 255)},
		{TEXT("F80"), FColor(255, 136, 0, 255)},
		{TEXT("11223344"), Color},
		{TEXT("#ff8000"), FColor(255, 128, 0, 255)},
		{TEXT("GG0000"), FColor(0, 0, 0, 0)},
		{TEXT("12345"), FColor(0, 0, 0, 0)},
		{TEXT(""), FColor(0, 0, 0, 0)},
	};
	for (const FHexCase& Case : Cases)
	{
		EXPECT_EQ(FColor::FromHex(FString(Case.Text)), Case.Expected) << Case.Text;
	}

	FColor Sum(200, 10, 0, 255);
	// Each channel stops at 255 instead of wrapping: 200 + 100 would otherwise leave 44.
	Sum += FColor(100, 10, 5, 1);
	EXPECT_EQ(Sum, FColor(255, 20, 5, 255));
}

TEST(ColorTest, HSVConversions)
{
	const FLinearColor Rgb(0.2f, 0.6f, 0.4f, 0.5f);
	const FLinearColor Hsv = Rgb.LinearRGBToHSV();
	// The largest channel is green at 0.6 and the spread is 0.4, so hue is 60 * (2 + (0.4 - 0.2) /
	// 0.4) = 150 and saturation 0.4 / 0.6.
	EXPECT_NEAR(Hsv.R, 150.0f, 1e-4f);
	EXPECT_NEAR(Hsv.G, 2.0f / 3.0f, 1e-6f);
	EXPECT_NEAR(Hsv.B, 0.6f, 1e-6f);
	EXPECT_EQ(Hsv.A, 0.5f);
	EXPECT_TRUE(Hsv.HSVToLinearRGB().Equals(Rgb, 1e-5f));
	// A negative hue wraps around the circle: -120 is 240, which is blue.
	EXPECT_TRUE(FLinearColor(-120.0f, 1.0f, 1.0f).HSVToLinearRGB().Equals(FLinearColor::Blue));
	EXPECT_TRUE(FLinearColor::MakeFromHSV8(0, 255, 255).Equals(FLinearColor::Red));
	// The byte hue spans the full circle over 255 steps: 85 * 360 / 255 = 120, green.
	EXPECT_TRUE(FLinearColor::MakeFromHSV8(85, 255, 255).Equals(FLinearColor::Green, 1e-5f));
	EXPECT_TRUE(FLinearColor::Gray.LinearRGBToHSV().Equals(FLinearColor(0.0f, 0.0f, 0.5f)));
}

TEST(ColorTest, BlendingAndText)
{
	EXPECT_TRUE(FMath::Lerp(FLinearColor::Black, FLinearColor::White, 0.25f).Equals(FLinearColor(0.25f, 0.25f, 0.25f, 1.0f)));
	const FLinearColor Grey = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f).Desaturate(1.0f);
	EXPECT_NEAR(Grey.R, 0.3f, 1e-6f);
	EXPECT_NEAR(Grey.G, 0.3f, 1e-6f);
	EXPECT_NEAR(FLinearColor(0.5f, 0.5f, 0.5f).GetLuminance(), 0.5f, 1e-6f);

	FLinearColor Current = FLinearColor::Black;
	for (int32 Frame = 0; Frame < 400; ++Frame)
	{
		Current = FMath::CInterpTo(Current, FLinearColor::Red, 1.0f / 30.0f, 5.0f);
	}
	// Compared exactly, so the interpolation has to land on its target and not just come close.
	EXPECT_EQ(Current, FLinearColor::Red);

	EXPECT_STREQ(*FLinearColor(1.0f, 0.5f, 0.25f).ToString(), "(R=1.000000,G=0.500000,B=0.250000,A=1.000000)");
	FLinearColor Parsed;
	EXPECT_TRUE(Parsed.InitFromString(FString(TEXT("(R=0.1,G=0.2,B=0.3)"))));
	EXPECT_TRUE(Parsed.Equals(FLinearColor(0.1f, 0.2f, 0.3f, 1.0f)));
	// Blue is required while alpha may be missing. A failed parse leaves the earlier value in
	// place.
	EXPECT_FALSE(Parsed.InitFromString(FString(TEXT("(R=0.9,G=0.9)"))));
	EXPECT_TRUE(Parsed.Equals(FLinearColor(0.1f, 0.2f, 0.3f, 1.0f)));

	EXPECT_STREQ(*FColor(1, 2, 3, 4).ToString(), "(R=1,G=2,B=3,A=4)");
	FColor ParsedColor(9, 9, 9, 9);
	EXPECT_TRUE(ParsedColor.InitFromString(FString(TEXT("(R=10,G=20,B=30)"))));
	EXPECT_EQ(ParsedColor, FColor(10, 20, 30, 255));
	// 300 does not fit a byte, so the parse fails instead of clamping or wrapping, and the colour
	// keeps its old value.
	EXPECT_FALSE(ParsedColor.InitFromString(FString(TEXT("(R=300,G=20,B=30)"))));
	EXPECT_EQ(ParsedColor, FColor(10, 20, 30, 255));
}
