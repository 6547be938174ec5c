#pragma once

// UGameplayAbilityShield: protects the player for ShieldDuraction seconds (input id 3). It applies
// its effect (what the effect grants is the protection), plays the shield's own hit sounds in
// place of the player's, shows an overlay that flickers once per burst of hits, and at the end
// takes it all away and commits the cooldown, so the cooldown runs from the end of the shield.

#include "CoreMinimal.h"
#include "ActiveGameplayEffectHandle.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/TimerHandle.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "Templates/SubclassOf.h"

#include "GameplayAbilityShield.generated.h"

class UFPPHealthComponent;
class UGameplayEffect;
class USoundCue;
class UUserWidget;

UCLASS(Blueprintable)
class UGameplayAbilityShield : public UMyGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilityShield(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Makes the overlay once, for every activation to show.
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	// Puts the shield up until ShieldTimer ends it; nothing is committed yet.
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	// A hit taken while the shield is up: starts a flicker unless one runs.
	UFUNCTION()
	void OnProtectedFromDamage(const FDamageInfo& DamageInfo);

	// ---- Set in the ability blueprint ----

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Shield")
	float ShieldDuraction = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	TObjectPtr<USoundCue> AbilityDamageSound;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	TObjectPtr<USoundCue> AbilityRadialDamageSound;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	TObjectPtr<USoundCue> ShieldStartSound;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Shield")
	TSubclassOf<UGameplayEffect> AppliedGameplayEffect;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Display")
	TSubclassOf<UUserWidget> SkillDisplayEffectClass;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Display")
	int32 DisplayEffectZOrder = 0;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Display")
	float OpacityChangeOnHitMin = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Display")
	float OpacityChangeOnHitMax = 0.f;

	// Seconds the hit opacity lasts.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Display")
	float OpacityChangeTime = 0.f;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Display")
	TObjectPtr<UUserWidget> SkillDisplayEffectWidget;

	// ---- Read by tests ----

	FActiveGameplayEffectHandle GetShieldEffectHandle() const { return ShieldEffectHandle; }
	bool IsFlickerRunning() const { return bFlickerRunning; }

protected:
	// Sound, sound overrides and hit binding, overlay, statistics, effect.
	void StartShield();
	// Everything StartShield put up comes down; the cooldown is committed and the ability ends.
	void EndShield();
	// The end of a flicker: the overlay's opacity comes back.
	void OnOpacityTimer();

	FTimerHandle ShieldTimer;
	FTimerHandle OpacityTimer;
	UPROPERTY(Transient)
	TObjectPtr<UFPPHealthComponent> ProtectedHealthComponent;
	FActiveGameplayEffectHandle ShieldEffectHandle;
	float SavedOpacity = 0.f;
	bool bFlickerRunning = false;
};
