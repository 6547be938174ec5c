#pragma once

// ASkarnAerialController: the controller of the flying heavy machine. Its targets component is
// the flying machine's, which counts an enemy as spotted only while the searchlights do not scan.
// Switched on it locks its searchlights on target unless already alert; switched off it stops a
// running dodge, drops a queued one and unlocks the lights. Still partial: the flight and the
// dodges' choice come with the machine itself.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "AI/ScanningInterface.h"

class UAnimMontage;

#include "SkarnAerialController.generated.h"

UCLASS(Blueprintable)
class ASkarnAerialController : public ABaseAIController, public IScanningInterface
{
	GENERATED_BODY()

public:
	ASkarnAerialController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Activate() override;
	void Deactivate(EDeactivationReason DeactivationReason) override;
	void BeginPlay() override;
	// The common keys, then the circle radii and the flying height of the machine.
	void AssignBlackboardValues(APawn* InPawn) override;

	// Both searchlights to Location, no longer following the sweep.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void LookAtLights(FVector Location);
	// Both searchlights follow Target; none locks them on the AI's target again.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void LookAtTargetLights(AActor* Target);

	// A dodge starts (a random one of the machine's dodges) or is asked for again when it ends.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetDodgeState(bool bState);
	UFUNCTION()
	void OnDodgeEnded(UAnimMontage* Montage, bool bInterrupted);

	// ---- IScanningInterface ----
	bool IsScanning() const override { return bScanning; }
	float GetMinVisualAttentionToAbortScanning() const override;
	void LookAtLightsLocation(const FVector& Location) override;
	void ResetLightsLookAt(bool bStartScanning) override;
	bool CanScan() const override;
	void StartScanning() override { bScanning = true; }
	void StopScanning() override { bScanning = false; }

	const FVector& GetSpawnLocation() const { return SpawnLocation; }
	bool AreLightsFollowingScanning() const { return bLightsFollowScanning; }

	// Locks the searchlights on the target (both lights on) or lets them go.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetLightsLockedOnTarget(bool bLocked);
	bool AreLightsLockedOnTarget() const { return bLightsLockedOnTarget; }

	// The searchlights sweep for a target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bScanning = false;

	// The dodge montage playing, and a dodge asked for during it (played when it ends).
	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> CurrentDodgeMontage;
	bool bDodgePending = false;

private:
	void StartDodge();

	bool bLightsLockedOnTarget = false;
	bool bLightsFollowScanning = true;
	FVector SpawnLocation = FVector::ZeroVector;
};
