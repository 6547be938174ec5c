#pragma once

// The item a test is looking at: while a test iterates, the current item; otherwise every item
// still in the query. Never cached, since it changes with the item.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"

#include "EnvQueryContext_Item.generated.h"

UCLASS()
class UEnvQueryContext_Item : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
