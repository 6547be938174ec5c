#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Math/Vector.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
#include "Logging/LogMacros.h"
#include "PhysBodyDesc.h"
#include "PhysBodyHandle.h"
#include "PhysHit.h"
#include "PhysQueryParams.h"

DECLARE_LOG_CATEGORY_EXTERN(LogPhysics, Log, All);

enum class EPhysRadialFalloff : uint8
{
	Constant,
	Linear,
};

enum class EPhysConstraintType : uint8
{
	Fixed,
	BallSocket,
};

struct FPhysSceneImpl;

// The collision and rigid-body world of one map: bodies in, hits and simulated transforms out.
// Units are centimetres, kilograms and seconds; gravity pulls along -Z.
class FPhysScene
{
public:
	FPhysScene();
	~FPhysScene();
	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	// --- Bodies ---

	FPhysBodyHandle AddBody(const FPhysBodyDesc& Desc);
	void RemoveBody(FPhysBodyHandle Body);
	bool IsValidBody(FPhysBodyHandle Body) const;
	int32 GetNumBodies() const;

	// Moves a body at once (a teleport for simulated bodies); a new scale rebuilds its shape.
	bool SetBodyTransform(FPhysBodyHandle Body, const FTransform& Transform);
	// The same from the transform's parts.
	bool SetBodyPose(FPhysBodyHandle Body, const FQuat& Rotation, const FVector& Location, const FVector& Scale);
	FTransform GetBodyTransform(FPhysBodyHandle Body) const;
	bool SetBodyShape(FPhysBodyHandle Body, const FPhysShape& Shape);
	bool SetBodyFilter(FPhysBodyHandle Body, const FPhysFilter& Filter);
	const FPhysFilter* GetBodyFilter(FPhysBodyHandle Body) const;
	bool SetBodyMaterial(FPhysBodyHandle Body, const FPhysMaterialProps& Material);
	bool SetBodyUserData(FPhysBodyHandle Body, void* UserData, uint32 UserId);
	bool SetSimulatePhysics(FPhysBodyHandle Body, bool bSimulate);
	bool IsSimulatingPhysics(FPhysBodyHandle Body) const;
	bool SetMass(FPhysBodyHandle Body, double Mass);
	double GetMass(FPhysBodyHandle Body) const;
	bool SetDamping(FPhysBodyHandle Body, double LinearDamping, double AngularDamping);
	bool SetEnableGravity(FPhysBodyHandle Body, bool bEnable);
	bool SetIgnoreRadialImpulse(FPhysBodyHandle Body, bool bIgnore);

	// --- Queries by trace channel ---

	bool LineTraceTestByChannel(const FVector& Start, const FVector& End, uint8 TraceChannel,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;
	bool LineTraceSingleByChannel(FPhysHit& OutHit, const FVector& Start, const FVector& End, uint8 TraceChannel,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;
	bool LineTraceMultiByChannel(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, uint8 TraceChannel,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;

	bool SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;
	bool SweepSingleByChannel(FPhysHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;
	bool SweepMultiByChannel(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;

	// A body's own swept move: Shape (the body's geometry as queries see it) from Start to End at
	// Rot, the body itself left out. Reports what SweepMultiByChannel reports for that shape, and
	// sweeps the body's own geometry when it is that shape instead of building it again.
	bool SweepBodyMultiByChannel(TArray<FPhysHit>& OutHits, FPhysBodyHandle Body, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel,
		const FPhysShape& Shape, const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;
	// The same move when only what blocks it matters: reports what SweepSingleByChannel reports.
	bool SweepBodySingleByChannel(FPhysHit& OutHit, FPhysBodyHandle Body, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel,
		const FPhysShape& Shape, const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;
	// Sweeps look a short move over in one pass of the broadphase; this is the same sweep made in
	// two (the contacts at the start, then the cast along the way), as moves too long for one pass
	// make it. The one-pass answers are checked against it.
	bool SweepMultiByChannelInTwoWalks(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;

	// Returns whether any blocking body overlaps; touching bodies are listed too.
	bool OverlapMultiByChannel(TArray<FPhysOverlap>& OutOverlaps, const FVector& Pos, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;
	bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;
	// Blocking or touching.
	bool OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape,
		const FPhysQueryParams& Params = FPhysQueryParams(), const FPhysResponses& ResponseParams = FPhysResponses()) const;

	// --- Queries by object type: every match blocks a single query; multi queries return every match ---

	bool LineTraceTestByObjectType(const FVector& Start, const FVector& End, const FPhysObjectQueryParams& ObjectParams,
		const FPhysQueryParams& Params = FPhysQueryParams()) const;
	bool LineTraceSingleByObjectType(FPhysHit& OutHit, const FVector& Start, const FVector& End, const FPhysObjectQueryParams& ObjectParams,
		const FPhysQueryParams& Params = FPhysQueryParams()) const;
	bool LineTraceMultiByObjectType(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FPhysObjectQueryParams& ObjectParams,
		const FPhysQueryParams& Params = FPhysQueryParams()) const;
	bool SweepSingleByObjectType(FPhysHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams,
		const FPhysShape& Shape, const FPhysQueryParams& Params = FPhysQueryParams()) const;
	bool SweepMultiByObjectType(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams,
		const FPhysShape& Shape, const FPhysQueryParams& Params = FPhysQueryParams()) const;
	bool OverlapMultiByObjectType(TArray<FPhysOverlap>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams,
		const FPhysShape& Shape, const FPhysQueryParams& Params = FPhysQueryParams()) const;
	bool OverlapAnyTestByObjectType(const FVector& Pos, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams,
		const FPhysShape& Shape, const FPhysQueryParams& Params = FPhysQueryParams()) const;

	// --- Simulation ---

	// Advances simulated bodies by DeltaSeconds in equal sub-steps of at most SubStepSeconds (stretched once
	// MaxSubSteps is reached); forces added since the last step act over all of them and are then used up.
	void Step(double DeltaSeconds);
	void SetSubStep(double InSubStepSeconds, int32 InMaxSubSteps);
	double GetSubStepSeconds() const { return SubStepSeconds; }
	int32 GetMaxSubSteps() const { return MaxSubSteps; }
	void SetGravityZ(double GravityZ);
	double GetGravityZ() const { return GravityZ; }

	// Impulses in kg*cm/s, or a plain velocity change in cm/s when bVelChange.
	bool AddImpulse(FPhysBodyHandle Body, const FVector& Impulse, bool bVelChange = false);
	bool AddImpulseAtLocation(FPhysBodyHandle Body, const FVector& Impulse, const FVector& Location);
	// Pushes the body away from Origin; nothing happens outside Radius.
	bool AddRadialImpulse(FPhysBodyHandle Body, const FVector& Origin, double Radius, double Strength, EPhysRadialFalloff Falloff, bool bVelChange = false);
	// The same for every simulated body that does not ignore radial impulses; returns how many were pushed.
	int32 AddRadialImpulseToAll(const FVector& Origin, double Radius, double Strength, EPhysRadialFalloff Falloff, bool bVelChange = false);
	// Force in kg*cm/s^2 (or an acceleration when bAccelChange), applied over the next step.
	bool AddForce(FPhysBodyHandle Body, const FVector& Force, bool bAccelChange = false);
	bool AddForceAtLocation(FPhysBodyHandle Body, const FVector& Force, const FVector& Location);

	bool SetLinearVelocity(FPhysBodyHandle Body, const FVector& Velocity);
	FVector GetLinearVelocity(FPhysBodyHandle Body) const;
	bool SetAngularVelocityInRadians(FPhysBodyHandle Body, const FVector& AngularVelocity);
	FVector GetAngularVelocityInRadians(FPhysBodyHandle Body) const;

	bool WakeBody(FPhysBodyHandle Body);
	bool PutBodyToSleep(FPhysBodyHandle Body);
	bool IsBodyAwake(FPhysBodyHandle Body) const;

	// --- Constraints ---

	// Joins two bodies (or one body to the world when Second is invalid) at a world-space pivot.
	// A positive break threshold (kg*cm/s^2) lets the joint break under a larger force.
	FPhysConstraintHandle AddConstraint(FPhysBodyHandle First, FPhysBodyHandle Second, EPhysConstraintType Type,
		const FVector& WorldPivot, double BreakForceThreshold = 0.0);
	void RemoveConstraint(FPhysConstraintHandle Constraint);
	bool BreakConstraint(FPhysConstraintHandle Constraint);
	bool IsConstraintBroken(FPhysConstraintHandle Constraint) const;
	bool IsValidConstraint(FPhysConstraintHandle Constraint) const;

private:
	// Benchmarks reach the library's world through it (PhysSceneNative.h).
	friend struct FPhysSceneNative;

	FPhysSceneImpl* Impl = nullptr;
	double SubStepSeconds = 1.0 / 120.0;
	int32 MaxSubSteps = 8;
	double GravityZ = -980.0;
};
