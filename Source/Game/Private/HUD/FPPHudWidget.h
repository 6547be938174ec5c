#pragma once

// UFPPHudWidget: the player character's HUD widget (weapons, health, detection).

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Templates/SubclassOf.h"

#include "FPPHudWidget.generated.h"

class AActor;
class AWeapon;
class UCanvasPanel;
class UCurveVector;
class UImage;
class UStaticText;
class UEnemyPresentation;
class ULootWindow;
class UInteractiveComponent;

UCLASS(Blueprintable)
class UFPPHudWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UFPPHudWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The sway offset applied this frame; the main HUD moves its objective info and compass by it.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Sway")
	FVector CurrentFloatingOffset = FVector::ZeroVector;

	// The main HUD's showing of overlays, HUD and texts, forwarded.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void ShowHUD(bool bShowOverlays, bool bShowHud, bool bShowTexts);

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

	// The ammunition texts from the backpack's current rifle: the clip, the reserve (or "INF"),
	// the almost-empty colour and the reload reminder. An overheating rifle shows no counters.
	UFUNCTION(BlueprintCallable, Category = "HUD|Weapons")
	virtual void RefreshAmmoCounters();

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Ammo", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_AmmoInClip;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Ammo", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_AmmoBackpack;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Ammo", meta = (BindWidgetOptional))
	TObjectPtr<UImage> WB_ImageShadowed_AmmoSeparator;

	// At or below this loaded share, in whole percent, the clip counts as almost empty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Ammo")
	int32 MagazineAlmostEmptyPercent = 20;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Ammo")
	FLinearColor AmmoInClipColor = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Ammo")
	FLinearColor AmmoInClipColorAlmostEmpty = FLinearColor::Red;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Ammo")
	bool bShouldReload = false;

	// The weapon in the player's hand, as the blueprint last saw it.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Ammo")
	TObjectPtr<AWeapon> CurrentPlayerWeapon;

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Ammo")
	void HandleReloadingReminder();

	// ---- What the player rifle tells the HUD ----

	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Weapons")
	void OnMagazineInserted();
	virtual void OnMagazineInserted_Implementation() {}

	// Fire was asked for with an empty clip and nothing to load.
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Weapons")
	void ShowNoAmmoNotice();
	virtual void ShowNoAmmoNotice_Implementation() {}

	// Seconds until an overheated rifle may fire again.
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Weapons")
	void ShowOverheatCooldown(float SecondsLeft);
	virtual void ShowOverheatCooldown_Implementation(float /*SecondsLeft*/) {}

	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Weapons")
	void PlayHUDShake(UCurveVector* ShakeCurve);
	virtual void PlayHUDShake_Implementation(UCurveVector* /*ShakeCurve*/) {}

	// ---- Scope ----

	// Scope layout on (the scope widget shows) or off.
	UFUNCTION(BlueprintCallable, Category = "HUD|Scope")
	void ScopeMode(bool Active);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD|Scope")
	bool IsInScopeMode() const { return bScopeModeActive; }

	// The weapon's scope widget replaces the one shown before, on the overlay canvas, hidden
	// until the scope mode shows it. A class that is not a user widget changes nothing.
	UFUNCTION(BlueprintCallable, Category = "HUD|Scope")
	void InstallScopeWidget(TSubclassOf<UUserWidget> ScopeWidgetClass);

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Scope")
	TObjectPtr<UUserWidget> WB_RifleScope;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Scope", meta = (BindWidgetOptional))
	TObjectPtr<UCanvasPanel> CanvasPanel_Overlays;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Scope")
	FVector2D CanvasPanelFixedSize = FVector2D(1920.0, 1080.0);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Scope")
	void OnScopeModeChanged(bool bActive);

private:
	bool bScopeModeActive = false;
public:

public:
	// The takedown prompt.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Takedown")
	void ShowTakedownPossibility(bool bShow);

public:
	// Opens the loot window onto a container.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Loot")
	void ShowLootWindow(UInteractiveComponent* InteractiveComponent);
};
