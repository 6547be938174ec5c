#pragma once

// UHitEffectWidget: the HUD's blood on the screen: a bleed after a scripted near-death moment and a
// splatter whose opacity follows the player's near-death state. The widget blueprint draws both.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "HitEffectWidget.generated.h"

UCLASS(Blueprintable)
class UHitEffectWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UHitEffectWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Bleeds over the screen for InBleedingTime seconds.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void ShowBlood(float InBleedingTime);

	// The splatter is hidden at an opacity of 0 or below.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void ShowBloodSplatter(float Opacity);
};
