#pragma once

// UFPPThrowingStrategy: how the player's thrower carries what it holds. So far its wall check: an
// asynchronous capsule sweep from the held object towards where it should be, whose completion
// tells whether a wall stands within WallCheckRadius of the sweep's start and how far.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Interaction/Throwing/ThrowingStrategy.h"
#include "WorldCollision.h"

#include "FPPThrowingStrategy.generated.h"

class UWorld;

UCLASS(Blueprintable)
class UFPPThrowingStrategy : public UThrowingStrategy
{
	GENERATED_BODY()

public:
	UFPPThrowingStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sweeps a capsule of WallCheckRadius from Start to End by Channel; the completion updates the
	// wall fields in a later frame.
	FTraceHandle StartWallSweep(UWorld* World, const FVector& Start, const FVector& End, ECollisionChannel Channel, const FCollisionQueryParams& Params);

	void OnThrowTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData);

	// How far the held object is kept off a wall hit nearer than the radius, cm.
	float GetWallOffset() const;

	// Radius of the held object's wall check, cm.
	float WallCheckRadius = 20.f;
	// The last sweep hit a blocking surface within WallCheckRadius of its start.
	bool bWallHitNearby = false;
	// Squared distance from the sweep's start to that hit.
	float WallHitDistSq = 0.f;
	FHitResult WallHit;

private:
	FTraceDelegate ThrowTraceDelegate;
};
