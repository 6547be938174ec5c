#pragma once

// IAIPerceptionListenerInterface: an actor (usually an AI controller) that names the perception
// component listening for it, so senses that start from an actor (damage, touch) find it.

#include "CoreTypes.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "AIPerceptionListenerInterface.generated.h"

class AActor;
class UAIPerceptionComponent;

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UAIPerceptionListenerInterface : public UInterface
{
	GENERATED_BODY()
};

class IAIPerceptionListenerInterface
{
	GENERATED_BODY()

public:
	virtual UAIPerceptionComponent* GetPerceptionComponent() { return nullptr; }

	// The perception component that listens for Actor: its own when it is a listener, else its
	// controller's when it is a pawn.
	static UAIPerceptionComponent* FindListenerComponent(AActor* Actor);
};
