#pragma once

// UEQContext_StrafeCauser: the pawn that made the querier's AI strafe; none when it is gone
// or the querier has no base AI controller.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EQContext_StrafeCauser.generated.h"

UCLASS()
class UEQContext_StrafeCauser : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
