#pragma once

// FRandomStream: a seedable random number stream of its own, independent of FMath::Rand, so a
// system can replay the same sequence from the same seed. Each step is
// Seed = Seed * 196314165 + 907633515 (mod 2^32); fractions take the high 23 bits as a mantissa.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/Vector.h"

class FName;
class FString;

struct CORE_API FRandomStream
{
	// Seed 0.
	constexpr FRandomStream() : InitialSeed(0), Seed(0) {}
	constexpr FRandomStream(int32 InSeed) : InitialSeed(InSeed), Seed(uint32(InSeed)) {}
	explicit FRandomStream(FName InName);

	void Initialize(int32 InSeed)
	{
		InitialSeed = InSeed;
		Seed = uint32(InSeed);
	}
	// Seeds from a hash of the name's text (case-insensitive, as names are); None seeds from the clock.
	void Initialize(FName InName);
	// Back to the initial seed, so the sequence starts over.
	void Reset() const { Seed = uint32(InitialSeed); }
	int32 GetInitialSeed() const { return InitialSeed; }
	// Re-seeds from the global generator (FMath::Rand).
	void GenerateNewSeed();
	int32 GetCurrentSeed() const { return int32(Seed); }

	// [0, 1).
	float GetFraction() const;
	// [0, 1).
	float FRand() const { return GetFraction(); }
	// The next raw 32-bit state.
	uint32 GetUnsignedInt() const;
	// Uniform unit vector (rejection sampling in the unit ball).
	FVector GetUnitVector() const;
	FVector VRand() const { return GetUnitVector(); }
	// 0..A-1; 0 when A <= 0.
	int32 RandHelper(int32 A) const;
	// Min..Max, both included.
	int32 RandRange(int32 Min, int32 Max) const;
	// Min + (Max - Min) * FRand().
	float FRandRange(float InMin, float InMax) const { return InMin + (InMax - InMin) * FRand(); }
	double FRandRange(double InMin, double InMax) const { return InMin + (InMax - InMin) * double(FRand()); }
	// Uniform unit vector within ConeHalfAngleRad of Dir.
	FVector VRandCone(const FVector& Dir, float ConeHalfAngleRad) const;
	// Unit vector within an elliptical cone around Dir.
	FVector VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad) const;

	FString ToString() const;

private:
	void MutateSeed() const { Seed = (Seed * 196314165u) + 907633515u; }

	int32 InitialSeed;
	// Drawing numbers from a const stream is allowed, as in the engine.
	mutable uint32 Seed;
};
