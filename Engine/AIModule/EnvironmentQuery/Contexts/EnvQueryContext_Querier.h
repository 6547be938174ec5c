#pragma once

// The query's owner, when it is an actor.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EnvQueryContext_Querier.generated.h"

UCLASS()
class UEnvQueryContext_Querier : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
