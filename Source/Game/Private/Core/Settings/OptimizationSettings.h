#pragma once

// UOptimizationSettings: the game state's run-time optimisation object. It answers where effects
// and particles may spawn, puts physics bodies to sleep once they have simulated long enough and
// slowed down, and applies the start-up preset of a level; FOptimizationConfig is the level's
// configuration it reads.

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "OptimizationSettings.generated.h"

class AActor;
class APawn;
class UPrimitiveComponent;
class USkinnedMeshComponent;
class UWorld;

UENUM(BlueprintType)
enum class EOptimizationMode : uint8
{
	ONLY_IN_VIEWPORT = 0,
	NOWHERE = 1,
	EVERYWHERE = 2,
};

UENUM(BlueprintType)
enum class EAnimationUpdateRatePramsEfficiencyMode : uint8
{
	Off = 0,
	UltraQuality = 1,
	Quality = 2,
	Balance = 3,
	Performance = 4,
};

// Cases that still spawn projectiles out of view.
USTRUCT(BlueprintType)
struct FOutOfViewportSpecialisation
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	bool bFPP = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	bool bSeenPawn = true;
};

USTRUCT(BlueprintType)
struct FProjectileOptimizationConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	EOptimizationMode ProjectilesSpawn = EOptimizationMode::ONLY_IN_VIEWPORT;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	FOutOfViewportSpecialisation OutOfViewportSpecialization;
};

// Skinned-mesh update-rate settings of one efficiency mode.
USTRUCT(BlueprintType)
struct FAnimationOptimizationSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	bool bEnableUpdateRateOptimizations = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	TArray<float> BaseVisibleDistanceFactorThesholds;

	// Frames; truncated when applied to a mesh.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	float BaseNonRenderedUpdateRate = 4.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	bool bInterpolateSkippedFrames = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	EVisibilityBasedAnimTickOption VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;
};

USTRUCT(BlueprintType)
struct FPhysicsObjectsOptimizationConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	bool bAutomaticallyPutPhysicsObjectsToSleep = true;

	// World units per second.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	float SpeedThatForcesObjectToSleep = 10.0f;

	// Seconds a body simulates before it may be put to sleep.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	float MinimumPhysicsActivityTime = 5.0f;
};

USTRUCT(BlueprintType)
struct FOptimizationConfig
{
	GENERATED_BODY()

	FOptimizationConfig();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	EOptimizationMode HitEffectsSpawn = EOptimizationMode::ONLY_IN_VIEWPORT;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	FProjectileOptimizationConfig ProjectileOptimization;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	EOptimizationMode ProjectilesMovement = EOptimizationMode::EVERYWHERE;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	EOptimizationMode AIMovement = EOptimizationMode::EVERYWHERE;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	EOptimizationMode ParticlesSpawn = EOptimizationMode::ONLY_IN_VIEWPORT;

	// One entry per efficiency mode, indexed by the mode's value.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	TArray<FAnimationOptimizationSettings> AnimationOptimizationModeSettings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	EAnimationUpdateRatePramsEfficiencyMode PreferredAnimationUpdateRatePramsEfficiencyMode = EAnimationUpdateRatePramsEfficiencyMode::Quality;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	FPhysicsObjectsOptimizationConfig PhysicsObjectsOptimization;

	UPROPERTY(BlueprintReadOnly, Category = "Optimization")
	bool bUseEQSInTheGame = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Optimization")
	bool bApplyReasonableGameplayOptimizationsWhileStartingTheGame = false;
};

UCLASS()
class UOptimizationSettings : public UObject
{
	GENERATED_BODY()

public:
	UOptimizationSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The game state sets both right after creating the object.
	void Initialize(FOptimizationConfig* InConfig, UWorld* InWorld);
	FOptimizationConfig* GetConfig() const { return Config; }
	UWorld* GetWorld() const override;

	bool ShouldSpawnEffectAtLocation(const FVector& Location) const;
	bool ShouldSpawnParticlesAtLocation(const FVector& Location) const;
	bool IsLocationOnScreen(const FVector& Location) const;
	// The spawn test of pooled projectiles: under the projectile spawn mode; out of view still for
	// the player's own shots (bFPP), other pawns' shots (bSeenPawn) and shots without a shooter;
	// without a viewport to judge by, and with bForce, always.
	bool ShouldSpawnProjectile(const FVector& Location, const AActor* Owner, const APawn* Instigator, bool bForce) const;
	// Below 2 (everywhere), projectile movement updates only while rendered.
	int32 GetProjectileUpdateLevel() const { return Config ? int32(Config->ProjectilesMovement) : int32(EOptimizationMode::EVERYWHERE); }
	// Tracks a component that has just started to simulate, for the automatic sleep.
	void RegisterPhysicsActor(UPrimitiveComponent* Component);

	// Physics sleep: bodies that simulated long enough and slowed down stop simulating.
	void Tick(float DeltaSeconds);
	// The start-up preset of a level.
	void ApplyReasonableGameplayOptimizations();
	void SetAnimationOptimizationMode(EAnimationUpdateRatePramsEfficiencyMode Mode);
	void ApplyAnimUpdateRatePreset(EAnimationUpdateRatePramsEfficiencyMode Mode, USkinnedMeshComponent* Component) const;
	void ApplyPreferredAnimUpdateRatePreset(USkinnedMeshComponent* Component) const;
	void StopAllPhysicsSimulation();
	void AddGameplayActivationComponents();

	struct FTrackedPhysicsActor
	{
		TWeakObjectPtr<UPrimitiveComponent> Component;
		float SimulatedSeconds = 0.0f;
	};
	TArray<FTrackedPhysicsActor> TrackedPhysicsActors;

private:
	// Whether something spawns at Location under Mode (on screen only when ONLY_IN_VIEWPORT).
	bool ShouldSpawnInMode(EOptimizationMode Mode, const FVector& Location) const;

	FOptimizationConfig* Config = nullptr;
	TWeakObjectPtr<UWorld> World;
};
