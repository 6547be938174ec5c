#pragma once

// AFakeGun: a placed actor that carries a real rifle and fires it at a list of targets with no
// pawn, controller or AI behind it (scripted gunfire: a mounted gun raking a street, a turret in a
// cut scene). The rifle hangs with its muzzle at the fake gun's origin; the fake gun turns toward
// the chosen target, optionally leads it, limits its shots and drops targets that die or leave.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "AI/DeactivationReason.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Firearms/ShootOptimizationConfig.h"

#include "FakeGun.generated.h"

class APawn;
class ARifle;

UCLASS(Blueprintable)
class AFakeGun : public AActor
{
	GENERATED_BODY()

public:
	AFakeGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Give the rifle RifleOptimizationConfig.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	bool bRewriteOptimizationConfig = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	FShootOptimizationConfig RifleOptimizationConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	TSubclassOf<ARifle> WeaponClass;

	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = "FakeGun")
	TObjectPtr<ARifle> Weapon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	bool bGunVisible = false;

	// The rifle keeps its muzzle effects.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	bool bMuzzleVisible = false;

	// The rifle keeps its shot sound.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	bool bPlayShotSound = true;

	// A random target per shot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	bool bRandomizeTarget = false;

	// Lead moving targets.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	bool bCalculateTargetPosition = true;

	// Turn toward the aim point (else fire straight ahead).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	bool bFocusOnTarget = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	bool bDrawDebug = false;

	// Shot budget; 0 or less: unlimited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	int32 ShotsNum = 0;

	// False for none or a target already listed.
	UFUNCTION(BlueprintCallable, Category = "FakeGun")
	bool AddTargetToList(AActor* Target);

	UFUNCTION(BlueprintCallable, Category = "FakeGun")
	void RemoveTargetFromList(AActor* Target);

	UFUNCTION(BlueprintCallable, Category = "FakeGun")
	void StartShooting();

	UFUNCTION(BlueprintCallable, Category = "FakeGun")
	void StopShooting();

	UFUNCTION()
	void OnRemoveTarget(APawn* DeadPawn);

	// Bound to the target's gameplay component, whose notification carries whether it is for good.
	UFUNCTION()
	void OnPawnDeactivated(APawn* Pawn, EDeactivationReason DeactivationReason);

	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;

	const TArray<TWeakObjectPtr<AActor>>& GetTargets() const { return Targets; }
	bool IsShooting() const { return bShooting; }
	int32 GetRemainingShots() const { return RemainingShots; }
	const FVector& GetAimPoint() const { return AimPoint; }
	const FRotator& GetTargetRotation() const { return TargetRotation; }

protected:
	// The aim point of the next shot and the turn toward it.
	void UpdateAim();

	TArray<TWeakObjectPtr<AActor>> Targets;
	bool bShooting = false;
	float LastShotCounter = 0.f;
	int32 RemainingShots = 0;
	FVector AimPoint = FVector::ZeroVector;
	FRotator TargetRotation = FRotator::ZeroRotator;
};
