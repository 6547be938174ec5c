#pragma once

// UEQTest_AvailableM62JumpArea: keeps the walker's jump areas that are free (no threat over
// them, nobody standing in them); items that are not jump areas pass.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_AvailableM62JumpArea.generated.h"

UCLASS()
class UEQTest_AvailableM62JumpArea : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_AvailableM62JumpArea();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	// Not read: the test looks only at the items.
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> Context;
};
