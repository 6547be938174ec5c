/*
 * Turns one bone in component space so that a chosen axis faces a target, easing the change if
 * asked to. UpdateInternal only advances two blend clocks; evaluation reads the animated pose,
 * handles freezing and the gain or loss of a target, then turns the bone through one or two
 * LookStep calls. A follow blend or a constant-speed return may then replace that rotation.
 * LastOutputTransform links one evaluation to the next: a freeze holds it, and the blends after a
 * lost or changed target start from it.
 */
#include "Dialogue/Animation/AnimNode_MyLookAt.h"

#include "BoneContainer.h"
#include "BonePose.h"

namespace MyLookAtPrivate
{
	// A direction of unit length, or zero when there is too little of it to tell.
	FVector Direction(const FVector& V)
	{
		const double SizeSquared = V.SizeSquared();
		if (SizeSquared == 1.0)
		{
			return V;
		}
		// The test is on the square, so the cut-off is a length of 0.0001. Below it the result is
		// zero, which lets a zero plane normal remove nothing in LookStep.
		return SizeSquared >= 1e-8 ? V / FMath::Sqrt(SizeSquared) : FVector::ZeroVector;
	}

	FVector NormalisedIfLong(const FVector& V)
	{
		const double SizeSquared = V.SizeSquared();
		// Unlike Direction, this hands a very short vector back unchanged instead of as zero.
		return SizeSquared > 1e-8 ? V / FMath::Sqrt(SizeSquared) : V;
	}

	// Progress of Elapsed through Time; a time of 0 or less is already over.
	double Progress(float Elapsed, float Time)
	{
		return Time > 0.0f ? double(Elapsed) / double(Time) : 1.0;
	}
}

FQuat FAnimNode_MyLookAt::BlendRotation(const FQuat& A, const FQuat& B, double T)
{
	// A quaternion and its negative are the same rotation, so A's weight is negated when the dot
	// product is negative. With a dot of -0.2 and T of 0.25, the weights are -0.75 and 0.25.
	const double Sign = (A | B) >= 0.0 ? 1.0 : -1.0;
	const double From = Sign * (1.0 - T);
	const FQuat Q(From * A.X + T * B.X, From * A.Y + T * B.Y, From * A.Z + T * B.Z, From * A.W + T * B.W);
	const double SizeSquared = Q.SizeSquared();
	if (SizeSquared < 1e-8)
	{
		return FQuat::Identity;
	}
	const double Scale = 1.0 / FMath::Sqrt(SizeSquared);
	return FQuat(Q.X * Scale, Q.Y * Scale, Q.Z * Scale, Q.W * Scale);
}

void FAnimNode_MyLookAt::InitializeBoneReferences(const FBoneContainer& RequiredBones)
{
	BoneToModify.Initialize(RequiredBones);
	ParentBone.Initialize(RequiredBones);
}

// Only the turned bone decides this. ParentBone is checked during evaluation, so a missing parent
// does not switch the node off.
bool FAnimNode_MyLookAt::IsValidToEvaluate(const USkeleton* /*Skeleton*/, const FBoneContainer& RequiredBones)
{
	return BoneToModify.IsValidToEvaluate(RequiredBones);
}

void FAnimNode_MyLookAt::UpdateInternal(const FAnimationUpdateContext& Context)
{
	const float DeltaTime = Context.GetDeltaTime();
	LastDeltaTime = DeltaTime;
	// Both clocks stop at their duration, so Progress tops out at 1, and a negative time setting
	// gives the range 0 to 0. Evaluation sets a clock back to 0 when a blend starts, so that frame
	// shows the start of the blend.
	InitialBlendElapsed = FMath::Clamp(InitialBlendElapsed + DeltaTime, 0.0f, FMath::Max(InterpolationTime, 0.0f));
	FollowBlendElapsed = FMath::Clamp(FollowBlendElapsed + DeltaTime, 0.0f, FMath::Max(FollowInterpolationTime, 0.0f));
}

void FAnimNode_MyLookAt::EvaluateSkeletalControl_AnyThread(FComponentSpacePoseContext& Output, TArray<FBoneTransform>& OutBoneTransforms)
{
	using namespace MyLookAtPrivate;
	const FBoneContainer& RequiredBones = Output.GetRequiredBones();
	const FCompactPoseBoneIndex BoneIndex = BoneToModify.GetCompactPoseIndex(RequiredBones);
	const FTransform Animated = Output.Pose.GetComponentSpaceTransform(BoneIndex);
	const FQuat R = Animated.GetRotation();
	const FVector T = Animated.GetTranslation();
	const FVector S = Animated.GetScale3D();

	// Seeds the last output, so a freeze on the very first evaluation holds the animated pose and
	// not identity.
	if (!bInitialised)
	{
		LastOutputTransform = Animated;
		BlendStartRotation = R;
		bInitialised = true;
	}
	if (bFreezeLookAtBone)
	{
		bFrozen = true;
		// LastOutputTransform is not written while frozen, so rotation and scale stay put and only
		// T follows the animation.
		OutBoneTransforms.Add(FBoneTransform(BoneIndex, FTransform(LastOutputTransform.GetRotation(), T, LastOutputTransform.GetScale3D())));
		return;
	}
	if (bFrozen)
	{
		// The first evaluation after a freeze restarts the blend from the held rotation, so the
		// bone does not jump to where it would be by now.
		bFrozen = false;
		InitialBlendElapsed = 0.0f;
		BlendStartRotation = LastOutputTransform.GetRotation();
	}

	BoneDirection = Direction(R.RotateVector(ForwardVector));
	if (bIncludeParentBoneInAngleClamp && ParentBone.IsValidToEvaluate(RequiredBones))
	{
		const FQuat ParentRotation = Output.Pose.GetComponentSpaceTransform(ParentBone.GetCompactPoseIndex(RequiredBones)).GetRotation();
		ParentBoneDirection = Direction(ParentRotation.RotateVector(ParentBoneForwardVector));
	}

	const bool bHasTarget = bInitialBlendInOutSwitch && bHasTargetActor;
	FVector Target = FVector::ZeroVector;
	if (bHasTarget && !bTargetMode)
	{
		// A gained target blends in from the animated rotation. The flip-flop is copied as well,
		// so a toggle that arrives with the target is not taken for a change of target.
		bTargetMode = true;
		InitialBlendElapsed = 0.0f;
		BlendStartRotation = R;
		bLastFlipFlop = bTargetChangedInterpolationFlipFlop;
	}
	if (bHasTarget)
	{
		// T and the bone axes are in component space, so the world location has to be brought
		// there first.
		Target = Output.GetComponentTransform().InverseTransformPosition(LookAtLocation);
	}
	else if (bTargetMode)
	{
		bTargetMode = false;
		BlendStartRotation = LastOutputTransform.GetRotation();
		InitialBlendElapsed = 0.0f;
	}

	FQuat Rotation;
	if (bProjectToHorizontalPlane && bProjectToVerticalPlane)
	{
		const FQuat First = LookStep(Target, R, T, BoneDirection, bHasTarget, RightPlaneNormal, MaxHorizontalAngle);
		// The second turn builds on the first, so the axis is worked out again from First. Its
		// zero normal leaves the direction whole, and only MaxVerticalAngle can limit it.
		Rotation = LookStep(Target, First, T, Direction(First.RotateVector(ForwardVector)), bHasTarget, FVector::ZeroVector, MaxVerticalAngle);
	}
	else if (bProjectToHorizontalPlane)
	{
		Rotation = LookStep(Target, R, T, BoneDirection, bHasTarget, RightPlaneNormal, MaxHorizontalAngle);
	}
	else if (bProjectToVerticalPlane)
	{
		Rotation = LookStep(Target, R, T, BoneDirection, bHasTarget, UpPlaneNormal, MaxVerticalAngle);
	}
	else
	{
		Rotation = LookStep(Target, R, T, BoneDirection, bHasTarget, FVector::ZeroVector, MaxAngleDuringFreeRotation);
	}

	// With a target this waits for the initial blend, so a toggle during that blend is picked up
	// once it is over. Without one it runs at once, and the constant-speed return replaces the
	// timed blend from LookStep.
	if (bEnableInterpolation && bFollowInterpolation && (bInitialBlendFinished || !bHasTarget))
	{
		if (bHasTarget)
		{
			if (bTargetChangedInterpolationFlipFlop != bLastFlipFlop)
			{
				FollowBlendElapsed = 0.0f;
				bFollowBlendRunning = true;
				FollowStartRotation = LastOutputTransform.GetRotation();
				bLastFlipFlop = bTargetChangedInterpolationFlipFlop;
			}
			if (bFollowBlendRunning)
			{
				const double F = BoneInterpolation::Ease(Progress(FollowBlendElapsed, FollowInterpolationTime), FollowInterpolationType);
				if (F >= 1.0)
				{
					bFollowBlendRunning = false;
				}
				else
				{
					Rotation = BlendRotation(FollowStartRotation, Rotation, F);
				}
			}
		}
		else
		{
			Rotation = ReturnAtConstantSpeed(R);
		}
	}

	LastOutputTransform = FTransform(Rotation, T, S);
	OutBoneTransforms.Add(FBoneTransform(BoneIndex, LastOutputTransform));
}

FQuat FAnimNode_MyLookAt::LookStep(const FVector& Target, const FQuat& Q, const FVector& T, const FVector& D, bool bHasTarget, const FVector& N, float Limit)
{
	using namespace MyLookAtPrivate;
	FQuat Result = Q;
	if (bHasTarget)
	{
		FVector Dir = NormalisedIfLong(Target - T);
		const FVector Normal = Direction(Q.RotateVector(N));
		// Takes out the part along the plane's normal. A direction of (0.6, 0, 0.8) with normal
		// (0, 0, 1) becomes (0.6, 0, 0), then (1, 0, 0).
		Dir = NormalisedIfLong(Dir - (Dir | Normal) * Normal);
		// A limit of 0 or less means no limit, even with the clamp switched on.
		if (bUseAngleClamp && Limit > 0.0f)
		{
			const FVector& Reference = bIncludeParentBoneInAngleClamp ? ParentBoneDirection : D;
			const double Angle = FMath::Acos(FMath::Clamp(Dir | Reference, -1.0, 1.0));
			const double LimitRadians = double(FMath::Min(Limit, 180.0f)) * 0.017453292;
			if (LimitRadians < Angle)
			{
				// Mixes the two directions in a straight line and restores the length. For a limit
				// of 45 and an angle of 90 degrees, the halfway mix of (1, 0, 0) and (0, 1, 0) is
				// (0.5, 0.5, 0), which lies at 45 degrees.
				Dir = NormalisedIfLong(D + (Dir - D) * (LimitRadians / Angle));
			}
		}
		// The right-hand factor applies first, so the turn from D to Dir is added on top of Q in
		// component space.
		Result = (FQuat::FindBetweenNormals(D, Dir) * Q).GetNormalized();
	}

	if (bEnableInterpolation)
	{
		const double E = Progress(InitialBlendElapsed, InterpolationTime);
		if (E >= 1.0)
		{
			if (bHasTarget)
			{
				if (!bInitialBlendFinished)
				{
					// Fills the follow clock, so a follow blend left running from an earlier
					// target has no time left to play.
					FollowBlendElapsed = FollowInterpolationTime;
				}
				bInitialBlendFinished = true;
			}
			else
			{
				bInitialBlendFinished = false;
			}
		}
		else
		{
			Result = BlendRotation(BlendStartRotation, Result, BoneInterpolation::Ease(E, InterpolationType));
			bInitialBlendFinished = false;
		}
	}
	return Result;
}

FQuat FAnimNode_MyLookAt::ReturnAtConstantSpeed(const FQuat& Animated) const
{
	const FQuat Last = LastOutputTransform.GetRotation();
	// Without a positive speed the bone goes straight to the animated rotation.
	if (ConstantInterpSpeed <= 0.0f)
	{
		return Animated;
	}
	const FRotator From = Last.Rotator();
	const FRotator To = Animated.Rotator();
	if (LastDeltaTime == 0.0f || From == To)
	{
		return Last;
	}
	const double Step = double(ConstantInterpSpeed) * double(LastDeltaTime);
	auto Move = [Step](double Current, double Goal)
	{
		// Wrapping the difference takes the short way on each axis. From 170 to -170 it is 20, not
		// -340, so a Step of 5 gives 175; from 178 the sum 183 wraps to -177.
		const double Delta = FRotator::NormalizeAxis(Goal - Current);
		return FRotator::NormalizeAxis(Current + FMath::Clamp(Delta, -Step, Step));
	};
	return FQuat(FRotator(Move(From.Pitch, To.Pitch), Move(From.Yaw, To.Yaw), Move(From.Roll, To.Roll)));
}
