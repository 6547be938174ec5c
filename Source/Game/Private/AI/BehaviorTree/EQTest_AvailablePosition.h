#pragma once

// UEQTest_AvailablePosition: keeps the locations where no cover is held and no pawn is heading
// for a spot of its own: nothing taken stands at the location or within 200 units of it
// horizontally.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_AvailablePosition.generated.h"

UCLASS()
class UEQTest_AvailablePosition : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_AvailablePosition();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	// Not read: the test looks only at the items.
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> Context;
};
