#pragma once

// UFPPHudWidget: the combat part of the in-game HUD: health, slow-motion and heat bars, the
// weapon and ammunition panel, the reticle, the skill panels with their cooldowns and key
// prompts, the reminders, the scope overlay, the enemy presentation card, the directive panel and
// the loot window. The player character makes it; it binds itself to the first player character
// it sees and drives its bars, reticle and sway every frame. The blueprint draws the rest.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "GameplayAbilitySpecHandle.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Firearms/RifleParameters.h"

#include "FPPHudWidget.generated.h"

class AActor;
class AFPPCharacter;
class APawn;
class AWeapon;
class UCanvasPanel;
class UCurveVector;
class UDirectiveWidgetBase;
class UEnemyPresentation;
class UGameplayAbility;
class UImageShadowed;
class ULootInteractiveComponent;
class ULootWindow;
class UMyRichtTextUserWidget;
class UOverlay;
class UProgressBar;
class UReticle;
class UStaticText;
class UTexture2D;
class UWidget;
class UWidgetAnimation;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSetDetectionVisibility, bool, Visible);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMaxDetectionReached, bool, Begin);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnProgressBarHealthChange, float, Value, float, ValueInstant);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnProgressBarSlomoChange, float, PercentValue);

// A curve of panel offsets played over time on top of the sway.
struct FFloatingModifier
{
	UCurveVector* Curve = nullptr;
	// The curve's last key time.
	float MaxTime = 0.f;
	float CurrentTime = 0.f;
	bool bLoop = false;
};

// What one skill panel shows.
USTRUCT(BlueprintType)
struct FAbilityUIData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities")
	ESlateVisibility PanelVisibility = ESlateVisibility::Collapsed;

	// 0 without the ability; rises to 1 when it is ready again.
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities")
	float CooldownRemain = 0.f;
};

UCLASS(Blueprintable)
class UFPPHudWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UFPPHudWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Bound parts and state ----

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Slomo", meta = (BindWidgetOptional))
	TObjectPtr<UProgressBar> SlomoProgressBar;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Ammo", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_AmmoInClip;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Ammo", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_AmmoBackpack;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Ammo", meta = (BindWidgetOptional))
	TObjectPtr<UImageShadowed> WB_ImageShadowed_AmmoSeparator;

	// The window onto an opened loot container; the cutscene frame closes it.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Loot", meta = (BindWidgetOptional))
	TObjectPtr<ULootWindow> LootWindow;

	// The sway offset applied this frame; the main HUD moves its objective info and compass by it.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Sway")
	FVector CurrentFloatingOffset = FVector::ZeroVector;

	// The health the slow bar shows, closing on the real one.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Health")
	float CurrentHealth = 0.f;

	// The render translation last given to the swaying panels.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Sway")
	FVector2D PreviousTranslation = FVector2D::ZeroVector;

	// The crosshair; without one the reticle and heat handling is skipped.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UReticle> CurrentReticle;

	// Set by the widget while its weapon circle is open.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Weapons")
	bool bWeaponCircleActive = false;

	// The character the widget is bound to.
	UPROPERTY(BlueprintReadWrite, Category = "HUD")
	TObjectPtr<AFPPCharacter> FPPCharacter;

	// The weapon in the player's hand, as the content last set it.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Weapons")
	TObjectPtr<AWeapon> CurrentPlayerWeapon;

	// Sampled at the avatar's leg target while running.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "HUD|Sway")
	TObjectPtr<UCurveVector> RunningCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Scope")
	FVector2D CanvasPanelFixedSize = FVector2D(1920.0, 1080.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Heat")
	FLinearColor OverHeatedBarColor = FLinearColor(0.8f, 0.f, 0.f, 0.75f);

	// Horizontal sway per unit of turn input.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "HUD|Sway")
	float RotationXMaxOffset = 0.f;

	// Vertical sway at 90 degrees of view pitch.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "HUD|Sway")
	float PitchMaxOffset = 0.f;

	// Smoothing speeds of the two sways; 0 or less follows at once.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "HUD|Sway")
	float RotationXInterpSpeed = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "HUD|Sway")
	float PitchInterpSpeed = 0.f;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "HUD|Detection")
	FOnSetDetectionVisibility OnSetDetectionVisibilityDelegate;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "HUD|Detection")
	FOnMaxDetectionReached OnMaxDetectionReachedDelegate;

	// Every frame: the slow and the instant health-bar percent.
	UPROPERTY(BlueprintAssignable, Category = "HUD|Health")
	FOnProgressBarHealthChange OnProgressBarHealthChangeDelegate;

	// Every frame: the slow-motion percent.
	UPROPERTY(BlueprintAssignable, Category = "HUD|Slomo")
	FOnProgressBarSlomoChange OnProgressBarSlomoChangeDelegate;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities")
	FAbilityUIData DashData;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities")
	FAbilityUIData ShockWaveData;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities")
	FAbilityUIData SlomoData;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities")
	FAbilityUIData ShieldData;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Weapons", meta = (BindWidgetOptional))
	TObjectPtr<UImageShadowed> WeaponShootingTypeIcon;

	// A notable enemy introduced by its data row for a while.
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Enemies", meta = (BindWidgetOptional))
	TObjectPtr<UEnemyPresentation> WB_EnemyPresentation;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Health", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_Health;

	// Written by the player's holder: the weapon and ammunition display stays as it is.
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Weapons")
	bool bBlockWeaponAmmoChange = false;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Weapons")
	bool bCanWeaponOverheat = false;
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Weapons")
	bool bAutoFeederActivated = false;
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Ammo")
	bool bShouldReload = false;

	// At or below this loaded share, in whole percent, the clip counts as almost empty.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "HUD|Ammo")
	int32 MagazineAlmostEmptyPercent = 20;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Ammo")
	FLinearColor AmmoInClipColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "HUD|Ammo")
	FLinearColor AmmoInClipColorAlmostEmpty = FLinearColor(0.f, 0.f, 0.f, 0.f);

	// Flipped by the console's HUD hiding after it sets the widget hidden.
	bool bHiddenByCheat = false;

	// While set, an enemy that starts perceiving the player is heard where it stands.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Detection")
	bool bDetectionSoundEnabled = true;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Scope")
	TObjectPtr<UUserWidget> WB_RifleScope;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Scope", meta = (BindWidgetOptional))
	TObjectPtr<UCanvasPanel> CanvasPanel_Overlays;

	// ---- Native functions ----

	// Refreshed with the other prompts on key-binding and controller changes.
	UFUNCTION(BlueprintCallable, Category = "HUD|Prompts")
	void AddCustomRichTextToPrompters(UMyRichtTextUserWidget* RichTextBlock);

	// Plays the curve's offsets on top of the sway, once or looping.
	UFUNCTION(BlueprintCallable, Category = "HUD|Sway")
	void AddFloatingModificator(UCurveVector* Curve, bool bLoop);

	UFUNCTION(BlueprintCallable, Category = "HUD|Weapons")
	void EnableAmmoChange() { bBlockWeaponAmmoChange = false; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD|Health")
	bool IsHealingReminderEnabled() const { return bHealingReminderEnabled; }

	// The reminder to heal shown at low health; scripts switch it off for scenes where it would nag.
	void SetHealingReminderEnabled(bool bEnabled) { bHealingReminderEnabled = bEnabled; }

	// The clip number and its separator by the held weapon's upgrades and overheating.
	UFUNCTION(BlueprintCallable, Category = "HUD|Ammo")
	void RefreshVisibilityAmmoInClip();

	// Scope layout on (the scope widget shows, the HUD goes) or off.
	UFUNCTION(BlueprintCallable, Category = "HUD|Scope")
	void ScopeMode(bool Active);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD|Scope")
	bool IsInScopeMode() const { return bScopeModeActive; }

	UFUNCTION(BlueprintCallable, Category = "HUD|Enemies")
	void ShowEnemyPresentation(FName RowName, float HowLongToDisplay);

	// Directive index from 1; the UI library's directive call lands here.
	void ShowDirective(int32 Index);

	// The fire-mode prompt shows while the held weapon has a fire-mode upgrade.
	UFUNCTION(BlueprintCallable, Category = "HUD|Weapons")
	void UpdateFireModeIconPrompt();

	// An enemy the player killed died: the scope's laser reticle confirms it.
	void PlayKillConfirmed();

	// The ammunition texts from the backpack's current rifle: the clip, the reserve (or "INF"),
	// the almost-empty colour and the reload reminder. An overheating rifle shows no counters.
	UFUNCTION(BlueprintCallable, Category = "HUD|Weapons")
	virtual void RefreshAmmoCounters();

	// The weapon's scope widget replaces the one shown before, on the overlay canvas, hidden
	// until the scope mode shows it. A class that is not a user widget changes nothing.
	UFUNCTION(BlueprintCallable, Category = "HUD|Scope")
	void InstallScopeWidget(TSubclassOf<UUserWidget> ScopeWidgetClass);

	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Detection")
	void SetDetectionVisibility(bool bVisible);
	virtual void SetDetectionVisibility_Implementation(bool bVisible) { bDetectionVisible = bVisible; }

	bool IsDetectionVisible() const { return bDetectionVisible; }
	const TArray<FFloatingModifier>& GetFloatingModifiers() const { return FloatingModifiers; }
	const TArray<UMyRichtTextUserWidget*>& GetPrompters() const { return Prompters; }
	FGameplayAbilitySpecHandle GetDashHandle() const { return DashHandle; }
	FVector GetFloatingOffset() const { return FloatingOffset; }

	// ---- Blueprint events ----

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void ShowHUD(bool bShowOverlays, bool bShowHud, bool bShowTexts);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Combat")
	void ShowCombatHUD(bool bShow);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Combat")
	void OnCombatHUDVisibilityChanged(bool bShow, float AutoHideAfter);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void CombatHUDAlwaysVisibleChanged(bool bNewVisible);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void OnHudInitialized();

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Abilities")
	void OnSkillActivationTry(UGameplayAbility* Ability, bool SuccesfullActivation);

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

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Health")
	void OnHealthAmountChanged();

	// Another weapon comes into the player's hand.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void OnWeaponChanged();

	// Every frame while the rifle's heat is full: seconds until it may fire again.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void OnWeaponCriticallyOverheated(float OverheatedCooldown);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Backpack")
	void OverheatIconUpdate(bool bShowOverheatIcon);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void RefreshShootingTypeIcon(EShootingType ShootingType);

	// The takedown prompt.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Takedown")
	void ShowTakedownPossibility(const bool bShow);

	// The weapon circle opens (bActive) or closes; bChangeWeapon equips the chosen weapon on close.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Weapons")
	void ShowWeaponCircle(bool bActive, bool bChangeWeapon);

	// Opens the loot window onto a container.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Loot")
	void ShowLootWindow(ULootInteractiveComponent* InteractiveComponent);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Ammo")
	void HandleReloadingReminder();

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Health")
	void HandleHealingReminder(float HealthPercent);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Scope")
	void EndScopeMode();

	// What the view held when a photo was analysed (Target null when nothing was framed).
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Photo")
	void ProcessPictureData(AActor* Target, float ScreenPercent, float ActorPercent, float FrontAngle, bool bIsAlive, bool bRate);

	// The photo sequence of the detective mode runs here; it calls back into the mode.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Photo")
	void TakePicture();

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Photo")
	void SetPhotoMode(bool bOn);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetDetectionSliderVisibility(bool bVisible);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetHealthBarTransparency(float Transparency);
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Settings")
	void SetWeaponsBarTransparency(float Transparency);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Potions")
	UProgressBar* ActivatePotionBar(bool bActivate, UTexture2D* Icon);

	// A throw was asked for without a grenade in the backpack.
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Combat")
	void ShowNoOffensiveItem();

	// ---- The layout's parts; by default the tree widget of the same name without "Get" ----

	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UCanvasPanel* GetCanvasPanelAlwaysVisible();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UWidget* GetDetectionIndicator();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UWidget* GetEnemyHealth();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UWidget* GetHorizontalBoxHP();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UWidget* GetHudBG();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UWidget* GetProgressBarPotion();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UWidget* GetVerticalBoxAmmo();
	// None by default.
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Parts")
	TArray<UWidget*> GetExtraShakingWidgets();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UProgressBar* GetProgressBarHealth();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UProgressBar* GetProgressBarHealthInstant();
	UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "HUD|Parts")
	UProgressBar* GetProgressBarHeat();

	// ---- What the player rifle tells the HUD ----

	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Weapons")
	void OnMagazineInserted();
	virtual void OnMagazineInserted_Implementation() {}

	// Fire was asked for with an empty clip and nothing to load.
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Weapons")
	void ShowNoAmmoNotice();
	virtual void ShowNoAmmoNotice_Implementation() {}

	// Seconds until an overheated rifle may fire again; raises OnWeaponCriticallyOverheated.
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Weapons")
	void ShowOverheatCooldown(float SecondsLeft);
	virtual void ShowOverheatCooldown_Implementation(float SecondsLeft) { OnWeaponCriticallyOverheated(SecondsLeft); }

	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Weapons")
	void PlayHUDShake(UCurveVector* ShakeCurve);
	virtual void PlayHUDShake_Implementation(UCurveVector* /*ShakeCurve*/) {}

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD|Scope")
	void OnScopeModeChanged(bool bActive);

protected:
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Directive", meta = (BindWidgetOptional))
	TObjectPtr<UDirectiveWidgetBase> WB_Directive;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities", meta = (BindWidgetOptional))
	TObjectPtr<UOverlay> Overlay_Dash;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities", meta = (BindWidgetOptional))
	TObjectPtr<UOverlay> Overlay_Slomo;
	// The shock-wave panel.
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities", meta = (BindWidgetOptional))
	TObjectPtr<UOverlay> Overlay_Flash;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Abilities", meta = (BindWidgetOptional))
	TObjectPtr<UOverlay> Overlay_Shield;

	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_Heal_Key;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_Takedown_Key;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_NextWeapon;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_Slomotion_Key;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_Dash_Key;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_ShockWave_Key;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_Shield_Key;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_CycleFireMode_Key;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_ReloadReminder;
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Prompts", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_HealingReminder;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "HUD|Combat", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> Anim_CombatPanelShow;

	// The sway offset computed this frame.
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Sway")
	FVector FloatingOffset = FVector::ZeroVector;

	void NativeOnInitialized() override;
	void NativeConstruct() override;
	void NativeDestruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
	UFUNCTION()
	void OnPawnPossessed(APawn* NewPawn);
	UFUNCTION()
	void OnAbilityAdded(FGameplayAbilitySpecHandle AddedAbilityHandle);
	UFUNCTION()
	void OnAbilityRemoved(FGameplayAbilitySpecHandle AddedAbilityHandle);
	UFUNCTION()
	void OnAbilityActivated(UGameplayAbility* Ability, bool SuccesfulActivation);
	UFUNCTION()
	void OnKeyBindingChange();
	UFUNCTION()
	void OnControllerChange(bool bUsingController);
	UFUNCTION()
	void OnCombatPanelShowCompleted();

	// The panel of the ability behind Handle takes Visibility.
	void UpdateAbilityPanel(FGameplayAbilitySpecHandle Handle, ESlateVisibility Visibility);
	void UpdateFloatingOffset(float DeltaTime);
	void UpdateHealth(float DeltaTime);
	void UpdateSlomo();
	void UpdateReticleAndHeat();
	void UpdateSway();
	void UpdateCooldowns();
	UWidget* ChildNamed(const TCHAR* Name) const;

	bool bDetectionVisible = true;
	TArray<FFloatingModifier> FloatingModifiers;
	float SwayYawOffset = 0.f;
	float SwayPitchOffset = 0.f;
	bool bHealingReminderEnabled = true;
	FGameplayAbilitySpecHandle DashHandle;
	FGameplayAbilitySpecHandle ShockWaveHandle;
	FGameplayAbilitySpecHandle SlomoHandle;
	FGameplayAbilitySpecHandle ShieldHandle;
	TMap<const FGameplayAbilitySpecHandle*, UOverlay*> AbilityPanels;
	TArray<UMyRichtTextUserWidget*> Prompters;
	bool bScopeModeActive = false;
};
