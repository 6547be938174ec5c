#pragma once

// AAIRifle: an enemy's or ally's firearm. It fires through the rifle's cycle with its own row:
// damage, bursts and pauses by the game's difficulty, an opening of every sequence that hurts
// nobody, an exact shot after too many misses, a reload after a random number of shooting
// actions (rounds are not counted), and a search for a lobbing arc over obstacles.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Weapons/Firearms/AIRifleParameters.h"
#include "Weapons/Firearms/Rifle.h"

#include "AIRifle.generated.h"

class UAIComponent;
class UAITargetsComponent;
class UAIWeaponComponent;
class UAnimInstance;
class UAnimMontage;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnAIRifleFoundArc, UAIWeaponComponent*, AIWeaponComponent, float, Pitch);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnAIRifleReloading, bool, bIsReloading, bool, bIsCurrentlyMoving);

UCLASS(Blueprintable)
class AAIRifle : public ARifle
{
	GENERATED_BODY()

public:
	AAIRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A clear arc was found: the pitch (degrees above the muzzle) to lob at.
	UPROPERTY(BlueprintAssignable, Category = "Rifle|AI")
	FOnAIRifleFoundArc OnFoundArc;

	UPROPERTY(BlueprintAssignable, Category = "Rifle|AI")
	FOnAIRifleReloading OnRifleReloading;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	FAIRifleParameters AIWeaponConfig;

	FRifleParameters& GetWeaponConfig() override { return AIWeaponConfig; }
	const FRifleParameters& GetWeaponConfig() const override { return AIWeaponConfig; }

	// A booster's effect on this rifle: hit damage times DamageFactor (truncated), burst and idle
	// times times their factors (X the minimum, Y the maximum); removing divides again. A factor
	// of 0 or below is refused.
	void ApplyBoost(bool bBoost, float DamageFactor, FVector2D BurstFactors, FVector2D IdleFactors);

	// The row of the AI table (or the generic one) found up the class chain; a burst weapon then
	// draws its pause for the game's difficulty; then the rifle's common steps.
	void SetWeaponConfig() override;
	void AssignWeaponComponent(UWeaponComponent* WeaponComponent) override;
	void BeginShooting() override;
	void ResetShootingState() override;
	bool ShouldReload() const override { return bNeedsReload; }
	void StartReload() override;
	float PlayReloadAnimation(float PlayRate) override;
	void ReloadFinished_Implementation(UAnimMontage* animMontage, bool bInterrupted) override;
	void InterruptReload() override;
	float GetHitDamage(bool bWithSkills) const override;
	float GetRadialDamage() const override;
	void UpdateSpread(float DeltaTime) override;
	void ShootRay() override;
	void OnProjectileSpawnBlocked(const FHitResult& Hit, UClass* ProjectileClass, bool bFakeShot, bool bOptimised) override;
	bool ProcessHit(const FHitResult& Hit, const FVector& ShotDirection, bool bApplyDamage, bool bCountAsAimedShot, bool bDeadlyShot,
		bool bExtraImpactEffect) override;

	// ---- Arc over obstacles ----

	// Tries an arc every FindingArcInterval seconds until one is clear or FindingArcTimeOut passes.
	void StartFindingArc();

	UFUNCTION(BlueprintCallable, Category = "Rifle|AI")
	void FindArcToTargetLocation();

	UFUNCTION(BlueprintCallable, Category = "Rifle|AI")
	void StopFindingArc();

	bool IsArcFound() const { return bArcFound; }
	float GetCurrentArcAngle() const { return CurrentArcAngle; }
	bool IsFindingArc() const;

	// ---- Runtime state (read by the shooting components and the tests) ----

	int32 GetShootingActionsToReload() const { return ShootingActionsToReload; }
	int32 GetShootingActionCount() const { return ShootingActionCount; }
	int32 GetMissedShotsInARow() const { return MissedShotsInARow; }
	// The misses after which a shot is exact: the row's limit plus the game's modifier for this
	// weapon class at the current difficulty (read at every shot); 0 or less never.
	int32 GetMaxMissedShotsInARow() const;
	UAnimMontage* GetReloadMontage() const { return AIReloadMontage.Get(); }

protected:
	// The entry of the game's difficulty, none when the map lacks it.
	const FAIDifficultyParameters* GetDifficultyEntry() const;
	// A value drawn from the entry's range, or the fallback without an entry.
	float DrawFromEntry(float FAIDifficultyParameters::*Min, float FAIDifficultyParameters::*Max, float Fallback) const;
	void DrawShootingActionsToReload();

	UFUNCTION()
	void OnAIReloadMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	void UnbindReloadMontage();

	TWeakObjectPtr<UAIComponent> OwnerAIComponent;
	TWeakObjectPtr<UAITargetsComponent> OwnerTargetsComponent;
	TWeakObjectPtr<UAIWeaponComponent> OwnerAIWeaponComponent;
	TWeakObjectPtr<UAnimInstance> ReloadAnimInstance;
	TWeakObjectPtr<UAnimMontage> AIReloadMontage;

	int32 ShootingActionsToReload = 0;
	int32 ShootingActionCount = 0;
	bool bNeedsReload = false;
	int32 MissedShotsInARow = 0;

	FTimerHandle FindArcTimer;
	FTimerHandle StopFindingArcTimer;
	bool bArcFound = false;
	float CurrentArcAngle = 0.f;
};
