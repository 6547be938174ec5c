#pragma once

// UFPPHudWidget: the player character's HUD widget (weapons, health, detection).

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "FPPHudWidget.generated.h"

class AActor;
class UEnemyPresentation;
class ULootWindow;
class UInteractiveComponent;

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

	// ---- Enemy presentation: a notable enemy introduced by its data row for a while ----

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Enemies", meta = (BindWidgetOptional))
	TObjectPtr<UEnemyPresentation> EnemyPresentation;

	UFUNCTION(BlueprintCallable, Category = "HUD|Enemies")
	void ShowEnemyPresentation(FName RowName, float HowLongToDisplay);

	// ---- What scripts and the player context switch ----

	// The weapon circle opens (bActive) or closes; bChangeWeapon equips the chosen weapon on close.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void ShowWeaponCircle(bool bActive, bool bChangeWeapon);

	// Set by the widget while its weapon circle is open.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Weapons")
	bool bWeaponCircleActive = false;

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Detection")
	void SetDetectionVisibility(bool bVisible);

	// While set, an enemy that starts perceiving the player is heard where it stands.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Detection")
	bool bDetectionSoundEnabled = true;

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Combat")
	void ShowCombatHUD(bool bShow);

	// A throw was asked for without a grenade in the backpack.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Combat")
	void ShowNoOffensiveItem();

	// The reminder to heal shown at low health; scripts switch it off for scenes where it would nag.
	UFUNCTION(BlueprintCallable, Category = "HUD|Health")
	void SetHealingReminderEnabled(bool bEnabled) { bHealingReminderEnabled = bEnabled; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD|Health")
	bool IsHealingReminderEnabled() const { return bHealingReminderEnabled; }

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Health")
	bool bHealingReminderEnabled = true;

	// ---- What the backpack reports: refresh the ammunition, grenade and healing displays ----

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void OnAmmoAmountChanged();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void OnGrenadeAmountChanged();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void OnGrenadeChanged();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void OnHealingItemAmountChanged();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void OnHealingItemChanged();
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void OverheatIconUpdate(bool bShowOverheatIcon);


	// The window onto an opened loot container; the cutscene frame closes it.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Loot", meta = (BindWidgetOptional))
	TObjectPtr<ULootWindow> LootWindow;


	// The photo sequence of the detective mode runs here; it calls back into the mode.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Photo")
	void TakePicture();
	// What the view held when a photo was analysed (Target null when nothing was framed).
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Photo")
	void ProcessPictureData(AActor* Target, float ScreenPercent, float ActorPercent, float FrontAngle, bool bIsAlive, bool bRate);

public:
	// Another weapon comes into the player's hand.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void OnWeaponChanged();

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void UpdateFireModeIconPrompt();

	// Written by the player's holder: the weapon and ammunition display stays as it is.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Weapons")
	bool bBlockWeaponAmmoChange = false;

	// The ammunition texts from the backpack's current rifle (the display is the blueprint's).
	UFUNCTION(BlueprintCallable, Category = "HUD|Weapons")
	virtual void RefreshAmmoCounters();

public:
	// The takedown prompt.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Takedown")
	void ShowTakedownPossibility(bool bShow);

public:
	// Opens the loot window onto a container.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Loot")
	void ShowLootWindow(UInteractiveComponent* InteractiveComponent);
};
