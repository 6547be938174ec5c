/*
 * Evaluates a curve through points held in component space, addressed by input key (the whole part
 * picks a segment, the rest is the alpha along it) or by distance along the curve. Edits change
 * the points, then UpdateSpline derives the tangents, the table of cumulative lengths and the
 * bounds from them. Edits made with bUpdateSpline false leave those stale until UpdateSpline is
 * called. Distance queries turn the distance into a key through the table; key queries evaluate
 * the segment in component space and convert to the asked space.
 */
#include "Components/SplineComponent.h"

#include "Math/RotationMatrix.h"

#include <algorithm>
#include <cmath>

namespace SplineComponentPrivate
{
// Five-point Gauss-Legendre nodes and weights on [-1, 1]: exact for the speed of a cubic to well
// below a millimetre over a metre-long segment.
constexpr double GaussNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
constexpr double GaussWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891, 0.2369268850561891};

// Refinement passes of the closest-point search after the sampled guess.
constexpr int32 ClosestPointIterations = 10;

// Every point but a custom one gets tangents from its neighbours, so a curve arriving at a linear
// or constant point still meets it smoothly.
bool HasAutoTangents(ESplinePointType Type)
{
	return Type != ESplinePointType::CurveCustomTangent;
}

// A tangent component that keeps the Hermite segment between its neighbours: zero at a local
// extremum, at most three times the shorter neighbouring step otherwise.
double ClampTangentComponent(double Tangent, double ToPrev, double ToNext)
{
	// A product of zero or less means both neighbours lie on the same side, or one is level with
	// the point, so the curve goes flat here. With steps of 10 and 200 the averaged tangent is 105
	// and the limit 30, so 30 comes back.
	if (ToPrev * ToNext <= 0.0)
	{
		return 0.0;
	}
	const double Limit = 3.0 * std::min(std::abs(ToPrev), std::abs(ToNext));
	return std::clamp(Tangent, -Limit, Limit);
}
}

USplineComponent::USplineComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionProfileName(FName(TEXT("NoCollision")));
	bHiddenInGame = true;
	bGenerateOverlapEvents = false;
	// A new spline is a metre-long straight start, as an editor would place it.
	SplinePoints.Add(FSplinePoint(FVector::ZeroVector));
	SplinePoints.Add(FSplinePoint(FVector(100.0, 0.0, 0.0)));
	UpdateSpline();
}

void USplineComponent::OnRegister()
{
	Super::OnRegister();
	// Points may have come from content or a template copy without the table.
	UpdateSpline();
}

void USplineComponent::PostLoad()
{
	Super::PostLoad();
	UpdateSpline();
}

// ---- Editing ----

void USplineComponent::AddSplinePoint(const FVector& Position, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline)
{
	// Points are stored in component space: a World position is converted with the transform of
	// this moment, and the point follows the component from then on.
	SplinePoints.Add(FSplinePoint(FromSpaceLocation(Position, CoordinateSpace)));
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetSplinePoints(const TArray<FVector>& Points, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline)
{
	SplinePoints.Reset();
	for (const FVector& Point : Points)
	{
		SplinePoints.Add(FSplinePoint(FromSpaceLocation(Point, CoordinateSpace)));
	}
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::ClearSplinePoints(bool bUpdateSpline)
{
	SplinePoints.Reset();
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetLocationAtSplinePoint(int32 PointIndex, const FVector& InLocation, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline)
{
	if (!SplinePoints.IsValidIndex(PointIndex))
	{
		return;
	}
	SplinePoints[PointIndex].Position = FromSpaceLocation(InLocation, CoordinateSpace);
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetTangentsAtSplinePoint(int32 PointIndex, const FVector& InArriveTangent, const FVector& InLeaveTangent, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline)
{
	if (!SplinePoints.IsValidIndex(PointIndex))
	{
		return;
	}
	FSplinePoint& Point = SplinePoints[PointIndex];
	Point.ArriveTangent = FromSpaceVector(InArriveTangent, CoordinateSpace);
	Point.LeaveTangent = FromSpaceVector(InLeaveTangent, CoordinateSpace);
	// Marks the point as custom so ComputeAutoTangents passes over it; with any other type the
	// next UpdateSpline would overwrite the tangents just stored.
	Point.Type = ESplinePointType::CurveCustomTangent;
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetTangentAtSplinePoint(int32 PointIndex, const FVector& InTangent, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline)
{
	SetTangentsAtSplinePoint(PointIndex, InTangent, InTangent, CoordinateSpace, bUpdateSpline);
}

void USplineComponent::SetSplinePointType(int32 PointIndex, ESplinePointType Type, bool bUpdateSpline)
{
	if (!SplinePoints.IsValidIndex(PointIndex))
	{
		return;
	}
	SplinePoints[PointIndex].Type = Type;
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetClosedLoop(bool bInClosedLoop, bool bUpdateSpline)
{
	bClosedLoop = bInClosedLoop;
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::UpdateSpline()
{
	// The tangents come first: the table integrates the speed of the curve, which depends on them,
	// and the bounds sample the same curve.
	ComputeAutoTangents();
	RebuildDistanceTable();
	UpdateBounds();
}

void USplineComponent::ComputeAutoTangents()
{
	using namespace SplineComponentPrivate;
	const int32 NumPoints = SplinePoints.Num();
	const bool bLoop = bClosedLoop && NumPoints > 1;
	// Reads only the positions of neighbours, not their tangents, so results can be written in
	// place in any order. Automatic points at X 0, 100 and 400 on an open spline get tangents of
	// 100, 200 and 300.
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		FSplinePoint& Point = SplinePoints[Index];
		if (!HasAutoTangents(Point.Type))
		{
			continue;
		}
		if (NumPoints < 2)
		{
			Point.ArriveTangent = Point.LeaveTangent = FVector::ZeroVector;
			continue;
		}
		// Keys are one apart, so the tangent is the neighbours' difference over the keys between
		// them; an open end has only itself as its outer neighbour.
		int32 PrevIndex = Index - 1;
		int32 NextIndex = Index + 1;
		bool bEnd = false;
		if (bLoop)
		{
			// Adding NumPoints before the remainder keeps the index before point 0 from going
			// negative. In a loop of two points both neighbours are the same point, so the
			// tangents come out as zero.
			PrevIndex = (Index + NumPoints - 1) % NumPoints;
			NextIndex = (Index + 1) % NumPoints;
		}
		else if (PrevIndex < 0 || NextIndex >= NumPoints)
		{
			PrevIndex = std::max(PrevIndex, 0);
			NextIndex = std::min(NextIndex, NumPoints - 1);
			bEnd = true;
		}
		const FVector& Prev = SplinePoints[PrevIndex].Position;
		const FVector& Next = SplinePoints[NextIndex].Position;
		FVector Tangent = (Next - Prev) / double(bEnd ? 1 : 2);
		// Open ends are left out because the point is its own outer neighbour there: one step is
		// zero, and the clamp would flatten the tangent.
		if (Point.Type == ESplinePointType::CurveClamped && !bEnd)
		{
			const FVector ToPrev = Point.Position - Prev;
			const FVector ToNext = Next - Point.Position;
			Tangent = FVector(
				ClampTangentComponent(Tangent.X, ToPrev.X, ToNext.X),
				ClampTangentComponent(Tangent.Y, ToPrev.Y, ToNext.Y),
				ClampTangentComponent(Tangent.Z, ToPrev.Z, ToNext.Z));
		}
		Point.ArriveTangent = Point.LeaveTangent = Tangent;
	}
}

void USplineComponent::RebuildDistanceTable()
{
	const int32 NumSegments = GetNumberOfSplineSegments();
	// Kept beside the table because lookups must index it with the step count it was built with,
	// even if ReparamStepsPerSegment has changed since.
	TableSteps = std::max(1, ReparamStepsPerSegment);
	SampleDistances.Reset();
	SampleDistances.Reserve(NumSegments * TableSteps + 1);
	// The leading zero makes entry Segment * TableSteps the distance at which that segment starts:
	// three open points with ten steps give 21 entries, and point 1 is entry 10. A spline without
	// segments keeps just this zero.
	SampleDistances.Add(0.0);
	double Total = 0.0;
	for (int32 Segment = 0; Segment < NumSegments; ++Segment)
	{
		for (int32 Step = 0; Step < TableSteps; ++Step)
		{
			Total += SegmentLength(Segment, double(Step) / TableSteps, double(Step + 1) / TableSteps);
			SampleDistances.Add(Total);
		}
	}
}

// ---- Segment evaluation ----

int32 USplineComponent::GetNumberOfSplineSegments() const
{
	const int32 NumPoints = SplinePoints.Num();
	if (NumPoints < 2)
	{
		return 0;
	}
	return bClosedLoop ? NumPoints : NumPoints - 1;
}

float USplineComponent::ClampKey(float InKey) const
{
	const float MaxKey = float(GetNumberOfSplineSegments());
	// Written as a negated comparison so that a NaN key also ends up at 0.
	if (!(InKey > 0.0f))
	{
		return 0.0f;
	}
	return std::min(InKey, MaxKey);
}

void USplineComponent::SplitKey(float InKey, int32& OutSegment, double& OutAlpha) const
{
	const int32 NumSegments = GetNumberOfSplineSegments();
	const double Key = ClampKey(InKey);
	// The last key belongs to the end of the last segment: with two segments, key 2 gives segment
	// 1 and alpha 1. Callers must rule out a spline without segments first, or the index would be
	// -1.
	OutSegment = std::min(int32(Key), NumSegments - 1);
	OutAlpha = Key - OutSegment;
}

const FSplinePoint& USplineComponent::SegmentEndPoint(int32 Segment) const
{
	return SplinePoints[(Segment + 1) % SplinePoints.Num()];
}

FVector USplineComponent::EvalLocalLocation(int32 Segment, double Alpha) const
{
	const FSplinePoint& Start = SplinePoints[Segment];
	const FSplinePoint& End = SegmentEndPoint(Segment);
	// The type of the start point shapes the whole segment; the end point adds only its position
	// and arrive tangent. A Constant segment stays at its start and jumps to the end at alpha 1.
	switch (Start.Type)
	{
	case ESplinePointType::Constant:
		return Alpha < 1.0 ? Start.Position : End.Position;
	case ESplinePointType::Linear:
		return Start.Position + (End.Position - Start.Position) * Alpha;
	default:
		break;
	}
	return FMath::CubicInterp(Start.Position, Start.LeaveTangent, End.Position, End.ArriveTangent, Alpha);
}

FVector USplineComponent::EvalLocalTangent(int32 Segment, double Alpha) const
{
	const FSplinePoint& Start = SplinePoints[Segment];
	const FSplinePoint& End = SegmentEndPoint(Segment);
	switch (Start.Type)
	{
	case ESplinePointType::Constant:
		// The jump of a Constant segment has no speed, so it adds nothing to the length.
		return FVector::ZeroVector;
	case ESplinePointType::Linear:
		return End.Position - Start.Position;
	default:
		break;
	}
	return FMath::CubicInterpDerivative(Start.Position, Start.LeaveTangent, End.Position, End.ArriveTangent, Alpha);
}

FVector USplineComponent::EvalLocalCurvature(int32 Segment, double Alpha) const
{
	const FSplinePoint& Start = SplinePoints[Segment];
	if (Start.Type == ESplinePointType::Constant || Start.Type == ESplinePointType::Linear)
	{
		return FVector::ZeroVector;
	}
	const FSplinePoint& End = SegmentEndPoint(Segment);
	// Second derivative, by alpha, of the cubic in EvalLocalLocation. When both tangents equal the
	// step between the points the three terms cancel, as a straight line at even speed requires.
	return (End.Position - Start.Position) * (6.0 - 12.0 * Alpha)
		+ Start.LeaveTangent * (6.0 * Alpha - 4.0)
		+ End.ArriveTangent * (6.0 * Alpha - 2.0);
}

double USplineComponent::SegmentLength(int32 Segment, double AlphaFrom, double AlphaTo) const
{
	using namespace SplineComponentPrivate;
	// Maps the nodes from [-1, 1] onto the span. The weights add up to 2, so a steady speed of 100
	// from alpha 0.2 to 0.3 gives 200 * 0.05 = 10.
	const double Half = 0.5 * (AlphaTo - AlphaFrom);
	const double Middle = 0.5 * (AlphaTo + AlphaFrom);
	double Length = 0.0;
	for (int32 Node = 0; Node < 5; ++Node)
	{
		Length += GaussWeights[Node] * EvalLocalTangent(Segment, Middle + Half * GaussNodes[Node]).Size();
	}
	return Length * Half;
}

// ---- Spaces ----

FVector USplineComponent::ToSpaceLocation(const FVector& Local, ESplineCoordinateSpace CoordinateSpace) const
{
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformPosition(Local) : Local;
}

FVector USplineComponent::ToSpaceVector(const FVector& Local, ESplineCoordinateSpace CoordinateSpace) const
{
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Local) : Local;
}

FVector USplineComponent::FromSpaceLocation(const FVector& InLocation, ESplineCoordinateSpace CoordinateSpace) const
{
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().InverseTransformPosition(InLocation) : InLocation;
}

FVector USplineComponent::FromSpaceVector(const FVector& InVector, ESplineCoordinateSpace CoordinateSpace) const
{
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().InverseTransformVector(InVector) : InVector;
}

// ---- Points ----

ESplinePointType USplineComponent::GetSplinePointType(int32 PointIndex) const
{
	return SplinePoints.IsValidIndex(PointIndex) ? SplinePoints[PointIndex].Type : ESplinePointType::Curve;
}

FVector USplineComponent::GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const
{
	if (SplinePoints.IsEmpty())
	{
		return ToSpaceLocation(FVector::ZeroVector, CoordinateSpace);
	}
	// An index out of range takes the nearest end, also on a closed loop, where it does not wrap:
	// with four points, 4 gives point 3.
	const int32 Index = std::clamp(PointIndex, 0, SplinePoints.Num() - 1);
	return ToSpaceLocation(SplinePoints[Index].Position, CoordinateSpace);
}

FVector USplineComponent::GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const
{
	return GetLeaveTangentAtSplinePoint(PointIndex, CoordinateSpace);
}

FVector USplineComponent::GetArriveTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const
{
	if (SplinePoints.IsEmpty())
	{
		return FVector::ZeroVector;
	}
	const int32 Index = std::clamp(PointIndex, 0, SplinePoints.Num() - 1);
	return ToSpaceVector(SplinePoints[Index].ArriveTangent, CoordinateSpace);
}

FVector USplineComponent::GetLeaveTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const
{
	if (SplinePoints.IsEmpty())
	{
		return FVector::ZeroVector;
	}
	const int32 Index = std::clamp(PointIndex, 0, SplinePoints.Num() - 1);
	return ToSpaceVector(SplinePoints[Index].LeaveTangent, CoordinateSpace);
}

FVector USplineComponent::GetDirectionAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const
{
	// Goes through the key rather than the stored tangent, so a Linear point gives the direction
	// of its straight segment, and the last point of an open spline gives the direction of
	// arrival.
	return GetDirectionAtSplineInputKey(float(PointIndex), CoordinateSpace);
}

FRotator USplineComponent::GetRotationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const
{
	return GetRotationAtSplineInputKey(float(PointIndex), CoordinateSpace);
}

float USplineComponent::GetDistanceAlongSplineAtSplinePoint(int32 PointIndex) const
{
	if (SampleDistances.IsEmpty() || PointIndex <= 0)
	{
		return 0.0f;
	}
	// On a closed loop the index may be one past the last point, which gives the full length: with
	// four points, index 4 reads the last entry.
	const int32 Segment = std::min(PointIndex, GetNumberOfSplineSegments());
	return float(SampleDistances[Segment * TableSteps]);
}

// ---- Length and distance ----

float USplineComponent::GetSplineLength() const
{
	// Measured in component space, so the component's scale does not change it.
	return SampleDistances.IsEmpty() ? 0.0f : float(SampleDistances.Last());
}

float USplineComponent::GetInputKeyValueAtDistanceAlongSpline(float Distance) const
{
	const int32 NumSamples = SampleDistances.Num();
	// Zero, negative and NaN distances give the start, which also keeps the search below from
	// landing before the first sample.
	if (NumSamples < 2 || !(Distance > 0.0f))
	{
		return 0.0f;
	}
	const double* Begin = SampleDistances.GetData();
	const double* End = Begin + NumSamples;
	if (Distance >= End[-1])
	{
		return float(GetNumberOfSplineSegments());
	}
	// The last sample at or before the distance, linear between it and the next one, then one
	// Newton step on the arc length within that sample's span (the speed along a segment can
	// change a lot between samples, near zero tangents most of all).
	const int32 Sample = int32(std::upper_bound(Begin, End, double(Distance)) - Begin) - 1;
	// On a straight 100-unit segment at even speed with ten steps, a distance of 25 finds sample 2
	// at 20, a span of 10 and a fraction of 0.5, so alpha starts at 0.25. The search passes over
	// runs of equal distances, so a Constant segment is skipped.
	const double Span = Begin[Sample + 1] - Begin[Sample];
	const double Fraction = Span > 0.0 ? (Distance - Begin[Sample]) / Span : 0.0;
	const int32 Segment = Sample / TableSteps;
	const double AlphaFrom = double(Sample - Segment * TableSteps) / TableSteps;
	const double AlphaTo = AlphaFrom + 1.0 / TableSteps;
	double Alpha = AlphaFrom + Fraction / TableSteps;
	const double Speed = EvalLocalTangent(Segment, Alpha).Size();
	if (Speed > UE_KINDA_SMALL_NUMBER)
	{
		// The distance really reached at the guessed alpha; what is missing, divided by the speed,
		// is the change in alpha. The clamp keeps the result within the span the table found, and
		// where the speed is near zero the linear guess stands.
		const double Reached = Begin[Sample] + SegmentLength(Segment, AlphaFrom, Alpha);
		Alpha = std::clamp(Alpha + (Distance - Reached) / Speed, AlphaFrom, AlphaTo);
	}
	return float(Segment + Alpha);
}

float USplineComponent::GetDistanceAlongSplineAtSplineInputKey(float InKey) const
{
	if (GetNumberOfSplineSegments() == 0 || SampleDistances.IsEmpty())
	{
		return 0.0f;
	}
	int32 Segment = 0;
	double Alpha = 0.0;
	SplitKey(InKey, Segment, Alpha);
	// Takes the table up to the last whole step and integrates the rest: with ten steps, key 1.25
	// reads entry 12 and adds the length from alpha 0.2 to 0.25. At alpha 1 the step is held at 9,
	// so the final step is integrated in full.
	const int32 Step = std::min(int32(Alpha * TableSteps), TableSteps - 1);
	const double StepAlpha = double(Step) / TableSteps;
	return float(SampleDistances[Segment * TableSteps + Step] + SegmentLength(Segment, StepAlpha, Alpha));
}

FVector USplineComponent::GetLocationAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const
{
	return GetLocationAtSplineInputKey(GetInputKeyValueAtDistanceAlongSpline(Distance), CoordinateSpace);
}

FVector USplineComponent::GetTangentAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const
{
	return GetTangentAtSplineInputKey(GetInputKeyValueAtDistanceAlongSpline(Distance), CoordinateSpace);
}

FVector USplineComponent::GetDirectionAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const
{
	return GetDirectionAtSplineInputKey(GetInputKeyValueAtDistanceAlongSpline(Distance), CoordinateSpace);
}

FRotator USplineComponent::GetRotationAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const
{
	return GetRotationAtSplineInputKey(GetInputKeyValueAtDistanceAlongSpline(Distance), CoordinateSpace);
}

FTransform USplineComponent::GetTransformAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace, bool bUseScale) const
{
	return GetTransformAtSplineInputKey(GetInputKeyValueAtDistanceAlongSpline(Distance), CoordinateSpace, bUseScale);
}

// ---- Input key ----

FVector USplineComponent::GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace) const
{
	if (GetNumberOfSplineSegments() == 0)
	{
		return GetLocationAtSplinePoint(0, CoordinateSpace);
	}
	int32 Segment = 0;
	double Alpha = 0.0;
	SplitKey(InKey, Segment, Alpha);
	return ToSpaceLocation(EvalLocalLocation(Segment, Alpha), CoordinateSpace);
}

FVector USplineComponent::GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace) const
{
	if (GetNumberOfSplineSegments() == 0)
	{
		return FVector::ZeroVector;
	}
	int32 Segment = 0;
	double Alpha = 0.0;
	SplitKey(InKey, Segment, Alpha);
	return ToSpaceVector(EvalLocalTangent(Segment, Alpha), CoordinateSpace);
}

FVector USplineComponent::GetDirectionAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace) const
{
	// Normalised after the conversion, so a world direction has unit length under scale too; a
	// zero tangent gives a zero vector.
	return GetTangentAtSplineInputKey(InKey, CoordinateSpace).GetSafeNormal();
}

FQuat USplineComponent::LocalRotationAtKey(float InKey) const
{
	const FVector Direction = GetDirectionAtSplineInputKey(InKey, ESplineCoordinateSpace::Local);
	if (Direction.IsNearlyZero())
	{
		return FQuat::Identity;
	}
	// X points along the curve and Z stays as near the component's up axis as it can, so the curve
	// adds no roll of its own.
	return FRotationMatrix::MakeFromXZ(Direction, FVector::UpVector).ToQuat();
}

FRotator USplineComponent::GetRotationAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace) const
{
	const FQuat Local = LocalRotationAtKey(InKey);
	return (CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().GetRotation() * Local : Local).Rotator();
}

FTransform USplineComponent::GetTransformAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace, bool bUseScale) const
{
	const FVector Location = GetLocationAtSplineInputKey(InKey, CoordinateSpace);
	FQuat Rotation = LocalRotationAtKey(InKey);
	// Stays one in Local space even with bUseScale, since the only scale taken is the component's.
	FVector Scale = FVector::OneVector;
	if (CoordinateSpace == ESplineCoordinateSpace::World)
	{
		Rotation = GetComponentTransform().GetRotation() * Rotation;
		if (bUseScale)
		{
			Scale = GetComponentTransform().GetScale3D();
		}
	}
	return FTransform(Rotation, Location, Scale);
}

// ---- Closest point ----

float USplineComponent::FindInputKeyClosestToWorldLocation(const FVector& WorldLocation) const
{
	using namespace SplineComponentPrivate;
	const int32 NumSegments = GetNumberOfSplineSegments();
	if (NumSegments == 0)
	{
		return 0.0f;
	}
	const FVector Target = GetComponentTransform().InverseTransformPosition(WorldLocation);
	double BestKey = 0.0;
	double BestDistSq = TNumericLimits<double>::Max();
	// Each segment is refined on its own, because the nearest sample overall need not lie on the
	// nearest segment.
	for (int32 Segment = 0; Segment < NumSegments; ++Segment)
	{
		// The nearest table sample first, then Gauss-Newton steps on the squared distance.
		double Alpha = 0.0;
		double SegmentBest = TNumericLimits<double>::Max();
		for (int32 Step = 0; Step <= TableSteps; ++Step)
		{
			const double Sample = double(Step) / TableSteps;
			const double DistSq = FVector::DistSquared(EvalLocalLocation(Segment, Sample), Target);
			if (DistSq < SegmentBest)
			{
				SegmentBest = DistSq;
				Alpha = Sample;
			}
		}
		for (int32 Iteration = 0; Iteration < ClosestPointIterations; ++Iteration)
		{
			// Newton on the slope of the squared distance; Gauss-Newton where the curve bends
			// away so sharply that Newton would climb.
			const FVector Offset = EvalLocalLocation(Segment, Alpha) - Target;
			const FVector Tangent = EvalLocalTangent(Segment, Alpha);
			const double TangentSq = Tangent.SizeSquared();
			// A Constant segment, or a spot where the curve stands still, gives no slope to follow
			// and nothing to divide by, so the best alpha so far stays.
			if (TangentSq <= UE_SMALL_NUMBER)
			{
				break;
			}
			// Half the first derivative of the squared distance; Bend is half the second, so the
			// halves cancel. On a straight segment from X 0 to 100 with the target at X 37, alpha
			// 0.4 gives a slope of 300 over 10000, a step of 0.03, and lands on 0.37.
			const double Slope = FVector::DotProduct(Offset, Tangent);
			const double Bend = TangentSq + FVector::DotProduct(Offset, EvalLocalCurvature(Segment, Alpha));
			const double Step = Slope / (Bend > 0.1 * TangentSq ? Bend : TangentSq);
			Alpha = std::clamp(Alpha - Step, 0.0, 1.0);
			// Tests the step before clamping, so when the target lies beyond an end, alpha can
			// rest at 0 or 1 while the remaining passes run out.
			if (std::abs(Step) < 1e-9)
			{
				break;
			}
		}
		const double DistSq = FVector::DistSquared(EvalLocalLocation(Segment, Alpha), Target);
		// The strict comparison leaves a tie to the earlier segment.
		if (DistSq < BestDistSq)
		{
			BestDistSq = DistSq;
			BestKey = Segment + Alpha;
		}
	}
	return float(BestKey);
}

FVector USplineComponent::FindLocationClosestToWorldLocation(const FVector& WorldLocation, ESplineCoordinateSpace CoordinateSpace) const
{
	return GetLocationAtSplineInputKey(FindInputKeyClosestToWorldLocation(WorldLocation), CoordinateSpace);
}

FBoxSphereBounds USplineComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (SplinePoints.IsEmpty())
	{
		return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
	}
	FBox LocalBox(ForceInit);
	for (const FSplinePoint& Point : SplinePoints)
	{
		LocalBox += Point.Position;
	}
	const int32 NumSegments = GetNumberOfSplineSegments();
	const int32 Steps = std::max(1, ReparamStepsPerSegment);
	for (int32 Segment = 0; Segment < NumSegments; ++Segment)
	{
		// Steps 0 and Steps are the points themselves, already in the box. The samples between
		// them catch a curve that swings out past its points; with a count of one only the points
		// are used.
		for (int32 Step = 1; Step < Steps; ++Step)
		{
			LocalBox += EvalLocalLocation(Segment, double(Step) / Steps);
		}
	}
	// The box is built in component space and placed with the transform passed in, which need not
	// be the component's current one.
	return FBoxSphereBounds(LocalBox).TransformBy(LocalToWorld);
}
