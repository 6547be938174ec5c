#pragma once

// Debug drawing. Nothing is rendered headless: every draw is recorded per world with its
// lifetime, so tools and tests can read what gameplay code drew. A draw lasts one frame (until the
// world's next tick), LifeTime seconds of world time when LifeTime > 0, or until
// FlushPersistentDebugLines when persistent.

#include "CoreMinimal.h"
#include "Math/Color.h"

class UWorld;

enum class EDebugDrawShape : uint8
{
	Line,
	Point,
	Box,
	Sphere,
	Capsule,
};

struct FDebugDrawRecord
{
	EDebugDrawShape Shape = EDebugDrawShape::Line;
	// Line: start and end. Point, box, sphere, capsule: Start is the centre.
	FVector Start = FVector::ZeroVector;
	FVector End = FVector::ZeroVector;
	// Box half extents.
	FVector Extent = FVector::ZeroVector;
	FQuat Rotation = FQuat::Identity;
	// Sphere and capsule radius; point size.
	float Radius = 0.0f;
	float HalfHeight = 0.0f;
	FColor Color;
	bool bPersistent = false;
	float LifeTime = -1.0f;
	float Thickness = 0.0f;
	uint8 DepthPriority = 0;
	// World time after which a timed draw is gone.
	double ExpireTime = 0.0;
};

void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.0f, uint8 DepthPriority = 0, float Thickness = 0.0f);
void DrawDebugPoint(const UWorld* InWorld, FVector const& Position, float Size, FColor const& PointColor, bool bPersistentLines = false, float LifeTime = -1.0f, uint8 DepthPriority = 0);
void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.0f, uint8 DepthPriority = 0, float Thickness = 0.0f);
void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, const FQuat& Rotation, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.0f, uint8 DepthPriority = 0, float Thickness = 0.0f);
void DrawDebugSphere(const UWorld* InWorld, FVector const& Center, float Radius, int32 Segments, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.0f, uint8 DepthPriority = 0, float Thickness = 0.0f);
void DrawDebugCapsule(const UWorld* InWorld, FVector const& Center, float HalfHeight, float Radius, const FQuat& Rotation, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.0f, uint8 DepthPriority = 0, float Thickness = 0.0f);
// Drops the world's persistent draws.
void FlushPersistentDebugLines(const UWorld* InWorld);

// The world's draws that are still alive, in drawing order.
TArray<FDebugDrawRecord> GetRecordedDebugDraws(const UWorld* InWorld);
// Drops every draw of the world (persistent or not).
void ClearRecordedDebugDraws(const UWorld* InWorld);
