#pragma once

// UHUDWidget: the main HUD widget, held by the player controller.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "HUDWidget.generated.h"

UCLASS(Blueprintable)
class UHUDWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UHUDWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Hit feedback, played by the widget blueprint ----

	// The player's hit landed on a weak spot.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void ShowCriticalHit();

	// The player's weapon cannot hurt the enemy it hit.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void ShowAmmoIneffective();

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Damage")
	void OnDamageDealedToEnemy();
};
