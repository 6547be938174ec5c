#pragma once

// ASkarnTankController: the controller of the tracked heavy machine. Switched on, the machine's
// lights come on and its searchlights sweep; switched off, it forgets its targets, its look-ats let
// go and its rockets stop. A heavy hit on the head freezes it for a while; it then turns back on
// (through its turn-on montage when it has one) and resumes its patrol. Its aim point sits at the
// target's feet, pulled toward the machine at long range, wherever one of its eyes sees it.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "AI/ScanningInterface.h"
#include "Engine/TimerHandle.h"

#include "SkarnTankController.generated.h"

class AAIWaypoint;
class UAnimMontage;

UCLASS(Blueprintable)
class ASkarnTankController : public ABaseAIController, public IScanningInterface
{
	GENERATED_BODY()

public:
	ASkarnTankController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void AssignBlackboardValues(APawn* InPawn) override;
	void Activate() override;
	void Deactivate(EDeactivationReason DeactivationReason) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	FVector GetAimTargetLocation(const AActor* Target) const override;

	// The head was struck hard: the machine freezes for its FrozenTimeInFight.
	UFUNCTION()
	void ProcessHeadDamage(AController* Instig);

	UFUNCTION()
	void AfterFrosenTurnOn(UAnimMontage* Montage, bool bInterrupted);

	// Both searchlights to Location, no longer following the target.
	UFUNCTION(BlueprintCallable, Category = "Tank")
	void LookAtLights(FVector Location);

	// The searchlights sweep (true) or stop sweeping.
	void SetScanning(bool bNewScanning);

	// ---- IScanningInterface ----
	bool IsScanning() const override { return bScanning; }
	float GetMinVisualAttentionToAbortScanning() const override { return 0.f; }
	void LookAtLightsLocation(const FVector& Location) override;
	void ResetLightsLookAt(bool bStartScanning) override;
	bool CanScan() const override;
	void StartScanning() override { SetScanning(true); }
	void StopScanning() override { SetScanning(false); }

	bool IsFrozen() const;
	bool AreLightsFollowingTarget() const { return bLightsFollowTarget; }

	// An EAIState: the highest state in which rockets may start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tank")
	uint8 MaxStateToStartShootingRockets = 2;

	UPROPERTY(BlueprintReadOnly, Category = "Tank")
	FTimerHandle TimerHandleFrozen;

	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bScanning = false;

	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bPlayerAsTarget = false;

	// The side parts the look-at control may drive (a focus on a second target takes one side).
	bool bLeftSideEnabled = true;
	bool bRightSideEnabled = true;

private:
	void OnFrozenTimeEnded();

	bool bLightsFollowTarget = true;
	TWeakObjectPtr<AAIWaypoint> SavedWaypoint;
	FTimerHandle ResetTimer;
	bool bResetTimerFired = false;
};
