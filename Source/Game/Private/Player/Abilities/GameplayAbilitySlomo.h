#pragma once

// UGameplayAbilitySlomo: the bullet-time switch on input id 2. A press starts bullet time on the
// player's slow-motion component when it allows it, the next press (or an empty gauge) ends it.
// It fades a screen material in and out, reports the use to statistics, plays a sound when the
// gauge is full again and one when a press is refused, and with the kill upgrade gives back a share
// of the gauge for every aggressive enemy killed while bullet time runs.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "GameplayTagContainer.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "Templates/Function.h"

#include "GameplayAbilitySlomo.generated.h"

class AAIController;
class APawn;
class UAudioComponent;
class UCurveFloat;
class UMaterialInstance;
class UMaterialInstanceDynamic;
class USlomoModeComponent;

UCLASS(Blueprintable)
class UGameplayAbilitySlomo : public UGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilitySlomo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayTagContainer* SourceTags = nullptr, const FGameplayTagContainer* TargetTags = nullptr,
		FGameplayTagContainer* OptionalRelevantTags = nullptr) const override;
	// The press while bullet time runs ends it.
	void InputPressed(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilityActivationInfo ActivationInfo) override;
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void OnRemoveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;
	void EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled) override;

	// Some ability of the owner failed to activate; only this one's failures count.
	UFUNCTION()
	void ActivationFailed(const UGameplayAbility* Ability, const FGameplayTagContainer& FailureReason);
	UFUNCTION()
	void OnAgressiveAdded(AAIController* AIController);
	UFUNCTION()
	void OnAgressiveRemoved(AAIController* AIController);
	UFUNCTION()
	void OnEnemyDeath(APawn* Pawn);
	UFUNCTION()
	void OnSlomoResourceDepleted();
	UFUNCTION()
	void OnSlomoResourceFull();
	// Every change of the kill upgrade tag.
	UFUNCTION()
	void OnSlomoUpgradeGranted(FGameplayTag UpgradeTag, int32 TagCount);

protected:
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo ResourceFullSound;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo ActivationFailedSound;

	// Shown on the player's camera during bullet time.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Screen")
	TObjectPtr<UMaterialInstance> PostProcessSlomoMaterial;

	// The scalar parameter of the material that fades it.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Screen")
	FName PostProcessMaterialOpacityParameterName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Screen")
	float SlomoOpacityChangeAtStartDuration = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Screen")
	float SlomoOpacityChangeAtEndDuration = 0.f;

	// Opacity by normalised fade-in time.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Screen")
	TObjectPtr<UCurveFloat> OpacityChangeAtSlomoStart;

	// Opacity by normalised fade-out time.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Screen")
	TObjectPtr<UCurveFloat> OpacityChangeAtSlomoEnd;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Screen")
	TObjectPtr<UMaterialInstanceDynamic> PostProcessEffectInstance;

	// Share of the maximum given back per kill (0.25 is a quarter).
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Upgrade")
	float SlomoRegainAfterKillPercentage = 0.f;

	// A new component for every play; kept so the owner's components are the only owners.
	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> ResourceFullAudio;
	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> ActivationFailedAudio;

	float OpacityRampElapsed = 0.f;

	UPROPERTY(Transient)
	TObjectPtr<USlomoModeComponent> SlomoComponent;

private:
	// One step of the screen material's fade; the finished fade-out takes it off the camera.
	void UpdateMaterialOpacity(float DeltaTime, bool bFadeIn);
	TFunction<void(float)> MakeOpacityStep(bool bFadeIn);
	// Info's sound through a new component on the owner's root, playing from 0.
	UAudioComponent* PlayNewAudio(const FAudioInfo& Info) const;
};
