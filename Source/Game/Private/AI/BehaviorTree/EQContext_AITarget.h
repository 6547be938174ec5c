#pragma once

// UEQContext_AITarget: the querier's current target (none when the querier has no AI controller,
// no targets component or no target).

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EQContext_AITarget.generated.h"

UCLASS()
class UEQContext_AITarget : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
