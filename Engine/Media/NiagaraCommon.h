#pragma once

// Niagara's pooling methods and the execution state of a system instance.

#include "CoreMinimal.h"
#include "Particles/WorldPSCPool.h"
#include "UObject/ObjectMacros.h"

#include "NiagaraCommon.generated.h"

UENUM()
enum class ENCPoolMethod : uint8
{
	None,
	AutoRelease,
	ManualRelease,
	ManualRelease_OnComplete,
	FreeInPool,
};

UENUM()
enum class ENiagaraExecutionState : uint8
{
	Active,
	// Deactivated: no new particles; the system completes once the existing ones are gone.
	Inactive,
	InactiveClear,
	Complete,
	Disabled,
};

namespace NiagaraPooling
{
	// The world pool's method for a Niagara method (the two enums list the same methods).
	inline EPSCPoolMethod ToPSCPoolMethod(ENCPoolMethod Method) { return static_cast<EPSCPoolMethod>(Method); }
	inline ENCPoolMethod ToNCPoolMethod(EPSCPoolMethod Method) { return static_cast<ENCPoolMethod>(Method); }
}
