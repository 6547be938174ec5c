#pragma once

// UFPPHudWidget: the player character's HUD widget (weapons, health, detection).

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "FPPHudWidget.generated.h"

UCLASS(Blueprintable)
class UFPPHudWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UFPPHudWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The laser reticle's kill-confirmed animation, when the HUD is shown.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void PlayKillConfirmed();

	// ---- What the user settings push ----

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void CombatHUDAlwaysVisibleChanged(bool bAlwaysVisible);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetDetectionSliderVisibility(bool bVisible);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetWeaponsBarTransparency(float Transparency);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetHealthBarTransparency(float Transparency);
	// Flipped by the console's HUD hiding after it sets the widget hidden.
	bool bHiddenByCheat = false;
};
