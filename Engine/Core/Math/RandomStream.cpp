/*
 * Seeds a pseudo-random stream from a name, the clock or the global generator, and turns its
 * 32-bit state into fractions, integers and direction vectors. A draw advances Seed first and then
 * reads it, so results depend on the starting seed and on the number and order of draws.
 * InitialSeed changes only on seeding, which lets Reset replay the sequence.
 */
#include "Math/RandomStream.h"

#include "Containers/UnrealString.h"
#include "HAL/PlatformTime.h"
#include "Math/RandomSampling.h"
#include "Math/UnrealMathUtility.h"
#include "UObject/NameTypes.h"

#include <bit>
#include <cctype>

namespace RandomStreamPrivate
{
	// FNV-1a over the lower-cased text, so "Loot" and "loot" seed the same stream, as names compare.
	int32 HashNameText(const FString& Text)
	{
		uint32 Hash = 2166136261u;
		for (const TCHAR* Char = *Text; *Char; ++Char)
		{
			// The unsigned char cast keeps a negative character from reaching std::tolower, whose
			// argument must fit that type.
			Hash ^= uint32(std::tolower(static_cast<unsigned char>(*Char)));
			Hash *= 16777619u;
		}
		return int32(Hash);
	}
}

FRandomStream::FRandomStream(FName InName) : InitialSeed(0), Seed(0)
{
	Initialize(InName);
}

void FRandomStream::Initialize(FName InName)
{
	if (!InName.IsNone())
	{
		InitialSeed = RandomStreamPrivate::HashNameText(InName.ToString());
	}
	else
	{
		InitialSeed = int32(FPlatformTime::Cycles());
	}
	Seed = uint32(InitialSeed);
}

void FRandomStream::GenerateNewSeed()
{
	Initialize(FMath::Rand());
}

float FRandomStream::GetFraction() const
{
	// A Seed of 0x80000000 after this step gives 0x3fc00000, the float 1.5, and so the result 0.5.
	MutateSeed();
	// The top 23 bits as the mantissa of a float in [1, 2), minus 1.
	const float InOneToTwo = std::bit_cast<float>(0x3f800000u | (Seed >> 9));
	return InOneToTwo - 1.0f;
}

uint32 FRandomStream::GetUnsignedInt() const
{
	MutateSeed();
	return Seed;
}

FVector FRandomStream::GetUnitVector() const
{
	return RandomSampling::UnitVector([this] { return GetFraction(); });
}

// A zero or negative A returns 0 without drawing, so the stream does not advance.
int32 FRandomStream::RandHelper(int32 A) const
{
	// GetFraction() is below 1, so the result stays below A.
	return A > 0 ? FMath::TruncToInt(GetFraction() * float(A)) : 0;
}

int32 FRandomStream::RandRange(int32 Min, int32 Max) const
{
	// Min 3 and Max 5 give Range 3, offsets 0 to 2 and results 3 to 5; Max 1 gives Range -1 and
	// returns Min.
	const int32 Range = (Max - Min) + 1;
	return Min + RandHelper(Range);
}

FVector FRandomStream::VRandCone(const FVector& Dir, float ConeHalfAngleRad) const
{
	return RandomSampling::ConeVector(Dir, ConeHalfAngleRad, [this] { return GetFraction(); });
}

FVector FRandomStream::VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad) const
{
	return RandomSampling::EllipticalConeVector(Dir, HorizontalConeHalfAngleRad, VerticalConeHalfAngleRad, [this] { return GetFraction(); });
}

FString FRandomStream::ToString() const
{
	return FString::Printf(TEXT("FRandomStream(InitialSeed=%i, Seed=%u)"), InitialSeed, Seed);
}
