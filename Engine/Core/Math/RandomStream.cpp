#include "Math/RandomStream.h"

#include "Containers/UnrealString.h"
#include "HAL/PlatformTime.h"
#include "Math/RotationMatrix.h"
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
			Hash ^= uint32(std::tolower(static_cast<unsigned char>(*Char)));
			Hash *= 16777619u;
		}
		return int32(Hash);
	}

	// Same construction as FMath's cones: tilt by Phi about the right axis, spin by Theta about Dir.
	FVector ConeDirection(const FVector& Dir, double Theta, double Phi)
	{
		const FMatrix DirMat = FRotationMatrix(Dir.Rotation());
		const FVector DirZ = DirMat.GetScaledAxis(EAxis::X);
		const FVector DirY = DirMat.GetScaledAxis(EAxis::Y);

		FVector Result = Dir.RotateAngleAxis(FMath::RadiansToDegrees(Phi), DirY);
		Result = Result.RotateAngleAxis(FMath::RadiansToDegrees(Theta), DirZ);
		return Result.GetSafeNormal();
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
	FVector Result;
	double L = 0.0;
	do
	{
		Result.X = GetFraction() * 2.0 - 1.0;
		Result.Y = GetFraction() * 2.0 - 1.0;
		Result.Z = GetFraction() * 2.0 - 1.0;
		L = Result.SizeSquared();
	} while (L > 1.0 || L < UE_KINDA_SMALL_NUMBER);
	return Result.GetUnsafeNormal();
}

int32 FRandomStream::RandHelper(int32 A) const
{
	// GetFraction() is below 1, so the result stays below A.
	return A > 0 ? FMath::TruncToInt(GetFraction() * float(A)) : 0;
}

int32 FRandomStream::RandRange(int32 Min, int32 Max) const
{
	const int32 Range = (Max - Min) + 1;
	return Min + RandHelper(Range);
}

FVector FRandomStream::VRandCone(const FVector& Dir, float ConeHalfAngleRad) const
{
	if (ConeHalfAngleRad > 0.f)
	{
		const double RandU = FRand();
		const double RandV = FRand();

		const double Theta = 2.0 * UE_DOUBLE_PI * RandU;
		double Phi = FMath::Acos((2.0 * RandV) - 1.0);
		Phi = FMath::Fmod(Phi, double(ConeHalfAngleRad));

		return RandomStreamPrivate::ConeDirection(Dir, Theta, Phi);
	}
	return Dir.GetSafeNormal();
}

FVector FRandomStream::VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad) const
{
	if (VerticalConeHalfAngleRad > 0.f && HorizontalConeHalfAngleRad > 0.f)
	{
		const double RandU = FRand();
		const double RandV = FRand();

		const double Theta = 2.0 * UE_DOUBLE_PI * RandU;
		double Phi = FMath::Acos((2.0 * RandV) - 1.0);

		// Half-angle at Theta: the ellipse radius in polar form.
		double ConeHalfAngleRad = FMath::Square(FMath::Cos(Theta) / double(VerticalConeHalfAngleRad)) +
			FMath::Square(FMath::Sin(Theta) / double(HorizontalConeHalfAngleRad));
		ConeHalfAngleRad = FMath::Sqrt(1.0 / ConeHalfAngleRad);
		Phi = FMath::Fmod(Phi, ConeHalfAngleRad);

		return RandomStreamPrivate::ConeDirection(Dir, Theta, Phi);
	}
	return Dir.GetSafeNormal();
}

FString FRandomStream::ToString() const
{
	return FString::Printf(TEXT("FRandomStream(InitialSeed=%i, Seed=%u)"), InitialSeed, Seed);
}
