#pragma once

// ASharedSupplyLocker: the store every supply locker of the game shares; the game state creates
// them on demand and saves them in its own list, so a shared locker is not saved under a name of
// its own.

#include "CoreMinimal.h"
#include "Weapons/Inventory/SupplyLocker.h"

#include "SharedSupplyLocker.generated.h"

UCLASS(Blueprintable)
class ASharedSupplyLocker : public ASupplyLocker
{
	GENERATED_BODY()

public:
	ASharedSupplyLocker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool UsesCustomSaveId() const override { return false; }
};
