/*
 * Takes the throw's length from the montage asset itself, so a play rate chosen at playback is not
 * counted.
 */
#include "Interaction/Throwing/SimpleAnimationThrowingStrategy.h"

#include "Animation/AnimMontage.h"

USimpleAnimationThrowingStrategy::USimpleAnimationThrowingStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float USimpleAnimationThrowingStrategy::GetThrowAnimationLength() const
{
	return InstigatorAnimation ? InstigatorAnimation->GetPlayLength() : 0.f;
}
