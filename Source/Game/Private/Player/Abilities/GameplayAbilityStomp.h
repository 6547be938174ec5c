#pragma once

// UGameplayAbilityStomp: the heavy robot's stomp. While it runs the player's input and the robot's
// weapons are locked, the robot plays its stomp montage, a separate full-body mesh plays the
// stomp and is shown, and the camera tilts down (and back up near the end of the full-body
// animation). The montage's stomp event deals radial damage around the full-body foot, pushes the
// hit enemies' meshes a moment later, shakes the camera, plays a sound and puts a pooled impact
// effect on the ground below the foot. Only an avatar with a weapons-sync component can stomp; on
// any other the ability cancels itself.

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "Engine/TimerHandle.h"
#include "GameplayTagContainer.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "WorldCollision.h"

#include "GameplayAbilityStomp.generated.h"

class AActor;
class AHitEffect;
class APlayerController;
class UAbilityTask_PlayMontageAndWait;
class UAbilityTask_WaitGameplayEvent;
class UAnimationAsset;
class UAnimMontage;
class UCameraShakeBase;
class UFPPWeaponsSyncComponent;
class UGameplayTask_ControlRotationBlend;
class UMyDamageType;
class USkeletalMeshComponent;
class USoundBase;
struct FGameplayEventData;

UCLASS(Blueprintable)
class UGameplayAbilityStomp : public UMyGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilityStomp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Finds the first player's controller and the avatar's weapons-sync and full-body components.
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;
	// Unlocks the weapons and the input, stops and hides the full-body mesh.
	void EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled) override;

	UFUNCTION()
	void OnStompMontageBlendOut();

	// Another montage cut the stomp's short, or it was stopped: the stomp did not finish.
	UFUNCTION()
	void OnStompMontageInterrupted();

	// The stomp moment: damage, delayed impulses, ground check, shake and sound.
	UFUNCTION()
	void OnStompNotifyReceived(FGameplayEventData Payload);

	// Event tag of the stomp moment, sent by the montage.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Stomp")
	FGameplayTag StompNotifyTag;

	// Damage around the foot.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Stomp")
	FRadialDamageParams RadialDamageParams;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Stomp")
	TSubclassOf<UMyDamageType> DamageType;

	// Length of the downward ground check below the foot.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Stomp")
	float StompGroundCheckDistance = 150.f;

	// 2-D, at activation; played only when already loaded.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	TSoftObjectPtr<USoundBase> StartSound;

	// 2-D, at the stomp moment; played only when already loaded.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	TSoftObjectPtr<USoundBase> ImpactSound;

	// Pooled impact effect on the ground below the foot.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Stomp")
	TSoftClassPtr<AHitEffect> ImpactTemplate;

	// Impulse on each hit enemy's mesh.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Stomp")
	float StompImpulseStrength = 250.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Stomp")
	FName StompImpulseBoneTarget = FName(TEXT("pelvis"));

	// Seconds between the damage and the impulses, so the hit enemies have gone limp.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Stomp")
	float StompImpulseDelay = 0.2f;

	// Kept for designers; it draws nothing.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Debug")
	bool bDebugStompImpulse = false;

	// Played on the robot; its blend-out or interruption ends the ability.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Animation")
	TSoftObjectPtr<UAnimMontage> StompPawnMontage;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Camera")
	TSoftClassPtr<UCameraShakeBase> StompCameraShake;

	// The robot's full-body skeletal mesh, shown only while stomping.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Animation")
	FName FullBodyComponentName = FName(TEXT("FullbodyComponent"));

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Animation")
	TSoftObjectPtr<UAnimationAsset> FullbodyStompAnim;

	// Where on the full-body mesh the stomp lands.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Animation")
	FName FullBodyStompFootBoneName = FName(TEXT("R_Foot"));

	// Control pitch the camera blends to at activation; 350 is ten degrees below the horizon.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Camera")
	float CameraBlednInPitch = 350.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Camera")
	float CameraBlendInDuration = 2.f;

	// The blend back to level starts this long before the full-body animation ends.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Camera")
	float CameraBlendOutDuration = 0.f;

	APlayerController* GetPlayerController() const { return PlayerController; }
	UFPPWeaponsSyncComponent* GetWeaponsSyncComponent() const { return WeaponsSyncComponent; }
	USkeletalMeshComponent* GetFullBodyComponent() const { return FullBodyComponent; }
	UAbilityTask_PlayMontageAndWait* GetMontageTask() const { return MontageTask.Get(); }
	UAbilityTask_WaitGameplayEvent* GetNotifyTask() const { return NotifyTask.Get(); }
	UGameplayTask_ControlRotationBlend* GetCameraBlendTask() const { return CameraBlendTask.Get(); }
	const TArray<TWeakObjectPtr<AActor>>& GetStompedActors() const { return StompedActors; }
	FVector GetStompImpulseOrigin() const { return StompImpulseOrigin; }

private:
	void BlendCameraIn();
	void BlendCameraOut();
	// Ends a running camera blend and starts a new one to Pitch over Duration (none: it ends at once).
	void StartCameraBlend(float Pitch, float Duration);
	void ApplyStompImpulses();
	void OnGroundCheckFinished(const FTraceHandle& TraceHandle, FTraceDatum& TraceData);
	// A pending melee on every weapon holder of every set keeps the weapons from being used.
	void SetWeaponsMeleePending(bool bPending) const;

	UPROPERTY(Transient)
	TObjectPtr<APlayerController> PlayerController;

	UPROPERTY(Transient)
	TObjectPtr<UFPPWeaponsSyncComponent> WeaponsSyncComponent;

	UPROPERTY(Transient)
	TObjectPtr<USkeletalMeshComponent> FullBodyComponent;

	TWeakObjectPtr<UAbilityTask_PlayMontageAndWait> MontageTask;
	TWeakObjectPtr<UAbilityTask_WaitGameplayEvent> NotifyTask;
	TWeakObjectPtr<UGameplayTask_ControlRotationBlend> CameraBlendTask;
	TArray<TWeakObjectPtr<AActor>> StompedActors;
	FVector StompImpulseOrigin = FVector::ZeroVector;
	FTimerHandle CameraBlendOutTimer;
	FTimerHandle StompImpulseTimer;
	FTraceDelegate GroundCheckDelegate;
};
