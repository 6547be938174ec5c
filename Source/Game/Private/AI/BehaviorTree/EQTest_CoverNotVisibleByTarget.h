#pragma once

// UEQTest_CoverNotVisibleByTarget: keeps the covers whose hide location the target cannot see
// (the line from it to the target is blocked). Items that are not covers get no answer.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_CoverNotVisibleByTarget.generated.h"

UCLASS()
class UEQTest_CoverNotVisibleByTarget : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_CoverNotVisibleByTarget();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> TargetContext;
};
