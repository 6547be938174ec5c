#pragma once

// UGameplayAbilityShockWave: the player's shock wave (input id 1). Activating it plays the wave's
// montage with the weapon held lowered and ends at once; the montage's notify sets the wave off: a
// sound, a flash and a search for hostile living AI pawns within SkillRadius the player can see.
// The plain wave blinds them and plays stun animations for StunTime, then plays two after-effect
// sounds and lets them see again. With the lethal upgrade it kills them instead, with a particle at
// the player, beams towards the victims (until the last has died) and a particle on each victim,
// each dying by the death strategy its AI type is given here.
//
// Every going-off keeps its own hits, visibility flags and trace count, so a wave that goes off
// while an earlier one's traces are still out leaves that one's answers alone.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "Characters/Components/AI/AIEnums.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "Player/Abilities/DyingAnimData.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "WorldCollision.h"

#include "GameplayAbilityShockWave.generated.h"

class AActor;
class UALSAnimationPreset;
class UAnimMontage;
class UAudioComponent;
class UNiagaraComponent;
class UNiagaraSystem;
class UPointLightComponent;

enum class EWeaponEquipState : uint8;

DECLARE_DELEGATE_OneParam(FOnShockWaveTracesFinished, uint32 /*WaveId*/);

UCLASS(Blueprintable)
class UGameplayAbilityShockWave : public UMyGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilityShockWave(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Pawns to sweep for, the sweep's sphere (of SkillRadius now), input id 1 and the flash light.
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	// Commits, starts the montage (the weapon lowered meanwhile), reports the use and ends.
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	// The wave goes off; bound to the owner's ability system for one notify of the montage.
	UFUNCTION(BlueprintCallable, Category = "ShockWave")
	void ExecuteShockWave();

	// Kills one affected enemy (lethal form only).
	UFUNCTION(BlueprintCallable, Category = "ShockWave")
	void ShockwaveKill(AActor* SkillTarget);

	// A victim's death has been carried out: its particle goes after a while.
	UFUNCTION()
	void OnPostDeathFromShockwave(AActor* Target);

	// A victim ended play before its death was carried out.
	UFUNCTION()
	void HandleDeathCountOnDestroyed(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	// ---- Set in the ability blueprint ----

	// Seconds the flash light stays on.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave")
	float FlashTime = 0.f;

	// Seconds the plain wave keeps its targets stunned.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave")
	float StunTime = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave")
	float SkillRadius = 0.f;

	// The player's point light the flash turns on.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave")
	FName PointLightComponentName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo TriggerSound;

	// Both play when a stun ends.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo AfterEffectSound1;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	FAudioInfo AfterEffectSound2;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave")
	TObjectPtr<UAnimMontage> ShockWaveAnim = nullptr;

	// The preset of the stun animations played through the enemies' locomotion.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave")
	TSubclassOf<UALSAnimationPreset> AffectedEnemiesAnimPreset;

	// Lethal form: at the player.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	TObjectPtr<UNiagaraSystem> LethalShockwaveUserParticle = nullptr;

	// World-space offset of that particle from the player's root.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	FVector LethalShockwaveUserParticleOffset = FVector::ZeroVector;

	// Lethal form: on each victim.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	TObjectPtr<UNiagaraSystem> LethalShockwaveParticleOnEnemy = nullptr;

	// Seconds after a victim's death before its particle goes: a random time between the two.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	float ParticleOnEnemiesTimeBeforeCleaningMin = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	float ParticleOnEnemiesTimeBeforeCleaningMax = 0.f;

	// Socket of the victim's main mesh.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	FName LethalShockwaveParticleOnEnemyAttachPoint;

	// Lethal form: spawned at the player, reaching every victim.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	TObjectPtr<UNiagaraSystem> LethalShockwaveParticleBeam = nullptr;

	// The beam system's vector array that receives the victims' positions.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	FName LethalShockwaveParticleBeamPositionDataName;

	// Victims per additional beam system; below 1, one system serves all.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	int32 LethalShockwaveParticleGroupSizeWhenAdditionalBeam = 0;

	// The death strategy forced on a victim of that AI type (a class not yet loaded clears it).
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ShockWave|Lethal")
	TMap<EAIType, TSoftClassPtr<UAIDeathStrategy>> ShockwaveDeathStrategies;

	// The beams of the running lethal waves.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "ShockWave|Lethal")
	TArray<TObjectPtr<UNiagaraComponent>> DeadlyShockwaveBeams;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "ShockWave|Lethal")
	TMap<TObjectPtr<AActor>, TObjectPtr<UNiagaraComponent>> DeadlyShockwaveParticlesOnEnemies;

	// For blueprints; the native code does not use it.
	UPROPERTY(BlueprintReadWrite, Category = "ShockWave|Lethal")
	TMap<TObjectPtr<AActor>, FDyingAnimData> DeadlyShockwaveAnimationData;

	// ---- Read by tests ----

	// Visibility traces still out, over every wave.
	int32 GetPendingTraceCount() const;
	// Waves whose traces or stun are not over yet.
	int32 GetRunningWaveCount() const { return Waves.Num(); }
	int32 GetPendingDeathCount() const { return PendingDeathCount; }
	int32 GetEnemiesAwaitingParticleCount() const { return EnemiesAwaitingParticle.Num(); }
	UPointLightComponent* GetPointLight() const { return PointLight; }

private:
	// One going-off: what its sweep found, which of those the player sees, the traces still out,
	// whether it was lethal and its stun.
	struct FShockWaveRun
	{
		TArray<FHitResult> SweptHits;
		TArray<FHitResult> AffectedHits;
		TArray<uint8> VisibleFlags;
		int32 PendingTraceCount = 0;
		bool bLethal = false;
		FTimerHandle StunTimer;
	};

	void StartShockWaveMontage();
	void OnFlashTimer();
	void OnShockwaveSweepFinished(const FTraceHandle& Handle, FTraceDatum& Datum, uint32 WaveId);
	void TraceVisibilityToTarget(uint32 WaveId, const FHitResult& Hit);
	void OnVisibilityTraceFinished(const FTraceHandle& Handle, FTraceDatum& Datum, uint32 WaveId);
	void OnVisibilityTracesFinished(uint32 WaveId);
	void AffectTarget(bool bLethal, const FHitResult& Hit);
	void PlayStunAnimation(AActor* Target) const;
	void SpawnParticleOnNextEnemy();
	void CleanParticleOnEnemy(TWeakObjectPtr<AActor> Target);
	void DecreasePendingDeaths();
	void EndStun(uint32 WaveId);
	bool IsLethal() const;

	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> TriggerSoundComponent;
	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> AfterEffectSound1Component;
	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> AfterEffectSound2Component;
	UPROPERTY(Transient)
	TObjectPtr<UPointLightComponent> PointLight;

	FTimerHandle FlashTimer;
	FCollisionObjectQueryParams SweepObjectTypes;
	FCollisionShape SweepShape;
	FCollisionQueryParams SweepQueryParams = FCollisionQueryParams::DefaultQueryParam;
	FOnShockWaveTracesFinished OnTracesFinished;
	// The waves under way by their number; each leaves when its traces (and stun) are over.
	TMap<uint32, FShockWaveRun> Waves;
	uint32 LastWaveId = 0;
	EWeaponEquipState SavedWeaponEquipState{};
	int32 PendingDeathCount = 0;
	// Used last in, first out: one victim gets its particle per frame.
	TArray<TWeakObjectPtr<AActor>> EnemiesAwaitingParticle;
};
