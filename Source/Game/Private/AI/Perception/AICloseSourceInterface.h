#pragma once

// IAICloseSourceInterface: a source of the AI's close sense that may refuse to be sensed as close
// (hidden, dead, switched off). Sources without it are always sensed when near enough.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "AICloseSourceInterface.generated.h"

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UAICloseSourceInterface : public UInterface
{
	GENERATED_BODY()
};

class IAICloseSourceInterface
{
	GENERATED_BODY()

public:
	// Whether a listener at ListenerLocation may sense this source as close.
	virtual bool CanBeSensedAsClose(const FVector& /*ListenerLocation*/) const { return true; }
};
