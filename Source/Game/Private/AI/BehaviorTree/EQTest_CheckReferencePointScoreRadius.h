#pragma once

// UEQTest_CheckReferencePointScoreRadius: scores 2 the locations inside the radius of a free point of
// the chosen registry and 0 the others. It only scores: used as a filter it lets no item through.
// Without a registry the items are left as they are.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_CheckReferencePointScoreRadius.generated.h"

UCLASS()
class UEQTest_CheckReferencePointScoreRadius : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_CheckReferencePointScoreRadius();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	// Not read: the test looks only at the items.
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> Context;
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	EReferencePointsManager Manager = EReferencePointsManager::NOT_DEFINED;
};
