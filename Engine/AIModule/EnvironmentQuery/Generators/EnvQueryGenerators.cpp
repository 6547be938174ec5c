// The engine's point generators: projection of candidate points, circles and cones.

#include "EnvironmentQuery/Generators/EnvQueryGenerator_Cone.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_OnCircle.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"

#include "CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"
#include "GameFramework/Actor.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavigationData.h"
#include "NavigationSystem.h"

namespace EnvQueryGeneratorsPrivate
{
// Also hands the navigation system back through OutNavSys, because projection is a call on the
// system while raycasts are calls on the data. A non-null result implies a non-null OutNavSys, so
// callers need test only the returned data.
const ANavigationData* FindNavData(const FEnvQueryInstance& QueryInstance, UNavigationSystemV1*& OutNavSys)
{
	OutNavSys = QueryInstance.GetWorld() ? UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(QueryInstance.GetWorld()) : nullptr;
	return OutNavSys ? OutNavSys->GetDefaultNavDataInstance() : nullptr;
}

// A trace through the world's collision; the hit's location, or false when nothing is in the way.
bool TraceGeometry(const UWorld& World, const FEnvTraceData& TraceData, const FVector& Start, const FVector& End, const FCollisionQueryParams& Params,
	FVector& OutHit)
{
	FHitResult Hit;
	const bool bHit = TraceData.TraceShape == EEnvTraceShape::Line
		? World.LineTraceSingleByChannel(Hit, Start, End, TraceData.GetCollisionChannel(), Params)
		: World.SweepSingleByChannel(Hit, Start, End, FQuat::Identity, TraceData.GetCollisionChannel(), TraceData.GetCollisionShape(), Params);
	if (bHit)
	{
		// ImpactPoint is where the surface was touched; for a swept shape that differs from the
		// centre of the shape at the hit. On a miss OutHit is left unwritten, so callers may read
		// it only after a true result.
		OutHit = Hit.ImpactPoint;
	}
	return bHit;
}
}

// ---- Projected points ----

UEnvQueryGenerator_ProjectedPoints::UEnvQueryGenerator_ProjectedPoints()
{
	// Has to agree with the type StoreNavPoints passes to AddItemData, since that type decides how
	// the item bytes are laid out.
	ItemType = UEnvQueryItemType_Point::StaticClass();
	ProjectionData.SetNavmeshOnly();
}

// Filters in place: Kept counts the survivors and never runs ahead of the point being read, so a
// write cannot overwrite a point still to be visited. The array is shortened only after the loop,
// and survivors keep their order. A trace mode other than the two handled here leaves the points
// as they came.
void UEnvQueryGenerator_ProjectedPoints::ProjectAndFilterNavPoints(TArray<FNavLocation>& Points, FEnvQueryInstance& QueryInstance) const
{
	using namespace EnvQueryGeneratorsPrivate;
	const FEnvTraceData& Projection = ProjectionData;
	if (Projection.TraceMode == EEnvQueryTrace::Navigation)
	{
		UNavigationSystemV1* NavSys = nullptr;
		const ANavigationData* NavData = FindNavData(QueryInstance, NavSys);
		if (!NavData)
		{
			// Nothing to project onto: no point is reachable.
			Points.Reset();
			return;
		}
		const FSharedConstNavQueryFilter Filter = UNavigationQueryFilter::GetQueryFilter(*NavData, QueryInstance.Owner.Get(), Projection.NavigationFilter);
		// The search box is symmetric about its centre, so unequal up and down distances become a
		// half height plus a shift of the centre. With ProjectDown 1000 and ProjectUp 200 the half
		// height is 600 and the shift -400, which covers -1000 to +200 around the point.
		const FVector Extent(Projection.ExtentX, Projection.ExtentX, (Projection.ProjectDown + Projection.ProjectUp) * 0.5f);
		const FVector Offset(0.0, 0.0, (Projection.ProjectUp - Projection.ProjectDown) * 0.5f);
		int32 Kept = 0;
		for (const FNavLocation& Point : Points)
		{
			FNavLocation Projected;
			if (NavSys->ProjectPointToNavigation(Point.Location + Offset, Projected, Extent, NavData, Filter))
			{
				// Only the height changes; the polygon found by the projection stays with the
				// point.
				Projected.Location.Z += Projection.PostProjectionVerticalOffset;
				Points[Kept++] = Projected;
			}
		}
		Points.SetNum(Kept);
	}
	else if (Projection.TraceMode == EEnvQueryTrace::GeometryByChannel)
	{
		const UWorld* World = QueryInstance.GetWorld();
		if (!World)
		{
			Points.Reset();
			return;
		}
		const FCollisionQueryParams Params(SCENE_QUERY_STAT(EnvQueryProjection), Projection.bTraceComplex);
		int32 Kept = 0;
		for (const FNavLocation& Point : Points)
		{
			FVector Hit;
			// The trace runs downwards, so the highest blocking surface between the two ends is
			// the one that counts. A point with nothing in that span is dropped.
			if (TraceGeometry(*World, Projection, Point.Location + FVector(0.0, 0.0, Projection.ProjectUp),
					Point.Location - FVector(0.0, 0.0, Projection.ProjectDown), Params, Hit))
			{
				Points[Kept++] = FNavLocation(Hit + FVector(0.0, 0.0, Projection.PostProjectionVerticalOffset));
			}
		}
		Points.SetNum(Kept);
	}
}

// Appends to the items already there: the circle generator calls this once for each centre, the
// cone generator once for all its centres.
void UEnvQueryGenerator_ProjectedPoints::StoreNavPoints(const TArray<FNavLocation>& Points, FEnvQueryInstance& QueryInstance) const
{
	QueryInstance.ReserveItemData(Points.Num());
	for (const FNavLocation& Point : Points)
	{
		QueryInstance.AddItemData<UEnvQueryItemType_Point>(Point);
	}
}

// ---- Circle ----

UEnvQueryGenerator_OnCircle::UEnvQueryGenerator_OnCircle()
{
	CircleCenter = UEnvQueryContext_Querier::StaticClass();
	CircleRadius.DefaultValue = 1000.f;
	SpaceBetween.DefaultValue = 50.f;
	NumberOfPoints.DefaultValue = 8;
	ArcAngle.DefaultValue = 360.f;
	ArcDirection.DirMode = EEnvDirection::TwoPoints;
	ArcDirection.LineFrom = UEnvQueryContext_Querier::StaticClass();
	ArcDirection.Rotation = UEnvQueryContext_Querier::StaticClass();
	TraceData.SetNavmeshOnly();
}

// Yields a horizontal unit vector. Only the first entry of each context is used, and the [0]
// accesses rely on PrepareContext returning true only when it delivered at least one entry.
FVector UEnvQueryGenerator_OnCircle::CalcDirection(FEnvQueryInstance& QueryInstance) const
{
	FVector Direction(1.0, 0.0, 0.0);
	if (ArcDirection.DirMode == EEnvDirection::TwoPoints)
	{
		TArray<FVector> From;
		TArray<FVector> To;
		if (QueryInstance.PrepareContext(ArcDirection.LineFrom, From) && QueryInstance.PrepareContext(ArcDirection.LineTo, To))
		{
			// Height is ignored. If the two places coincide seen from above, the fallback argument
			// keeps world X instead of a zero vector, which would collapse the arc onto its
			// centre.
			Direction = (To[0] - From[0]).GetSafeNormal2D(UE_SMALL_NUMBER, Direction);
		}
	}
	else
	{
		TArray<FRotator> Rotations;
		if (QueryInstance.PrepareContext(ArcDirection.Rotation, Rotations))
		{
			// Pitch and roll are left out so that the arc stays in the horizontal plane.
			Direction = FRotator(0.0, Rotations[0].Yaw, 0.0).Vector();
		}
	}
	return Direction;
}

void UEnvQueryGenerator_OnCircle::GenerateItems(FEnvQueryInstance& QueryInstance) const
{
	UObject* QueryOwner = QueryInstance.Owner.Get();
	if (!QueryOwner)
	{
		return;
	}
	const int32 QueryID = QueryInstance.QueryID;
	// Binding has to come before the GetValue calls below, which otherwise would not see values
	// supplied by a data provider for this query.
	CircleRadius.BindData(QueryOwner, QueryID);
	SpaceBetween.BindData(QueryOwner, QueryID);
	NumberOfPoints.BindData(QueryOwner, QueryID);
	ArcAngle.BindData(QueryOwner, QueryID);
	CircleCenterZOffset.BindData(QueryOwner, QueryID);

	const float Radius = CircleRadius.GetValue();
	const float Arc = bDefineArc ? FMath::Min(ArcAngle.GetValue(), 360.f) : 360.f;
	if (Radius <= 0.f || Arc <= 0.f)
	{
		return;
	}
	int32 NumPoints = 0;
	float AngleStep = 0.f;
	if (PointOnCircleSpacingMethod == EPointOnCircleSpacingMethod::BySpaceBetween)
	{
		const float Space = SpaceBetween.GetValue();
		if (Space <= 0.f)
		{
			return;
		}
		// Arc length divided by spacing, rounded up, so the gap along the arc never exceeds
		// SpaceBetween. Radius 1000 and spacing 50 over 360 degrees give 6283.2 / 50 = 125.7, so
		// 126 steps and 126 points. A 90 degree arc gives 31.4, so 32 steps of 2.8125 degrees and
		// 33 points, both ends included. The minimum of 1 keeps the division below valid.
		const int32 Steps = FMath::Max(1, FMath::CeilToInt(FMath::DegreesToRadians(Arc) * Radius / Space));
		// A whole circle would put its last point on its first.
		NumPoints = Arc >= 360.f ? Steps : Steps + 1;
		AngleStep = Arc / float(Steps);
	}
	else
	{
		NumPoints = NumberOfPoints.GetValue();
		if (NumPoints < 1)
		{
			return;
		}
		// On a whole circle 8 points lie 45 degrees apart, from 0 to 315, so the last does not
		// fall on the first.
		AngleStep = Arc / float(NumPoints);
	}

	// The sign of the step and the side on which the arc starts, chosen further down, must change
	// together; otherwise the points would walk away from the arc.
	if (bClockwise)
	{
		AngleStep = -AngleStep;
	}

	TArray<FVector> Centers;
	if (!QueryInstance.PrepareContext(CircleCenter, Centers))
	{
		return;
	}
	TArray<AActor*> IgnoredActors;
	if (bIgnoreAnyContextActorsWhenGeneratingCircle)
	{
		// The same context is asked a second time, now for actors. The result needs no check: with
		// an empty list no actor is ignored. Only the geometry traces read this list.
		QueryInstance.PrepareContext(CircleCenter, IgnoredActors);
	}
	FVector StartVector(Radius, 0.0, 0.0);
	// A 90 degree arc starts 45 degrees below its middle direction and rises, or with bClockwise
	// starts 45 above and falls. Without an arc the start is world X. The vector is computed once,
	// so circles around several centres share one orientation.
	if (bDefineArc)
	{
		// The arc is walked from its start in the direction of the points.
		StartVector = CalcDirection(QueryInstance).RotateAngleAxis(bClockwise ? Arc * 0.5 : -Arc * 0.5, FVector::UpVector) * Radius;
	}
	const FVector ZOffset(0.0, 0.0, CircleCenterZOffset.GetValue());
	for (const FVector& Center : Centers)
	{
		// The offset raises the centre, and with it both the circle and the start of its traces.
		GenerateItemsForCircle(Center + ZOffset, StartVector, IgnoredActors, NumPoints, AngleStep, QueryInstance);
	}
}

void UEnvQueryGenerator_OnCircle::GenerateItemsForCircle(const FVector& CenterLocation, const FVector& StartVector, const TArray<AActor*>& IgnoredActors,
	int32 NumPoints, float AngleStep, FEnvQueryInstance& QueryInstance) const
{
	using namespace EnvQueryGeneratorsPrivate;
	TArray<FNavLocation> Points;
	Points.Reserve(NumPoints);
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		// Each angle is computed from the index instead of being added up, so rounding errors do
		// not accumulate around the circle.
		Points.Add(FNavLocation(CenterLocation + StartVector.RotateAngleAxis(AngleStep * float(Index), FVector::UpVector)));
	}

	if (TraceData.TraceMode == EEnvQueryTrace::Navigation)
	{
		UNavigationSystemV1* NavSys = nullptr;
		if (const ANavigationData* NavData = FindNavData(QueryInstance, NavSys))
		{
			const FSharedConstNavQueryFilter Filter = UNavigationQueryFilter::GetQueryFilter(*NavData, QueryInstance.Owner.Get(), TraceData.NavigationFilter);
			for (FNavLocation& Point : Points)
			{
				FVector Hit;
				// Raycast returns true when the way is blocked, and Hit is then where it stopped.
				// An unobstructed point keeps its place on the circle.
				if (NavData->Raycast(CenterLocation, Point.Location, Hit, Filter, QueryInstance.Owner.Get()))
				{
					Point.Location = Hit;
				}
			}
		}
	}
	else if (TraceData.TraceMode == EEnvQueryTrace::GeometryByChannel && QueryInstance.GetWorld())
	{
		// One set of parameters serves all points of the circle, so the ignored actors are added
		// once, before the loop.
		FCollisionQueryParams Params(SCENE_QUERY_STAT(EnvQueryCircle), TraceData.bTraceComplex);
		for (const AActor* Actor : IgnoredActors)
		{
			if (Actor)
			{
				Params.AddIgnoredActor(Actor);
			}
		}
		for (FNavLocation& Point : Points)
		{
			FVector Hit;
			if (TraceGeometry(*QueryInstance.GetWorld(), TraceData, CenterLocation, Point.Location, Params, Hit))
			{
				Point.Location = Hit;
			}
		}
	}

	// Projection comes after tracing because a trace may have moved a point to a wall or an edge,
	// and it is that final place which needs ground beneath it.
	ProjectAndFilterNavPoints(Points, QueryInstance);
	StoreNavPoints(Points, QueryInstance);
}

FText UEnvQueryGenerator_OnCircle::GetDescriptionTitle() const
{
	const FString Center = CircleCenter ? CircleCenter->GetName() : FString(TEXT("nothing"));
	return FText::FromString(FString::Printf(TEXT("%s: generate around %s"), *Super::GetDescriptionTitle().ToString(), *Center));
}

// ---- Cone ----

UEnvQueryGenerator_Cone::UEnvQueryGenerator_Cone()
{
	CenterActor = UEnvQueryContext_Querier::StaticClass();
	AlignedPointsDistance.DefaultValue = 100.f;
	ConeDegrees.DefaultValue = 90.f;
	AngleStep.DefaultValue = 10.f;
	Range.DefaultValue = 1000.f;
}

// Step must be positive or the loop would not end; GenerateItems clamps it to at least 1. Indices
// start at 1, so no ray repeats the origin.
void UEnvQueryGenerator_Cone::AddConePoints(const FVector& Origin, const FVector& Axis, float ConeAngle, float Step, int32 PointsPerRay, float PointDistance,
	TArray<FNavLocation>& OutPoints)
{
	const float HalfAngle = ConeAngle * 0.5f;
	// The upper bound is exclusive: 90 degrees with a step of 10 gives nine rays, from -45 to 35.
	for (float Angle = -HalfAngle; Angle < HalfAngle; Angle += Step)
	{
		const FVector Direction = Axis.RotateAngleAxis(Angle, FVector::UpVector);
		for (int32 Index = 1; Index <= PointsPerRay; ++Index)
		{
			OutPoints.Add(FNavLocation(Origin + Direction * (PointDistance * float(Index))));
		}
	}
}

void UEnvQueryGenerator_Cone::GenerateItems(FEnvQueryInstance& QueryInstance) const
{
	UObject* QueryOwner = QueryInstance.Owner.Get();
	if (!QueryOwner)
	{
		return;
	}
	const int32 QueryID = QueryInstance.QueryID;
	ConeDegrees.BindData(QueryOwner, QueryID);
	// A negative opening counts as its positive twin, -40 as 40. The cap of 359 keeps the rays
	// from closing the circle and doubling up.
	const float ConeAngle = FMath::Clamp(FMath::Abs(ConeDegrees.GetValue()), 0.f, 359.f);
	if (ConeAngle == 0.f)
	{
		return;
	}
	TArray<AActor*> Centers;
	if (!QueryInstance.PrepareContext(CenterActor, Centers))
	{
		return;
	}
	AlignedPointsDistance.BindData(QueryOwner, QueryID);
	AngleStep.BindData(QueryOwner, QueryID);
	Range.BindData(QueryOwner, QueryID);
	const float Step = FMath::Clamp(AngleStep.GetValue(), 1.f, 359.f);
	const float MaxRange = FMath::Clamp(Range.GetValue(), 0.f, TNumericLimits<float>::Max());
	const float PointDistance = AlignedPointsDistance.GetValue();
	// Rounded down so that no point lies beyond the range: 1000 / 300 gives 3 points, the last at
	// 900. A spacing of zero or less gives no ray points and avoids the division.
	const int32 PointsPerRay = PointDistance > 0.f ? FMath::FloorToInt(MaxRange / PointDistance) : 0;

	TArray<FNavLocation> Points;
	for (const AActor* Center : Centers)
	{
		// An actor context may hold null entries, which still count as values.
		if (!Center)
		{
			continue;
		}
		const FVector Origin = Center->GetActorLocation();
		// An actor's orientation comes from its root component; without one, world X stands in.
		const FVector Axis = Center->GetRootComponent() ? Center->GetActorForwardVector() : FVector(1.0, 0.0, 0.0);
		AddConePoints(Origin, Axis, ConeAngle, Step, PointsPerRay, PointDistance, Points);
		if (bIncludeContextLocation)
		{
			// The origin is projected with the other points, so it too can be moved or dropped.
			Points.Add(FNavLocation(Origin));
		}
	}
	ProjectAndFilterNavPoints(Points, QueryInstance);
	StoreNavPoints(Points, QueryInstance);
}

FText UEnvQueryGenerator_Cone::GetDescriptionTitle() const
{
	const FString Center = CenterActor ? CenterActor->GetName() : FString(TEXT("nothing"));
	return FText::FromString(FString::Printf(TEXT("%s: generate in front of %s"), *Super::GetDescriptionTitle().ToString(), *Center));
}

FText UEnvQueryGenerator_Cone::GetDescriptionDetails() const
{
	// Shows the configured defaults, since a description is made without a query to bind the
	// values to.
	return FText::FromString(FString::Printf(TEXT("degrees: %.1f, step: %.1f, range: %.1f, spacing: %.1f"), ConeDegrees.DefaultValue, AngleStep.DefaultValue,
		Range.DefaultValue, AlignedPointsDistance.DefaultValue));
}
