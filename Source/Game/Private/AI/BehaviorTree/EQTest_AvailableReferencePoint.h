#pragma once

// UEQTest_AvailableReferencePoint: keeps the locations that the chosen registry (covers or special
// shooting positions) has not taken: no held point and no reservation at or within 200 units
// horizontally. Without a registry the items are left as they are.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_AvailableReferencePoint.generated.h"

UCLASS()
class UEQTest_AvailableReferencePoint : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_AvailableReferencePoint();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	// Not read: the test looks only at the items.
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> Context;
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	EReferencePointsManager Manager = EReferencePointsManager::NOT_DEFINED;
};
