#pragma once

// UEQTest_ReferencePointInBoundsVolume: keeps the locations inside the bounds volumes (with their
// linked volumes) the context stands in, so an AI picks points in its own part of the map. Where
// the map has no such volume every item passes; where the context stands in none,
// bPassWhenNotInVolume decides for all items. The registry is chosen once, when the test loads.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Templates/SubclassOf.h"

#include "EQTest_ReferencePointInBoundsVolume.generated.h"

UCLASS()
class UEQTest_ReferencePointInBoundsVolume : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQTest_ReferencePointInBoundsVolume();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;
	void PostLoad() override;
	FReferencePointsManager* GetBoundManager() const { return BoundManager; }

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	TSubclassOf<UEnvQueryContext> Context;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	bool bPassWhenNotInVolume = true;

	UPROPERTY(EditDefaultsOnly, Category = "Test")
	EReferencePointsManager Manager = EReferencePointsManager::NOT_DEFINED;

private:
	// The registry Manager names (null for none), bound in PostLoad.
	FReferencePointsManager* BoundManager = nullptr;
};
