#pragma once

// UEQTest_SpecialShootPosAITypeMatch: keeps the special shooting positions that accept the context
// AI's team type (any position for an AI without AI component). Items that are not such
// positions get no answer.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_SpecialShootPosAITypeMatch.generated.h"

UCLASS()
class UEQTest_SpecialShootPosAITypeMatch : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_SpecialShootPosAITypeMatch();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> Context;
};
