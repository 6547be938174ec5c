#pragma once

#include "CoreMinimal.h"

#include "WeaponSyncMode.generated.h"

// How the weapons of one synchronised set fire.
UENUM(BlueprintType)
enum class EWeaponSyncMode : uint8
{
	// Every weapon of the set fires together.
	Simultaneously = 0,
	// The weapons fire one after another.
	Alternate = 1,
};
