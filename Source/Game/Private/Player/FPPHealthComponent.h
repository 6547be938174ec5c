#pragma once

// UFPPHealthComponent: the player's health. It replaces the common damage intake with the
// player's own: painkiller, difficulty and skill mitigation, protection against one lethal hit, a
// damage window that caps what the player loses per stretch of time, damage over time,
// regeneration up to a skill cap, healing items, repair kits and fuse boxes, and the player's
// death. It also drives the damage feedback: hit sounds, camera shakes, four screen effects and
// the low-health glitch.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/TimerHandle.h"
#include "Player/LightweightPostProcessData.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "FPPHealthComponent.generated.h"

class AHealingItem;
class APawn;
class UAnimMontage;
class UCameraShakeBase;
class UCurveFloat;
class UDamageType;
class ULightweightPostProcess;
class USoundBase;
class USoundCue;
struct FOnAttributeChangeData;

UENUM(BlueprintType)
enum class EFakeIntervalState : uint8
{
	BEGIN = 0,
	BEGIN_TO_END = 1,
	END = 2,
	LOW_HEALTH = 3,
};

// How long the damage window lasts: it starts long, shortens while damage keeps coming, and
// stretches at low health.
USTRUCT(BlueprintType)
struct FDamageIntervalData
{
	GENERATED_BODY()

	// Window length reached at the end of the shortening.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float EndInterval = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float LowHealthInterval = 2.f;

	// Window length when damage starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float BeginInterval = 0.8f;

	// Seconds from BeginInterval to EndInterval.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float InterpTimeFromBeginToEnd = 5.f;

	// Fraction of MaxHealth at or below which the low-health window applies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float HealthAmountForLowHealthInterval = 0.2f;

	// Real seconds without damage after which the window switches off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float TimeBetweenDamageCallsToTurnOffInterval = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	bool bDrawDebug = false;

	// Real seconds of the last damage call.
	float LastDamageTime = 0.f;
	float InterpSpeed = 0.f;
	bool bIntervalActive = false;
	EFakeIntervalState IntervalState = EFakeIntervalState::BEGIN;
};

// The player's record of one applied hit.
USTRUCT(BlueprintType)
struct FFPPDamageInfo : public FDamageInfo
{
	GENERATED_BODY()

	FFPPDamageInfo() = default;
	explicit FFPPDamageInfo(const FDamageInfo& Hit, bool bInShouldBypassInterval = false)
		: FDamageInfo(Hit)
		, bShouldBypassInterval(bInShouldBypassInterval)
	{
	}

	// Applied in full, without the window cap.
	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	bool bShouldBypassInterval = false;
};

// The camera shake of a hit: by the attacker's AI type, else by the size of the hit.
USTRUCT(BlueprintType)
struct FOnDamageCameraShake
{
	GENERATED_BODY()

	// A hit larger than the key plays the class of the largest such key.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	TMap<float, TSubclassOf<UCameraShakeBase>> MinDamageThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	TMap<EAIType, TSubclassOf<UCameraShakeBase>> EnemyType;
};

// The screen effect of one damage type.
USTRUCT(BlueprintType)
struct FDamageTypeEffect
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	FLightweightPostProcessData DamageTypePostProcessData;

	// Blend weight over time; its end time is the effect's length.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	TObjectPtr<UCurveFloat> PostProcessBlendWeightCurve;

	// Length of the effect without a curve, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float MaxDuration = 0.f;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnActualDamageTakenDelegate, const FFPPDamageInfo&, DamageInfo);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FHealingStateChangedDelegate, bool, bState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnHealthAmountChanged);

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UFPPHealthComponent : public UHealthComponent
{
	GENERATED_BODY()

public:
	UFPPHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Tuning ----

	// Seconds after the last applied hit before regeneration may run.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Regeneration")
	float TimeAfterDamageToRegen = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Regeneration")
	float LifeRegenPerSecond = 10.f;

	// Without it the healing input does nothing at all.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Healing")
	bool bCanUseHealingItem = true;

	// Hold time of the healing input.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Healing")
	float HealingButtonHoldTime = 0.5f;

	// Incoming damage is scaled by max(0, 1 - PainkillerBoost).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	float PainkillerBoost = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	float DamageMultiplier = 1.f;

	// By difficulty level, for hits of AI controllers.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	TArray<float> DifficultyDamageMultipliers;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Feedback")
	TObjectPtr<USoundCue> DamageSound;

	// Played for hits that are not point hits.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Feedback")
	TObjectPtr<USoundCue> RadialDamageSound;

	// Share of a lethal hit that is still applied.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	float KillingDamageMultiplier = 0.3f;

	// Explosive hits of at least this fraction of MaxHealth are not softened and can kill.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	float KillingExplosiveDamageMultiplierActivationThreshold = 0.7f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Feedback")
	FOnDamageCameraShake OnDamageCameraShake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	TArray<TObjectPtr<UAnimMontage>> DeathAnimations;

	// Death montages of explosive hits.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	TArray<TObjectPtr<UAnimMontage>> DeathExplosionAnimations;

	// Kept for the content; the player's death does not push the body.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	float DeathImpulse = 500.f;

	// Kept for the content; the player's death plays a montage and freezes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	bool bRagdollDeath = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	FDamageIntervalData FakeDmgData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Screen")
	FLightweightPostProcessData PostProcessNearDeathData;

	// The death screen, also the glitch's second layer.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Screen")
	FLightweightPostProcessData PostProcessDeathData;

	// The hit screen, also the glitch's first layer.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Screen")
	FLightweightPostProcessData PostProcessHitEffectData;

	// ---- Events ----

	// A hit was applied (after reduction and the window cap).
	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnActualDamageTakenDelegate OnActualDamageTaken;

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FHealingStateChangedDelegate OnHealingStateChanged;

	// Health changed; the HUD refreshes.
	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnHealthAmountChanged OnHealthAmountChanged;

	// ---- Glitch and effects ----

	// Weight of the hit screen over the glitch cycle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Screen")
	TObjectPtr<UCurveFloat> PostProcessBlendCurve;

	// Weight of the death screen and of the monitor effect over the glitch cycle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Screen")
	TObjectPtr<UCurveFloat> AdditionalEffectCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Screen")
	TObjectPtr<USoundBase> HUDGlitchSound;

	// Developer report of each reduction on screen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Debug")
	bool bShowReductionCalculations = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Screen")
	TMap<TSubclassOf<UDamageType>, FDamageTypeEffect> DamageTypePostProcessEffects;

	// The item of the current healing.
	UPROPERTY(BlueprintReadWrite, Category = "Health|Healing")
	TObjectPtr<AHealingItem> ItemToHeal;

	// ---- Blueprint-callable ----

	// The heal over time of ItemToHeal (or, for an item that does not heal, its actor).
	UFUNCTION(BlueprintCallable, Category = "Health|Healing")
	void ActualHealing();

	// Damage spread evenly over Time seconds of game time; a new call replaces a running one.
	UFUNCTION(BlueprintCallable, Category = "Health|Damage")
	void ApplyDamageOverTime(float Damage, float Time, APawn* Instigator, bool bBypassModifiers);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health|Screen")
	ULightweightPostProcess* GetPostProcessDeath() const { return PostProcessDeath; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health|Screen")
	ULightweightPostProcess* GetPostProcessHitEffect() const { return PostProcessHitEffect; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health|Screen")
	ULightweightPostProcess* GetPostProcessNearDeath() const { return PostProcessNearDeath; }

	UFUNCTION(BlueprintCallable, Category = "Health|Healing")
	void HealingFinished();

	// Bound to the anim instance's montage end while the heal montage plays.
	UFUNCTION(BlueprintCallable, Category = "Health|Healing")
	void HealMontageInterrupted(UAnimMontage* Montage, bool bInterrupted);

	// The healing input.
	UFUNCTION(BlueprintCallable, Category = "Health|Healing")
	virtual void OnHealingPressed();

	// One frame of the low-health glitch.
	UFUNCTION(BlueprintCallable, Category = "Health|Screen")
	void HUDGlitchFX(float DeltaTime);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health|Healing")
	bool IsHealing() const { return bIsHealing; }

	// Below a fifth of MaxHealth.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	bool IsNearDeath() const;

	// A fixed window length set by gameplay; 0 goes back to the adaptive window.
	UFUNCTION(BlueprintCallable, Category = "Health|Damage")
	void SetGameplayDamageInterval(float DamageInterval);

	// A heal of the fuse-box skill's share of MaxHealth over Duration seconds.
	UFUNCTION(BlueprintCallable, Category = "Health|Healing")
	void StartFuseBoxHealing(float Duration);

	// ---- Other operations ----

	// The repair kit's heal over time: Amount over Duration seconds.
	void StartHealOverTime(float Amount, float Duration);

	// The scripted switch of the player's healing.
	UFUNCTION(BlueprintCallable, Category = "Health|Healing")
	void EnableHealing(bool bEnable) { bHealingEnabled = bEnable; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health|Healing")
	bool IsHealingEnabled() const { return bHealingEnabled; }

	// The weapon is away for the heal: the item's heal animation plays.
	void PlayHealMontage();

	// An ordinary item waits for its heal montage (set by the healing input).
	bool IsHealMontagePending() const { return bHealMontagePending; }

	void ApplyDamageReduction(FFPPDamageInfo& DamageInfo);
	void ModifyIncomingDamage(FFPPDamageInfo& DamageInfo);

	// The shield ability plays its own hit sounds while it runs.
	void SetAbilityDamageSoundOverrides(USoundBase* DamageSoundOverride, USoundBase* RadialDamageSoundOverride)
	{
		AbilityDamageSoundOverride = DamageSoundOverride;
		AbilityRadialDamageSoundOverride = RadialDamageSoundOverride;
	}

	// An attached-throw fatality takes the body over: no death montage then.
	void SetPlayDeathAnimation(bool bPlay) { bPlayDeathAnimation = bPlay; }

	// The regeneration cap as a fraction of MaxHealth, re-read from the skill when stale.
	float GetAutoRegenerationFraction();

	// The camera shake for a hit: by the attacker's AI type, else by the hit's size.
	TSubclassOf<UCameraShakeBase> SelectDamageCameraShake(const FFPPDamageInfo& DamageInfo) const;

	// ---- Overrides of the common health ----

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
	void TakeAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser) override;
	void TakePointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser) override;
	void OnTakeDamage(FDamageInfo& Info) override;
	void MakeHimDead(FDamageInfo& Info) override;
	void HealActor(float Value) override;
	bool IsDamageLethal(float Damage, EWeaponDamageCategory DamageCategory, AController* InstigatedBy, AActor* DamageCauser) override;
	bool CanBeDamagedBy(AController* InstigatedBy) const override;
	// The player's body is frozen by its death montage instead.
	void AfterDeadActions() override {}

	virtual void HandleDamageOverTime(float DeltaTime);

	// ---- Engine and save hooks ----

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	// A loaded game starts at least at the regeneration cap.
	void OnAfterLoad() override;

	// ---- Read by tests and the HUD ----

	float GetCurrentInterval() const { return CurrentInterval; }
	float GetIntervalMaxDamage() const { return IntervalMaxDamage; }
	bool IsDamageTypeEffectActive() const { return bDamageTypeEffectActive; }
	ULightweightPostProcess* GetPostProcessDamageType() const { return PostProcessDamageType; }
	float GetBaseMaxHealth() const { return InitialMaxHealth; }

private:
	void UpdateDamageInterval(float DeltaTime);
	void ResetDamageInterval();
	// The interval bookkeeping of every damage call.
	void NoteDamageCall();
	void TickRegeneration(float DeltaTime);
	void TickHealOverTime(float DeltaTime);
	void TickDamageTypeEffect(float DeltaTime);
	void PlayDeathAnimation(const FDamageInfo& Info);
	void FreezeDeathPose();
	void OnBonusMaxHealthChanged(const FOnAttributeChangeData& Data);

	float RegenDelayRemaining = -1.f;
	float HealElapsed = -1.f;
	float HealAmount = 0.f;
	float HealDuration = 0.f;
	bool bIsHealing = false;
	bool bHealMontagePending = false;
	bool bPlayDeathAnimation = true;
	bool bHealingEnabled = true;
	float AutoRegenFraction = 0.2f;
	bool bAutoRegenStale = true;
	float IntervalMaxDamage = 0.f;
	float IntervalTimer = 0.f;
	float CurrentInterval = 0.1f;
	float GameplayDamageInterval = 0.f;
	float DamageOverTimeTotal = 0.f;
	float DamageOverTimeDuration = 0.f;
	// Starts past the duration, so nothing runs before the first call.
	float DamageOverTimeElapsed = 1.f;
	TWeakObjectPtr<APawn> DamageOverTimeInstigator;
	bool bDamageOverTimeBypassModifiers = false;
	float GlitchTime = 0.f;
	float GlitchCycleLength = 0.f;
	bool bGlitchSoundPlayed = false;
	float DamageTypeEffectElapsed = 0.f;
	float DamageTypeEffectDuration = 0.f;
	UPROPERTY(Transient)
	TObjectPtr<UCurveFloat> DamageTypeEffectCurve;
	bool bDamageTypeEffectActive = false;
	UPROPERTY(Transient)
	TObjectPtr<USoundBase> AbilityDamageSoundOverride;
	UPROPERTY(Transient)
	TObjectPtr<USoundBase> AbilityRadialDamageSoundOverride;

	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessNearDeath;

	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessDeath;

	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessHitEffect;

	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessDamageType;

	FTimerHandle DeathPoseTimer;
	FDelegateHandle BonusMaxHealthChangedHandle;
};
