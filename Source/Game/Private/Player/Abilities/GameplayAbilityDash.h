#pragma once

// UGameplayAbilityDash: the player's charged dash (input id 0). Holding the input charges it;
// letting go, or reaching the end of the force curve, launches the player along its facing at the
// curve's speed for the time held. A dash that leaves the ground makes the player heavier until it
// lands; the cooldown is committed at the release and again on coming out of the fall.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayAbilityDash.generated.h"

class UAnimMontage;
class UAudioComponent;
class UCameraShakeBase;
class UCurveFloat;
class UFPPMovementComponent;
class UFPPWeaponComponent;
class UPlayerGameplayContextPreset;

UCLASS(Blueprintable)
class UGameplayAbilityDash : public UMyGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilityDash(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine's checks, and the player standing on the ground.
	bool CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayTagContainer* SourceTags = nullptr, const FGameplayTagContainer* TargetTags = nullptr,
		FGameplayTagContainer* OptionalRelevantTags = nullptr) const override;
	void CancelAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateCancelAbility) override;
	// The release, by hand or at the end of the charge: montage, commit, launch, end.
	void InputReleased(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo) override;
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	// The press: starts charging; nothing is committed yet.
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;
	void EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled) override;

	// Falling adds the extra gravity (and drops a held charge); coming out of the fall commits
	// again, ends the ability and takes the extra gravity away.
	UFUNCTION()
	void HandleMovmentModeChange(EMovementMode PreviousMovementMode, EMovementMode CurrentMovementMode);

	// The movement reports the dash over: the landing shake, and the movement bindings go.
	UFUNCTION()
	void OnDashLanding();

	// ---- Set in the ability blueprint ----

	// Only its bWeaponEnabled is read: a preset without the weapon blocks shooting while charging.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dash")
	TSubclassOf<UPlayerGameplayContextPreset> PlayerContextDuringDashCharge;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dash")
	bool bReleaseChargeOnMaxForce = true;

	// Launch speed by charge time; without it there is no launch.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dash")
	TObjectPtr<UCurveFloat> DashForceCurve;

	// The dash is over once the speed drops below this.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dash")
	float MinSpeed = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo ChargeSound;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo ReleaseSound;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Camera")
	FCameraInfo ChargeCameraShake;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Camera")
	FCameraInfo ReleaseCameraShake;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Camera")
	FCameraInfo LandCameraShake;

	// Extra gravity while a dash is airborne, as a fraction of the gravity scale.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dash")
	float MultiplierOfWeightDuringDashInAir = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Animation")
	TObjectPtr<UAnimMontage> DashAnim;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Audio")
	TObjectPtr<UAudioComponent> DashChargeAudio;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Audio")
	TObjectPtr<UAudioComponent> DashReleaseAudio;

	// ---- Read by tests and the HUD ----

	bool IsCharging() const { return bCharging; }
	bool IsExtraGravityApplied() const { return bExtraGravityApplied; }
	float GetChargeTime() const { return ChargeTime; }
	float GetMaxChargeDuration() const { return MaxChargeDuration; }
	float GetExtraFallGravity() const { return ExtraFallGravity; }
	UCameraShakeBase* GetActiveCameraShake() const { return ActiveCameraShake.Get(); }

protected:
	// Measures the charge; at its end releases the input when bReleaseChargeOnMaxForce is set.
	void OnReleaseTimer();
	// Shooting, shake, sound and the movement-mode binding of the charge.
	void PrepareDashCharge();
	// Shake, sounds, the landing binding and the launch.
	void ReleaseDash();

	UFPPMovementComponent* GetMovement() const;
	UFPPWeaponComponent* GetWeapons() const;
	// Stops the shake last started when it still runs.
	void StopActiveCameraShake();

	FTimerHandle ReleaseTimer;
	// Weak: the camera manager owns the instance and drops it when it ends.
	TWeakObjectPtr<UCameraShakeBase> ActiveCameraShake;
	float ChargeCurveMinTime = 0.f;
	float ChargeCurveMaxTime = 0.f;
	float MaxChargeDuration = 0.f;
	float ChargeTime = 0.f;
	bool bCharging = false;
	bool bExtraGravityApplied = false;
	float ExtraFallGravity = 0.f;
	// This charge blocked shooting and gives it back when the ability ends.
	bool bBlockedShooting = false;
	// Launched and waiting for the movement to report the dash over.
	bool bDashLaunched = false;
	// A charge that never launched gets no dash-over report: its movement-mode binding goes here.
	void UnbindMovementModeUnlessLaunched();
};
