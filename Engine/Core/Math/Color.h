#pragma once

// FLinearColor: linear-space colour of floats; FColor: 8-bit sRGB-encoded colour stored B, G, R, A
// in memory (so DWColor() reads as 0xAARRGGBB).

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

#include <type_traits>

class FString;

struct CORE_API FLinearColor
{
	float R;
	float G;
	float B;
	float A;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() : R(0.f), G(0.f), B(0.f), A(0.f) {}
	constexpr explicit FLinearColor(EForceInit) : R(0.f), G(0.f), B(0.f), A(0.f) {}
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// Decodes sRGB (the exact curve) to linear; alpha is linear already.
	FLinearColor(const FColor& Color);
	explicit FLinearColor(const FVector& Vector);
	explicit FLinearColor(const FVector4& Vector);

	static FLinearColor FromSRGBColor(const FColor& Color);
	// Decodes with a plain 2.2 gamma instead of the sRGB curve.
	static FLinearColor FromPow22Color(const FColor& Color);

	float& Component(int32 Index);
	float Component(int32 Index) const;

	constexpr FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	constexpr FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	constexpr FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	constexpr FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	constexpr FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	constexpr FLinearColor operator/(float Scalar) const { return FLinearColor(R / Scalar, G / Scalar, B / Scalar, A / Scalar); }
	FLinearColor& operator+=(const FLinearColor& C) { R += C.R; G += C.G; B += C.B; A += C.A; return *this; }
	FLinearColor& operator-=(const FLinearColor& C) { R -= C.R; G -= C.G; B -= C.B; A -= C.A; return *this; }
	FLinearColor& operator*=(const FLinearColor& C) { R *= C.R; G *= C.G; B *= C.B; A *= C.A; return *this; }
	FLinearColor& operator/=(const FLinearColor& C) { R /= C.R; G /= C.G; B /= C.B; A /= C.A; return *this; }
	FLinearColor& operator*=(float Scalar) { R *= Scalar; G *= Scalar; B *= Scalar; A *= Scalar; return *this; }
	FLinearColor& operator/=(float Scalar) { const float Inv = 1.f / Scalar; R *= Inv; G *= Inv; B *= Inv; A *= Inv; return *this; }
	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }

	bool Equals(const FLinearColor& ColorB, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - ColorB.R) < Tolerance && FMath::Abs(G - ColorB.G) < Tolerance && FMath::Abs(B - ColorB.B) < Tolerance &&
			FMath::Abs(A - ColorB.A) < Tolerance;
	}
	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const;
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	// Towards grey of the same luminance (alpha towards 0 as well, as the engine does).
	FLinearColor Desaturate(float Desaturation) const;
	// Perceived brightness: 0.3 R + 0.59 G + 0.11 B.
	float ComputeLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	bool IsAlmostBlack() const
	{
		return FMath::Square(R) < UE_DELTA && FMath::Square(G) < UE_DELTA && FMath::Square(B) < UE_DELTA;
	}
	// Euclidean distance over all four channels.
	static float Dist(const FLinearColor& V1, const FLinearColor& V2);

	// RGB to (Hue degrees 0..360, Saturation, Value) in R, G, B; alpha kept.
	FLinearColor LinearRGBToHSV() const;
	// The reverse: R = hue in degrees, G = saturation, B = value.
	FLinearColor HSVToLinearRGB() const;
	// From 8-bit hue (0..255 for a full turn), saturation and value.
	static FLinearColor MakeFromHSV8(uint8 H, uint8 S, uint8 V);
	// A fully saturated, bright colour of random hue (from FMath::FRand).
	static FLinearColor MakeRandomColor();

	// Quantises to 8 bits per channel with rounding after clamping to [0, 1]; bSRGB encodes
	// the colour channels with the sRGB curve first.
	FColor ToFColor(bool bSRGB) const;
	FColor ToFColorSRGB() const;
	FColor QuantizeRound() const;

	// "(R=%f,G=%f,B=%f,A=%f)".
	FString ToString() const;
	// Reads "R=... G=... B=..." with optional "A=..." (1 when missing); false leaves this unchanged.
	bool InitFromString(const FString& InSourceString);
};

inline constexpr FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
inline constexpr FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
inline constexpr FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
inline constexpr FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
inline constexpr FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

template<typename T> requires std::is_arithmetic_v<T>
constexpr FLinearColor operator*(T Scalar, const FLinearColor& Color)
{
	return Color.operator*(float(Scalar));
}

CORE_API uint32 GetTypeHash(const FLinearColor& LinearColor);

struct CORE_API FColor
{
	// Memory order B, G, R, A, so the packed value reads as 0xAARRGGBB on little-endian machines.
	uint8 B;
	uint8 G;
	uint8 R;
	uint8 A;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;

	constexpr FColor() : B(0), G(0), R(0), A(0) {}
	constexpr explicit FColor(EForceInit) : B(0), G(0), R(0), A(0) {}
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	// From a packed 0xAARRGGBB value.
	constexpr explicit FColor(uint32 InColor)
		: B(uint8(InColor & 0xff)), G(uint8((InColor >> 8) & 0xff)), R(uint8((InColor >> 16) & 0xff)), A(uint8((InColor >> 24) & 0xff))
	{
	}

	// Packed 0xAARRGGBB.
	constexpr uint32 DWColor() const { return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B); }
	constexpr uint32 ToPackedARGB() const { return DWColor(); }
	constexpr uint32 ToPackedABGR() const { return (uint32(A) << 24) | (uint32(B) << 16) | (uint32(G) << 8) | uint32(R); }
	constexpr uint32 ToPackedRGBA() const { return (uint32(R) << 24) | (uint32(G) << 16) | (uint32(B) << 8) | uint32(A); }
	constexpr uint32 ToPackedBGRA() const { return (uint32(B) << 24) | (uint32(G) << 16) | (uint32(R) << 8) | uint32(A); }

	constexpr bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }
	constexpr bool operator!=(const FColor& C) const { return DWColor() != C.DWColor(); }
	// Channel-wise add, saturating at 255.
	FColor& operator+=(const FColor& C);

	// The bytes as linear values / 255, without decoding sRGB.
	FLinearColor ReinterpretAsLinear() const;
	constexpr FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// From "RGB", "RRGGBB" or "RRGGBBAA", optionally after '#'; anything else gives transparent black.
	static FColor FromHex(const FString& HexString);
	// "RRGGBBAA".
	FString ToHex() const;
	static FColor MakeRandomColor();

	// "(R=%i,G=%i,B=%i,A=%i)".
	FString ToString() const;
	// Reads "R=... G=... B=..." with optional "A=..." (255 when missing); false leaves this unchanged.
	bool InitFromString(const FString& InSourceString);
};

inline constexpr FColor FColor::White(255, 255, 255);
inline constexpr FColor FColor::Black(0, 0, 0);
inline constexpr FColor FColor::Transparent(0, 0, 0, 0);
inline constexpr FColor FColor::Red(255, 0, 0);
inline constexpr FColor FColor::Green(0, 255, 0);
inline constexpr FColor FColor::Blue(0, 0, 255);
inline constexpr FColor FColor::Yellow(255, 255, 0);
inline constexpr FColor FColor::Cyan(0, 255, 255);
inline constexpr FColor FColor::Magenta(255, 0, 255);
inline constexpr FColor FColor::Orange(243, 156, 18);
inline constexpr FColor FColor::Purple(169, 7, 228);
inline constexpr FColor FColor::Turquoise(26, 188, 156);
inline constexpr FColor FColor::Silver(189, 195, 199);
inline constexpr FColor FColor::Emerald(46, 204, 113);

CORE_API uint32 GetTypeHash(const FColor& Color);
