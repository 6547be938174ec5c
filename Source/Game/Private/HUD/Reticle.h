#pragma once

// UReticle: the crosshair of the first-person HUD. Four line images spread apart with the held
// rifle's spread and take a colour by what the player aims at; some moves hide it for a moment.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"
#include "Math/Color.h"

#include "Reticle.generated.h"

class AWeapon;
class UImage;

UCLASS(Blueprintable)
class UReticle : public UUserWidget
{
	GENERATED_BODY()

public:
	UReticle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Reticle")
	FLinearColor AimingAtFriendlyColor = FLinearColor(0.04449f, 0.725f, 0.f, 1.f);

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Reticle")
	FLinearColor AimingAtNeutralColor = FLinearColor(1.f, 1.f, 1.f, 1.f);

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Reticle")
	FLinearColor AimingAtEnemyColor = FLinearColor(0.835f, 0.07038f, 0.f, 1.f);

	// Not used for the lines: each rifle brings its own pair.
	UPROPERTY(BlueprintReadOnly, Category = "Reticle")
	float PixelSpreadPerDegree = 15.f;

	UPROPERTY(BlueprintReadOnly, Category = "Reticle")
	float MinPixelSpread = 11.f;

	// Down, left, right, up.
	UPROPERTY(BlueprintReadWrite, Category = "Reticle")
	TArray<TObjectPtr<UImage>> Lines;

	UFUNCTION(BlueprintCallable, Category = "Reticle")
	void Update(AWeapon* CurrentWeapon);

	// The lines move out by the rifle's spread; then their colour follows the aim.
	UFUNCTION(BlueprintCallable, Category = "Reticle")
	void UpdateSpreadExpanidng(AWeapon* CurrentWeapon);

	// Hidden now, shown again after DeltaTime seconds.
	UFUNCTION(BlueprintCallable, Category = "Reticle")
	void HideForSomeTime(float DeltaTime);

	// The line colour by what the player aims at, and the fade of rifles that hide it while aiming
	// or sprinting.
	void UpdateCrosshairColor(AWeapon* CurrentWeapon);

	// Puts Lines 0..3 at Spread pixels from the centre.
	void PlaceLines(float Spread);

	bool ShouldUpdateCrosshairColor() const { return bUpdateCrosshairColor; }

	// With the crosshair switched off in the settings, every request collapses it.
	void SetVisibility(ESlateVisibility InVisibility) override;
	void RemoveFromParent() override;

protected:
	bool bUpdateCrosshairColor = true;
	FTimerHandle HideTimerHandle;
};
