#pragma once

// UEQContext_AlertLocation: the location the querier's AI was alerted to (its blackboard's
// "AlertLocation"); the zero vector when the AI has no controller or blackboard.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EQContext_AlertLocation.generated.h"

UCLASS()
class UEQContext_AlertLocation : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
