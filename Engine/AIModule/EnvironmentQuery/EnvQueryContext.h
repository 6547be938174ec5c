#pragma once

// UEnvQueryContext: where a query's generators and tests take their reference actors and points
// from. Contexts are used through their class default object and write what they yield into the
// context data, with the actor or point item type's context setters.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "EnvQueryContext.generated.h"

struct FEnvQueryContextData;
struct FEnvQueryInstance;

UCLASS(Abstract)
class UEnvQueryContext : public UObject
{
	GENERATED_BODY()

public:
	virtual void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const;
};
