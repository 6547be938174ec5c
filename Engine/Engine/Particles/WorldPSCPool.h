#pragma once

// How a spawned particle system component is recycled once it completes.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "WorldPSCPool.generated.h"

UENUM()
enum class EPSCPoolMethod : uint8
{
	// Not pooled: created and destroyed as usual.
	None,
	// Returned to the pool when it completes.
	AutoRelease,
	// The caller returns it to the pool.
	ManualRelease,
	ManualRelease_OnComplete,
	FreeInPool,
};
