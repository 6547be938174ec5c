/*
 * Maps linear blend progress onto an easing curve chosen by type.
 */
#include "Dialogue/Animation/BoneInterpolationType.h"

#include <cmath>

double BoneInterpolation::Ease(double X, EBoneInterpolationType Type)
{
	double Value = X;
	switch (Type)
	{
	case EBoneInterpolationType::Linear:
		// Returned as it came, so the caller has to keep X in range.
		return X;
	case EBoneInterpolationType::Cubic:
		Value = 3.0 * X * X - 2.0 * X * X * X;
		break;
	case EBoneInterpolationType::Sinusoidal:
		Value = (std::sin(3.1415927 * X - 1.5707964) + 1.0) / 2.0;
		break;
	case EBoneInterpolationType::EaseInOutExponent2:
	case EBoneInterpolationType::EaseInOutExponent3:
	case EBoneInterpolationType::EaseInOutExponent4:
	case EBoneInterpolationType::EaseInOutExponent5:
	{
		// The exponent follows from the enumerators' consecutive order: EaseInOutExponent4 gives 2
		// + 2 = 4. With exponent 2, X of 0.25 gives 0.125 and 0.75 gives 0.875.
		const double Exponent = 2.0 + double(uint8(Type) - uint8(EBoneInterpolationType::EaseInOutExponent2));
		Value = X < 0.5 ? std::pow(2.0 * X, Exponent) / 2.0 : (2.0 - std::pow(2.0 - 2.0 * X, Exponent)) / 2.0;
		break;
	}
	}
	return FMath::Clamp(Value, 0.0, 1.0);
}
