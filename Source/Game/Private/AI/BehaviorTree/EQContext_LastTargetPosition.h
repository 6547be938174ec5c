#pragma once

// UEQContext_LastTargetPosition: where the querier's AI last knew its target to be: its
// blackboard's "LastTargetPosition" when set, else where it last saw the target
// ("AlertVisualLocation"), else where it was alerted to ("AlertLocation"). The zero vector
// when the AI has no controller or blackboard.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EQContext_LastTargetPosition.generated.h"

UCLASS()
class UEQContext_LastTargetPosition : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
