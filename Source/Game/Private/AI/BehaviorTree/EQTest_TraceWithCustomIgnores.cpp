/*
 * Provides four kinds of trace (line, box, sphere, capsule) between an item and a context
 * position, each in both directions. The public methods share one signature; they only choose
 * start, end, shape and rotation, and pass the rest to Line or Sweep. Those two add the item's
 * actor to the ignored ones and run the trace on the given channel. True means that something
 * blocks the way.
 */
#include "AI/BehaviorTree/EQTest_TraceWithCustomIgnores.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/World.h"

namespace EQTestTraceWithCustomIgnoresPrivate
{
// The test run's parameters with the item's own actor ignored as well.
FCollisionQueryParams WithItemIgnored(const FCollisionQueryParams& Params, AActor* ItemActor)
{
	// The caller's parameters are const and may serve further items, so the extra actor goes into
	// a copy; ignored actors would otherwise pile up from item to item.
	FCollisionQueryParams Copy = Params;
	// Items that are plain points have no actor, and their copy stays as it was.
	if (ItemActor)
	{
		Copy.AddIgnoredActor(ItemActor);
	}
	return Copy;
}

bool Line(const FVector& Start, const FVector& End, AActor* ItemActor, UWorld* World, ECollisionChannel Channel, const FCollisionQueryParams& Params)
{
	// Without a world the answer is false, the same as for a clear path.
	return World && World->LineTraceTestByChannel(Start, End, Channel, WithItemIgnored(Params, ItemActor));
}

bool Sweep(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params)
{
	// The rotation turns the shape, not the path, which is set by Start and End.
	return World && World->SweepTestByChannel(Start, End, Rotation, Channel, Shape, WithItemIgnored(Params, ItemActor));
}

FCollisionShape Box(const FVector& Extent)
{
	// The extents are half sizes, narrowed to single precision like the sphere and capsule sizes
	// below.
	return FCollisionShape::MakeBox(FVector(float(Extent.X), float(Extent.Y), float(Extent.Z)));
}

// Forward along the sweep (yaw and pitch, no roll); the zero direction gives no rotation.
FQuat AlongDirection(const FVector& Direction)
{
	// A sweep from (0, 0, 0) to (0, 100, 0) gives a yaw of 90 degrees, so the box's X extent lies
	// along the path.
	return Direction.Rotation().Quaternion();
}
}

using namespace EQTestTraceWithCustomIgnoresPrivate;

bool UEQTest_TraceWithCustomIgnores::LineTraceToItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params, const FVector& /*Extent*/)
{
	// A line has no thickness, so the extent is left unnamed and unused.
	return Line(ContextPos, ItemPos, ItemActor, World, Channel, Params);
}

bool UEQTest_TraceWithCustomIgnores::LineTraceFromItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params, const FVector& /*Extent*/)
{
	return Line(ItemPos, ContextPos, ItemActor, World, Channel, Params);
}

bool UEQTest_TraceWithCustomIgnores::BoxSweepToItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params, const FVector& Extent)
{
	// The box is turned to face its path, so Extent.X is its half length along the sweep and
	// Extent.Y its half width across.
	return Sweep(ContextPos, ItemPos, AlongDirection(ItemPos - ContextPos), Box(Extent), ItemActor, World, Channel, Params);
}

bool UEQTest_TraceWithCustomIgnores::BoxSweepFromItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params, const FVector& Extent)
{
	// The direction is reversed together with start and end, so the box still faces the way it
	// moves.
	return Sweep(ItemPos, ContextPos, AlongDirection(ContextPos - ItemPos), Box(Extent), ItemActor, World, Channel, Params);
}

bool UEQTest_TraceWithCustomIgnores::SphereSweepToItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params, const FVector& Extent)
{
	// A sphere looks the same at any rotation, so identity will do; Extent.X is the radius and the
	// other two parts are ignored.
	return Sweep(ContextPos, ItemPos, FQuat::Identity, FCollisionShape::MakeSphere(float(Extent.X)), ItemActor, World, Channel, Params);
}

bool UEQTest_TraceWithCustomIgnores::SphereSweepFromItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params, const FVector& Extent)
{
	return Sweep(ItemPos, ContextPos, FQuat::Identity, FCollisionShape::MakeSphere(float(Extent.X)), ItemActor, World, Channel, Params);
}

bool UEQTest_TraceWithCustomIgnores::CapsuleSweepToItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params, const FVector& Extent)
{
	// The capsule stays upright whatever the path. Extent.X is the radius and Extent.Z the half
	// height including the caps: (34, 0, 88) gives a capsule 176 units tall. Extent.Y is ignored.
	return Sweep(ContextPos, ItemPos, FQuat::Identity, FCollisionShape::MakeCapsule(float(Extent.X), float(Extent.Z)), ItemActor, World, Channel, Params);
}

bool UEQTest_TraceWithCustomIgnores::CapsuleSweepFromItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World,
	ECollisionChannel Channel, const FCollisionQueryParams& Params, const FVector& Extent)
{
	return Sweep(ItemPos, ContextPos, FQuat::Identity, FCollisionShape::MakeCapsule(float(Extent.X), float(Extent.Z)), ItemActor, World, Channel, Params);
}
