#pragma once

// IScanningInterface: the searchlight control of the heavy machines' controllers. The behaviour
// tree asks whether the lights may sweep now, sends them to a location, or lets them sweep.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "ScanningInterface.generated.h"

UINTERFACE(meta = (CannotImplementInterfaceInBlueprint))
class UScanningInterface : public UInterface
{
	GENERATED_BODY()
};

class IScanningInterface
{
	GENERATED_BODY()

public:
	// The searchlights sweep for a target.
	virtual bool IsScanning() const { return false; }
	// A target seen with at least this visual attention stops the sweep; -1 without a machine.
	virtual float GetMinVisualAttentionToAbortScanning() const { return -1.f; }
	// Both searchlights look at Location (the sweep stops).
	virtual void LookAtLightsLocation(const FVector& /*Location*/) {}
	// True starts the sweep; false, when not sweeping, lets the searchlights go back.
	virtual void ResetLightsLookAt(bool /*bStartScanning*/) {}
	// Whether the lights may be driven by the tree now.
	virtual bool CanScan() const { return false; }
	virtual void StartScanning() {}
	virtual void StopScanning() {}
};
