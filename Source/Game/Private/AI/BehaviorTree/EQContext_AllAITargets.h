#pragma once

// UEQContext_AllAITargets: every target the querier's AI knows, in the order its targets
// component lists them; targets already gone are left out (an AI without targets yields none).

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EQContext_AllAITargets.generated.h"

UCLASS()
class UEQContext_AllAITargets : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
