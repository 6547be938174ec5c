#pragma once

// UCrowdManagerBase: what the navigation system knows of the crowd manager it owns. The AI module
// supplies the concrete manager (UCrowdManager), which keeps the crowd's agents.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "CrowdManagerBase.generated.h"

UCLASS(Abstract)
class UCrowdManagerBase : public UObject
{
	GENERATED_BODY()

public:
	UCrowdManagerBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {}
};
