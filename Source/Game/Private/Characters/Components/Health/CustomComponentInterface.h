#pragma once

// ICustomComponentInterface: a component of the game that chooses how its owner's death treats it.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "CustomComponentInterface.generated.h"

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UCustomComponentInterface : public UInterface
{
	GENERATED_BODY()
};

class ICustomComponentInterface
{
	GENERATED_BODY()

public:
	// False keeps the component ticking on a dead body.
	bool bDisableTickOnOwnerDeath = true;
};
