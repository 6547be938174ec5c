#pragma once

// UEQTest_TargetInReferencePointShootCone: keeps the reference points that can fight the target: it
// lies in one of the point's shoot cones and is visible from that cone's apex (a point without
// cones takes any target, no point takes a missing one). Other items get no answer.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_TargetInReferencePointShootCone.generated.h"

UCLASS()
class UEQTest_TargetInReferencePointShootCone : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_TargetInReferencePointShootCone();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> TargetContext;
};
