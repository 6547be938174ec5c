/*
 * Tops up slow-motion energy with one clamped addition.
 */
#include "Player/SlomoModeComponent.h"

#include "Math/UnrealMathUtility.h"

USlomoModeComponent::USlomoModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USlomoModeComponent::RegainSlomoPercentage(float InSlomoPercentage)
{
	// 80 plus 30 stores 100; a negative amount drains, stopping at 0.
	SlomoPercentage = FMath::Clamp(SlomoPercentage + InSlomoPercentage, 0.f, 100.f);
}
