#pragma once

// AHomingProjectile: a pooled projectile that, after HomingDelay, hands a target to its movement
// component's homing (which accelerates toward it), may corkscrew ("spiral") on the way, keeps the
// last distances to its target, detonates when it passes close by and gives up when it misses.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Weapons/Projectiles/Projectile.h"

#include "HomingProjectile.generated.h"

class USceneComponent;

UCLASS(Blueprintable)
class AHomingProjectile : public AProjectile
{
	GENERATED_BODY()

public:
	AHomingProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Handed to the movement component when a target is set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	float HomingAccelerationMagnitude = 10000.f;

	// Seconds from launch until homing starts; 0 at once, negative never.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	float HomingDelay = 0.1f;

	// A new target may replace the current one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	bool bCanChangeTarget = true;

	// Inside this distance homing stops and the last approach flies straight; 0 never stops.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	float MaxDistanceToTargetToHoming = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing|Spiral")
	bool bUseSpiralVelocityVariation = false;

	// Strength of the spiral's nudge per tick.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing|Spiral")
	float SpiralPower = 0.05f;

	// Seconds after launch during which the spiral runs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing|Spiral")
	float MaxSpiralTime = 5.f;

	// The spiral stops within this distance of the target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing|Spiral")
	float SpiralStopDistance = 500.f;

	// Degrees per second of the spiral's turn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing|Spiral")
	float RotationSpeed = 420.f;

	// Lower bound of the time dilation the spiral's push follows.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing|Spiral")
	float MinDilatationModifier = 0.01f;

	// Ranges (X min, Y max, degrees) the spiral's start angle is drawn from.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing|Spiral")
	TArray<FVector2D> SpiralStartingRotationRanges;

	// Distance samples kept for the proximity and miss tests.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	int32 MaxDistances = 12;

	UFUNCTION(BlueprintCallable, Category = "Homing")
	bool IsHoming() const { return bHomingStarted; }

	UFUNCTION(BlueprintCallable, Category = "Homing")
	void SetStartHoming();

	UFUNCTION(BlueprintCallable, Category = "Homing")
	void ResetAverageDistance();

	// The way weapons and data give a target: a valid component becomes the homing target, its
	// distance is measured and sampled.
	UFUNCTION(BlueprintCallable, Category = "Homing")
	void UpdateTargetInfo(USceneComponent* TargetComponent);

	// Declared for data; native code does not raise it.
	UFUNCTION(BlueprintImplementableEvent, Category = "Homing")
	void HomingStarted();

	virtual void UpdateHoming(float DeltaTime);

	// Delay > 0: homing starts after it; 0: at once; < 0: never.
	void StartHomingAfterDelay(float Delay);
	void SetHomingTarget(USceneComponent* Component);
	void StopHoming();

	void InitState() override;
	void UpdateOwnerVelocity(float DeltaTime) override;
	void Tick(float DeltaSeconds) override;
	void PostInitializeComponents() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	bool IsHomingActive() const { return bHomingActive; }
	USceneComponent* GetHomingTarget() const { return HomingTarget.Get(); }
	float GetCurrentDistanceSq() const { return CurrentDistanceSq; }
	float GetMinDistanceSq() const { return MinDistanceSq; }
	float GetSpiralStartAngle() const { return SpiralStartAngle; }
	const TArray<float>& GetDistanceSamples() const { return DistanceSamples; }

protected:
	// The homing state of a fresh launch.
	void ResetHomingState();
	void AddDistanceSample();
	void ApplySpiralVariation();
	void OnExplodedStopHoming(AProjectile* Projectile);

	FTimerHandle HomingDelayTimer;
	float CurrentDistanceSq = -1.f;
	TWeakObjectPtr<USceneComponent> HomingTarget;
	bool bHomingStarted = false;
	bool bHomingActive = false;
	float SpiralStartAngle = 0.f;
	bool bSpiralAngleDecreasing = false;
	float MinDistanceSq = 3.4028235e38f;
	int32 DistanceWriteIndex = 0;
	TArray<float> DistanceSamples;
};
