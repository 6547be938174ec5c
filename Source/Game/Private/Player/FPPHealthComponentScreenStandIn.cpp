/*
 * Calls the player near death below a fifth of full health, and creates the hit post-process
 * object on first request, returning null for the class default object.
 */
#include "Player/FPPHealthComponent.h"

#include "Player/LightweightPostProcess.h"

bool UFPPHealthComponent::IsNearDeath() const
{
	return double(Health) / double(MaxHealth) < 0.2;
}

ULightweightPostProcess* UFPPHealthComponent::GetPostProcessHitEffect() const
{
	if (!PostProcessHitEffectOfScreen && !HasAnyFlags(RF_ClassDefaultObject))
	{
		UFPPHealthComponent* Self = const_cast<UFPPHealthComponent*>(this);
		Self->PostProcessHitEffectOfScreen = NewObject<ULightweightPostProcess>(Self, TEXT("PostProcessHitEffect"));
	}
	return PostProcessHitEffectOfScreen;
}
