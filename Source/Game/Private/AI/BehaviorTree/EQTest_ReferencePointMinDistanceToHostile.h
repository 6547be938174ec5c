#pragma once

// UEQTest_ReferencePointMinDistanceToHostile: keeps the locations farther from every hostile than the
// distance the AI that will use the point keeps from hostiles: its cover or shooting-position
// claimant's, else its AI tuning's, else FloatValueMin.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_ReferencePointMinDistanceToHostile.generated.h"

UCLASS()
class UEQTest_ReferencePointMinDistanceToHostile : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_ReferencePointMinDistanceToHostile();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	// The hostiles.
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> TargetContext;

	// The AIs that will use the point.
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> ReferencePointUserContext;

	// Which claimant supplies the distance (none for NOT_DEFINED).
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	EReferencePointsManager ReferencePointDataType = EReferencePointsManager::NOT_DEFINED;
};
