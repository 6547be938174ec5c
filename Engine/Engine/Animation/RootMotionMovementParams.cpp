/*
 * Gathers root motion steps into one transform and hands it out whole or in fractions. The flag
 * decides whether the transform counts: setters raise it and Clear drops it. Scale is put back to
 * one after each composition, so only rotation and translation carry through.
 */
#include "Animation/RootMotionMovementParams.h"

void FRootMotionMovementParams::Set(const FTransform& InTransform)
{
	RootMotionTransform = InTransform;
	RootMotionTransform.SetScale3D(FVector::OneVector);
	bHasRootMotion = true;
	BlendWeight = 1.f;
}

void FRootMotionMovementParams::Accumulate(const FTransform& InTransform)
{
	if (!bHasRootMotion)
	{
		// The first step replaces the identity and also raises the flag and the weight.
		Set(InTransform);
		return;
	}
	// The new step happens in the frame the earlier ones reached: it applies first.
	RootMotionTransform = InTransform * RootMotionTransform;
	RootMotionTransform.SetScale3D(FVector::OneVector);
}

void FRootMotionMovementParams::Accumulate(const FRootMotionMovementParams& Other)
{
	if (Other.bHasRootMotion)
	{
		Accumulate(Other.RootMotionTransform);
	}
}

void FRootMotionMovementParams::ScaleRootMotionTranslation(const FVector& TranslationScale)
{
	if (bHasRootMotion)
	{
		RootMotionTransform.SetTranslation(RootMotionTransform.GetTranslation() * TranslationScale);
	}
}

void FRootMotionMovementParams::Clear()
{
	RootMotionTransform = FTransform::Identity;
	bHasRootMotion = false;
	BlendWeight = 0.f;
}

FRootMotionMovementParams FRootMotionMovementParams::ConsumeRootMotion(float Alpha)
{
	FRootMotionMovementParams Taken;
	if (!bHasRootMotion || Alpha <= 0.f)
	{
		return Taken;
	}
	if (Alpha >= 1.f)
	{
		Taken = *this;
		// Clearing comes after the copy; the other order would return an empty result.
		Clear();
		return Taken;
	}
	FTransform Part;
	// With 10 units along X and Alpha 0.25, Part moves 2.5 and 7.5 stay behind, still flagged as
	// root motion.
	Part.Blend(FTransform::Identity, RootMotionTransform, Alpha);
	Taken.Set(Part);
	// What is left follows the part taken: Rest * Part == the whole.
	RootMotionTransform = RootMotionTransform.GetRelativeTransform(Part);
	RootMotionTransform.SetScale3D(FVector::OneVector);
	return Taken;
}
