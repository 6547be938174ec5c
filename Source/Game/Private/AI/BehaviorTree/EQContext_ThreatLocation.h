#pragma once

// UEQContext_ThreatLocation: the threat the querier's AI stands in (its blackboard's
// "ThreatLocation"); the zero vector when the AI has no controller or blackboard.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EQContext_ThreatLocation.generated.h"

UCLASS()
class UEQContext_ThreatLocation : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
