#pragma once

// UMyGameplayAbility: the base of the player abilities bound to a button and held back by a
// cooldown. It tells the player's ability system (and so the HUD) when it activates or fails to,
// plays a sound when an activation of its own fails and one when its cooldown is over, and replays
// a press of its input that was made shortly before the cooldown ended and is still held then.
// FAudioInfo and FCameraInfo are the sound and camera-shake records every player ability uses.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "Camera/CameraShakeBase.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"

#include "MyGameplayAbility.generated.h"

class UAudioComponent;
class USoundAttenuation;
class USoundCue;

USTRUCT(BlueprintType)
struct FAudioInfo
{
	GENERATED_BODY()

	// The attach point (socket) on the owner's root component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Audio")
	FName SoundName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Audio")
	TObjectPtr<USoundCue> SoundToPlay = nullptr;

	// May be empty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Audio")
	TObjectPtr<USoundAttenuation> SoundAttenuation = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Audio")
	float Volume = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Audio")
	float Pitch = 0.f;

	// Seconds into the sound it starts at.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Audio")
	float StartTime = 0.f;
};

USTRUCT(BlueprintType)
struct FCameraInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	TSubclassOf<UCameraShakeBase> Shake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float Scale = 0.f;
};

UCLASS(Blueprintable)
class UMyGameplayAbility : public UGameplayAbility
{
	GENERATED_BODY()

public:
	UMyGameplayAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine's commit; a successful one (re)starts the cooldown-ready timer.
	bool CommitAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, FGameplayTagContainer* OptionalRelevantTags = nullptr) override;
	// Listens to the owner's failed activations and ability inputs.
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void OnRemoveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	// Reports the activation and nothing else: derived abilities call this first.
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	// Some ability of the owner failed to activate; only this one's failures count here.
	UFUNCTION()
	void ActivationFailed(const UGameplayAbility* Ability, const FGameplayTagContainer& FailureReason);

	// An ability input was pressed or released, whether or not this ability runs.
	UFUNCTION()
	void PressedWhileInactive(int32 AbilityId);
	UFUNCTION()
	void ReleasedWhileInactive(int32 AbilityId);

	// Played when the cooldown is over.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo CooldownReadySound;

	// Played when an activation of this ability fails.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo ActivationFailedSound;

	// Seconds before the end of the cooldown within which a held press is replayed at its end.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Input")
	float PressTimeWindow = 0.f;

protected:
	// The cooldown-ready timer: replays a held press made within the window, plays the ready sound.
	void OnCooldownReady();

	// Plays Info through Component, spawning it on the owner's root at the info's attach point the
	// first time and keeping it; later plays reuse it. PlayFrom is the start offset of this play.
	void PlayAudioInfo(const FAudioInfo& Info, TObjectPtr<UAudioComponent>& Component, float PlayFrom);

	// Starts Info's shake (when it has one) on the first player's camera, in camera space; the
	// instance, for abilities that stop it later, or null.
	UCameraShakeBase* StartCameraInfo(const FCameraInfo& Info) const;

	// The ability's own input id; the abilities driven by input set it when they are given.
	uint8 AbilityInputId = 0;

	// Kept from the first play on (components of the owner, reflected so they are not collected).
	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> FailedSoundComponent;
	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> CooldownReadySoundComponent;

	FTimerHandle CooldownReadyTimer;
	// Game time of the last press of the ability's input.
	float LastPressTime = 0.f;
	// The ability's input is pressed and not yet released.
	bool bInputHeld = false;
};
