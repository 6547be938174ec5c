#pragma once

// UEQTest_DifferentThanPreviousReferencePoint: drops the reference point the context's AI held last,
// so it does not go straight back to the point it just left. An AI that never held one keeps
// every point; items that are not reference points get no answer.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_DifferentThanPreviousReferencePoint.generated.h"

UCLASS()
class UEQTest_DifferentThanPreviousReferencePoint : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_DifferentThanPreviousReferencePoint();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> Context;
};
