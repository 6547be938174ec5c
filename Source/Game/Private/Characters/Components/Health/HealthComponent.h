#pragma once

// UHealthComponent: gives an actor health and turns every hit into a change of it. The engine
// delivers damage to the owner; the component listens to the owner's damage notifications,
// rebuilds each hit as an FDamageInfo, scales it (bone, upgrades, armour piercing, critical boost,
// category), applies it between the immortality floor and MaxHealth, reports it, and at zero runs
// the death: notification, frozen body, components switched off.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "Engine/DamageEvents.h"
#include "Engine/TimerHandle.h"
#include "Math/Vector.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "HealthComponent.generated.h"

class AActor;
class AController;
class APawn;
class ARifle;
class UAnimMontage;
class UDamageType;
class UPrimitiveComponent;
class USkeletalMeshComponent;
class USkinnedMeshComponent;
class UStaticMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHealthComponentDeath, APawn*, Pawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHealthComponentDamageReceived, const FDamageInfo&, DamageInfo);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FOnHealthComponentRadialDamageEventReceived, const FRadialDamageEvent&, RadialDamageEvent, float, DamageAmount, AController*, EventInstigator, AActor*, DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnHealthComponentLoadedAsDead);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnHealthComponentWeakDamageApplied, FVector, WeakPointLocation, FName, BoneName, AActor*, InstigatorPawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnHealthComponentImmortalityThresholdReached);
DECLARE_MULTICAST_DELEGATE(FOnHealthComponentAfterDeadActions);
DECLARE_MULTICAST_DELEGATE(FOnHealthComponentDeathNotification);

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UHealthComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Virtual operations (subclasses override them) ----

	// The game's own radial damage enters here; the owner's engine take-damage does the rest.
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser);

	// Bound to the owner's OnTakeAnyDamage.
	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void TakeAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	// Bound to the owner's OnTakePointDamage: the road every shot takes.
	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void TakePointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser);

	// Applies a built record to health, reports it and runs the death at zero.
	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void OnTakeDamage(FDamageInfo& Info);

	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void MakeHimDead(FDamageInfo& Info);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	virtual bool IsAlive() const { return Health > 0.f; }

	// Kills the owner at once; nothing when it is already without health.
	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void ForceDeath(FVector ForceDeathImpulse, FName BoneToApplyImpulse);

	// -1 heals fully; never above MaxHealth.
	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void HealActor(float Value);

	// Whether a hit of this size would kill, asked before a hit is applied.
	virtual bool IsDamageLethal(float Damage, EWeaponDamageCategory DamageCategory, AController* InstigatedBy, AActor* DamageCauser);

	virtual bool CanBeDamagedBy(AController* InstigatedBy) const;

	// Freezes the dead body and switches its parts off.
	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void AfterDeadActions();

	// The category multiplier on the record's damage.
	virtual void ApplyDamageMultipliers(FDamageInfo& Info);

	virtual void BroadcastDeath(APawn* Pawn);

	// ---- Blueprint-callable ----

	UFUNCTION(BlueprintCallable, Category = "Health")
	void ClearDamageOvertime();

	// One tick of damage over time, through the owner's engine take-damage.
	UFUNCTION(BlueprintCallable, Category = "Health")
	void DamageOvertime(float Damage, AController* InstigatedBy, AActor* DamageCauser, TSubclassOf<UDamageType> DamageType);

	// Callers pass the stop time, the interval and the damage per tick, in that order; the
	// parameter names are kept as the blueprints know them.
	UFUNCTION(BlueprintCallable, Category = "Health")
	void DealDamageOvertime(float DamageEachInterval, float Duration, float TimeInterval, AController* InstigatedBy, AActor* DamageCauser, TSubclassOf<UDamageType> DamageType);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	float GetHealthPercentage() const { return MaxHealth != 0.f ? Health / MaxHealth : 0.f; }

	UFUNCTION(BlueprintCallable, Category = "Health")
	void OnAnimEndedAfterDead(UAnimMontage* Animation, bool bInterrupted);

	UFUNCTION(BlueprintCallable, Category = "Health")
	void OnDeathMeshOptimization();

	// Set once by the death, whichever way it came.
	bool IsDead() const { return bIsDead; }

	// The category of a damage causer: a weapon's own (also for what a weapon owns), explosive
	// for exploding items and suicide drones, else undefined.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	static EWeaponDamageCategory GetDamageCategory(const AActor* DamageCauser);

	// ---- Engine and save hooks ----

	void InitializeComponent() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	void OnAfterLoad() override;

	// ---- Events ----

	// Fired once at death with the dead owner (null when the owner is not a pawn).
	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnHealthComponentDeath OnDeath;

	// Every processed hit, after health has changed.
	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnHealthComponentDamageReceived OnDamageReceived;

	// After a radial event has been passed to the owner.
	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnHealthComponentRadialDamageEventReceived OnRadialDamageEventReceived;

	// A save restored the component without health and the owner stays.
	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnHealthComponentLoadedAsDead OnLoadedAsDead;

	// A hit landed on a bone whose multiplier is above 1.
	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnHealthComponentWeakDamageApplied OnWeakDamageApplied;

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnHealthComponentImmortalityThresholdReached OnImmortalityThresholdReached;

	// ---- Settings and state ----

	// -1 means: start at MaxHealth.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Health")
	float Health = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	bool bShowHealthBar = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	float MaxHealth = 1000.f;

	// False makes the owner immortal: hits are still reported.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	bool bCanHealthBeDecreased = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	bool bCanProcessHitEffectsWhileImmortal = true;

	// Hits are accepted and reported without any check, also after death.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	bool bCanBeDamagedAfterDeath = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	bool bDestroyAfterLoadWhenDead = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Optimization")
	bool bDelayOnDeathMeshOptimization = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Optimization")
	float OnDeathMeshOptimizationDelayTime = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	FDamageMultiplierByAmmoType DamageMultipliers;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	bool bCanOnlyBeDamagedByPlayer = false;

	// Read by the weapon code for deadly shots.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	bool bIsVulnarableToDeadlyShots = false;

	// Exact damage-type classes that are refused.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	TSet<TSubclassOf<UDamageType>> DamageTypeImmunity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	TArray<FDamageArea> DamageAreas;

	// Point hits on these meshes of the owner do nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	TSet<TObjectPtr<UStaticMeshComponent>> MeshesExcludedFromDamage;

	// Damage cannot push health below this.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Damage")
	float ImmortalityThreshold = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health|Debug")
	bool bShowPointDamageDetails = false;

	// Native listeners of the end of AfterDeadActions.
	FOnHealthComponentAfterDeadActions OnAfterDeadActions;

	// Native listeners of the death, told with OnDeath; they bind object-bound and leave by handle.
	FOnHealthComponentDeathNotification OnDeathNotification;

	// World time in seconds at death; -1 while alive.
	float DeathTime = -1.f;

protected:
	// The point-damage road and the any-damage road share their checks.
	bool CanReceiveDamage(AController* InstigatedBy, const UDamageType* DamageType) const;
	// The multiplier of a damage category; a rifle's ammunition decides the projectile one.
	float GetDamageMultiplier(EWeaponDamageCategory DamageCategory, const ARifle* Rifle) const;
	// The health step of OnTakeDamage alone: clamp and threshold event, no death, no report.
	void DecreaseHealth(float Amount);
	// The record of a forced death: the owner hurting itself at its first bone.
	FDamageInfo MakeSelfDamageInfo() const;
	void OptimizeDeadBody();
	// VisibilityBasedAnimTickOption, required bones and update rates of a dead body's mesh.
	static void ApplyDeadBodyMeshSettings(USkinnedMeshComponent* Mesh);

	// Set by every point hit, consumed by the any-damage notification the engine fires after it.
	bool bSkipNextAnyDamage = false;
	// MakeHimDead runs AfterDeadActions; subclasses switch it off while they run their own death.
	bool bRunAfterDeadActions = true;
	bool bBroadcastDeath = true;
	bool bIsDead = false;
	// MaxHealth as configured; subclasses scale MaxHealth from it.
	float InitialMaxHealth = 0.f;
	bool bDeadBodyOptimized = false;

	FTimerHandle DamageOvertimeTimer;
	FTimerHandle DamageOvertimeStopTimer;
	FTimerHandle DeathMeshOptimizationTimer;

	// The owner's main mesh, taken at initialisation.
	TWeakObjectPtr<USkeletalMeshComponent> CachedMainMesh;
};
