/*
 * Starts an asynchronous sweep and keeps its result in the wall fields until the next completion.
 * StartWallSweep hands the engine a delegate bound in the constructor, which calls
 * OnThrowTraceDone. GetWallOffset works from those stored fields, so it reflects the last
 * completed sweep, not one still running.
 */
#include "Interaction/Throwing/FPPThrowingStrategy.h"

#include "CollisionShape.h"
#include "Engine/World.h"

UFPPThrowingStrategy::UFPPThrowingStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ThrowTraceDelegate.BindUObject(this, &UFPPThrowingStrategy::OnThrowTraceDone);
}

FTraceHandle UFPPThrowingStrategy::StartWallSweep(UWorld* World, const FVector& Start, const FVector& End, ECollisionChannel Channel, const FCollisionQueryParams& Params)
{
	if (!World)
	{
		return FTraceHandle();
	}
	// Half height equals radius, so the capsule is really a sphere and needs no rotation.
	return World->AsyncSweepByChannel(EAsyncTraceType::Single, Start, End, FQuat::Identity, Channel, FCollisionShape::MakeCapsule(WallCheckRadius, WallCheckRadius),
		Params, FCollisionResponseParams::DefaultResponseParam, &ThrowTraceDelegate);
}

void UFPPThrowingStrategy::OnThrowTraceDone(const FTraceHandle& /*Handle*/, FTraceDatum& TraceData)
{
	if (!TraceData.OutHits.IsEmpty() && TraceData.OutHits[0].bBlockingHit)
	{
		const FHitResult& First = TraceData.OutHits[0];
		WallHitDistSq = static_cast<float>(FVector::DistSquared(TraceData.Start, First.Location));
		// A farther hit leaves the flag as the last near one set it.
		if (WallHitDistSq <= WallCheckRadius * WallCheckRadius)
		{
			bWallHitNearby = true;
		}
		WallHit = First;
		return;
	}
	WallHitDistSq = 0.f;
	bWallHitNearby = false;
	WallHit = FHitResult();
	WallHit.Time = 0.f;
}

float UFPPThrowingStrategy::GetWallOffset() const
{
	// The offset grows as the wall gets nearer: with radius 20, a hit at distance 12 gives the
	// root of 400 - 144, which is 16. The clamp keeps a farther hit from making the root negative.
	return bWallHitNearby ? FMath::Sqrt(FMath::Max(0.f, WallCheckRadius * WallCheckRadius - WallHitDistSq)) : 0.f;
}
