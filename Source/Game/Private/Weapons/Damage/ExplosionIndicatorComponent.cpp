/*
 * Gates HUD warning requests with one flag per component: Show sets it, Hide clears it, and both
 * ignore actors whose class lacks the indicator interface.
 */
#include "Weapons/Damage/ExplosionIndicatorComponent.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Actor.h"
#include "HUD/HUDWidget.h"
#include "Weapons/Damage/ExplodingIndicatorInterface.h"

namespace ExplosionIndicatorPrivate
{
bool HasIndicator(const AActor* Actor)
{
	// Null is refused here, so neither caller needs its own check.
	return Actor && Actor->GetClass()->ImplementsInterface(UExplodingIndicatorInterface::StaticClass());
}
} // namespace ExplosionIndicatorPrivate

UExplosionIndicatorComponent::UExplosionIndicatorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UExplosionIndicatorComponent::Show(AActor* ExplodingActor)
{
	if (bShowing || !ExplosionIndicatorPrivate::HasIndicator(ExplodingActor))
	{
		return;
	}
	if (UHUDWidget* Hud = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		Hud->CreateExplosionIndicator(ExplodingActor);
	}
	bShowing = true;
}

// Does not check bShowing, so the HUD is asked to remove the warning even if Show never ran.
void UExplosionIndicatorComponent::Hide(AActor* ExplodingActor)
{
	if (!ExplosionIndicatorPrivate::HasIndicator(ExplodingActor))
	{
		return;
	}
	if (UHUDWidget* Hud = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		Hud->DestroyExplosionIndicator(ExplodingActor);
	}
	// Cleared even without a HUD, mirroring Show.
	bShowing = false;
}
