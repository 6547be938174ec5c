/*
 * Simulates a launch in fixed time steps, joining the points of the arc with straight segments.
 * Each step updates the velocity, derives the segment's end from it and, when asked, sweeps the
 * segment for a blocking hit. The segment's end, or the hit that stops the flight, is added to the
 * result, which is drawn once at the end.
 */
#include "Kismet/GameplayStatics.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "DrawDebugHelpers.h"
#include "Engine/World.h"

namespace GameplayStaticsProjectilePrivate
{
// The step's sweep, by channel or by object types; a radius of 0 or less traces a line.
bool TraceStep(const UWorld& World, const FPredictProjectilePathParams& Params, const FCollisionQueryParams& QueryParams, const FVector& Start, const FVector& End, FHitResult& OutHit)
{
	const FCollisionShape Shape = Params.ProjectileRadius > 0.f ? FCollisionShape::MakeSphere(Params.ProjectileRadius) : FCollisionShape::LineShape;
	if (Params.bTraceWithChannel)
	{
		return World.SweepSingleByChannel(OutHit, Start, End, FQuat::Identity, Params.TraceChannel, Shape, QueryParams);
	}
	FCollisionObjectQueryParams ObjectParams;
	for (const TEnumAsByte<EObjectTypeQuery>& ObjectType : Params.ObjectTypes)
	{
		const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(ObjectType.GetValue());
		// Object types that map to no collision channel are skipped.
		if (Channel != ECC_MAX)
		{
			ObjectParams.AddObjectTypesToQuery(Channel);
		}
	}
	if (!ObjectParams.IsValid())
	{
		// No object type to hit: the flight goes through everything.
		return false;
	}
	return World.SweepSingleByObjectType(OutHit, Start, End, FQuat::Identity, ObjectParams, Shape, QueryParams);
}

void DrawPath(const UWorld& World, const FPredictProjectilePathParams& Params, const FPredictProjectilePathResult& Result, bool bHit)
{
	if (Params.DrawDebugType == EDrawDebugTrace::None)
	{
		return;
	}
	const bool bPersistent = Params.DrawDebugType == EDrawDebugTrace::Persistent;
	// Only ForDuration passes a time; the other types pass 0 and rely on the persistent flag.
	const float LifeTime = Params.DrawDebugType == EDrawDebugTrace::ForDuration ? Params.DrawDebugTime : 0.f;
	// At least 1, so the points of a line trace, with radius 0, still show.
	const float Radius = FMath::Max(Params.ProjectileRadius, 1.f);
	// Starts at 1 because each segment is drawn from the point before it.
	for (int32 Index = 1; Index < Result.PathData.Num(); ++Index)
	{
		DrawDebugLine(&World, Result.PathData[Index - 1].Location, Result.PathData[Index].Location, FColor::Green, bPersistent, LifeTime);
		DrawDebugSphere(&World, Result.PathData[Index].Location, Radius, 8, FColor::Green, bPersistent, LifeTime);
	}
	if (bHit)
	{
		DrawDebugSphere(&World, Result.HitResult.Location, Radius, 8, FColor::Red, bPersistent, LifeTime);
	}
}
}

bool UGameplayStatics::PredictProjectilePath(const UObject* WorldContextObject, const FPredictProjectilePathParams& PredictParams, FPredictProjectilePathResult& PredictResult)
{
	using namespace GameplayStaticsProjectilePrivate;
	PredictResult.Reset();
	const FVector Start = PredictParams.StartLocation;
	// Added before the checks below, so a call that fails them still returns a path with one
	// point.
	PredictResult.AddPoint(Start, PredictParams.LaunchVelocity, 0.f);
	PredictResult.LastTraceDestination = PredictResult.PathData[0];

	const UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (World == nullptr || PredictParams.SimFrequency <= 0.f || PredictParams.MaxSimTime <= 0.f)
	{
		return false;
	}

	FCollisionQueryParams QueryParams(SCENE_QUERY_STAT(PredictProjectilePath), PredictParams.bTraceComplex);
	QueryParams.AddIgnoredActors(PredictParams.ActorsToIgnore);
	// An override of 0 selects the world's gravity.
	const double GravityZ = PredictParams.OverrideGravityZ != 0.f ? double(PredictParams.OverrideGravityZ) : double(World->GetGravityZ());
	const double StepTime = 1.0 / double(PredictParams.SimFrequency);
	const double MaxSimTime = double(PredictParams.MaxSimTime);

	FVector TraceStart = Start;
	FVector CurrentVelocity = PredictParams.LaunchVelocity;
	double CurrentTime = 0.0;
	bool bHit = false;
	// The time is counted in steps, so a long flight does not drift from its step times.
	for (int32 Step = 1; CurrentTime < MaxSimTime; ++Step)
	{
		const double StepStartTime = CurrentTime;
		// The last step is cut short to end exactly at the limit: at 20 steps a second and a limit
		// of 0.125, the times are 0.05, 0.10 and 0.125.
		CurrentTime = FMath::Min(MaxSimTime, double(Step) * StepTime);
		const double DeltaTime = CurrentTime - StepStartTime;
		const FVector OldVelocity = CurrentVelocity;
		// Gravity changes Z only. From rest at -980, a step of 0.05 gives -49; the mean of -24.5
		// then moves the point down by 1.225.
		CurrentVelocity = OldVelocity + FVector(0.0, 0.0, GravityZ * DeltaTime);
		// Under constant gravity the mean velocity of the step moves it exactly along the arc.
		const FVector TraceEnd = TraceStart + (OldVelocity + CurrentVelocity) * (0.5 * DeltaTime);
		// Set before the sweep, so after a hit it still holds where the step was heading, not
		// where it stopped.
		PredictResult.LastTraceDestination = FPredictProjectilePathPointData(TraceEnd, CurrentVelocity, float(CurrentTime));

		if (PredictParams.bTraceWithCollision)
		{
			FHitResult Hit;
			if (TraceStep(*World, PredictParams, QueryParams, TraceStart, TraceEnd, Hit) && Hit.bBlockingHit)
			{
				// Hit.Time is the fraction of the segment covered, used here as the fraction of
				// the step's time. A step starting at 0.10 and lasting 0.05, hit at 0.5, gives a
				// hit time of 0.125.
				const double HitDeltaTime = DeltaTime * double(Hit.Time);
				const FVector HitVelocity = OldVelocity + FVector(0.0, 0.0, GravityZ * HitDeltaTime);
				PredictResult.AddPoint(Hit.Location, HitVelocity, float(StepStartTime + HitDeltaTime));
				PredictResult.HitResult = Hit;
				bHit = true;
				// Leaves before the step's full end is added, so the hit stays the last point of
				// the path.
				break;
			}
		}
		PredictResult.AddPoint(TraceEnd, CurrentVelocity, float(CurrentTime));
		TraceStart = TraceEnd;
	}
	DrawPath(*World, PredictParams, PredictResult, bHit);
	return bHit;
}
