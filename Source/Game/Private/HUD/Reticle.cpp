#include "HUD/Reticle.h"

#include "Engine/World.h"
#include "TimerManager.h"

UReticle::UReticle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UReticle::HideForSomeTime(float Time)
{
	SetVisibility(ESlateVisibility::Hidden);
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The HUD may be torn down before the timer ends; a gone reticle is left alone.
	TWeakObjectPtr<UReticle> WeakThis(this);
	World->GetTimerManager().SetTimer(ShowAgainTimerHandle, FTimerDelegate::CreateLambda([WeakThis]() {
		if (UReticle* Reticle = WeakThis.Get())
		{
			Reticle->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
		}
	}), Time, false);
}
