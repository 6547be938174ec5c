#pragma once

// EBoneInterpolationType: the easing curve a bone turn blends with.

#include "CoreMinimal.h"

#include "BoneInterpolationType.generated.h"

UENUM(BlueprintType)
enum class EBoneInterpolationType : uint8
{
	Linear = 0,
	Cubic = 1,
	Sinusoidal = 2,
	EaseInOutExponent2 = 3,
	EaseInOutExponent3 = 4,
	EaseInOutExponent4 = 5,
	EaseInOutExponent5 = 6
};

namespace BoneInterpolation
{
	// The eased value of X; every curve but Linear is clamped to [0, 1].
	double Ease(double X, EBoneInterpolationType Type);
}
