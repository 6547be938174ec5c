#pragma once

// IInteractiveFlowSequencesProvider: a flow node that plays one sequence of its dialogue.

#include "CoreMinimal.h"
#include "Dialogue/Flow/FlowSequence.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "InteractiveFlowSequencesProvider.generated.h"

UINTERFACE(MinimalAPI)
class UInteractiveFlowSequencesProvider : public UInterface
{
	GENERATED_BODY()
};

class IInteractiveFlowSequencesProvider
{
	GENERATED_BODY()

public:
	virtual FFlowSequence GetFlowSequence() const = 0;
	virtual bool IsSequenceFinished() const = 0;
	virtual void SetSequenceFinished(bool bFinished) = 0;
};
