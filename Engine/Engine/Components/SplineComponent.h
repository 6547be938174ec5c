#pragma once

// USplineComponent: a path through points, each a cubic Hermite segment to the next (or a straight
// line, or a step), optionally closed back to the first point. Queries go by input key (point i
// sits at key i) or by distance along the path through a table UpdateSpline rebuilds; hidden in
// game.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "SplineComponent.generated.h"

// How the segment that leaves a point is shaped, and how the point's tangents are found.
UENUM(BlueprintType)
enum class ESplinePointType : uint8
{
	// A straight line to the next point.
	Linear,
	// Automatic tangents from the neighbouring points.
	Curve,
	// The value of this point until the next one.
	Constant,
	// Automatic tangents that do not overshoot the neighbours.
	CurveClamped,
	// The point's own tangents (set by SetTangentsAtSplinePoint).
	CurveCustomTangent,
};

UENUM(BlueprintType)
enum class ESplineCoordinateSpace : uint8
{
	Local,
	World,
};

USTRUCT(BlueprintType)
struct FSplinePoint
{
	GENERATED_BODY()

	FSplinePoint() = default;
	FSplinePoint(const FVector& InPosition, ESplinePointType InType = ESplinePointType::Curve)
		: Position(InPosition)
		, Type(InType)
	{
	}
	FSplinePoint(const FVector& InPosition, const FVector& InArriveTangent, const FVector& InLeaveTangent, ESplinePointType InType = ESplinePointType::CurveCustomTangent)
		: Position(InPosition)
		, ArriveTangent(InArriveTangent)
		, LeaveTangent(InLeaveTangent)
		, Type(InType)
	{
	}

	// In the component's space.
	UPROPERTY(EditAnywhere, Category = "Spline")
	FVector Position = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Spline")
	FVector ArriveTangent = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Spline")
	FVector LeaveTangent = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Spline")
	ESplinePointType Type = ESplinePointType::Curve;
};

UCLASS(Blueprintable)
class USplineComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	USplineComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Editing (bUpdateSpline false defers the rebuild to a later UpdateSpline) ----

	void AddSplinePoint(const FVector& Position, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline = true);
	void SetSplinePoints(const TArray<FVector>& Points, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline = true);
	void ClearSplinePoints(bool bUpdateSpline = true);

	// Whether level tools draw the spline; nothing draws it in the game.
	void SetDrawDebug(bool bShow) { bDrawDebug = bShow; }
	bool bDrawDebug = true;
	void SetLocationAtSplinePoint(int32 PointIndex, const FVector& InLocation, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline = true);
	// The point keeps these tangents from now on (its type becomes CurveCustomTangent).
	void SetTangentsAtSplinePoint(int32 PointIndex, const FVector& InArriveTangent, const FVector& InLeaveTangent, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline = true);
	void SetTangentAtSplinePoint(int32 PointIndex, const FVector& InTangent, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline = true);
	void SetSplinePointType(int32 PointIndex, ESplinePointType Type, bool bUpdateSpline = true);
	void SetClosedLoop(bool bInClosedLoop, bool bUpdateSpline = true);
	bool IsClosedLoop() const { return bClosedLoop; }
	// Recomputes the automatic tangents and the distance table.
	void UpdateSpline();

	// ---- Points ----

	int32 GetNumberOfSplinePoints() const { return SplinePoints.Num(); }
	int32 GetNumberOfSplineSegments() const;
	const TArray<FSplinePoint>& GetSplinePoints() const { return SplinePoints; }
	ESplinePointType GetSplinePointType(int32 PointIndex) const;
	FVector GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const;
	// The leave tangent, as the tangent of the curve at the point.
	FVector GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const;
	FVector GetArriveTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const;
	FVector GetLeaveTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const;
	FVector GetDirectionAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const;
	FRotator GetRotationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const;
	float GetDistanceAlongSplineAtSplinePoint(int32 PointIndex) const;

	// ---- Length and distance ----

	float GetSplineLength() const;
	float GetInputKeyValueAtDistanceAlongSpline(float Distance) const;
	float GetDistanceAlongSplineAtSplineInputKey(float InKey) const;
	FVector GetLocationAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const;
	// Derivative of the location by input key.
	FVector GetTangentAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const;
	FVector GetDirectionAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const;
	// Facing along the direction, up as near the component's up as the direction allows.
	FRotator GetRotationAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const;
	FTransform GetTransformAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace, bool bUseScale = false) const;

	// ---- Input key (clamped to the spline's range) ----

	FVector GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace) const;
	FVector GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace) const;
	FVector GetDirectionAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace) const;
	FRotator GetRotationAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace) const;
	FTransform GetTransformAtSplineInputKey(float InKey, ESplineCoordinateSpace CoordinateSpace, bool bUseScale = false) const;

	// ---- Closest point ----

	float FindInputKeyClosestToWorldLocation(const FVector& WorldLocation) const;
	FVector FindLocationClosestToWorldLocation(const FVector& WorldLocation, ESplineCoordinateSpace CoordinateSpace) const;

	void OnRegister() override;
	void PostLoad() override;
	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	// Samples per segment in the distance table.
	UPROPERTY(EditAnywhere, Category = "Spline")
	int32 ReparamStepsPerSegment = 10;

protected:
	UPROPERTY(EditAnywhere, Category = "Spline")
	TArray<FSplinePoint> SplinePoints;

	UPROPERTY(EditAnywhere, Category = "Spline")
	bool bClosedLoop = false;

private:
	float ClampKey(float InKey) const;
	// Segment index and the 0..1 parameter within it for a clamped key.
	void SplitKey(float InKey, int32& OutSegment, double& OutAlpha) const;
	const FSplinePoint& SegmentEndPoint(int32 Segment) const;
	FVector EvalLocalLocation(int32 Segment, double Alpha) const;
	FVector EvalLocalTangent(int32 Segment, double Alpha) const;
	FVector EvalLocalCurvature(int32 Segment, double Alpha) const;
	// Arc length of a segment between two of its parameters.
	double SegmentLength(int32 Segment, double AlphaFrom, double AlphaTo) const;
	FVector ToSpaceLocation(const FVector& Local, ESplineCoordinateSpace CoordinateSpace) const;
	FVector ToSpaceVector(const FVector& Local, ESplineCoordinateSpace CoordinateSpace) const;
	FVector FromSpaceLocation(const FVector& InLocation, ESplineCoordinateSpace CoordinateSpace) const;
	FVector FromSpaceVector(const FVector& InVector, ESplineCoordinateSpace CoordinateSpace) const;
	FQuat LocalRotationAtKey(float InKey) const;
	void ComputeAutoTangents();
	void RebuildDistanceTable();

	// Distance from the start at each table sample: ReparamStepsPerSegment per segment and the end.
	TArray<double> SampleDistances;
	int32 TableSteps = 0;
};
