#pragma once

// UEnvQuery: an environment query asset (built in code or from a "EnvQuery" content file). Its
// generators and tests are shared by every run; FEnvQueryRequest runs it for a querier.

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"

#include "EnvQuery.generated.h"

class UEnvQueryGenerator;
class UEnvQueryOption;
class UEnvQueryTest;

UCLASS(BlueprintType)
class UEnvQuery : public UDataAsset
{
	GENERATED_BODY()

public:
	// Adds an option of Generator and Tests (moved into the query as their outer).
	UEnvQueryOption* AddOption(UEnvQueryGenerator* Generator, const TArray<UEnvQueryTest*>& Tests = {});

	FName GetQueryName() const { return GetFName(); }

	// A loaded query lets its generators and tests finish their own loading.
	void PostLoad() override;

	UPROPERTY()
	TArray<TObjectPtr<UEnvQueryOption>> Options;
};
