#pragma once

// ASkarnAerialController: the controller of the flying heavy machine. Its targets component is
// the flying machine's, which counts an enemy as spotted only while the searchlights do not scan.
// Switched on it locks its searchlights on target unless already alert; switched off it stops a
// running dodge, drops a queued one and unlocks the lights. Still partial: the flight and the
// dodges' choice come with the machine itself.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

class UAnimMontage;

#include "SkarnAerialController.generated.h"

UCLASS(Blueprintable)
class ASkarnAerialController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ASkarnAerialController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Activate() override;
	void Deactivate(EDeactivationReason DeactivationReason) override;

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
	bool bLightsLockedOnTarget = false;
};
