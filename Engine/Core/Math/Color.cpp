/*
 * Converts colours between linear floats, 8-bit sRGB, HSV, hex and text. Bytes become linear
 * through lookup tables, and floats become bytes by clamping, optional sRGB encoding and rounding.
 * Alpha is never gamma-encoded in either direction. HSV travels in an FLinearColor, with hue in
 * degrees in R, saturation in G and value in B. The parsers check their whole input before they
 * produce a colour.
 */
#include "Math/Color.h"

#include "Containers/UnrealString.h"
#include "Math/MathParse.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"
#include "Templates/TypeHash.h"

#include <cmath>

namespace ColorPrivate
{
	// Byte -> linear tables, built once on first use.
	struct FDecodeTables
	{
		float SRGBToLinear[256];
		float Pow22ToLinear[256];

		FDecodeTables()
		{
			for (int32 Index = 0; Index < 256; ++Index)
			{
				const double C = Index / 255.0;
				// sRGB is linear near black and a power curve above it: byte 10 (0.0392) is
				// divided by 12.92, while byte 11 (0.0431) takes the power branch.
				SRGBToLinear[Index] = float(C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4));
				Pow22ToLinear[Index] = float(std::pow(C, 2.2));
			}
		}
	};

	const FDecodeTables& GetDecodeTables()
	{
		// A function-local static is built on the first call, and the language makes other threads
		// wait until it is ready.
		static const FDecodeTables Tables;
		return Tables;
	}

	// Linear [0, 1] to the sRGB-encoded [0, 1].
	float LinearToSRGB(float C)
	{
		// Inverse of the table's curve: linear 0.5 encodes to about 0.735, which quantizes to 188.
		return C <= 0.0031308f ? C * 12.92f : float(1.055 * std::pow(double(C), 1.0 / 2.4) - 0.055);
	}

	uint8 QuantizeUnit(float C)
	{
		// Clamping comes first so that out-of-range values do not wrap in the cast; 0.25 gives
		// 63.75 and rounds to 64.
		return uint8(FMath::RoundToInt(FMath::Clamp(C, 0.0f, 1.0f) * 255.0f));
	}

	// Returns 0 to 15, or -1 for a character that is no hex digit, which FromHex uses to reject
	// the string.
	int32 HexDigit(TCHAR Char)
	{
		if (Char >= '0' && Char <= '9')
		{
			return Char - '0';
		}
		if (Char >= 'a' && Char <= 'f')
		{
			return Char - 'a' + 10;
		}
		if (Char >= 'A' && Char <= 'F')
		{
			return Char - 'A' + 10;
		}
		return -1;
	}
}

// ---- FLinearColor ----

FLinearColor::FLinearColor(const FColor& Color)
{
	const ColorPrivate::FDecodeTables& Tables = ColorPrivate::GetDecodeTables();
	R = Tables.SRGBToLinear[Color.R];
	G = Tables.SRGBToLinear[Color.G];
	B = Tables.SRGBToLinear[Color.B];
	// Alpha is coverage rather than light, so it is scaled without the curve.
	A = float(Color.A) / 255.0f;
}

FLinearColor::FLinearColor(const FVector& Vector) : R(float(Vector.X)), G(float(Vector.Y)), B(float(Vector.Z)), A(1.0f)
{
}

FLinearColor::FLinearColor(const FVector4& Vector) : R(float(Vector.X)), G(float(Vector.Y)), B(float(Vector.Z)), A(float(Vector.W))
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FLinearColor FLinearColor::FromPow22Color(const FColor& Color)
{
	const ColorPrivate::FDecodeTables& Tables = ColorPrivate::GetDecodeTables();
	return FLinearColor(Tables.Pow22ToLinear[Color.R], Tables.Pow22ToLinear[Color.G], Tables.Pow22ToLinear[Color.B], float(Color.A) / 255.0f);
}

float& FLinearColor::Component(int32 Index)
{
	check(Index >= 0 && Index < 4);
	switch (Index)
	{
	case 0: return R;
	case 1: return G;
	case 2: return B;
	default: return A;
	}
}

float FLinearColor::Component(int32 Index) const
{
	check(Index >= 0 && Index < 4);
	switch (Index)
	{
	case 0: return R;
	case 1: return G;
	case 2: return B;
	default: return A;
	}
}

FLinearColor FLinearColor::GetClamped(float InMin, float InMax) const
{
	return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
}

FLinearColor FLinearColor::Desaturate(float Desaturation) const
{
	const float Lum = ComputeLuminance();
	return FMath::Lerp(*this, FLinearColor(Lum, Lum, Lum, 0.0f), Desaturation);
}

float FLinearColor::Dist(const FLinearColor& V1, const FLinearColor& V2)
{
	return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) + FMath::Square(V2.A - V1.A));
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;

	// Grey has no hue and is caught first, which also avoids dividing by a zero range. Each branch
	// then offsets from the strongest channel: red 0, green 120, blue 240. Red adds 360 before the
	// modulo because G - B can be negative: (1,0,0.5) gives -30, stored as 330.
	const float Hue = (RGBMax == RGBMin ? 0.0f
		: RGBMax == R ? FMath::Fmod((((G - B) / RGBRange) * 60.0f) + 360.0f, 360.0f)
		: RGBMax == G ? (((B - R) / RGBRange) * 60.0f) + 120.0f
		: (((R - G) / RGBRange) * 60.0f) + 240.0f);
	// Black would divide by zero, so its saturation is set to 0.
	const float Saturation = (RGBMax == 0.0f ? 0.0f : RGBRange / RGBMax);
	const float Value = RGBMax;

	return FLinearColor(Hue, Saturation, Value, A);
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	// Hue wraps; a negative or over-360 hue picks the matching sector.
	float Hue = FMath::Fmod(R, 360.0f);
	// Fmod keeps the sign of its input, so -30 stays -30 until 360 is added.
	if (Hue < 0.0f)
	{
		Hue += 360.0f;
	}
	const float Saturation = G;
	const float Value = B;

	// The whole part selects one of six 60-degree sectors and the fraction is the position within
	// it.
	const float HDiv60 = Hue / 60.0f;
	const float HDiv60Floor = std::floor(HDiv60);
	const float HDiv60Fraction = HDiv60 - HDiv60Floor;

	const float RGBValues[4] = {
		Value,
		Value * (1.0f - Saturation),
		Value * (1.0f - (HDiv60Fraction * Saturation)),
		Value * (1.0f - ((1.0f - HDiv60Fraction) * Saturation)),
	};
	// Rows are hue sectors, columns are R, G and B, and entries index RGBValues. Hue 90 at full
	// saturation and value is sector 1 with fraction 0.5; row {2, 0, 1} gives (0.5, 1, 0).
	static constexpr uint32 RGBSwizzle[6][3] = {
		{0, 3, 1},
		{2, 0, 1},
		{1, 0, 3},
		{1, 2, 0},
		{3, 1, 0},
		{0, 1, 2},
	};
	// A tiny negative hue can round to exactly 360 after the wrap, giving sector 6; the modulo
	// brings it back to 0.
	const uint32 SwizzleIndex = uint32(HDiv60Floor) % 6;

	return FLinearColor(RGBValues[RGBSwizzle[SwizzleIndex][0]], RGBValues[RGBSwizzle[SwizzleIndex][1]], RGBValues[RGBSwizzle[SwizzleIndex][2]], A);
}

FLinearColor FLinearColor::MakeFromHSV8(uint8 H, uint8 S, uint8 V)
{
	// The hue byte spans the full circle: 85 is 120 degrees, green, and 255 is 360, the same red
	// as 0.
	return FLinearColor(float(H) * 360.0f / 255.0f, float(S) / 255.0f, float(V) / 255.0f).HSVToLinearRGB();
}

FLinearColor FLinearColor::MakeRandomColor()
{
	const uint8 Hue = uint8(FMath::FRand() * 255.0f);
	return MakeFromHSV8(Hue, 255, 255);
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	// Clamped before encoding, so the sRGB curve only sees values from 0 to 1.
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);

	if (bSRGB)
	{
		FloatR = ColorPrivate::LinearToSRGB(FloatR);
		FloatG = ColorPrivate::LinearToSRGB(FloatG);
		FloatB = ColorPrivate::LinearToSRGB(FloatB);
	}

	return FColor(ColorPrivate::QuantizeUnit(FloatR), ColorPrivate::QuantizeUnit(FloatG), ColorPrivate::QuantizeUnit(FloatB),
		ColorPrivate::QuantizeUnit(FloatA));
}

FColor FLinearColor::ToFColorSRGB() const
{
	return ToFColor(true);
}

FColor FLinearColor::QuantizeRound() const
{
	return ToFColor(false);
}

FString FLinearColor::ToString() const
{
	return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), double(R), double(G), double(B), double(A));
}

bool FLinearColor::InitFromString(const FString& InSourceString)
{
	// Parsing into a local leaves this colour untouched when a required channel is missing.
	FLinearColor Parsed(0.0f, 0.0f, 0.0f, 1.0f);
	const TCHAR* Text = *InSourceString;
	if (!MathParse::ReadNumber(Text, TEXT("R="), Parsed.R) || !MathParse::ReadNumber(Text, TEXT("G="), Parsed.G) ||
		!MathParse::ReadNumber(Text, TEXT("B="), Parsed.B))
	{
		return false;
	}
	// Alpha is optional; without it the colour is opaque.
	MathParse::ReadNumber(Text, TEXT("A="), Parsed.A);
	*this = Parsed;
	return true;
}

uint32 GetTypeHash(const FLinearColor& LinearColor)
{
	return HashCombine(HashCombine(GetTypeHash(LinearColor.R), GetTypeHash(LinearColor.G)),
		HashCombine(GetTypeHash(LinearColor.B), GetTypeHash(LinearColor.A)));
}

// ---- FColor ----

FColor& FColor::operator+=(const FColor& C)
{
	// Summed as int32 and capped, so 200 + 100 gives 255 instead of wrapping to 44.
	R = uint8(FMath::Min(int32(R) + int32(C.R), 255));
	G = uint8(FMath::Min(int32(G) + int32(C.G), 255));
	B = uint8(FMath::Min(int32(B) + int32(C.B), 255));
	A = uint8(FMath::Min(int32(A) + int32(C.A), 255));
	return *this;
}

FLinearColor FColor::ReinterpretAsLinear() const
{
	// Only rescales the bytes, with no sRGB decoding: 128 becomes about 0.502, where the
	// FLinearColor constructor gives about 0.216.
	return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
}

FColor FColor::FromHex(const FString& HexString)
{
	const int32 StartIndex = (!HexString.IsEmpty() && HexString[0] == TCHAR('#')) ? 1 : 0;
	const int32 DigitCount = HexString.Len() - StartIndex;
	// Bad lengths and bad digits both return transparent black, the same result as the valid text
	// "00000000".
	if (DigitCount != 3 && DigitCount != 6 && DigitCount != 8)
	{
		return FColor(0, 0, 0, 0);
	}

	int32 Digits[8] = {};
	for (int32 Index = 0; Index < DigitCount; ++Index)
	{
		Digits[Index] = ColorPrivate::HexDigit(HexString[StartIndex + Index]);
		if (Digits[Index] < 0)
		{
			return FColor(0, 0, 0, 0);
		}
	}

	if (DigitCount == 3)
	{
		// "RGB" doubles each digit: "F80" is FF8800.
		return FColor(uint8(Digits[0] * 17), uint8(Digits[1] * 17), uint8(Digits[2] * 17), 255);
	}
	// Each digit pair is high nibble first, so "8F" is 8 * 16 + 15 = 143. Six digits carry no
	// alpha and give an opaque colour.
	const uint8 Alpha = DigitCount == 8 ? uint8((Digits[6] << 4) + Digits[7]) : uint8(255);
	return FColor(uint8((Digits[0] << 4) + Digits[1]), uint8((Digits[2] << 4) + Digits[3]), uint8((Digits[4] << 4) + Digits[5]), Alpha);
}

FString FColor::ToHex() const
{
	// Writes alpha last, the order in which FromHex reads eight digits.
	return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}

FColor FColor::MakeRandomColor()
{
	return FLinearColor::MakeRandomColor().ToFColor(true);
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}

bool FColor::InitFromString(const FString& InSourceString)
{
	// Read as int32 so that a value such as 300 can be seen and refused rather than wrapped into a
	// byte.
	int32 NewR = 0;
	int32 NewG = 0;
	int32 NewB = 0;
	int32 NewA = 255;
	const TCHAR* Text = *InSourceString;
	if (!MathParse::ReadNumber(Text, TEXT("R="), NewR) || !MathParse::ReadNumber(Text, TEXT("G="), NewG) ||
		!MathParse::ReadNumber(Text, TEXT("B="), NewB))
	{
		return false;
	}
	MathParse::ReadNumber(Text, TEXT("A="), NewA);
	auto InByteRange = [](int32 Value) { return Value >= 0 && Value <= 255; };
	// All four channels are checked before the first is assigned, so a failure never leaves a
	// half-changed colour.
	if (!InByteRange(NewR) || !InByteRange(NewG) || !InByteRange(NewB) || !InByteRange(NewA))
	{
		return false;
	}
	R = uint8(NewR);
	G = uint8(NewG);
	B = uint8(NewB);
	A = uint8(NewA);
	return true;
}

uint32 GetTypeHash(const FColor& Color)
{
	return Color.DWColor();
}
