#pragma once

// UGameplayAbilityTakedown: the player finishes an enemy with a staged cutscene at a takedown
// place. While the ability is granted and idle, its detection task looks for an enemy in the place
// the player stands in and shows the prompt; activating it plays the place's sequence with the
// enemy bound into it, hides and protects the player meanwhile and kills the enemy at the end.

#include "CoreMinimal.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayAbilityTakedown.generated.h"

class AActor;
class AMyPlayerController;
class APawn;
class UDynamicLevelSequenceComponent;
class UFPPHealthComponent;
class UFPPWeaponComponent;
class UGameAchievements;
class UGameplayTask_TakedownDetection;

UCLASS(Blueprintable)
class UGameplayAbilityTakedown : public UMyGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilityTakedown(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Only with an enemy detected and the player alive.
	bool CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayTagContainer* SourceTags = nullptr, const FGameplayTagContainer* TargetTags = nullptr,
		FGameplayTagContainer* OptionalRelevantTags = nullptr) const override;
	// Starts detection and caches the player's pieces.
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;
	// Detection runs again; a takedown that was not cancelled counts for its achievement.
	void EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled) override;

	// The detection task found an enemy (or lost it): the prompt follows.
	UFUNCTION()
	void OnTakedownDetectionChanged(bool bDetected);
	UFUNCTION()
	void OnTakedownCutsceneStarted();
	UFUNCTION()
	void OnTakedownCutsceneFinished();

	// The achievement a completed takedown counts towards.
	static const TCHAR* TakedownAchievementId;

	// The binding of the actor that plays the player's part in the sequence.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Takedown")
	FName BindingTag_Player;

	// The bone of that actor's skeletal mesh the hidden player is placed at.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Takedown")
	FName PlayerBoneNameTarget;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Takedown")
	FName BindingTag_Enemy;

	// The binding that receives the takedown place itself.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Takedown")
	FName BindingTag_Destructible;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Takedown")
	TArray<FName> BindingTag_Cameras;

	// Actors with this tag are never taken down.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Takedown")
	FName TakedownImmunityTag = FName(TEXT("TakedownImmunity"));

	// Primitives of the enemy with this tag fall off when the takedown starts.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Takedown")
	FName PrimitiveToDetachTag = FName(TEXT("DetachOnTakedown"));

	UGameplayTask_TakedownDetection* GetDetectionTask() const { return DetectionTask; }
	UDynamicLevelSequenceComponent* GetTakedownSequence() const { return TakedownSequence; }
	AActor* GetTakedownTarget() const { return TakedownTarget; }
	bool IsTakedownDetected() const { return bTakedownDetected; }

private:
	void SetDetectionActive(bool bActive);
	void SetCutsceneMode(bool bOn);
	// Both HUD prompts.
	void ShowTakedownPrompt(bool bShow) const;

	UPROPERTY(Transient)
	TObjectPtr<UGameplayTask_TakedownDetection> DetectionTask;

	UPROPERTY(Transient)
	TObjectPtr<UDynamicLevelSequenceComponent> TakedownSequence;

	UPROPERTY(Transient)
	TObjectPtr<AActor> TakedownTarget;

	UPROPERTY(Transient)
	TArray<TObjectPtr<APawn>> HiddenPawns;

	UPROPERTY(Transient)
	TObjectPtr<AMyPlayerController> PlayerController;

	UPROPERTY(Transient)
	TObjectPtr<UGameAchievements> GameAchievements;

	UPROPERTY(Transient)
	TObjectPtr<UFPPWeaponComponent> PlayerWeaponComponent;

	TWeakObjectPtr<UFPPHealthComponent> PlayerHealthComponent;

	// What the cutscene switched off on the player's health: the two immortality switches and the
	// four screen effects, in that order.
	bool SavedHealthFlags[6] = {false, false, false, false, false, false};

	bool bTakedownDetected = false;
	FVector SavedPlayerLocation = FVector::ZeroVector;
};
