#pragma once

// IWeaponSynchronizationInterface: a firearm whose bursts an AI fire synchroniser lines up with
// the bursts of the pawn's other firearms: it tells the firearm how long it may fire and pause.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "WeaponSynchronizationInterface.generated.h"

class UWeaponsSynchronizationComponent;

UINTERFACE(meta = (CannotImplementInterfaceInBlueprint))
class UWeaponSynchronizationInterface : public UInterface
{
	GENERATED_BODY()
};

class IWeaponSynchronizationInterface
{
	GENERATED_BODY()

public:
	virtual void SetSynchronizationComponent(UWeaponsSynchronizationComponent* Synchronizer) = 0;
	virtual void ClearSynchronizationComponent() = 0;
	// Seconds of the current burst, and of the pause before the next one.
	virtual void SetBurstTime(float Seconds) = 0;
	virtual void SetIdleTime(float Seconds) = 0;
};
