#pragma once

// UAiHealthComponent: the health component of every AI pawn. It keeps the damage pipeline of
// UHealthComponent and adds what an AI body needs: friendly fire and a factor for AI instigators,
// the player's per-difficulty factor, a damage-category filter with HUD feedback, faint (by a
// damage sum or by bone hits while running) into a ragdoll that gets up again, hit and heavy-hit
// animations, a damage stimulus for the AI perception, kill statistics and experience, and death
// through a dying state, death strategies, death montages or the ragdoll.
//
// Damage intake, faint and death are in AiHealthComponent.cpp; the body side (ragdoll, getting up,
// hit reactions) in AiHealthComponentBody.cpp.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/Health/AiHealthTypes.h"
#include "Characters/Components/Health/CustomComponentInterface.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SkinnedMeshComponent.h"
#include "Engine/TimerHandle.h"
#include "Math/RandomStream.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AiHealthComponent.generated.h"

class APawn;
class UActorComponent;
class UAIDeathStrategy;
class UAnimMontage;
class UAnimSequence;
class UDamageType;
class USkeletalMeshComponent;
class USoundBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAiHealthNotification);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHeavyHitAnimationStarted, bool, bState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBeforeRagdollData, FBeforeRagdollCollisionData, AfterRagdollData);

// It keeps ticking on a dead body: the tick drives the ragdoll's motors and falling speed, the
// death strategies and the getting up.
UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UAiHealthComponent : public UHealthComponent, public ICustomComponentInterface
{
	GENERATED_BODY()

public:
	UAiHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Overrides of the health component ----

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
	void TakeAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser) override;
	void TakePointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser) override;
	void OnTakeDamage(FDamageInfo& Info) override;
	void MakeHimDead(FDamageInfo& Info) override;
	// With bActivateRagdollOnForceDeath the ragdoll starts first.
	void ForceDeath(FVector ForceDeathImpulse, FName BoneToApplyImpulse) override;
	// Adds the player's per-difficulty factor before the category multiplier.
	void ApplyDamageMultipliers(FDamageInfo& Info) override;
	// Switches off overlap events (but on "OverlapAfterDeath" components) before OnDeath.
	void BroadcastDeath(APawn* Pawn) override;
	// An AI runs its own death, so no hit is lethal in advance.
	bool IsDamageLethal(float Damage, EWeaponDamageCategory DamageCategory, AController* InstigatedBy, AActor* DamageCauser) override;

	void InitializeComponent() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	// ---- New virtual operations ----

	// Bound to the AI character's radial-damage notification: remembers the blast for the ragdoll.
	UFUNCTION(BlueprintCallable, Category = "Health|Ragdoll")
	virtual void TakeRadialDamage(const FRadialDamageEvent& RadialDamageEvent);

	UFUNCTION(BlueprintCallable, Category = "Health|Faint")
	virtual void MakeFainted(FDamageInfo DamageInfo, bool bForce);

	// Reactions are allowed and no active action of the AI refuses them.
	virtual bool CanActivateRagdoll() const;

	// A damage stimulus for the AI's own perception.
	virtual void ReportDamageToPerception(APawn* InstigatorPawn, EWeaponDamageCategory DamageCategory, FVector Location);

	virtual void PlayHitAnimation(const FDamageInfo& DamageInfo);

	// Death sound, then a death montage, a death strategy or the ragdoll.
	virtual void DoDeathStrategy();

	virtual void SmoothRagdollBlendOut(float DeltaTime);

	// Joint motors and falling speed while in ragdoll; a fainted AI lying still gets up.
	virtual void TryToGetUp(float DeltaTime);

	// The impulse (or a pending radial impulse) on the first simulating bone at or above Bone.
	virtual void ApplyRagdollToMeshes(FVector Impulse, FName Bone);

	virtual void PlayMontage(UAnimMontage* Montage);

	// Makes and starts one strategy of that class.
	virtual void CreateDeathStrategies(TSubclassOf<UAIDeathStrategy> DeathStrategyClass);

	// ---- Blueprint-callable ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	bool HasFilterPassDamage(EWeaponDamageCategory Category) const { return Category >= AmmoCategoryDamageFilter; }

	UFUNCTION(BlueprintCallable, Category = "Health|Death")
	void DeathStrategyFinished();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health|Death")
	bool AreDyingEffectsBlocked() const { return bSkipDeathStrategy; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health|Faint")
	bool IsFainted() const { return bIsFainted; }
	// The death strategies are being checked: the death waits for them.
	bool IsCheckingDeathStrategies() const { return bCheckingDeathStrategies; }

	UFUNCTION(BlueprintCallable, Category = "Health|Ragdoll")
	void ActivateRagdoll(FVector Impulse, FName Bone);

	// The ragdoll pushed along the last hit.
	UFUNCTION(BlueprintCallable, Category = "Health|Ragdoll")
	void ActivateRagdollLastDamage();

	UFUNCTION(BlueprintCallable, Category = "Health|Ragdoll")
	void DeactivateRagdoll();

	UFUNCTION(BlueprintCallable, Category = "Health|Ragdoll")
	void FinishRagdollDeactivation();

	UFUNCTION(BlueprintCallable, Category = "Health|Ragdoll")
	void GetUpAnimationFinished(UAnimMontage* Montage, bool bInterrupted);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health|Ragdoll")
	bool IsRagdollActive() const { return bRagdollActive; }

	UFUNCTION(BlueprintCallable, Category = "Health|Hit")
	void OnHeavyHitAnimationEnded(UAnimMontage* Montage, bool bInterrupted);

	UFUNCTION(BlueprintCallable, Category = "Health|Hit")
	void UnlockForcedHeavyHitAnimation(UAnimMontage* Montage, bool bInterrupted);

	UFUNCTION(BlueprintCallable, Category = "Health|Hit")
	void ClearDamageReactChain();

	UFUNCTION(BlueprintCallable, Category = "Health|Hit")
	void SetConcatenateHitAnimations(bool bConcatenate);

	// ---- Other operations ----

	// The hit point, else the causer's, else the instigator's pawn's location, else an invalid
	// location.
	FVector GetDamageLocation(const FDamageInfo& DamageInfo) const;

	// The getting-up state after a faint is still running.
	bool IsRecoveryTimerActive() const;
	// The body is rising from its ragdoll.
	bool IsGettingUp() const { return bGettingUp; }

	// The get-up montage whose first pose is closest to the ragdoll's pose.
	UAnimMontage* FindClosestPoseMontage(const TArray<UAnimMontage*>& Montages) const;
	void PlayGetUpMontage();
	// SimulateFromBone, else the mesh's bone 1.
	FName GetRagdollBone() const;
	// A pending radial impulse, applied once bodies of the mesh simulate.
	void CacheRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff);
	void SetReactionsAllowed(bool bAllowed) { bReactionsAllowed = bAllowed; }

	// Removes from the faint sum what drains away in DeltaTime (floor 0).
	void DrainAccumulatedDamage(float DeltaTime);
	// The ragdoll's falling speed and joint motors, every frame the body simulates.
	void UpdateRagdollMotion();

	// ---- Settings ----

	// The first lethal hit only enters a dying state; the next death completes it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	bool bShouldEnterDyingState = false;

	// Death strategies are checked one by one over several ticks before one runs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	bool bCheckDeathStrategiesBeforeExecute = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	uint8 NumberOfCheckedDeathStrategiesInTick = 4;

	// Ragdoll impulse when no strategy could run.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	float NoDeathStrategyImpulseMagnitude = 10000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	TArray<TObjectPtr<UAnimMontage>> DeathAnims;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	TArray<TSubclassOf<UAIDeathStrategy>> DeathStrategies;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	TArray<TObjectPtr<USoundBase>> DeathSounds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	bool bPlayDeathSound = true;

	// Always used when set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	TObjectPtr<UAnimMontage> ForcedDeathAnimation = nullptr;

	// Used when set and no forced animation is.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	TSubclassOf<UAIDeathStrategy> ForcedDeathStrategy;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	TArray<FHitAnimationWrapper> HitAnimations;

	// A new hit animation may start while one plays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	bool bConcatenateHitAnimations = true;

	// A heavy hit may start while a hit animation plays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	bool bHeavyHitShouldOverwriteAnimation = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	TArray<FHitAnimationDirectional> HeavyHitDirectionalAnimations;

	// Largest angle difference (degrees) for a directional match.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	int32 TresholdHeavyHitDirectionalAnimations = 360;

	// Fraction of MaxHealth the damage chain must exceed for a heavy hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	float HeavyHitDmgTreshold = 0.5f;

	// Clearing the damage chain also ends the heavy-hit state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	bool bCanResetHeavyHitAnim = false;

	// Seconds between two resets of the damage chain.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	float HeavyHitTimeToClearDamageReactChain = 3.f;

	UPROPERTY(Transient, BlueprintReadWrite, Category = "Health|Hit")
	TObjectPtr<UAnimSequence> CurrentDamageSequence = nullptr;

	// A death without montage or strategy uses the ragdoll.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	bool bActivateRagdoll = true;

	// The ragdoll simulates from this bone down (None: the mesh root).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	FName SimulateFromBone;

	// Lowest impulse magnitude of a ragdoll from the last hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	float RagdollImpulse = 1.f;

	// Experience the player gets for the kill.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Death")
	int32 ExpForKill = 0;

	UPROPERTY(BlueprintAssignable, Category = "Health|Ragdoll")
	FOnAiHealthNotification OnStartRagdoll;

	// The lowest damage category that damages this AI.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	EWeaponDamageCategory AmmoCategoryDamageFilter = EWeaponDamageCategory::Undefined;

	// Factor on damage whose instigator is an AI controller.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	float DamageMultiplierForAIDamageCausers = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Stun")
	TArray<TObjectPtr<UAnimSequence>> StandingStunAnims;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Stun")
	TArray<TObjectPtr<UAnimSequence>> CrouchingStunAnims;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Stun")
	bool bUseDifferentSlotForStunAnimations = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Stun")
	FName CustomStunSlotName = FName(TEXT("DefaultSlot"));

	// Scale the ragdoll's joint motors with its speed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	bool bChangeMotorsAngularDriveParams = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	float MaxVelocityToScaleAngularDriveParams = 1000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	float MaxMotorsAngularDriveParams = 25000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	float ImpulseMultiplierWhileInRagdoll = 0.2f;

	// Gravity is off while the ragdoll falls faster than MaxFallingVelocity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	bool bUseMaxFallingVelocity = true;

	// Negative: downwards.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	float MaxFallingVelocity = -4000.f;

	// Used when a given impulse is zero.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	FVector DefaultRagdollImpulse = FVector::ZeroVector;

	// Used when no bone is given.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	FName DefaultBoneToApplyImpulse = FName(TEXT("pelvis"));

	// ForceDeath activates the ragdoll first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	bool bActivateRagdollOnForceDeath = false;

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnAiHealthNotification OnMakeHimDead;

	UPROPERTY(BlueprintAssignable, Category = "Health|Faint")
	FOnAiHealthNotification OnFaintStart;

	UPROPERTY(BlueprintAssignable, Category = "Health|Faint")
	FOnAiHealthNotification OnFaintEnd;

	UPROPERTY(BlueprintAssignable, Category = "Health|Faint")
	FOnAiHealthNotification OnGetUpAnimationFinished;

	UPROPERTY(BlueprintAssignable, Category = "Health|Ragdoll")
	FOnAiHealthNotification OnRagdollEnd;

	UPROPERTY(BlueprintAssignable, Category = "Health|Death")
	FOnAiHealthNotification OnEnterDyingState;

	UPROPERTY(BlueprintAssignable, Category = "Health|Death")
	FOnAiHealthNotification OnDeathStrategyBegin;

	// A heavy hit started (true) or its state was cleared (false).
	UPROPERTY(BlueprintAssignable, Category = "Health|Hit")
	FOnHeavyHitAnimationStarted OnHeavyHitAnimationStarted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	bool bCanBeFainted = false;

	// Seconds a fainted ragdoll must lie still before getting up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	float TimeToGetUp = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	TArray<TObjectPtr<UAnimMontage>> GetUpMontages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	float GetUpPlayRate = 1.f;

	// The damage sum that makes the AI faint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	float AccumulatedDamageToFaint = 200.f;

	// Seconds in which a full sum drains away.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	float TimeToClearAccumulatedDamage = 10.f;

	// One is played when fainting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	TArray<TObjectPtr<UAnimMontage>> FaintAnimations;

	// The capsule's collision profile while fainted.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	FName CapsuleCollisionFaintProfileName = FName(TEXT("AIFaintCapsule"));

	// Minimum seconds between two ragdoll impulses.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Ragdoll")
	float DelayBetweenRagdollImpulses = 0.5f;

	// The last hit; death strategies and the ragdoll read it.
	UPROPERTY(BlueprintReadWrite, Category = "Health")
	FDamageInfo LastHitDamage;

	// Set by an explosion inside its inner radius; read by the dismember effects.
	UPROPERTY(BlueprintReadWrite, Category = "Health|Damage")
	bool bAllowBloodyDismember = false;

	// Bone hits while running can trigger a faint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	bool bTriggerFaintOnHit = false;

	// Horizontal speed above which such hits count.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	float VelocityThreshold = 200.f;

	// Damage on one bone that triggers it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	float BoneDamageThreshold = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	TArray<FName> BonesThatCanTriggerFaint;

	// Extra seconds after the get-up montage during which the AI counts as getting up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Faint")
	float StandingUpFromFaintTime = 0.f;

	// The running strategy that wants ticks.
	UPROPERTY(BlueprintReadOnly, Category = "Health|Death")
	TObjectPtr<UAIDeathStrategy> TickableDeathStrategy = nullptr;

	UPROPERTY(BlueprintReadOnly, Category = "Health|Death")
	TObjectPtr<UAIDeathStrategy> CurrentDeathStrategy = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	bool bHeavyHitAnimationEnabled = true;

	// Heavy hits only for these exact damage-type classes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Hit")
	TArray<TSubclassOf<UDamageType>> DamageTypesThatCanTriggerHeavyHit;

	// The saved collision, handed out when the ragdoll ends.
	FOnBeforeRagdollData BroadcastBeforeRagdollData;

	// The next death plays this montage first (nothing in the health model sets it).
	bool bUseQueuedDeathMontage = false;
	TObjectPtr<UAnimMontage> QueuedDeathMontage = nullptr;

	// The death is carried out without a death strategy (so without a death animation).
	bool bSkipDeathStrategy = false;
	bool bDeathStrategiesAllowed = true;

	// A heavy-hit animation plays.
	bool IsPlayingHeavyHitAnimation() const { return bHeavyHitPlaying; }

protected:
	// The death strategy check over ticks (bCheckDeathStrategiesBeforeExecute).
	void TickDeathStrategyCheck();
	// Marks the instigator's damage stimulus expired in the owner's perception.
	void ExpireDamageStimulus(const FDamageInfo& DamageInfo);
	// Credits the kill to the player, an ally or a friendly turret.
	void CountKill(const FDamageInfo& DamageInfo);
	// The per-bone hit-animation lookup of the initialisation.
	void BuildHitAnimationsByBone();
	// The ragdoll of a faint animation's end.
	void ActivateFaintRagdoll();
	UFUNCTION()
	void OnDeathMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	void OnAfterDeathMontage();
	// The stream of the component's random choices, seeded from rand() on first use.
	FRandomStream& GetRandom();

	// ---- Damage intake, faint and death ----

	// The faint sum.
	float AccumulatedDamage = 0.f;
	// Damage per bone of the faint-on-hit bones.
	TMap<FName, float> BoneFaintDamage;
	float VelocityThresholdSquared = 0.f;
	bool bIsFainted = false;
	// Set by any positive hit of the first local player.
	bool bDamagedByPlayer = false;
	float DamageReactChainDamage = 0.f;
	FTimerHandle DamageReactChainTimer;
	bool bDyingStateEntered = false;
	bool bCheckingDeathStrategies = false;
	uint16 CheckedDeathStrategyIndex = 0;
	bool bDeathStrategyFromCheck = false;
	bool bDeathFinished = false;
	FRandomStream Random;
	bool bRandomSeeded = false;
	FTimerHandle FaintRagdollTimer;
	FTimerHandle DeathMontageTimer;
	FOnMontageEnded DeathMontageEndedDelegate;

	// ---- Ragdoll, getting up and hit reactions ----

	TMap<FName, FHitAnimationsByAmmoType> HitAnimationsByBone;
	TWeakObjectPtr<USkeletalMeshComponent> MainMesh;
	FVector InitialMeshRelativeLocation = FVector::ZeroVector;
	FRotator InitialMeshRelativeRotation = FRotator::ZeroRotator;
	FName SavedCapsuleProfile;
	// The owner's AI common-action components.
	TArray<TWeakObjectPtr<UActorComponent>> ReactionBlockers;
	bool bReactionsAllowed = true;
	bool bHitAnimationPlaying = false;
	bool bHeavyHitActive = false;
	bool bForceHeavyHit = false;
	bool bHeavyHitPlaying = false;
	// Up to four dynamic montages of the current heavy hit.
	TArray<TWeakObjectPtr<UAnimMontage>> HeavyHitMontages;
	bool bRagdollActive = false;
	bool bGettingUp = false;
	float GetUpWait = 0.f;
	float StillTime = 0.f;
	float RagdollRestSpeed = 20.f;
	TObjectPtr<UAnimMontage> ChosenGetUpMontage = nullptr;
	FTimerHandle GetUpTimer;
	FTimerHandle DeactivateRagdollTimer;
	float RagdollBlendOutTime = 0.f;
	FName RagdollProfileName = FName(TEXT("Ragdoll"));
	bool bApplyRagdollProfile = true;
	FBeforeRagdollCollisionData BeforeRagdollData;
	bool bSavedUseAttachParentBound = false;
	EVisibilityBasedAnimTickOption SavedVisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;
	// The pending radial impulse: RadialOrigin zero means none.
	FVector RadialOrigin = FVector::ZeroVector;
	float RadialRadius = 0.f;
	float RadialStrength = 0.f;
	TEnumAsByte<ERadialImpulseFalloff> RadialFalloff = RIF_Constant;
	float LastRagdollImpulseTime = TNumericLimits<float>::Min();
	FOnMontageEnded GetUpFinishedDelegate;

public:
	// The body's after-dead actions ran, and with them the listeners of PostDeathEvent.
	void AfterDeadActions() override;

	// The AI's death has been carried out: its strategy, montage or ragdoll is done with the
	// body. A listener may bind with a payload of its own.
	FSimpleMulticastDelegate PostDeathEvent;
};
