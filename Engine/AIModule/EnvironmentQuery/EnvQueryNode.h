#pragma once

// UEnvQueryNode: the base of a query's generators and tests; they belong to the query asset and
// are shared by every query run from it, so they keep no per-run state.

#include "CoreMinimal.h"
#include "Internationalization/Text.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "EnvQueryNode.generated.h"

UCLASS(Abstract, EditInlineNew)
class UEnvQueryNode : public UObject
{
	GENERATED_BODY()

public:
	virtual FText GetDescriptionTitle() const;
	virtual FText GetDescriptionDetails() const;
};
