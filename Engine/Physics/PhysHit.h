#pragma once

#include "HAL/Platform.h"
#include "Math/Vector.h"
#include "PhysBodyHandle.h"

// One trace or sweep hit, carrying the fields of the engine's hit result.
struct FPhysHit
{
	bool bBlockingHit = false;
	bool bStartPenetrating = false;
	// 0..1 along the trace.
	double Time = 1.0;
	double Distance = 0.0;
	// Where the trace point or the swept shape's centre was at the hit.
	FVector Location = FVector::ZeroVector;
	FVector ImpactPoint = FVector::ZeroVector;
	// For sweeps this points from the impact towards the swept shape's centre.
	FVector Normal = FVector::ZeroVector;
	// Surface normal of the body that was hit.
	FVector ImpactNormal = FVector::ZeroVector;
	FVector TraceStart = FVector::ZeroVector;
	FVector TraceEnd = FVector::ZeroVector;
	double PenetrationDepth = 0.0;
	FPhysBodyHandle Body;
	void* UserData = nullptr;
	uint32 UserId = 0;
	int32 Item = INDEX_NONE;
	int32 FaceIndex = INDEX_NONE;
	uint8 SurfaceType = 0;
};

// One body found by an overlap query.
struct FPhysOverlap
{
	bool bBlockingHit = false;
	FPhysBodyHandle Body;
	void* UserData = nullptr;
	uint32 UserId = 0;
	int32 Item = INDEX_NONE;
};
