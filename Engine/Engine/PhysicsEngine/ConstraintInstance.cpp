/*
 * Creates, watches and removes one joint in a physics scene, and holds the settings it is built
 * from. InitConstraint turns the profile into a scene joint, CheckBroken polls that joint for a
 * break made by the simulation, and BreakConstraint forces one. Both report through the same
 * delegate, with bBroken making sure a break is told once per initialisation. The setters write to
 * the profile alone, so a live joint keeps what it was created with until InitConstraint runs
 * again.
 */
#include "PhysicsEngine/ConstraintInstance.h"

#include "PhysScene.h"
#include "PhysicsEngine/BodyInstance.h"

DEFINE_LOG_CATEGORY_STATIC(LogConstraint, Log, All);

bool FConstraintInstance::InitConstraint(FBodyInstance* Body1, FBodyInstance* Body2, float Scale, UObject* /*DebugOwner*/, FOnConstraintBroken InConstraintBrokenDelegate)
{
	// Any earlier joint goes first, otherwise its handle would be overwritten and the joint left
	// behind in the scene. TermConstraint does not clear bBroken, hence the reset that follows.
	TermConstraint();
	SceneState.bBroken = false;
	if (!Body1 || !Body1->IsValidBodyInstance())
	{
		UE_LOG(LogConstraint, Warning, TEXT("Constraint '%s' not created: its first body has no scene body."), *JointName.ToString());
		return false;
	}
	FPhysScene* Scene = Body1->GetPhysicsScene();
	// A second body in another scene counts as no body, and the joint then ties Body1 to the
	// world.
	const bool bHasSecond = Body2 && Body2->IsValidBodyInstance() && Body2->GetPhysicsScene() == Scene;
	// Pos1 is scaled by Scale alone, as the NoScale transform leaves out the body's own scale.
	// WorldPivot is not updated when the body moves later.
	WorldPivot = Body1->GetUnrealWorldTransform().TransformPositionNoScale(Pos1 * Scale);
	const EPhysConstraintType Type = ProfileInstance.IsRigid() ? EPhysConstraintType::Fixed : EPhysConstraintType::BallSocket;
	SceneState.Handle = Scene->AddConstraint(Body1->GetBodyHandle(), bHasSecond ? Body2->GetBodyHandle() : FPhysBodyHandle(), Type, WorldPivot, GetBreakThreshold());
	if (!SceneState.Handle.IsValid())
	{
		return false;
	}
	// Scene is stored last, on success: while it is null, IsValidConstraintInstance is false
	// whatever the handle holds.
	SceneState.Scene = Scene;
	SceneState.OnBroken = InConstraintBrokenDelegate;
	return true;
}

void FConstraintInstance::TermConstraint()
{
	// The scene is asked as well, because a stored handle alone does not prove that the joint
	// still exists there.
	if (SceneState.Scene && SceneState.Handle.IsValid() && SceneState.Scene->IsValidConstraint(SceneState.Handle))
	{
		SceneState.Scene->RemoveConstraint(SceneState.Handle);
	}
	SceneState.Scene = nullptr;
	SceneState.Handle = FPhysConstraintHandle();
}

bool FConstraintInstance::IsValidConstraintInstance() const
{
	return SceneState.Scene && SceneState.Handle.IsValid() && SceneState.Scene->IsValidConstraint(SceneState.Handle);
}

void FConstraintInstance::BreakConstraint()
{
	if (SceneState.bBroken)
	{
		return;
	}
	if (IsValidConstraintInstance())
	{
		SceneState.Scene->BreakConstraint(SceneState.Handle);
	}
	// The flag is set before the delegate runs, so a handler that calls BreakConstraint or
	// CheckBroken again gets no second notification. This part also runs when there was no live
	// joint to break.
	SceneState.bBroken = true;
	SceneState.OnBroken.ExecuteIfBound(ConstraintIndex);
}

bool FConstraintInstance::CheckBroken()
{
	// Testing bBroken first keeps a joint broken through BreakConstraint from being reported again
	// by the next poll.
	if (SceneState.bBroken || !IsValidConstraintInstance() || !SceneState.Scene->IsConstraintBroken(SceneState.Handle))
	{
		return false;
	}
	SceneState.bBroken = true;
	SceneState.OnBroken.ExecuteIfBound(ConstraintIndex);
	return true;
}

// The motion type feeds IsRigid, so locking both swings and the twist makes the next
// InitConstraint build a fixed joint.
void FConstraintInstance::SetAngularSwing1Limit(EAngularConstraintMotion MotionType, float InSwing1LimitAngle)
{
	ProfileInstance.Swing1Motion = MotionType;
	ProfileInstance.Swing1LimitDegrees = InSwing1LimitAngle;
}

void FConstraintInstance::SetAngularSwing2Limit(EAngularConstraintMotion MotionType, float InSwing2LimitAngle)
{
	ProfileInstance.Swing2Motion = MotionType;
	ProfileInstance.Swing2LimitDegrees = InSwing2LimitAngle;
}

void FConstraintInstance::SetAngularTwistLimit(EAngularConstraintMotion MotionType, float InTwistLimitAngle)
{
	ProfileInstance.TwistMotion = MotionType;
	ProfileInstance.TwistLimitDegrees = InTwistLimitAngle;
}

void FConstraintInstance::SetLinearBreakable(bool bInLinearBreakable, float InLinearBreakThreshold)
{
	ProfileInstance.bLinearBreakable = bInLinearBreakable;
	ProfileInstance.LinearBreakThreshold = InLinearBreakThreshold;
}

void FConstraintInstance::SetAngularBreakable(bool bInAngularBreakable, float InAngularBreakThreshold)
{
	ProfileInstance.bAngularBreakable = bInAngularBreakable;
	ProfileInstance.AngularBreakThreshold = InAngularBreakThreshold;
}

void FConstraintInstance::SetAngularDriveParams(float InSpring, float InDamping, float InForceLimit)
{
	ProfileInstance.AngularDriveSpring = InSpring;
	ProfileInstance.AngularDriveDamping = InDamping;
	ProfileInstance.AngularDriveForceLimit = InForceLimit;
}

void FConstraintInstance::GetAngularDriveParams(float& OutSpring, float& OutDamping, float& OutForceLimit) const
{
	OutSpring = ProfileInstance.AngularDriveSpring;
	OutDamping = ProfileInstance.AngularDriveDamping;
	OutForceLimit = ProfileInstance.AngularDriveForceLimit;
}

float FConstraintInstance::GetBreakThreshold() const
{
	float Threshold = 0.0f;
	if (ProfileInstance.bLinearBreakable)
	{
		// Zero means unbreakable to the scene, so a breakable joint with a threshold of 0 or less
		// gets a tiny positive one instead.
		Threshold = FMath::Max(ProfileInstance.LinearBreakThreshold, KINDA_SMALL_NUMBER);
	}
	// The scene has one threshold per joint: an angular one only tightens it.
	if (ProfileInstance.bAngularBreakable)
	{
		const float Angular = FMath::Max(ProfileInstance.AngularBreakThreshold, KINDA_SMALL_NUMBER);
		// Linear 300 with angular 200 gives 200; with the linear part off, Threshold is still 0
		// and the angular value is taken as it is, not the minimum.
		Threshold = Threshold > 0.0f ? FMath::Min(Threshold, Angular) : Angular;
	}
	return Threshold;
}
