#pragma once

// UEQTest_TargetInBoundsVolume: passes all items or none by whether one of the targets stands in
// a bounds volume of the chosen registry (bNegateResult turns the answer round). The items
// themselves are not looked at. Without a registry the items are left as they are.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_TargetInBoundsVolume.generated.h"

UCLASS()
class UEQTest_TargetInBoundsVolume : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_TargetInBoundsVolume();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	// The targets.
	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> Context;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	EReferencePointsManager Manager = EReferencePointsManager::NOT_DEFINED;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	bool bPassWhenNotInVolume = false;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	bool bNegateResult = false;
};
