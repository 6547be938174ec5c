#pragma once

// FRootMotionMovementParams: the movement of an animation's root gathered over one or more steps,
// as one transform in the space it was extracted in (the mesh's, until a movement component
// converts it to world space).

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "RootMotionMovementParams.generated.h"

USTRUCT(BlueprintType)
struct FRootMotionMovementParams
{
	GENERATED_BODY()

	bool HasRootMotion() const { return bHasRootMotion; }
	const FTransform& GetRootMotionTransform() const { return RootMotionTransform; }

	// Replaces what was gathered.
	void Set(const FTransform& InTransform);
	// Adds a step that follows what was gathered (expressed in the frame reached so far).
	void Accumulate(const FTransform& InTransform);
	// Adds another gathering; one without root motion changes nothing.
	void Accumulate(const FRootMotionMovementParams& Other);
	// Multiplies the translation per axis (a character's translation scale, a dodge's length).
	void ScaleRootMotionTranslation(const FVector& TranslationScale);
	void Clear();
	// Takes Alpha (0 to 1) of the gathered motion out and returns it; the rest stays. Alpha 1 takes
	// everything and leaves nothing.
	FRootMotionMovementParams ConsumeRootMotion(float Alpha);

	UPROPERTY(Transient)
	bool bHasRootMotion = false;

	UPROPERTY(Transient)
	float BlendWeight = 0.f;

private:
	UPROPERTY(Transient)
	FTransform RootMotionTransform = FTransform::Identity;
};
