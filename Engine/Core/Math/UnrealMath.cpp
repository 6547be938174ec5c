/*
 * Implements the out-of-line part of FMath: range mapping, interpolation steps, random numbers and
 * geometric queries. The vector and 2D forms of a step or segment query share one template in
 * UnrealMathPrivate, so a change there alters both. Interpolators keep no state: the caller passes
 * the previous result back as Current on each step. Random helpers draw from one of two global
 * atomic states, so a sequence depends on every earlier draw from that state. Geometric queries
 * are pure functions that return a point, a distance, a line parameter or a hit flag.
 */
#include "Math/UnrealMathUtility.h"

#include "Math/Box.h"
#include "Math/Color.h"
#include "Math/Plane.h"
#include "Math/Quat.h"
#include "Math/RandomSampling.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Sphere.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <atomic>
#include <bit>

namespace UnrealMathPrivate
{
	// State of the rand()-style generator; atomic so stray calls from worker threads are not a data race.
	std::atomic<uint32> GRandState{1u};
	// Separate state for SRandInit, SRand and GetRandSeed, so draws through Rand do not shift this
	// sequence.
	std::atomic<uint32> GSRandSeed{0u};

	// VInterpTo and Vector2DInterpTo: a step of the remaining distance scaled by DeltaTime * InterpSpeed.
	template<typename VectorType>
	VectorType InterpTo(const VectorType& Current, const VectorType& Target, float DeltaTime, float InterpSpeed)
	{
		// A speed of zero or less means no smoothing: the result jumps straight to Target.
		if (InterpSpeed <= 0.f)
		{
			return Target;
		}
		const VectorType Dist = Target - Current;
		if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
		{
			return Target;
		}
		// Clamping the fraction to 1 prevents overshoot on long frames. From 0 to 10 with
		// DeltaTime 0.1 and InterpSpeed 5, the fraction is 0.5 and the result 5; the next step
		// gives 7.5.
		const VectorType DeltaMove = Dist * FMath::Clamp<double>(double(DeltaTime) * InterpSpeed, 0.0, 1.0);
		return Current + DeltaMove;
	}

	// VInterpConstantTo and Vector2DInterpConstantTo: at most InterpSpeed * DeltaTime units closer.
	template<typename VectorType>
	VectorType InterpConstantTo(const VectorType& Current, const VectorType& Target, float DeltaTime, float InterpSpeed)
	{
		const VectorType Delta = Target - Current;
		const double DeltaM = Delta.Size();
		const double MaxStep = double(InterpSpeed) * DeltaTime;
		// Target is returned exactly once it lies within one step, so the motion ends without
		// overshoot or jitter. A step of zero or less holds Current instead, unlike InterpTo,
		// where such a speed jumps to Target.
		if (DeltaM > MaxStep)
		{
			if (MaxStep > 0.0)
			{
				const VectorType DeltaN = Delta / DeltaM;
				return Current + DeltaN * MaxStep;
			}
			return Current;
		}
		return Target;
	}

	// ClosestPointOnSegment and its 2D form.
	template<typename VectorType>
	VectorType ClosestPointOnSegment(const VectorType& Point, const VectorType& StartPoint, const VectorType& EndPoint)
	{
		const VectorType Segment = EndPoint - StartPoint;
		const VectorType VectToPoint = Point - StartPoint;

		const double Dot1 = VectToPoint | Segment;
		// A zero-length segment gives Dot1 = 0 and leaves here, so the division below never sees a
		// zero Dot2.
		if (Dot1 <= 0.0)
		{
			return StartPoint;
		}
		const double Dot2 = Segment | Segment;
		if (Dot2 <= Dot1)
		{
			return EndPoint;
		}
		// Dot1 / Dot2 is the projected fraction along the segment. For (0,0) to (10,0) and point
		// (3,4) it is 30 / 100, giving (3,0).
		return StartPoint + Segment * (Dot1 / Dot2);
	}
}

// Phi tilts Dir away from itself and Theta then spins the result around Dir, both in radians. The
// tilt has to come first, because spinning Dir about its own axis would leave it unchanged.
FVector RandomSampling::TiltAndSpin(const FVector& Dir, double Theta, double Phi)
{
	const FMatrix DirMat = FRotationMatrix(Dir.Rotation());
	// The variation is about X, the direction itself.
	const FVector DirZ = DirMat.GetScaledAxis(EAxis::X);
	const FVector DirY = DirMat.GetScaledAxis(EAxis::Y);

	FVector Result = Dir.RotateAngleAxis(FMath::RadiansToDegrees(Phi), DirY);
	Result = Result.RotateAngleAxis(FMath::RadiansToDegrees(Theta), DirZ);
	return Result.GetSafeNormal();
}

// ---- Ranges ----

double FMath::GetRangePct(const FVector2D& Range, double Value)
{
	return GetRangePct(Range.X, Range.Y, Value);
}

double FMath::GetRangeValue(const FVector2D& Range, double Pct)
{
	return Lerp(Range.X, Range.Y, Pct);
}

// Clamps the input fraction rather than the output, so a descending OutputRange works too. Mapping
// 15 from (0,10) to (100,200) gives fraction 1.5, clamped to 1, hence 200; the unclamped version
// returns 250.
double FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value)
{
	const double ClampedPct = Clamp(GetRangePct(InputRange, Value), 0.0, 1.0);
	return GetRangeValue(OutputRange, ClampedPct);
}

double FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value)
{
	return GetRangeValue(OutputRange, GetRangePct(InputRange, Value));
}

// ---- Interpolation ----

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	return UnrealMathPrivate::InterpTo(Current, Target, DeltaTime, InterpSpeed);
}

FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	return UnrealMathPrivate::InterpConstantTo(Current, Target, DeltaTime, InterpSpeed);
}

FVector2D FMath::Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
	return UnrealMathPrivate::InterpTo(Current, Target, DeltaTime, InterpSpeed);
}

FVector2D FMath::Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
	return UnrealMathPrivate::InterpConstantTo(Current, Target, DeltaTime, InterpSpeed);
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	// A zero step means this frame was already handled.
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const double DeltaInterpSpeed = double(InterpSpeed) * DeltaTime;
	// Normalising the difference picks the short way round on each axis: from yaw 350 to 10 the
	// raw difference is -340, which becomes +20.
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	const FRotator DeltaMove = Delta * Clamp<double>(DeltaInterpSpeed, 0.0, 1.0);
	return (Current + DeltaMove).GetNormalized();
}

FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const double DeltaInterpSpeed = double(InterpSpeed) * DeltaTime;
	const FRotator DeltaMove = (Target - Current).GetNormalized();
	FRotator Result = Current;
	// Each axis is limited on its own, so they may arrive at different times. InterpSpeed is in
	// degrees per unit of DeltaTime: speed 90 over 0.1 moves an axis by at most 9 degrees.
	Result.Pitch += Clamp(DeltaMove.Pitch, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Yaw += Clamp(DeltaMove.Yaw, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Roll += Clamp(DeltaMove.Roll, -DeltaInterpSpeed, DeltaInterpSpeed);
	return Result.GetNormalized();
}

FQuat FMath::QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	if (Current.Equals(Target))
	{
		return Target;
	}
	return FQuat::Slerp(Current, Target, Clamp<double>(double(InterpSpeed) * DeltaTime, 0.0, 1.0));
}

FQuat FMath::QInterpConstantTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	if (Current.Equals(Target))
	{
		return Target;
	}
	// The step is an angle in radians, capped at 1 per call, and dividing it by the remaining
	// angle gives the slerp fraction. With 2 radians left, speed 5 and DeltaTime 0.1, Alpha is 0.5
	// / 2 = 0.25.
	const double DeltaInterpSpeed = Clamp<double>(double(DeltaTime) * InterpSpeed, 0.0, 1.0);
	// The lower bound keeps the division below away from zero.
	const double AngularDistance = Max<double>(UE_SMALL_NUMBER, Target.AngularDistance(Current));
	const double Alpha = Clamp<double>(DeltaInterpSpeed / AngularDistance, 0.0, 1.0);
	return FQuat::Slerp(Current, Target, Alpha);
}

FLinearColor FMath::CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float Dist = FLinearColor::Dist(Target, Current);
	if (Dist < UE_KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	const FLinearColor DeltaMove = (Target - Current) * Clamp<float>(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

// ---- Random numbers ----

void FMath::RandInit(int32 Seed)
{
	// Relaxed ordering is enough because the state guards no other data; only the value itself
	// must be read and written whole.
	UnrealMathPrivate::GRandState.store(uint32(Seed), std::memory_order_relaxed);
}

int32 FMath::Rand()
{
	// State = State * 214013 + 2531011; result = bits 16..30.
	uint32 Old = UnrealMathPrivate::GRandState.load(std::memory_order_relaxed);
	uint32 New = 0;
	// When another thread changes the state first, the failed exchange reloads Old, so New must be
	// recomputed inside the loop. From state 1, New is 2745024 and the result is 41.
	do
	{
		New = Old * 214013u + 2531011u;
	} while (!UnrealMathPrivate::GRandState.compare_exchange_weak(Old, New, std::memory_order_relaxed));
	return int32((New >> 16) & 0x7fffu);
}

float FMath::FRand()
{
	return float(Rand()) / float(RandMax);
}

int32 FMath::RandHelper(int32 A)
{
	// FRand() can be exactly 1, hence the clamp to A - 1.
	return A > 0 ? Min(TruncToInt(FRand() * float(A)), A - 1) : 0;
}

int64 FMath::RandHelper64(int64 A)
{
	// FRand has at most 32768 distinct values, so a larger A does not yield more distinct results
	// than that.
	return A > 0 ? Min<int64>(TruncToInt(double(FRand()) * double(A)), A - 1) : 0;
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	// Both ends are included. For 3 to 5, Range is 3 and the helper returns 0 to 2. If Max is just
	// below Min, Range is 0 and the result is Min.
	const int32 Range = (Max - Min) + 1;
	return Min + RandHelper(Range);
}

int64 FMath::RandRange(int64 Min, int64 Max)
{
	const int64 Range = (Max - Min) + 1;
	return Min + RandHelper64(Range);
}

float FMath::FRandRange(float InMin, float InMax)
{
	return InMin + (InMax - InMin) * FRand();
}

double FMath::FRandRange(double InMin, double InMax)
{
	return InMin + (InMax - InMin) * double(FRand());
}

bool FMath::RandBool()
{
	return RandRange(0, 1) == 1;
}

void FMath::SRandInit(int32 Seed)
{
	UnrealMathPrivate::GSRandSeed.store(uint32(Seed), std::memory_order_relaxed);
}

int32 FMath::GetRandSeed()
{
	// Returns the current state, which each SRand call advances, not the value first given to
	// SRandInit. Passing it back to SRandInit later resumes the sequence from this point.
	return int32(UnrealMathPrivate::GSRandSeed.load(std::memory_order_relaxed));
}

float FMath::SRand()
{
	uint32 Old = UnrealMathPrivate::GSRandSeed.load(std::memory_order_relaxed);
	uint32 New = 0;
	do
	{
		New = Old * 196314165u + 907633515u;
	} while (!UnrealMathPrivate::GSRandSeed.compare_exchange_weak(Old, New, std::memory_order_relaxed));
	// The low 23 bits as the mantissa of a float in [1, 2), minus 1.
	const float InOneToTwo = std::bit_cast<float>(0x3f800000u | (New & 0x007fffffu));
	// Subtracting 1 leaves [0, 1), so unlike FRand the result never reaches 1. Mantissa bits
	// 0x400000 give 1.5, hence 0.5.
	return InOneToTwo - 1.0f;
}

FVector FMath::VRand()
{
	// The sampler draws through FRand, so RandInit also determines the directions produced here
	// and in the cone versions.
	return RandomSampling::UnitVector([] { return FRand(); });
}

FVector FMath::VRandCone(const FVector& Dir, float ConeHalfAngleRad)
{
	return RandomSampling::ConeVector(Dir, ConeHalfAngleRad, [] { return FRand(); });
}

FVector FMath::VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad)
{
	return RandomSampling::EllipticalConeVector(Dir, HorizontalConeHalfAngleRad, VerticalConeHalfAngleRad, [] { return FRand(); });
}

FVector FMath::RandPointInBox(const FBox& Box)
{
	return FVector(FRandRange(Box.Min.X, Box.Max.X), FRandRange(Box.Min.Y, Box.Max.Y), FRandRange(Box.Min.Z, Box.Max.Z));
}

FVector2D FMath::RandPointInCircle(float CircleRadius)
{
	FVector2D Point;
	double L = 0.0;
	// Points in the square are redrawn until one falls inside the unit circle, which spreads
	// results evenly by area. About 79% of draws (pi / 4) are accepted, so the number of Rand
	// calls varies.
	do
	{
		Point.X = FRand() * 2.0 - 1.0;
		Point.Y = FRand() * 2.0 - 1.0;
		L = Point.SizeSquared();
	} while (L > 1.0);
	return Point * double(CircleRadius);
}

// ---- Geometry ----

double FMath::PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin, FVector& OutClosestPoint)
{
	// With a direction too short to normalise, SafeDir is zero, so the closest point becomes
	// Origin and the result is the distance to it.
	const FVector SafeDir = Direction.GetSafeNormal();
	OutClosestPoint = Origin + (SafeDir * ((Point - Origin) | SafeDir));
	return (OutClosestPoint - Point).Size();
}

double FMath::PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin)
{
	FVector ClosestPoint;
	return PointDistToLine(Point, Direction, Origin, ClosestPoint);
}

FVector FMath::ClosestPointOnSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	return UnrealMathPrivate::ClosestPointOnSegment(Point, StartPoint, EndPoint);
}

FVector2D FMath::ClosestPointOnSegment2D(const FVector2D& Point, const FVector2D& StartPoint, const FVector2D& EndPoint)
{
	return UnrealMathPrivate::ClosestPointOnSegment(Point, StartPoint, EndPoint);
}

double FMath::PointDistToSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	return (Point - ClosestPointOnSegment(Point, StartPoint, EndPoint)).Size();
}

double FMath::PointDistToSegmentSquared(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	return (Point - ClosestPointOnSegment(Point, StartPoint, EndPoint)).SizeSquared();
}

FVector FMath::ClosestPointOnLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point)
{
	const FVector Line = LineEnd - LineStart;
	const double B = Line.SizeSquared();
	if (B < UE_SMALL_NUMBER)
	{
		return LineStart;
	}
	const double A = (LineStart - Point) | Line;
	// The clamp keeps the result between LineStart and LineEnd; ClosestPointOnInfiniteLine is the
	// variant without it. A is measured from Point back to LineStart, hence the minus sign.
	const double T = Clamp(-A / B, 0.0, 1.0);
	return LineStart + (T * Line);
}

FVector FMath::ClosestPointOnInfiniteLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point)
{
	const FVector Line = LineEnd - LineStart;
	const double B = Line.SizeSquared();
	if (B < UE_SMALL_NUMBER)
	{
		return LineStart;
	}
	const double A = (LineStart - Point) | Line;
	return LineStart + ((-A / B) * Line);
}

FVector FMath::LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FVector& PlaneOrigin, const FVector& PlaneNormal)
{
	// The factor is the fraction of the way from Point1 to Point2 and may fall outside 0 to 1, as
	// the line is infinite. The line must not be parallel to the plane, since the divisor is then
	// zero.
	return Point1 + (Point2 - Point1) * (((PlaneOrigin - Point1) | PlaneNormal) / ((Point2 - Point1) | PlaneNormal));
}

FVector FMath::LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FPlane& Plane)
{
	// Points on the plane satisfy Point | Normal = W. From Z = 10 to Z = 0 against the plane Z =
	// 4, the factor is (4 - 10) / -10 = 0.6.
	return Point1 + (Point2 - Point1) * ((Plane.W - (Point1 | Plane.GetNormal())) / ((Point2 - Point1) | Plane.GetNormal()));
}

double FMath::RayPlaneIntersectionParam(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane)
{
	const FVector PlaneNormal = Plane.GetNormal();
	// This point lies on the plane only if the normal has unit length.
	const FVector PlaneOrigin = PlaneNormal * Plane.W;
	// The parameter counts multiples of RayDirection, so it is a distance only for a unit
	// direction; a negative value puts the plane behind the origin.
	return FVector::DotProduct(PlaneOrigin - RayOrigin, PlaneNormal) / FVector::DotProduct(RayDirection, PlaneNormal);
}

FVector FMath::RayPlaneIntersection(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane)
{
	return RayOrigin + RayDirection * RayPlaneIntersectionParam(RayOrigin, RayDirection, Plane);
}

bool FMath::SegmentIntersection2D(const FVector& SegmentStartA, const FVector& SegmentEndA, const FVector& SegmentStartB,
	const FVector& SegmentEndB, FVector& OutIntersectionPoint)
{
	const FVector VectorA = SegmentEndA - SegmentStartA;
	const FVector VectorB = SegmentEndB - SegmentStartB;

	// The 2D cross product of the directions, using X and Y only. For A from (0,0) to (2,2) and B
	// from (0,2) to (2,0) it is -8, and S and T are both 0.5, meeting at (1,1).
	const double Denominator = -VectorB.X * VectorA.Y + VectorA.X * VectorB.Y;
	if (Denominator == 0.0)
	{
		// Parallel (or degenerate) segments.
		return false;
	}
	const double S = (-VectorA.Y * (SegmentStartA.X - SegmentStartB.X) + VectorA.X * (SegmentStartA.Y - SegmentStartB.Y)) / Denominator;
	const double T = (VectorB.X * (SegmentStartA.Y - SegmentStartB.Y) - VectorB.Y * (SegmentStartA.X - SegmentStartB.X)) / Denominator;

	const bool bIntersects = (S >= 0.0 && S <= 1.0 && T >= 0.0 && T <= 1.0);
	if (bIntersects)
	{
		// T runs along segment A, so Z is interpolated from A alone. Without a hit the output is
		// left untouched.
		OutIntersectionPoint = SegmentStartA + VectorA * T;
	}
	return bIntersects;
}

bool FMath::LineBoxIntersection(const FBox& Box, const FVector& Start, const FVector& End, const FVector& Direction)
{
	return LineBoxIntersection(Box, Start, End, Direction, Direction.Reciprocal());
}

// Direction must be End - Start and OneOverDirection its reciprocal, because times are fractions
// of the segment and are tested against 0 to 1.
bool FMath::LineBoxIntersection(const FBox& Box, const FVector& Start, const FVector& End, const FVector& Direction,
	const FVector& OneOverDirection)
{
	// Slab test: the latest entry time over the axes where Start is outside.
	FVector Time;
	bool bStartIsOutside = false;

	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (Start[Axis] < Box.Min[Axis])
		{
			bStartIsOutside = true;
			if (End[Axis] >= Box.Min[Axis])
			{
				// Reached only when the segment crosses this face's plane, so Direction is nonzero
				// on this axis and its reciprocal is finite. With Min 0, Start -5 and End 5, the
				// time is 5 * 0.1 = 0.5.
				Time[Axis] = (Box.Min[Axis] - Start[Axis]) * OneOverDirection[Axis];
			}
			else
			{
				return false;
			}
		}
		else if (Start[Axis] > Box.Max[Axis])
		{
			bStartIsOutside = true;
			if (End[Axis] <= Box.Max[Axis])
			{
				Time[Axis] = (Box.Max[Axis] - Start[Axis]) * OneOverDirection[Axis];
			}
			else
			{
				return false;
			}
		}
		else
		{
			// Already within this slab, so the axis must not delay the entry time.
			Time[Axis] = 0.0;
		}
	}

	if (!bStartIsOutside)
	{
		return true;
	}

	const double MaxTime = Max3(Time.X, Time.Y, Time.Z);
	if (MaxTime >= 0.0 && MaxTime <= 1.0)
	{
		// The segment enters the box only if its position at the latest entry time is within the
		// other slabs too.
		const FVector Hit = Start + Direction * MaxTime;
		// Slack for hits that land exactly on an edge.
		constexpr double BoxSideThreshold = 0.1;
		return Hit.X > Box.Min.X - BoxSideThreshold && Hit.X < Box.Max.X + BoxSideThreshold &&
			Hit.Y > Box.Min.Y - BoxSideThreshold && Hit.Y < Box.Max.Y + BoxSideThreshold &&
			Hit.Z > Box.Min.Z - BoxSideThreshold && Hit.Z < Box.Max.Z + BoxSideThreshold;
	}
	return false;
}

bool FMath::SphereAABBIntersection(const FVector& SphereCenter, double RadiusSquared, const FBox& AABB)
{
	// Squared distance from the centre to the box, axis by axis.
	double DistSquared = 0.0;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (SphereCenter[Axis] < AABB.Min[Axis])
		{
			DistSquared += Square(SphereCenter[Axis] - AABB.Min[Axis]);
		}
		else if (SphereCenter[Axis] > AABB.Max[Axis])
		{
			DistSquared += Square(SphereCenter[Axis] - AABB.Max[Axis]);
		}
	}
	// Comparing squares avoids a square root. A centre inside the box has distance 0, and a sphere
	// that just touches the box counts as a hit.
	return DistSquared <= RadiusSquared;
}

bool FMath::SphereAABBIntersection(const FSphere& Sphere, const FBox& AABB)
{
	return SphereAABBIntersection(Sphere.Center, Square(Sphere.W), AABB);
}
