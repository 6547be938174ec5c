#pragma once

// UEQContext_GroupMemberLocation: the location of the group member the querier's AI controller
// keeps on its blackboard ("GroupMember"); the zero vector when there is none.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EQContext_GroupMemberLocation.generated.h"

UCLASS()
class UEQContext_GroupMemberLocation : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
