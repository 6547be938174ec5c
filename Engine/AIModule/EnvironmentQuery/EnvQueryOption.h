#pragma once

// UEnvQueryOption: one way of answering a query, a generator and the tests of its items. A query
// tries its options in order until one leaves items.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "EnvQueryOption.generated.h"

class UEnvQueryGenerator;
class UEnvQueryTest;

UCLASS()
class UEnvQueryOption : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UEnvQueryGenerator> Generator;

	UPROPERTY()
	TArray<TObjectPtr<UEnvQueryTest>> Tests;
};
